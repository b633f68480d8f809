#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// A placeholder shape of a symbol's frames, in the symbol's own coordinates.
struct ShapeDesc {
  enum class Kind { rect, ellipse, polygon };
  Kind kind = Kind::rect;
  // rect and ellipse: the box (the ellipse fills it); polygon: the points.
  double x = 0, y = 0, width = 0, height = 0;
  std::vector<std::pair<double, double>> points;
  std::uint32_t color = 0x808080;  // 0xRRGGBB, the fill
  double alpha = 1;                // opacity of the fill
  bool fill = true;                // false: outline only
  // The outline, drawn when strokeWidth > 0 (a polygon that is not closed is an open line).
  std::uint32_t stroke = 0x000000;
  double strokeWidth = 0;
  double strokeAlpha = 1;
  bool closed = true;
  double radius = 0;  // rect: rounded corners
  // Hit-only shapes (button hit areas, ground tests) count for hit tests and bounds but are
  // not drawn.
  bool hitOnly = false;
  int first = 1, last = 1;  // frames that show it
};

// A text field placed on a symbol's frames.
struct TextDesc {
  double x = 0, y = 0, width = 100, height = 20;  // the field's box
  double size = 12;
  // The least size a text too large for the box may be drawn at (0: the field never shrinks).
  double minSize = 0;
  // left, center, right; or start, end: the side each paragraph begins or ends on (left and
  // right for left-to-right text, right and left for a paragraph that reads right to left).
  std::string align = "left";
  std::uint32_t color = 0x000000;
  std::string text;
  bool bold = false;
  std::string valign = "top";  // top, middle, bottom: the lines within the box
  // A field that allows a smaller size may share it with others: the shown fields of one group
  // on the stage are drawn at one size, the largest at which each of them fits (empty: alone).
  std::string fitGroup;
};

// A keyframe of a placed clip's motion: on entering `frame` the instance takes these of its
// properties (the ones given), whether the span starts there or continues through it.
struct MotionKey {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
};

// An instance placed on a symbol's timeline: a clip of another symbol or a text field, present
// on frames first..last.
struct PlacementDesc {
  std::string name;    // instance name, may be empty
  std::string symbol;  // empty for a text field
  bool isText = false;
  std::shared_ptr<const TextDesc> text;  // text fields only
  int first = 1, last = 1;
  double depth = 0;  // stacking among the placed children, low at the bottom
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::vector<MotionKey> motion;  // clips only, in frame order, within first..last
};

// A sound started when the timeline enters a frame.
struct FrameSoundDesc {
  enum class Sync { event, start, stream };
  int frame = 1;
  std::string id;
  Sync sync = Sync::event;
};

// A sound of the movie's library: how long it plays, in frames of the nominal rate, whether it
// loops (then it plays until stopped) and how the sound layer makes it (its "synth" object as
// JSON text, read by runtime/sound; empty when the entry has none).
struct SoundAssetDesc {
  std::string id;
  int length = 60;
  bool loop = false;
  std::string synth;
};

struct SceneDesc {
  std::string name;
  int frames = 1;
  int offset = 0;  // timeline frame before the scene's frame 1
};

struct SymbolDesc {
  std::string name;
  std::string className;  // the registered C++ class, empty for a plain clip
  std::string file;       // the description file it came from
  // A simple button: frames 1 to 4 are its up, over, down and hit states (shapes only).
  bool isButton = false;
  int frames = 1;
  std::vector<SceneDesc> scenes;  // at least one
  std::vector<PlacementDesc> children;
  std::vector<ShapeDesc> shapes;
  std::vector<FrameSoundDesc> sounds;
  // Frames that stop the clip's timeline when entered (a timeline stop action), rising.
  std::vector<int> stops;

  bool stopsAt(int frame) const { return std::binary_search(stops.begin(), stops.end(), frame); }
};

}  // namespace rt

/*
 * Builds an immutable Movie from one or more JSON description texts. MovieLoader::add parses each
 * text and checks every key and value strictly, gathering library sounds, the single "main" name
 * and the symbols into movie_. finish then checks what spans symbols: unknown child symbols,
 * same-named children on one frame, symbols that hold themselves, nesting depth and instance
 * counts. Every check reports through fail, which prefixes the current file_ and symbol_, so these
 * two fields are set to the item under check before it can fail. loadMovieDirectory and
 * loadMovieJson gather the texts and hand them to loadMovie.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "runtime/core/BoundedFile.h"
#include "runtime/core/JsonNesting.h"
#include "runtime/core/JsonTree.h"
#include "runtime/movie/Movie.h"

namespace rt {

using json = JsonRef;

// Returns a pointer to the stored description, or null when no symbol has that name.
const SymbolDesc* Movie::symbol(std::string_view name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

const SoundAssetDesc* Movie::sound(std::string_view id) const {
  auto it = sounds_.find(id);
  return it == sounds_.end() ? nullptr : &it->second;
}

// Linear scan over every symbol, returning the first whose className matches; an empty className
// matches the first plain clip met.
const SymbolDesc* Movie::symbolForClass(std::string_view className) const {
  for (const auto& [name, s] : symbols_)
    if (s.className == className) return &s;
  return nullptr;
}

// Reads description files into a Movie, with the context of every error message.
class MovieLoader {
 public:
  void add(const MovieSource& source);
  std::shared_ptr<const Movie> finish();

 private:
  [[noreturn]] void fail(const std::string& problem) const;
  void expectKeys(const json& j, std::initializer_list<const char*> allowed,
                  const std::string& where) const;
  double number(const json& j, const char* key, double fallback, const std::string& where) const;
  int whole(const json& j, const char* key, int fallback, const std::string& where) const;
  std::string text(const json& j, const char* key, const std::string& fallback,
                   const std::string& where) const;
  bool flag(const json& j, const char* key, bool fallback, const std::string& where) const;
  std::uint32_t color(const json& j, const std::string& where, const char* key = "color",
                      const char* fallback = "#808080") const;
  double fraction(const json& j, const char* key, const std::string& where) const;
  std::vector<double> numbers(const json& j, std::size_t count, const std::string& where) const;

  SymbolDesc readSymbol(const json& j);
  void readSoundAsset(const json& j);
  void readScenes(const json& j, SymbolDesc& s);
  PlacementDesc readChild(const json& j, const SymbolDesc& s, double defaultDepth);
  PlacementDesc readText(const json& j, const SymbolDesc& s, double defaultDepth);
  ShapeDesc readShape(const json& j, const SymbolDesc& s);
  FrameSoundDesc readSound(const json& j, const SymbolDesc& s);
  void readPlacementCommon(const json& j, const SymbolDesc& s, PlacementDesc& p,
                           double defaultDepth, const std::string& where);
  void checkSpan(int first, int last, const SymbolDesc& s, const std::string& where) const;
  void readMotion(const json& j, PlacementDesc& p, const std::string& where);
  void validate(const SymbolDesc& s);
  void checkPlacements();
  // Fails for the first symbol of `chain`, naming the chain and then `last`.
  [[noreturn]] void failChain(const std::vector<const SymbolDesc*>& chain, const std::string& what,
                              const std::string& last);

  // Grows over every add call and is moved out by finish, so one loader serves one finish.
  Movie movie_;
  // The context fail puts before each problem; add, readSymbol, validate, failChain and
  // checkPlacements reset these before their checks.
  std::string file_;
  std::string symbol_;
};

// Builds "file: symbol name: problem", leaving out the symbol part while symbol_ is empty; e.g.
// file_ "a.json", symbol_ "Hero" and problem "\"frames\" must be at least 1" give "a.json: symbol
// Hero: \"frames\" must be at least 1".
void MovieLoader::fail(const std::string& problem) const {
  std::string msg = file_;
  if (!symbol_.empty()) msg += ": symbol " + symbol_;
  throw MovieError(msg + ": " + problem);
}

// Missing keys pass; any present key not in `allowed` fails, as does a value that is not an
// object, so a misspelt key never goes silently unread.
void MovieLoader::expectKeys(const json& j, std::initializer_list<const char*> allowed,
                             const std::string& where) const {
  if (!j.isObject()) fail(where + " must be an object");
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string_view key = j.keyAt(i);
    bool known =
        std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
    if (!known) fail(where + " has an unknown key \"" + std::string(key) + "\"");
  }
}

// An absent key gives the fallback, but a present key must hold a finite number; unlike text, a
// JSON null is refused here.
double MovieLoader::number(const json& j, const char* key, double fallback,
                           const std::string& where) const {
  auto it = j.find(key);
  if (!it) return fallback;
  if (!it->isNumber()) fail(where + ": \"" + key + "\" must be a number");
  double v = it->asDouble();
  if (!std::isfinite(v)) fail(where + ": \"" + key + "\" must be finite");
  return v;
}

int MovieLoader::whole(const json& j, const char* key, int fallback,
                       const std::string& where) const {
  auto it = j.find(key);
  if (!it) return fallback;
  if (!it->isInteger()) fail(where + ": \"" + key + "\" must be a whole number");
  auto v = it->asInteger();
  // The range check comes before the cast, so the cast to int cannot truncate; e.g. 2000000 fails
  // instead of turning into another value.
  if (v < -1000000 || v > 1000000) fail(where + ": \"" + key + "\" is out of range");
  return static_cast<int>(v);
}

std::string MovieLoader::text(const json& j, const char* key, const std::string& fallback,
                              const std::string& where) const {
  auto it = j.find(key);
  // An explicit null counts as absent and yields the fallback.
  if (!it || it->isNull()) return fallback;
  if (!it->isString()) fail(where + ": \"" + key + "\" must be a string");
  return std::string(it->asString());
}

bool MovieLoader::flag(const json& j, const char* key, bool fallback,
                       const std::string& where) const {
  auto it = j.find(key);
  if (!it) return fallback;
  if (!it->isBool()) fail(where + ": \"" + key + "\" must be true or false");
  return it->asBool();
}

std::uint32_t MovieLoader::color(const json& j, const std::string& where, const char* key,
                                 const char* fallback) const {
  std::string c = text(j, key, fallback, where);
  // Only '#' and exactly six hex digits pass, so "#fff" fails; the six digits always fit the
  // uint32_t, e.g. "#ff8000" gives 0xFF8000.
  bool ok = c.size() == 7 && c[0] == '#' &&
            std::all_of(c.begin() + 1, c.end(), [](char ch) { return std::isxdigit(ch); });
  if (!ok) fail(where + ": \"" + key + "\" must look like #rrggbb, not \"" + c + "\"");
  return static_cast<std::uint32_t>(std::stoul(c.substr(1), nullptr, 16));
}

double MovieLoader::fraction(const json& j, const char* key, const std::string& where) const {
  // An absent key reads as 1 (fully opaque); both bounds are inclusive.
  double v = number(j, key, 1, where);
  if (v < 0 || v > 1) fail(where + ": \"" + key + "\" must lie in 0..1");
  return v;
}

std::vector<double> MovieLoader::numbers(const json& j, std::size_t count,
                                         const std::string& where) const {
  // Both a wrong shape of list and a bad element give the same message, naming the expected count.
  if (!j.isArray() || j.size() != count)
    fail(where + " must be a list of " + std::to_string(count) + " numbers");
  std::vector<double> out;
  for (std::size_t i = 0; i < count; ++i) {
    const json v = j.at(i);
    if (!v.isNumber() || !std::isfinite(v.asDouble()))
      fail(where + " must be a list of " + std::to_string(count) + " numbers");
    out.push_back(v.asDouble());
  }
  return out;
}

void MovieLoader::checkSpan(int first, int last, const SymbolDesc& s,
                            const std::string& where) const {
  // Requires 1 <= first <= last <= frames; e.g. with 10 frames, 3..12 fails and 4..4 passes.
  if (first < 1 || last < first || last > s.frames)
    fail(where + ": frames " + std::to_string(first) + ".." + std::to_string(last) +
         " are outside the symbol's frames 1.." + std::to_string(s.frames));
}

void MovieLoader::add(const MovieSource& source) {
  file_ = source.file;
  // Cleared so that errors before the first symbol name only the file, not a symbol left from an
  // earlier file.
  symbol_.clear();
  // The nesting depth is checked on the raw text before the tree is built, and the parse gets the
  // same limit.
  if (jsonNestsDeeperThan(source.json, kMaxMovieJsonNesting))
    fail("nested too deeply (over " + std::to_string(kMaxMovieJsonNesting) + " levels)");
  std::optional<JsonTree> tree;
  try {
    tree = JsonTree::parse(source.json, kMaxMovieJsonNesting);
  } catch (const JsonTreeError& e) {  // a parse error, or a number past a double's range
    fail(std::string("malformed JSON: ") + e.what());
  }
  const json doc = tree->root();
  // Every top-level key is optional; a file may hold only sounds or only symbols.
  expectKeys(doc, {"main", "symbols", "sounds"}, "the file");
  if (auto it = doc.find("sounds")) {
    if (!it->isArray()) fail("\"sounds\" must be a list");
    for (std::size_t i = 0; i < it->size(); ++i) readSoundAsset(it->at(i));
  }
  if (auto it = doc.find("main")) {
    if (!it->isString()) fail("\"main\" must be a symbol name");
    // Only one file among all sources may name "main"; the message names the file that gave it
    // first.
    if (!movie_.main_.empty())
      fail("\"main\" is already given in " + movie_.mainFile_ + " (" + movie_.main_ + ")");
    movie_.main_ = std::string(it->asString());
    movie_.mainFile_ = file_;
  }
  auto symbols = doc.find("symbols");
  if (!symbols) return;
  if (!symbols->isArray()) fail("\"symbols\" must be a list");
  for (std::size_t i = 0; i < symbols->size(); ++i) {
    // Cleared for each entry, so an error before readSymbol reads the name does not name the
    // previous symbol.
    symbol_.clear();
    SymbolDesc s = readSymbol(symbols->at(i));
    // Names must be unique over all files, not just within this one; the message names the first
    // file.
    if (const SymbolDesc* before = movie_.symbol(s.name))
      fail("defined twice (first in " + before->file + ")");
    // Copied first so the map key does not depend on `s` once it is moved into the map.
    std::string name = s.name;
    movie_.symbols_.emplace(name, std::move(s));
  }
  symbol_.clear();
}

void MovieLoader::readSoundAsset(const json& j) {
  std::string where = "a library sound";
  // The id is required, length defaults to 60 frames and must be at least 1; duplicate ids fail
  // across all files.
  expectKeys(j, {"id", "length", "loop", "synth"}, where);
  SoundAssetDesc a;
  a.id = text(j, "id", "", where);
  if (a.id.empty()) fail(where + " has no \"id\"");
  where = "library sound \"" + a.id + "\"";
  a.length = whole(j, "length", 60, where);
  if (a.length < 1) fail(where + ": \"length\" must be at least 1 frame");
  a.loop = flag(j, "loop", false, where);
  if (auto synth = j.find("synth")) {
    if (!synth->isObject()) fail(where + ": \"synth\" must be an object");
    // The synth object is kept as its raw JSON text, not interpreted here.
    a.synth = std::string(synth->source());
  }
  if (movie_.sounds_.count(a.id)) fail(where + " is given twice");
  movie_.sounds_.emplace(a.id, a);
}

SymbolDesc MovieLoader::readSymbol(const json& j) {
  if (!j.isObject()) fail("every symbol must be an object");
  SymbolDesc s;
  // The name is read before expectKeys so that even an unknown-key error names the symbol.
  s.name = text(j, "name", "", "symbol");
  if (s.name.empty()) fail("a symbol has no \"name\"");
  symbol_ = s.name;
  s.file = file_;
  expectKeys(j,
             {"name", "class", "button", "frames", "scenes", "children", "texts", "shapes",
              "sounds", "stops"},
             "the symbol");
  s.className = text(j, "class", "", "the symbol");
  s.isButton = flag(j, "button", false, "the symbol");
  // A button defaults to 4 frames, a plain symbol to 1.
  s.frames = whole(j, "frames", s.isButton ? 4 : 1, "the symbol");
  if (s.frames < 1) fail("\"frames\" must be at least 1");
  // A button may only carry shapes and sounds, and exactly 4 frames; giving "frames": 5 or any
  // children fails.
  if (s.isButton && (s.frames != 4 || j.contains("children") || j.contains("texts") ||
                     j.contains("scenes") || j.contains("stops")))
    fail("a button has exactly 4 frames (up, over, down, hit) with shapes and sounds only");
  // Runs after frames is known, since the scenes must add up to it.
  readScenes(j, s);

  // Yields an empty optional when the key is absent, and fails when it is present but not a list.
  auto list = [&](const char* key) -> std::optional<json> {
    auto it = j.find(key);
    if (it && !it->isArray()) fail(std::string("\"") + key + "\" must be a list");
    return it;
  };
  // Children and texts take consecutive default depths in reading order: two children and one text
  // get 0, 1 and 2; an explicit "depth" overrides.
  double depth = 0;
  const auto children = list("children");
  const auto texts = list("texts");
  s.children.reserve((children ? children->size() : 0) + (texts ? texts->size() : 0));
  if (children)
    for (std::size_t i = 0; i < children->size(); ++i)
      s.children.push_back(readChild(children->at(i), s, depth++));
  if (texts)
    for (std::size_t i = 0; i < texts->size(); ++i)
      s.children.push_back(readText(texts->at(i), s, depth++));
  if (const auto shapes = list("shapes"))
    for (std::size_t i = 0; i < shapes->size(); ++i)
      s.shapes.push_back(readShape(shapes->at(i), s));
  if (const auto sounds = list("sounds"))
    for (std::size_t i = 0; i < sounds->size(); ++i)
      s.sounds.push_back(readSound(sounds->at(i), s));
  // Stops are sorted and deduplicated, e.g. [5, 2, 5] becomes [2, 5], so stopsAt can binary-search
  // them.
  if (const auto stops = list("stops")) {
    for (std::size_t i = 0; i < stops->size(); ++i) {
      const json f = stops->at(i);
      if (!f.isInteger()) fail("\"stops\" must list whole frame numbers");
      auto frame = f.asInteger();
      if (frame < 1 || frame > s.frames)
        fail("\"stops\" names frame " + std::to_string(frame) + " of " + std::to_string(s.frames));
      s.stops.push_back(static_cast<int>(frame));
    }
    std::sort(s.stops.begin(), s.stops.end());
    s.stops.erase(std::unique(s.stops.begin(), s.stops.end()), s.stops.end());
  }
  return s;
}

void MovieLoader::readScenes(const json& j, SymbolDesc& s) {
  auto it = j.find("scenes");
  if (!it) {
    // Without "scenes" one scene named "Scene 1" covers every frame from offset 0.
    s.scenes.push_back({"Scene 1", s.frames, 0});
    return;
  }
  if (!it->isArray() || it->empty()) fail("\"scenes\" must be a non-empty list");
  int offset = 0;
  std::set<std::string> names;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json js = it->at(i);
    expectKeys(js, {"name", "frames"}, "a scene");
    SceneDesc scene;
    scene.name = text(js, "name", "", "a scene");
    if (scene.name.empty()) fail("a scene has no \"name\"");
    if (!names.insert(scene.name).second) fail("scene \"" + scene.name + "\" is given twice");
    scene.frames = whole(js, "frames", 0, "scene \"" + scene.name + "\"");
    if (scene.frames < 1) fail("scene \"" + scene.name + "\" needs at least 1 frame");
    // Offsets are running sums: scenes of 3 and 5 frames get offsets 0 and 3, and the symbol must
    // then have exactly 8 frames.
    scene.offset = offset;
    offset += scene.frames;
    s.scenes.push_back(scene);
  }
  if (offset != s.frames)
    fail("the scenes hold " + std::to_string(offset) + " frames but the symbol has " +
         std::to_string(s.frames));
}

void MovieLoader::readPlacementCommon(const json& j, const SymbolDesc& s, PlacementDesc& p,
                                      double defaultDepth, const std::string& where) {
  // A placement defaults to the symbol's whole timeline, 1..frames, and its span is checked before
  // any other property.
  p.first = whole(j, "first", 1, where);
  p.last = whole(j, "last", s.frames, where);
  checkSpan(p.first, p.last, s, where);
  p.depth = number(j, "depth", defaultDepth, where);
  p.x = number(j, "x", 0, where);
  p.y = number(j, "y", 0, where);
  p.scaleX = number(j, "scaleX", 1, where);
  p.scaleY = number(j, "scaleY", 1, where);
  p.rotation = number(j, "rotation", 0, where);
  // Unlike a shape's alpha, this value is not limited to 0..1 here.
  p.alpha = number(j, "alpha", 1, where);
  p.visible = flag(j, "visible", true, where);
}

PlacementDesc MovieLoader::readChild(const json& j, const SymbolDesc& s, double defaultDepth) {
  PlacementDesc p;
  std::string where = "a child";
  // The name is read before expectKeys so key errors can name the child; a non-object falls
  // through to expectKeys, which refuses it.
  if (j.isObject()) {
    p.name = text(j, "name", "", where);
    if (!p.name.empty()) where = "child \"" + p.name + "\"";
  }
  expectKeys(j,
             {"name", "symbol", "first", "last", "depth", "x", "y", "scaleX", "scaleY", "rotation",
              "alpha", "visible", "motion"},
             where);
  p.symbol = text(j, "symbol", "", where);
  if (p.symbol.empty()) fail(where + " has no \"symbol\"");
  readPlacementCommon(j, s, p, defaultDepth, where);
  // Must follow readPlacementCommon: motion keys are checked against p.first and p.last.
  readMotion(j, p, where);
  return p;
}

void MovieLoader::readMotion(const json& j, PlacementDesc& p, const std::string& where) {
  auto it = j.find("motion");
  if (!it) return;
  if (!it->isArray()) fail(where + ": \"motion\" must be a list");
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json jk = it->at(i);
    const std::string at = where + ", a motion key";
    expectKeys(jk, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha"}, at);
    MotionKey key;
    // A missing frame reads as 0, which always fails below since first is at least 1.
    key.frame = whole(jk, "frame", 0, at);
    // Key frames must rise strictly within the span; with span 1..10, keys 3 then 3 fail, and so
    // does a key at 11.
    if (key.frame < p.first || key.frame > p.last ||
        (!p.motion.empty() && key.frame <= p.motion.back().frame))
      fail(at + ": frame " + std::to_string(key.frame) + " is not after the key before it " +
           "within the span " + std::to_string(p.first) + ".." + std::to_string(p.last));
    // An absent property stays nullopt so the key leaves it unchanged; a present one must be a
    // finite number.
    auto value = [&](const char* name) -> std::optional<double> {
      if (!jk.contains(name)) return std::nullopt;
      return number(jk, name, 0, at);
    };
    key.x = value("x");
    key.y = value("y");
    key.scaleX = value("scaleX");
    key.scaleY = value("scaleY");
    key.rotation = value("rotation");
    key.alpha = value("alpha");
    p.motion.push_back(key);
  }
}

PlacementDesc MovieLoader::readText(const json& j, const SymbolDesc& s, double defaultDepth) {
  PlacementDesc p;
  // Text fields keep an empty symbol name and take no "motion" key.
  p.isText = true;
  std::string where = "a text field";
  if (j.isObject()) {
    p.name = text(j, "name", "", where);
    if (!p.name.empty()) where = "text field \"" + p.name + "\"";
  }
  expectKeys(j, {"name", "box",    "size",   "minSize",  "fitGroup", "align",  "valign",
                 "bold", "color",  "text",   "first",    "last",     "depth",  "x",
                 "y",    "scaleX", "scaleY", "rotation", "alpha",    "visible"},
             where);
  readPlacementCommon(j, s, p, defaultDepth, where);
  TextDesc field;
  // Without "box" the field keeps the TextDesc default box.
  if (auto it = j.find("box")) {
    auto box = numbers(*it, 4, where + ": \"box\"");
    field.x = box[0];
    field.y = box[1];
    field.width = box[2];
    field.height = box[3];
    if (field.width < 0 || field.height < 0) fail(where + ": the box has a negative size");
  }
  field.size = number(j, "size", 12, where);
  // Written as !(size > 0) so that 0 and negative sizes both fail.
  if (!(field.size > 0)) fail(where + ": \"size\" must be above 0");
  field.minSize = number(j, "minSize", 0, where);
  if (field.minSize < 0) fail(where + ": \"minSize\" must not be negative");
  field.fitGroup = text(j, "fitGroup", "", where);
  field.align = text(j, "align", "left", where);
  if (field.align != "left" && field.align != "center" && field.align != "right" &&
      field.align != "start" && field.align != "end")
    fail(where + ": \"align\" must be left, center, right, start or end");
  field.valign = text(j, "valign", "top", where);
  if (field.valign != "top" && field.valign != "middle" && field.valign != "bottom")
    fail(where + ": \"valign\" must be top, middle or bottom");
  field.bold = flag(j, "bold", false, where);
  // color() would fall back to gray, so an absent key is handled here to give black.
  field.color = j.contains("color") ? color(j, where) : 0x000000;
  field.text = text(j, "text", "", where);
  p.text = std::make_shared<const TextDesc>(std::move(field));
  return p;
}

ShapeDesc MovieLoader::readShape(const json& j, const SymbolDesc& s) {
  std::string where = "a shape";
  expectKeys(j,
             {"rect", "ellipse", "polygon", "color", "alpha", "fill", "stroke", "strokeWidth",
              "strokeAlpha", "closed", "radius", "hitOnly", "first", "last"},
             where);
  ShapeDesc sh;
  // Exactly one of the three kind keys must be present; none or two fail.
  int kinds = int(j.contains("rect")) + int(j.contains("ellipse")) + int(j.contains("polygon"));
  if (kinds != 1) fail(where + " needs exactly one of \"rect\", \"ellipse\", \"polygon\"");
  if (j.contains("polygon")) {
    sh.kind = ShapeDesc::Kind::polygon;
    const json pts = *j.find("polygon");
    if (!pts.isArray() || pts.size() < 3) fail(where + ": a polygon needs at least 3 points");
    for (std::size_t i = 0; i < pts.size(); ++i) {
      auto xy = numbers(pts.at(i), 2, where + ": every polygon point");
      sh.points.emplace_back(xy[0], xy[1]);
    }
  } else {
    bool rect = j.contains("rect");
    sh.kind = rect ? ShapeDesc::Kind::rect : ShapeDesc::Kind::ellipse;
    // The box is x, y, width, height; for an ellipse it is the box the ellipse fills.
    auto box = numbers(*j.find(rect ? "rect" : "ellipse"), 4,
                       where + (rect ? ": \"rect\"" : ": \"ellipse\""));
    sh.x = box[0];
    sh.y = box[1];
    sh.width = box[2];
    sh.height = box[3];
    if (sh.width < 0 || sh.height < 0) fail(where + " has a negative size");
  }
  sh.color = color(j, where);
  sh.alpha = fraction(j, "alpha", where);
  sh.fill = flag(j, "fill", true, where);
  // The stroke color defaults to black, but is only drawn when the width below is above 0.
  sh.stroke = color(j, where, "stroke", "#000000");
  // Giving "stroke" alone turns on a 1-unit outline; otherwise the default width is 0, meaning no
  // outline.
  sh.strokeWidth = number(j, "strokeWidth", j.contains("stroke") ? 1 : 0, where);
  if (sh.strokeWidth < 0) fail(where + ": \"strokeWidth\" must not be negative");
  sh.strokeAlpha = fraction(j, "strokeAlpha", where);
  sh.closed = flag(j, "closed", true, where);
  // An open line is allowed only for a polygon with "fill": false.
  if (!sh.closed && (sh.kind != ShapeDesc::Kind::polygon || sh.fill))
    fail(where + ": only a polygon without fill can be an open line (\"closed\": false)");
  sh.radius = number(j, "radius", 0, where);
  // A nonzero radius is accepted only on a rect; 0 passes on every kind.
  if (sh.radius < 0 || (sh.radius > 0 && sh.kind != ShapeDesc::Kind::rect))
    fail(where + ": \"radius\" rounds the corners of a rect and must not be negative");
  sh.hitOnly = flag(j, "hitOnly", false, where);
  sh.first = whole(j, "first", 1, where);
  sh.last = whole(j, "last", s.frames, where);
  checkSpan(sh.first, sh.last, s, where);
  return sh;
}

FrameSoundDesc MovieLoader::readSound(const json& j, const SymbolDesc& s) {
  std::string where = "a sound";
  expectKeys(j, {"frame", "id", "sync"}, where);
  FrameSoundDesc so;
  so.id = text(j, "id", "", where);
  if (so.id.empty()) fail(where + " has no \"id\"");
  where = "sound \"" + so.id + "\"";
  // A missing frame reads as 0 and fails checkSpan, so a frame is required in practice.
  so.frame = whole(j, "frame", 0, where);
  checkSpan(so.frame, so.frame, s, where);
  // Defaults to "event"; any other word but start or stream fails.
  std::string sync = text(j, "sync", "event", where);
  if (sync == "event") {
    so.sync = FrameSoundDesc::Sync::event;
  } else if (sync == "start") {
    so.sync = FrameSoundDesc::Sync::start;
  } else if (sync == "stream") {
    so.sync = FrameSoundDesc::Sync::stream;
  } else {
    fail(where + ": \"sync\" must be event, start or stream");
  }
  return so;
}

void MovieLoader::validate(const SymbolDesc& s) {
  // Runs after every add, so the file and symbol context come from the description itself.
  file_ = s.file;
  symbol_ = s.name;
  for (const auto& p : s.children) {
    // Every clip child must name a known symbol; checkPlacements looks children up without a null
    // check and relies on this.
    if (!p.isText && !movie_.symbol(p.symbol))
      fail("child \"" + p.name + "\" refers to the unknown symbol \"" + p.symbol + "\"");
  }
  // Two placed instances with one name on a frame would make the name ambiguous. The spans of
  // each name, in order of their first frame: one that starts before the latest end so far
  // overlaps an earlier one.
  std::unordered_map<std::string_view, std::vector<const PlacementDesc*>> byName;
  // Keys are views into the children's names, which outlive the map.
  for (const auto& p : s.children)
    if (!p.name.empty()) byName[p.name].push_back(&p);
  for (auto& [name, spans] : byName) {
    if (spans.size() < 2) continue;
    // Stable-sorted by first frame, then swept: spans 1..5 and 4..8 fail at frame 4, while 1..3
    // and 4..6 pass.
    std::stable_sort(
        spans.begin(), spans.end(),
        [](const PlacementDesc* a, const PlacementDesc* b) { return a->first < b->first; });
    int lastSoFar = spans.front()->last;
    for (std::size_t i = 1; i < spans.size(); ++i) {
      if (spans[i]->first <= lastSoFar)
        fail("two children are named \"" + spans[i]->name + "\" on frame " +
             std::to_string(spans[i]->first));
      lastSoFar = std::max(lastSoFar, spans[i]->last);
    }
  }
}

void MovieLoader::failChain(const std::vector<const SymbolDesc*>& chain, const std::string& what,
                            const std::string& last) {
  std::string text;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Chains longer than 8 keep the first 4, then "...", then the last 3: ten symbols A..J print
    // "A > B > C > D > ... > H > I > J > " and then `last`.
    if (chain.size() > 8 && i == 4) {
      text += "... > ";
      i = chain.size() - 3;
    }
    text += chain[i]->name + " > ";
  }
  file_ = chain.front()->file;
  symbol_ = chain.front()->name;
  fail(what + " (" + text + last + ")");
}

// Walks the placements of every frame depth first, without recursion (a description may chain
// thousands of symbols), each symbol once. Refused: a symbol that holds itself, directly or
// through others, on any frame (each entry of that frame would nest its clips deeper, or it
// could never be built); a chain of nested symbols deeper than kMaxNesting; and a symbol one
// instance of which would make more than kMaxPlacedInstances display objects. A chain past the
// limit is refused only once the whole walk found no loop, so a loop of any length is named as
// a loop.
void MovieLoader::checkPlacements() {
  // A frame of the iterative depth-first walk; `next` is the index of the next child to visit.
  struct Step {
    const SymbolDesc* symbol;
    std::size_t next = 0;
    int below = 0;                // the longest chain under the symbol found so far, in levels
    std::uint64_t instances = 1;  // the objects one instance makes, itself included, so far
  };
  struct Done {
    int below;
    std::uint64_t instances;
  };
  // Counts saturate at one past the limit, so adding large subtree counts cannot overflow.
  const std::uint64_t tooMany = kMaxPlacedInstances + 1;  // counts stop there
  std::unordered_map<std::string_view, Done> done;
  std::unordered_map<std::string_view, std::size_t> onPath;  // the symbol's place in `path`
  std::vector<Step> path;
  std::vector<const SymbolDesc*> names;      // the path's symbols, for messages
  std::vector<const SymbolDesc*> deepChain;  // the first chain found past kMaxNesting
  std::string deepLast;
  auto tooDeep = [&](const std::string& last) {
    if (!deepChain.empty()) return;
    deepChain = names;
    deepLast = last;
  };
  for (const auto& [rootName, root] : movie_.symbols_) {
    // Every symbol is walked once; later roots reuse the results in `done`.
    if (done.count(rootName)) continue;
    path.push_back({&root});
    names.push_back(&root);
    onPath.emplace(root.name, 0);
    while (!path.empty()) {
      Step& step = path.back();
      if (step.next < step.symbol->children.size()) {
        const PlacementDesc& p = step.symbol->children[step.next++];
        // A text field counts as one display object and is never descended into.
        if (p.isText) {
          step.instances = std::min(step.instances + 1, tooMany);
          continue;
        }
        // Never null, because validate has already refused unknown child symbols.
        const SymbolDesc* c = movie_.symbol(p.symbol);
        // The chain runs from the repeated symbol's place on the path to the end: with path A > B
        // > C and C placing B, the message is "holds itself (B > C > B)".
        if (auto loop = onPath.find(c->name); loop != onPath.end())
          failChain({names.begin() + static_cast<std::ptrdiff_t>(loop->second), names.end()},
                    "holds itself", c->name);
        if (auto d = done.find(c->name); d != done.end()) {
          step.below = std::max(step.below, d->second.below + 1);
          step.instances = std::min(step.instances + d->second.instances, tooMany);
          // A finished child adds its known depth below the current path instead of walking it
          // again.
          if (static_cast<int>(path.size()) + step.below > kMaxNesting)
            tooDeep(c->name + " > ... (" + std::to_string(d->second.below + 1) + " levels)");
          continue;
        }
        // Too deep is only recorded here; the walk continues so that a loop found later is still
        // reported as a loop.
        if (static_cast<int>(path.size()) >= kMaxNesting) tooDeep(c->name + " > ...");
        path.push_back({c});
        names.push_back(c);
        onPath.emplace(c->name, path.size() - 1);
        continue;
      }
      // All children are done, so the symbol's depth and count are final.
      const Done result{step.below, step.instances};
      if (result.instances > kMaxPlacedInstances) {
        file_ = step.symbol->file;
        symbol_ = step.symbol->name;
        fail("one instance would make more than " + std::to_string(kMaxPlacedInstances) +
             " display objects (itself, its placed children, theirs and so on, over all frames)");
      }
      done.emplace(step.symbol->name, result);
      onPath.erase(step.symbol->name);
      path.pop_back();
      names.pop_back();
      if (!path.empty()) {
        Step& parent = path.back();
        // The finished symbol passes its depth (one level more) and its instance count up to its
        // parent.
        parent.below = std::max(parent.below, result.below + 1);
        parent.instances = std::min(parent.instances + result.instances, tooMany);
      }
    }
  }
  // Reported only after the whole walk found no loop.
  if (!deepChain.empty())
    failChain(deepChain, "nests symbols deeper than " + std::to_string(kMaxNesting) + " levels",
              deepLast);
}

std::shared_ptr<const Movie> MovieLoader::finish() {
  // Every symbol is validated before checkPlacements, which needs each child symbol to resolve.
  for (const auto& [name, s] : movie_.symbols_) validate(s);
  checkPlacements();
  symbol_.clear();
  // "main" is checked last, after every symbol is known.
  if (movie_.main_.empty()) {
    file_ = "the movie description";
    fail("no file names the \"main\" symbol");
  }
  if (!movie_.symbol(movie_.main_)) {
    file_ = movie_.mainFile_;
    fail("\"main\" names the unknown symbol \"" + movie_.main_ + "\"");
  }
  return std::make_shared<const Movie>(std::move(movie_));
}

std::shared_ptr<const Movie> loadMovie(const std::vector<MovieSource>& sources) {
  MovieLoader loader;
  // Sources are added in the order given, so duplicate errors name the earlier source as first.
  for (const auto& s : sources) loader.add(s);
  return loader.finish();
}

std::shared_ptr<const Movie> loadMovieDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec))
    throw MovieError(dir.string() + ": not a movie description directory");
  std::vector<std::filesystem::path> files;
  // A failed iterator stops the loop with `ec` set, and the check after the loop reports it.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    // A link that loops or leads nowhere is no folder: the read below refuses it by name.
    std::error_code unreachable;
    if (entry.path().extension() == ".json" && !entry.is_directory(unreachable))
      files.push_back(entry.path());
  }
  if (ec) throw MovieError(dir.string() + ": cannot be read: " + ec.message());
  // Sorted so the files load in a fixed order, whatever order the directory lists them in.
  std::sort(files.begin(), files.end());
  std::vector<MovieSource> sources;
  for (const auto& f : files) {
    // Each file is read with a size limit of kMaxMovieFileBytes; any status other than ok fails
    // with the file named.
    BoundedRead read = readBoundedFile(f, kMaxMovieFileBytes);
    if (read.status != BoundedRead::Status::ok)
      throw MovieError(f.string() + ": cannot be read" +
                       (read.problem.empty() ? "" : " (" + read.problem + ")"));
    sources.push_back({f.string(), std::move(read.text)});
  }
  if (sources.empty()) throw MovieError(dir.string() + ": holds no .json description file");
  return loadMovie(sources);
}

std::shared_ptr<const Movie> loadMovieJson(std::string json, std::string file) {
  // Loads a single description text under the given file name.
  return loadMovie({MovieSource{std::move(file), std::move(json)}});
}

}  // namespace rt

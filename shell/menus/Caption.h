#pragma once

#include <string>

#include "runtime/core/Number.h"

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace shell {

// What an owner writes into a label clip: the caption, the icon frame (0: the caption shows)
// and the style (the caption holder's frame and its field "txx" + style).
struct LabelVars {
  std::string txx;
  double iconn = 0;
  double textSize = 1;
  double upperCase = 2;  // 1: as written; anything else: upper case
};

// A button's variables: the label's, the click flag and the link switch.
struct ButtonVars : LabelVars {
  double act = 1;     // 2: clicked and not yet handled
  double dalink = 1;  // 2: a click also opens the button's url
};

// What a label last showed, kept by the label between its frames.
struct CaptionMemo {
  std::string lastInvalid;  // the last caption logged as not valid UTF-8
  bool shown = false;       // the fields below describe the last refresh
  LabelVars vars;           // the variables it showed
  double iconFrame = 0;
  const rt::MovieClip* holder = nullptr;
  int holderFrame = 0;                         // where it left the holder (stopped)
  const rt::DisplayObject* shownIn = nullptr;  // the text field written, or the icon clip
  int iconClipFrame = 0;                       // where it left the icon clip (stopped)
  std::string field;                           // "txx" + textSize
  std::string text;                            // the text written
};

// Shows the caption or the icon of `owner` on its caption holder (its child `boxx1`): icon frame
// `iconFrame` with its child `boxx` at frame `iconn`, or frame `textSize` with the caption in
// its field "txx" + textSize. A missing field or icon ends the caller's call (rt::ScriptAbort).
// A caption that is not valid UTF-8 is written as it is (and logged once per distinct text).
// Called every frame: when the text, style, case and icon are those of the last call and the
// holder, the field (or icon clip) and its text are still as that call left them, nothing is
// done again (the result would be the same).
void refreshCaption(const rt::MovieClip& owner, rt::MovieClip& holder, const LabelVars& vars,
                    double iconFrame, CaptionMemo& memo);

}  // namespace shell

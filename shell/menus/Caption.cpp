/*
 * Redraws a label's caption or icon inside its holder clip each frame, skipping the redraw when
 * nothing it depends on has moved. refreshCaption asks unchanged whether the caller's CaptionMemo
 * still matches the variables, the holder's stopped frame and the child last written. Otherwise it
 * writes the text field or icon clip again and records what the next check compares.
 */
#include "shell/menus/Caption.h"

#include "runtime/core/Trace.h"
#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/text/Utf8.h"

namespace shell {

namespace {

// NaN never equals itself, so variables holding NaN are redrawn on every call.
bool sameVars(const LabelVars& a, const LabelVars& b) {
  return a.iconn == b.iconn && a.textSize == b.textSize && a.upperCase == b.upperCase &&
         a.txx == b.txx;
}

// Whether the last refresh left everything as this one would: the same variables, the holder
// still stopped where it was left, the same object under the field's (or icon's) name and it
// still showing what was written.
bool unchanged(const rt::MovieClip& holder, const LabelVars& vars, double iconFrame,
               const CaptionMemo& memo) {
  if (!memo.shown || memo.holder != &holder || !sameVars(memo.vars, vars) ||
      memo.iconFrame != iconFrame || holder.isPlaying() ||
      holder.timelineFrame() != memo.holderFrame)
    return false;
  if (vars.iconn == 0) {
    auto field = holder.getChildByName(memo.field);
    const auto* text = field ? field->as<rt::TextField>() : nullptr;
    return text == memo.shownIn && !text->isHtml() && text->text() == memo.text;
  }
  auto icon = holder.getChildByName("boxx");
  const auto* clip = icon ? icon->as<rt::MovieClip>() : nullptr;
  return clip == memo.shownIn && !clip->isPlaying() && clip->timelineFrame() == memo.iconClipFrame;
}

}  // namespace

void refreshCaption(const rt::MovieClip& owner, rt::MovieClip& holder, const LabelVars& vars,
                    double iconFrame, CaptionMemo& memo) {
  if (unchanged(holder, vars, iconFrame, memo)) return;
  // Cleared first: if a missing child aborts below, the memo says nothing is shown and the next
  // call tries again.
  memo.shown = false;
  if (vars.iconn == 0) {
    holder.gotoAndStop(vars.textSize);
    std::string caption = vars.txx;
    if (firstInvalidUtf8(caption)) {
      // Logged once per distinct bad caption: the same one arriving every frame logs a single
      // warning.
      if (caption != memo.lastInvalid) {
        rt::warnLog("caption of " + rt::describe(owner) + " is not valid UTF-8: shown as written");
        memo.lastInvalid = caption;
      }
    } else if (vars.upperCase != 1) {
      caption = rt::es::toUpperCase(caption);
    }
    // For example, textSize 3 picks field "txx3" on holder frame 3.
    std::string field = "txx" + rt::es::numberToString(vars.textSize);
    auto text = holder.child<rt::TextField>(field);
    text->setText(caption);
    memo.field = std::move(field);
    memo.text = std::move(caption);
    memo.shownIn = text.get();
  } else {
    holder.gotoAndStop(iconFrame);
    auto icon = holder.child<rt::MovieClip>("boxx");
    icon->gotoAndStop(vars.iconn);
    memo.shownIn = icon.get();
    memo.iconClipFrame = icon->timelineFrame();
  }
  memo.vars = vars;
  memo.iconFrame = iconFrame;
  memo.holder = &holder;
  memo.holderFrame = holder.timelineFrame();
  // Set last, after every field above is current.
  memo.shown = true;
}

}  // namespace shell

#include "shell/menus/Caption.h"

#include "runtime/core/Trace.h"
#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/text/Utf8.h"

namespace shell {

void refreshCaption(const rt::MovieClip& owner, rt::MovieClip& holder, const LabelVars& vars,
                    double iconFrame, std::string& lastInvalid) {
  if (vars.iconn == 0) {
    holder.gotoAndStop(vars.textSize);
    std::string caption = vars.txx;
    if (firstInvalidUtf8(caption)) {
      if (caption != lastInvalid) {
        rt::warnLog("caption of " + rt::describe(owner) + " is not valid UTF-8: shown as written");
        lastInvalid = caption;
      }
    } else if (vars.upperCase != 1) {
      caption = rt::es::toUpperCase(caption);
    }
    std::string field = "txx" + rt::es::numberToString(vars.textSize);
    holder.child<rt::TextField>(field)->setText(std::move(caption));
  } else {
    holder.gotoAndStop(iconFrame);
    holder.child<rt::MovieClip>("boxx")->gotoAndStop(vars.iconn);
  }
}

}  // namespace shell

#include "shell/promo/AppPromotion_7_31.h"

#include "runtime/core/ScriptAbort.h"
#include "runtime/core/Trace.h"
#include "runtime/net/NetEvents.h"
#include "shell/MainTimeline.h"
#include "shell/promo/PromoFiles.h"

namespace shell {

AppPromotion_7_31::AppPromotion_7_31() {
  addFrameScript(0, &AppPromotion_7_31::frame1);
}

void AppPromotion_7_31::frame1() {
  setVisible(false);
  ads_ = hub(*this)->ourAdVars;
  if (ads_.expired()) throw rt::ScriptAbort("the hub's ourAdVars is null");
  const std::string folder = promo::folderUrl();
  myTextLoader = std::make_shared<rt::URLLoader>();
  myTextLoader->addEventListener(rt::Event::COMPLETE, this, &AppPromotion_7_31::onLoaded);
  myTextLoader->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &AppPromotion_7_31::loadFailed);
  myTextLoader->load(rt::URLRequest(folder + "ad_ratio.txt"));
  myTextLoader2 = std::make_shared<rt::URLLoader>();
  myTextLoader2->addEventListener(rt::Event::COMPLETE, this, &AppPromotion_7_31::onLoaded2);
  myTextLoader2->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &AppPromotion_7_31::loadFailed);
  myTextLoader2->load(rt::URLRequest(folder + "ad_gameId.txt"));
}

void AppPromotion_7_31::onLoaded(rt::Event&) {
  auto ads = ads_.lock();
  if (!ads || !myTextLoader) return;
  ads->set("appPromotionRatio_st", myTextLoader->data());
  ads->set("appPromotionRatio", ads->get("appPromotionRatio_st"));
}

void AppPromotion_7_31::onLoaded2(rt::Event&) {
  auto ads = ads_.lock();
  if (!ads || !myTextLoader2) return;
  ads->set("appPromotionGameId", myTextLoader2->data());
}

void AppPromotion_7_31::loadFailed(rt::Event& event) {
  auto* error = dynamic_cast<rt::IOErrorEvent*>(&event);
  rt::warnLog("promotion file not loaded (no house promotion from it): " +
              (error ? error->text : std::string("load error")));
}

}  // namespace shell

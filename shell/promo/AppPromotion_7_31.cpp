/*
 * Fetches two promotion files when frame 1 runs: the ratio text and the promoted game id, both
 * from the promotion folder, into the hub's ad variables. Nothing is fetched when no promotion
 * server is configured. Each load keeps only weak references to the ad variables and to its own
 * loader, so a completion after either is gone writes nothing. Failures are only logged.
 */
#include "shell/promo/AppPromotion_7_31.h"

#include "runtime/core/Trace.h"
#include "runtime/net/NetEvents.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"
#include "shell/promo/PromoFiles.h"

namespace shell {

AppPromotion_7_31::AppPromotion_7_31() {
  frameScript(1, &AppPromotion_7_31::frame1);
}

void AppPromotion_7_31::frame1() {
  setVisible(false);
  if (gameSettings().promotionServer.empty()) {
    rt::debugLog("no promotion server is set: no house promotion");
    return;
  }
  auto main = hub(*this);
  main->adVars();  // without them the script ends here
  // A weak reference leaves ownership of the ad variables with the hub.
  std::weak_ptr<rt::Object> ads = main->ourAdVars;
  const std::string folder = promo::folderUrl();
  myTextLoader = loadInto(ads, folder + "ad_ratio.txt", &AppPromotion_7_31::onLoaded);
  myTextLoader2 = loadInto(ads, folder + "ad_gameId.txt", &AppPromotion_7_31::onLoaded2);
}

std::shared_ptr<rt::URLLoader> AppPromotion_7_31::loadInto(std::weak_ptr<rt::Object> ads,
                                                           const std::string& address,
                                                           void (*store)(rt::Object&,
                                                                         const std::string&)) {
  auto loader = std::make_shared<rt::URLLoader>();
  // A strong capture here would form a cycle: the loader owns the listener, and the listener would
  // own the loader.
  std::weak_ptr<rt::URLLoader> weakLoader = loader;
  loader->addEventListener(rt::Event::COMPLETE,
                           rt::listener(loader.get(), [ads, weakLoader, store](rt::Event&) {
                             auto target = ads.lock();
                             auto self = weakLoader.lock();
                             // If either the ad variables or the loader is gone, the body is
                             // dropped.
                             if (target && self) store(*target, self->data());
                           }));
  loader->addEventListener(rt::IOErrorEvent::IO_ERROR,
                           rt::listener(loader.get(), [](rt::Event& e) { loadFailed(e); }));
  loader->load(rt::URLRequest(address));
  return loader;
}

void AppPromotion_7_31::onLoaded(rt::Object& ads, const std::string& body) {
  ads.set("appPromotionRatio_st", body);
  // The ratio is stored twice: as the raw text under the _st name, and read back from it under
  // appPromotionRatio.
  ads.set("appPromotionRatio", ads.get("appPromotionRatio_st"));
}

void AppPromotion_7_31::onLoaded2(rt::Object& ads, const std::string& body) {
  ads.set("appPromotionGameId", body);
}

void AppPromotion_7_31::loadFailed(rt::Event& event) {
  auto* error = dynamic_cast<rt::IOErrorEvent*>(&event);
  rt::warnLog("promotion file not loaded (no house promotion from it): " +
              (error ? error->text : std::string("load error")));
}

}  // namespace shell

#pragma once

#include <memory>

#include "runtime/es/Value.h"
#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace shell {

// The promotion loader of the main menu: an invisible clip that fetches the promotion period
// ("ad_ratio.txt") and the promoted game's id ("ad_gameId.txt") into the hub's `ourAdVars`.
class AppPromotion_7_31 : public rt::MovieClip {
 public:
  AppPromotion_7_31();

  std::shared_ptr<rt::URLLoader> myTextLoader;
  std::shared_ptr<rt::URLLoader> myTextLoader2;

  void frame1();
  void onLoaded(rt::Event& event);
  void onLoaded2(rt::Event& event);
  void loadFailed(rt::Event& event);

 private:
  // The `ourAdVars` of the main-menu entry this loader started in; answers go there, also when
  // they arrive after the main menu was left.
  std::weak_ptr<rt::Object> ads_;
};

}  // namespace shell

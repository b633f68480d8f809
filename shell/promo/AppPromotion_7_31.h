#pragma once

#include <memory>

#include "kit/Clip.h"
#include "runtime/es/Value.h"
#include "runtime/net/URLLoader.h"

namespace shell {

// The promotion loader of the main menu: an invisible clip that fetches the promotion period
// ("ad_ratio.txt") and the promoted game's id ("ad_gameId.txt") into the hub's `ourAdVars`.
class AppPromotion_7_31 : public kit::Clip {
 public:
  AppPromotion_7_31();

  std::shared_ptr<rt::URLLoader> myTextLoader;
  std::shared_ptr<rt::URLLoader> myTextLoader2;

  void frame1();
  // The answers go into the `ourAdVars` of the main-menu entry the loader started in, also when
  // they arrive after the main menu (and this clip) is gone.
  static void onLoaded(rt::Object& ads, const std::string& body);
  static void onLoaded2(rt::Object& ads, const std::string& body);
  static void loadFailed(rt::Event& event);

 private:
  // Starts a load whose completion hands the body to `store`.
  static std::shared_ptr<rt::URLLoader> loadInto(std::weak_ptr<rt::Object> ads,
                                                 const std::string& address,
                                                 void (*store)(rt::Object&, const std::string&));
};

}  // namespace shell

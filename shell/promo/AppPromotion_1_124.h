#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/AnalyticsTracker.h"
#include "kit/Clip.h"
#include "runtime/net/Loader.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/timeline/Child.h"

namespace shell {

// The house-promotion panel of the sub menu (the hub's `appPromotion_Box`). Frame 1: hidden and
// idle. Frame 2: lays itself over the stage and fetches the link file and the picture; each
// arrival moves it one frame on. Frame 4: shown, reports "/AdLoaded", waits for a button.
class AppPromotion_1_124 : public kit::Clip {
 public:
  // The store link before the link file arrives.
  static inline const std::string kPlaceholderLink = "https://vornak.invalid/";
  // The picture is shown fitted to the 800 x 480 stage: one past twice that each way (in
  // pixels) is refused from its header.
  static constexpr long long kMaxPicturePixels = 1600LL * 960;

  struct Vars {
    std::string dalink;
    std::string linkTarget;
  };

  AppPromotion_1_124();

  rt::Child<rt::MovieClip> backk{this, "backk"};
  rt::Child<rt::MovieClip> bt1{this, "bt1"};  // close
  rt::Child<rt::MovieClip> bt2{this, "bt2"};  // go: the whole panel
  rt::Child<rt::MovieClip> imageArea{this, "imageArea"};

  std::string featureAd;
  std::optional<Vars> allVars;
  std::shared_ptr<rt::URLLoader> myTextLoader;
  std::shared_ptr<rt::Loader> imageLoader;
  rt::URLRequest url;
  std::shared_ptr<wa::AnalyticsTracker> tracker;

  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void onLoaded(rt::Event& event);
  void imageLoading(rt::Event& event);
  void imageLoaded(rt::Event& event);
  void loadFailed(rt::Event& event);
  void clicked1(rt::Event& event);
  void clicked2(rt::Event& event);
  void loadImage(const std::string& address);

 private:
  // A completion moves the panel on only while it is on the stage, waiting on frame 2 or 3.
  bool waitingForLoads() const;
  // Ends the loads of an earlier showing, so their answers cannot move this one on.
  void dropLoads();
  // Starts the showing again from frame 2 (the panel was played on by a new showing while it
  // still waited on frame 2).
  void restart();
  int arrivals_ = 0;  // loads of this showing that arrived
};

}  // namespace shell

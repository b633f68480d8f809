/*
 * Shows a house promotion panel in steps driven by its own timeline. Frame 1 hides and stops it.
 * Frame 2 sizes the buttons and backdrop to the stage, ends any earlier loads, and fetches a link
 * text file and a picture whose names come from the promoted game id and the platform. Each
 * completion that arrives while the panel waits on frame 2 or 3 adds one to arrivals_ and moves it
 * one frame on, so frame 4 is reached after both. Frames 3 and 4 start over from frame 2 when the
 * count is wrong. Frame 4 shows the panel, wires its two buttons and reports the page view.
 */
#include "shell/promo/AppPromotion_1_124.h"

#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/net/Navigate.h"
#include "runtime/net/NetEvents.h"
#include "shell/MainTimeline.h"
#include "shell/Trackers.h"
#include "shell/promo/PromoFiles.h"
#include "shell/promo/PromoTracker.h"

namespace shell {

AppPromotion_1_124::AppPromotion_1_124() {
  frameScript(1, &AppPromotion_1_124::frame1);
  frameScript(2, &AppPromotion_1_124::frame2);
  frameScript(3, &AppPromotion_1_124::frame3);
  frameScript(4, &AppPromotion_1_124::frame4);
}

void AppPromotion_1_124::frame1() {
  setVisible(false);
  stop();
}

void AppPromotion_1_124::frame2() {
  auto main = hub(*this);
  // Without ad variables the id is a default-constructed value.
  rt::Value gameId = main->ourAdVars ? main->ourAdVars->get("appPromotionGameId") : rt::Value();
  featureAd = promo::stemFor(gameId);

  rt::Stage& stage = kit::stageOf(*this);
  const double w = stage.stageWidth(), h = stage.stageHeight();
  // The go button and the backdrop are both stretched over the whole stage at the origin, and the
  // close button sits at (30, 30).
  rt::MovieClip& go = *bt2;
  go.setWidth(w);
  go.setHeight(h);
  go.setX(0);
  go.setY(0);
  bt1->setX(30);
  bt1->setY(30);
  rt::MovieClip& back = *backk;
  back.setWidth(w);
  back.setHeight(h);
  back.setX(0);
  back.setY(0);
  setX(0);
  setY(0);

  // The link starts as the placeholder and the target as empty; the link file and the platform
  // replace them below.
  allVars = Vars{kPlaceholderLink, ""};
  stop();

  // dropLoads works through the old loader pointers, so it must run before the new loaders replace
  // them and before the count is reset.
  dropLoads();
  arrivals_ = 0;
  myTextLoader = std::make_shared<rt::URLLoader>();
  myTextLoader->addEventListener(rt::Event::COMPLETE, this, &AppPromotion_1_124::onLoaded);
  myTextLoader->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &AppPromotion_1_124::loadFailed);
  allVars->linkTarget = promo::linkTargetFor(main->mobile, main->android);
  const std::string folder = promo::folderUrl();
  // Example: with game id 15 on Android this requests <folder>adFeature_url_android.txt; with any
  // other id it requests <folder>ad_url_android.txt.
  myTextLoader->load(
      rt::URLRequest(folder + "ad" + featureAd + "_url_" + allVars->linkTarget + ".txt"));
  // The picture is <folder>adFeature.jpg or <folder>ad.jpg, following the same stem.
  loadImage(folder + "ad" + featureAd + ".jpg");
}

void AppPromotion_1_124::loadImage(const std::string& address) {
  // The picture of an earlier showing goes, so the new one is laid out on its own.
  rt::MovieClip& area = *imageArea;
  // The old loader is detached only while it is still a child of the area. The scale reset lets
  // the fitting after loading start from scale 1.
  if (imageLoader && imageLoader->parent() == &area) area.removeChild(imageLoader);
  area.setScaleX(1);
  area.setScaleY(1);
  imageLoader = std::make_shared<rt::Loader>();
  rt::LoaderContext context;
  context.maxPixels = kMaxPicturePixels;
  imageLoader->load(rt::URLRequest(address), &context);
  auto& info = *imageLoader->contentLoaderInfo();
  info.addEventListener(rt::ProgressEvent::PROGRESS, this, &AppPromotion_1_124::imageLoading);
  info.addEventListener(rt::Event::COMPLETE, this, &AppPromotion_1_124::imageLoaded);
  info.addEventListener(rt::IOErrorEvent::IO_ERROR, this, &AppPromotion_1_124::loadFailed);
}

void AppPromotion_1_124::dropLoads() {
  if (myTextLoader) {
    myTextLoader->removeEventListener(rt::Event::COMPLETE, this, &AppPromotion_1_124::onLoaded);
    myTextLoader->close();
  }
  if (imageLoader) {
    imageLoader->contentLoaderInfo()->removeEventListener(rt::Event::COMPLETE, this,
                                                          &AppPromotion_1_124::imageLoaded);
    imageLoader->close();
  }
}

bool AppPromotion_1_124::waitingForLoads() const {
  return stage() != nullptr && (currentFrame() == 2 || currentFrame() == 3);
}

void AppPromotion_1_124::onLoaded(rt::Event&) {
  if (!waitingForLoads() || !allVars || !myTextLoader) return;
  // The link text is kept as it arrived; frame 4 trims it.
  allVars->dalink = myTextLoader->data();
  ++arrivals_;
  // The link moves frame 2 to 3, or 3 to 4, whichever arrives first.
  nextFrame();
}

// Progress is listened for, but nothing is done with it.
void AppPromotion_1_124::imageLoading(rt::Event&) {}

void AppPromotion_1_124::imageLoaded(rt::Event&) {
  if (!waitingForLoads() || !imageLoader) return;
  rt::MovieClip& area = *imageArea;
  area.addChild(imageLoader);
  if (imageLoader->content()) imageLoader->content()->setSmoothing(true);
  rt::Stage& stage = kit::stageOf(*this);
  const double w = stage.stageWidth(), h = stage.stageHeight();
  // Example: on an 800 x 480 stage, a 1600 x 600 picture fits to width 800 at scale 0.5, which
  // makes its height 300. That is under 480, so it stays, and it is centred at (0, 90).
  if (area.width() > w) {
    area.setWidth(w);
    area.setScaleY(area.scaleX());
  }
  // This runs after the width fit, so a picture that is still too tall is shrunk again, keeping
  // one scale on both axes.
  if (area.height() > h) {
    area.setHeight(h);
    area.setScaleX(area.scaleY());
  }
  area.setX((w - area.width()) * 0.5);
  area.setY((h - area.height()) * 0.5);
  ++arrivals_;
  nextFrame();
}

// Only logs. Without this arrival the panel never reaches frame 4 and stays hidden.
void AppPromotion_1_124::loadFailed(rt::Event& event) {
  auto* error = dynamic_cast<rt::IOErrorEvent*>(&event);
  rt::warnLog("promotion not shown, a file did not load: " +
              (error ? error->text : std::string("load error")));
}

void AppPromotion_1_124::restart() {
  gotoAndStop(1);
  gotoAndPlay(2);
}

void AppPromotion_1_124::frame3() {
  stop();
  // Frame 3 is correct only after exactly one arrival. Any other count starts the showing over.
  if (arrivals_ != 1) restart();
}

void AppPromotion_1_124::frame4() {
  // Frame 4 needs both files of this showing.
  if (arrivals_ != 2) {
    restart();
    return;
  }
  setVisible(true);
  stop();
  bt1->addEventListener(rt::MouseEvent::CLICK, this, &AppPromotion_1_124::clicked1);
  // Blanks and line ends around the link text are removed. Without variables the link is empty,
  // and go then only logs and closes.
  url = rt::URLRequest(promo::trimmed(allVars ? allVars->dalink : std::string()));
  bt2->addEventListener(rt::MouseEvent::CLICK, this, &AppPromotion_1_124::clicked2);
  // The tracker is built once per runtime and may be null.
  tracker = promo::promotionTracker(*hub(*this));
  trackPage(tracker.get(), "/AdLoaded", "promotion");
}

void AppPromotion_1_124::clicked2(rt::Event& event) {
  // Only an http or https link opens, in a new window. Either way the panel then closes as the
  // close button does.
  if (promo::isWebAddress(url.url)) {
    rt::navigateToURL(url, "_blank");
  } else {
    rt::warnLog("promotion link is not an http or https address, not opened: \"" + url.url + "\"");
  }
  clicked1(event);
}

void AppPromotion_1_124::clicked1(rt::Event&) {
  setVisible(false);
  // The panel also moves 1000 down and rests on frame 1. Frame 2 puts it back at the origin when
  // it is next shown.
  setY(y() + 1000);
  gotoAndStop(1);
}

}  // namespace shell

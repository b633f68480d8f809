/*
 * Tests that BrowserInfo and DocumentInfo build a hit's browser and document variables from
 * runtime facts, the configuration and, when one is attached, the hosting page. The fixture starts
 * with a NoPageBridge, so values come from the runtime facts. usePage swaps in a FakePage whose
 * `properties` the tests fill in. Random draws are scripted so that hit identifiers come out as
 * known numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "analytics/core/BrowserInfo.h"
#include "analytics/core/DocumentInfo.h"
#include "runtime/random/Random.h"
#include "tests/analytics/Doubles.h"
#include "tests/analytics/FakePage.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::core::BrowserInfo;
using wa::core::DocumentInfo;
using wa::external::HTMLDOM;
using wa::external::PageAdGlobals;

struct HitInfo : ::testing::Test {
  zt::TestRuntime rt;
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wa::utils::RuntimeFacts> facts = std::make_shared<wa::utils::RuntimeFacts>();
  std::shared_ptr<wat::FakePage> page = std::make_shared<wat::FakePage>();
  std::shared_ptr<wa::external::PageBridge> bridge = std::make_shared<wa::external::NoPageBridge>();

  // Call this before environment(), globals() or document(), because each of them builds its
  // objects from whatever bridge holds at that moment.
  void usePage() { bridge = page; }
  std::shared_ptr<wa::utils::Environment> environment() {
    auto dom = std::make_shared<HTMLDOM>(debug, bridge, facts);
    return std::make_shared<wa::utils::Environment>("app:/Main.swf", "", "", debug, dom, facts);
  }
  std::shared_ptr<PageAdGlobals> globals() {
    return std::make_shared<PageAdGlobals>(debug, bridge, facts);
  }
  // Each call builds a fresh Environment and PageAdGlobals, so every DocumentInfo sees the page as
  // it is when that DocumentInfo is constructed.
  DocumentInfo document(std::string referrer, std::optional<std::string> page) {
    return DocumentInfo(config, environment(), referrer, page, globals());
  }
};

TEST_F(HitInfo, BrowserVariablesOnTheDevice) {
  BrowserInfo browser(config, environment());
  EXPECT_EQ(browser.utmcs(), "UTF-8");
  EXPECT_EQ(browser.utmsr(), "800x480");
  EXPECT_EQ(browser.utmsc(), "24-bit");
  EXPECT_EQ(browser.utmul(), "en");
  EXPECT_EQ(browser.utmje(), "0");
  EXPECT_EQ(browser.utmfl(), "15.0 r0");
  EXPECT_EQ(browser.toURLString(),
            "utmcs=UTF-8&utmfl=15.0%20r0&utmje=0&utmsc=24-bit&utmsr=800x480&utmul=en");
}

TEST_F(HitInfo, BrowserVariablesFollowTheRuntimeAndSettings) {
  facts->language = "pt-BR";
  facts->version = "WIN 11,2,202,228";
  facts->screenResolutionX = 1366.5;
  BrowserInfo browser(config, environment());
  // The language is lower-cased, so "pt-BR" becomes "pt-br".
  EXPECT_EQ(browser.utmul(), "pt-br");
  // "WIN 11,2,202,228" gives major 11, minor 2 and "r" plus the third field, 202. The fourth field
  // is dropped.
  EXPECT_EQ(browser.utmfl(), "11.2 r202");
  // The x resolution keeps its fraction and is not rounded.
  EXPECT_EQ(browser.utmsr(), "1366.5x480");
  config->detectFlash = false;
  // detectFlash is read when utmfl is called, so changing it after construction still turns the
  // value into "-".
  EXPECT_EQ(browser.utmfl(), "-");
}

TEST_F(HitInfo, DocumentVariablesOnTheDevice) {
  // Each utmhid read below uses one scripted draw, in order. A draw v gives v × 2^31, so 0.5 gives
  // 1073741824 and 0.25 gives 536870912. An empty referrer is written as "-".
  rt.runtime().random().script({0.5, 0.25});
  DocumentInfo doc = document("", "/GameLoaded");
  EXPECT_EQ(doc.toURLString(), "utmhid=1073741824&utmp=/GameLoaded&utmr=-");
  EXPECT_EQ(doc.utmhid(), "536870912");  // a new number for every read

  DocumentInfo event = document("", "");
  EXPECT_EQ(event.utmp(), "");
  EXPECT_EQ(document("http://r.example/", std::nullopt).utmr(), "http://r.example/");
}

TEST_F(HitInfo, DocumentVariablesInAPage) {
  usePage();
  page->properties["document.title"] = "My game";
  page->properties["document.location.pathname"] = "/a/b";
  page->properties["document.location.search"] = "?q=x%20y";
  page->properties["waGlobal.hid"] = "12345";
  // The referrer "0" is kept literally. Without an explicit page, utmp joins the page's pathname
  // and decoded search.
  DocumentInfo doc = document("0", std::nullopt);
  EXPECT_EQ(doc.utmp(), "/a/b?q=x y");
  // The decoded search is percent-encoded again in the URL string, so "x y" goes back to "x%20y".
  EXPECT_EQ(doc.toURLString(), "utmdt=My%20game&utmhid=12345&utmp=/a/b?q=x%20y&utmr=0");
  // An explicit page name overrides the page location.
  EXPECT_EQ(document("", "/GameLoaded").utmp(), "/GameLoaded");

  config->detectTitle = false;
  // With detectTitle off, utmdt is left out of the variables entirely rather than sent empty.
  EXPECT_FALSE(document("", "/p").toVariables().has("utmdt"));
}

TEST_F(HitInfo, ANewHitIdentifierIsHandedToThePage) {
  usePage();
  rt.runtime().random().script({0.25});
  // The page has no hid yet, so the draw 0.25 gives 536870912, and that value is also written to
  // waGlobal.hid.
  EXPECT_EQ(document("", "/p").utmhid(), "536870912");
  EXPECT_EQ(page->properties["waGlobal.hid"].toString(), "536870912");
  EXPECT_EQ(document("", "/p").utmhid(), "536870912");  // the page keeps it

  page->properties["waGlobal.hid"] = "abc";
  // A non-numeric hid on the page is read as a number, which yields "NaN".
  EXPECT_EQ(document("", "/p").utmhid(), "NaN");
}

}  // namespace

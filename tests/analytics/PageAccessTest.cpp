/*
 * Tests the page-access layer. HTMLDOM reads document and browser properties, PageAdGlobals reads
 * and writes fields on a waGlobal object in the page, and JavascriptProxy makes calls and property
 * reads and writes through a PageBridge. FakePage answers from its `properties` map and records
 * each outgoing call name in `calls`, so the tests check both the results and the traffic. Without
 * a usable page, reads give nullopt or undefined instead of failing, and bridge failures turn into
 * warnings when debug->javascript is on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "analytics/external/HTMLDOM.h"
#include "analytics/external/PageAdGlobals.h"
#include "tests/analytics/Doubles.h"
#include "tests/analytics/FakePage.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::external::HTMLDOM;
using wa::external::JavascriptProxy;
using wa::external::NoPageBridge;
using wa::external::PageAdGlobals;

struct PageAccess : ::testing::Test {
  zt::TestRuntime rt;
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<wat::FakePage> page = std::make_shared<wat::FakePage>();
  std::shared_ptr<wa::utils::RuntimeFacts> facts = std::make_shared<wa::utils::RuntimeFacts>();
};

// There are two proxies here, one in dom and one in globals, so after all these reads and the one
// write exactly two warnings appear.
TEST_F(PageAccess, WithoutAPageEveryReadIsNoneAndTheWarningComesOncePerProxy) {
  debug->javascript = true;
  HTMLDOM dom(debug, std::make_shared<NoPageBridge>());
  PageAdGlobals globals(debug, std::make_shared<NoPageBridge>());
  dom.cacheProperties();
  // A list of member pointers works only because every reader has the same signature.
  for (auto read : {&HTMLDOM::title, &HTMLDOM::host, &HTMLDOM::language, &HTMLDOM::characterSet,
                    &HTMLDOM::colorDepth, &HTMLDOM::location, &HTMLDOM::pathname,
                    &HTMLDOM::protocol, &HTMLDOM::search, &HTMLDOM::referrer}) {
    EXPECT_EQ((dom.*read)(), std::nullopt);
  }
  EXPECT_TRUE(globals.waGlobal().isUndefined());
  EXPECT_EQ(globals.sid(), std::nullopt);
  EXPECT_EQ(globals.vid(), std::nullopt);
  EXPECT_EQ(globals.hid(), std::nullopt);
  EXPECT_EQ(globals.dh(), std::nullopt);
  // The write is also dropped and adds no further warning.
  globals.hid("123");
  EXPECT_EQ(debug->messages,
            (std::vector<std::string>{"warning[-] ExternalInterface is not available.",
                                      "warning[-] ExternalInterface is not available."}));
}

// An External player type makes the DOM unavailable even though the page has a title, and the page
// is never called.
TEST_F(PageAccess, AnExternalPlayerCountsAsNoPage) {
  facts->playerType = "External";
  page->properties["document.title"] = "T";
  HTMLDOM dom(debug, page, facts);
  EXPECT_FALSE(dom.isAvailable());
  EXPECT_EQ(dom.title(), std::nullopt);
  EXPECT_TRUE(page->calls.empty());
}

TEST_F(PageAccess, CachedPropertiesAreKeptAndEmptyOnesAskedAgain) {
  page->properties["document.location.host"] = "a.b";
  page->properties["document.title"] = "";
  page->properties["navigator.browserLanguage"] = "fr-FR";
  page->properties["window.screen.colorDepth"] = 32;
  HTMLDOM dom(debug, page);
  // A single "cache_properties_js" call fills the cache, and host, language and color depth are
  // then served with no further calls.
  dom.cacheProperties();
  EXPECT_EQ(dom.host(), "a.b");
  EXPECT_EQ(dom.language(), "fr-FR");
  // The numeric color depth 32 comes back as the string "32".
  EXPECT_EQ(dom.colorDepth(), "32");
  EXPECT_EQ(page->calls, (std::vector<std::string>{"cache_properties_js"}));

  // The title was cached empty, so each read asks the page again until it gets a non-empty value.
  // After that the cached "Zindrel" is kept and the change to "Changed" is never seen, which
  // accounts for the two valueOf calls.
  EXPECT_EQ(dom.title(), "");
  page->properties["document.title"] = "Zindrel";
  EXPECT_EQ(dom.title(), "Zindrel");
  page->properties["document.title"] = "Changed";
  EXPECT_EQ(dom.title(), "Zindrel");
  EXPECT_EQ(page->calls, (std::vector<std::string>{"cache_properties_js", "document.title.valueOf",
                                                   "document.title.valueOf"}));
}

// With no cache, each read asks the page directly. The language and the character set try a
// primary property and then a fallback, and the location is read via toString.
TEST_F(PageAccess, OnDemandReadsUseTheirFallbackProperties) {
  page->properties["navigator.browserLanguage"] = "de";
  page->properties["document.charset"] = "ISO-8859-1";
  page->properties["document.location"] = "http://a.b/c";
  HTMLDOM dom(debug, page);
  EXPECT_EQ(dom.language(), "de");
  EXPECT_EQ(dom.characterSet(), "ISO-8859-1");
  EXPECT_EQ(dom.location(), "http://a.b/c");
  // A missing referrer gives nullopt after a single call.
  EXPECT_EQ(dom.referrer(), std::nullopt);
  EXPECT_EQ(page->calls, (std::vector<std::string>{
                             "navigator.language.valueOf", "navigator.browserLanguage.valueOf",
                             "document.characterSet.valueOf", "document.charset.valueOf",
                             "document.location.toString", "document.referrer.valueOf"}));
}

TEST_F(PageAccess, VerboseCallsAreReported) {
  debug->javascript = true;
  debug->verbose(true);
  JavascriptProxy proxy(debug, page);
  proxy.call("f", {rt::Value(1), rt::Value(2)});
  proxy.call("f");
  // Arguments are joined by commas inside "( " and " )", so a call with no arguments prints "(
  // )".
  EXPECT_EQ(debug->messages,
            (std::vector<std::string>{"info[-] Flash->JS: f( 1,2 )", "info[-] Flash->JS: f(  )"}));
}

TEST_F(PageAccess, BridgeFailuresBecomeWarningsAndNone) {
  JavascriptProxy quiet(debug, page);
  page->forbidScript = true;
  // The page refuses script here, and the call still returns undefined.
  EXPECT_TRUE(quiet.call("f").isUndefined());  // javascript switch off: no warning
  EXPECT_TRUE(debug->messages.empty());

  debug->javascript = true;
  JavascriptProxy proxy(debug, page);
  EXPECT_TRUE(proxy.call("f").isUndefined());
  // executeBlock is refused too, which gives the second "not allowed" warning below.
  proxy.executeBlock("function(){}");
  page->forbidScript = false;
  // A general failure gives a different warning that carries the reason from the page.
  page->failure = "boom";
  EXPECT_TRUE(proxy.getProperty("document.title").isUndefined());
  const std::string denied =
      "warning[-] ExternalInterface is not allowed.\nEnsure that allowScriptAccess is set to "
      "\"always\" in the Flash embed HTML.";
  EXPECT_EQ(
      debug->messages,
      (std::vector<std::string>{
          denied, denied, "warning[-] ExternalInterface failed to make the call\nreason: boom"}));
}

// Properties are addressed by dotted path, and getPropertyString gives "" for a path that does not
// exist.
TEST_F(PageAccess, PropertiesByPath) {
  JavascriptProxy proxy(debug, page);
  EXPECT_FALSE(proxy.hasProperty("x.y"));
  proxy.setProperty("x.y", rt::Value("v"));
  EXPECT_TRUE(proxy.hasProperty("x.y"));
  EXPECT_EQ(proxy.getProperty("x.y").asString(), "v");
  EXPECT_EQ(proxy.getPropertyString("x.y"), "v");
  EXPECT_EQ(proxy.getPropertyString("nothing"), "");
}

// The first access makes one waGlobal_js call to create the object in the page. Later reads and
// writes reuse it, so that call appears once and comes first.
TEST_F(PageAccess, AdvertisingGlobalsAreCreatedOnceThenReadAndWritten) {
  PageAdGlobals globals(debug, page);
  EXPECT_EQ(globals.sid(), std::nullopt);
  globals.sid("1300000000");
  globals.vid("42.1200000000");
  page->properties["waGlobal.dh"] = 1;
  EXPECT_EQ(globals.sid(), "1300000000");
  EXPECT_EQ(globals.vid(), "42.1200000000");
  // The numeric dh value 1 is read back as the string "1".
  EXPECT_EQ(globals.dh(), "1");
  EXPECT_TRUE(globals.waGlobal().isObject());
  EXPECT_EQ(std::count(page->calls.begin(), page->calls.end(), "waGlobal_js"), 1);
  EXPECT_EQ(page->calls.front(), "waGlobal_js");
}

}  // namespace

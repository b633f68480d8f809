/*
 * Tests the v4 Bridge, which relays tracker calls to a web page through a JavascriptProxy. A fake
 * page records every call it receives, and a recording debug sink collects the messages.
 * Construction is checked for both account forms: an account identifier makes a new tracker on the
 * page, and a dotted object path is probed and then linked. The other tests read the page's call
 * log and the debug messages to see what each operation forwards and announces, how the page's
 * answers come back typed, and which operations never leave the bridge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "analytics/core/EventTracker.h"
#include "analytics/v4/Bridge.h"
#include "tests/analytics/Doubles.h"
#include "tests/analytics/FakeTrackerPage.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/Values.h"

namespace {

using wa::v4::Bridge;

// The fixture shares one debug sink and one fake page between the proxy and the test, so a test
// can prepare the page before make and read both logs afterwards.
struct BridgeMode : ::testing::Test {
  zt::TestRuntime rt;
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<wat::FakeTrackerPage> page = std::make_shared<wat::FakeTrackerPage>();
  std::shared_ptr<wa::external::JavascriptProxy> proxy =
      std::make_shared<wa::external::JavascriptProxy>(debug, page);

  // Each call builds a new Bridge on the same proxy. Construction already talks to the page, so
  // any page state must be set before this call.
  std::unique_ptr<Bridge> make(const std::string& account) {
    return std::make_unique<Bridge>(account, debug, proxy);
  }
};

TEST_F(BridgeMode, AnAccountIdentifierGetsANewPageTrackerWithoutAskingForAPageObject) {
  auto bridge = make("UA-123-4");
  // An account in this form takes the create path: after the script check and inject come no
  // hasProperty probes, only create.
  EXPECT_EQ(page->calls, (std::vector<std::string>{"checkWAJS", "inject", "create(UA-123-4)"}));
  EXPECT_EQ(page->container.at("UA-123-4"), "new:UA-123-4");
  EXPECT_TRUE(debug->messages.empty());
  EXPECT_TRUE(bridge->hasGAJS());
  EXPECT_TRUE(bridge->hasTrackingAccount("UA-123-4"));
  EXPECT_FALSE(bridge->hasTrackingAccount("UA-9-9"));
}

TEST_F(BridgeMode, APageObjectPathIsLinkedUnderTheWholePathAndAddressedByIt) {
  // The path is registered as a tracker first. Without it, the object check fails as in the next
  // test.
  page->trackers.insert("site.analytics.main");
  auto bridge = make("site.analytics.main");
  // An object path is probed twice, once for itself and once for its _getAccount member, and is
  // then linked under _WATracker with the whole dotted path as its key.
  EXPECT_EQ(page->calls,
            (std::vector<std::string>{"checkWAJS", "inject", "hasProperty(site.analytics.main)",
                                      "hasProperty(site.analytics.main._getAccount)",
                                      "link(_WATracker,site.analytics.main)"}));
  // Cleared so that only the forwarded pageview is left to compare.
  page->calls.clear();
  bridge->trackPageview("/a");
  EXPECT_EQ(page->calls,
            (std::vector<std::string>{"tracker[site.analytics.main]._trackPageview(/a)"}));
}

// In each case construction throws a runtime_error, and the same text is sent once as a warning.
TEST_F(BridgeMode, ConstructionFailsWithTheWarningItSends) {
  struct Case {
    bool script;
    std::string account;
    std::string message;
  };
  for (const Case& c : {
           Case{false, "UA-1-1",
                std::string("wa.js not found, be sure to check if\n<script src=\"") +
                    Bridge::scriptAddress + "\"></script>\nis included in the HTML."},
           Case{true, "nothing.here",
                "JS Object \"nothing.here\" doesn't exist in DOM\nBridge object not created."},
           // An object without _getAccount is no tracker; a leading dot is no path.
           Case{true, ".x", "JS Object \".x\" doesn't exist in DOM\nBridge object not created."},
       }) {
    // The debug sink is shared across passes, so it is emptied for each case.
    debug->messages.clear();
    page->hasScript = c.script;
    // Registered on every pass so that the third case's object exists, and its failure comes from
    // the path rule and not from absence.
    page->objects.insert(".x");
    try {
      make(c.account);
      // Reached only if make returned, which fails the case and names its account.
      ADD_FAILURE() << c.account;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    // Exactly one message, at warning level "-", carrying the exception's text.
    EXPECT_EQ(debug->messages, (std::vector<std::string>{"warning[-] " + c.message}));
  }
}

// A proxy over NoPageBridge has no page to ask, so the first step of construction, the script
// check, already throws.
TEST_F(BridgeMode, WithoutAReachablePageConstructionFailsAtTheScriptCheck) {
  auto none = std::make_shared<wa::external::JavascriptProxy>(
      debug, std::make_shared<wa::external::NoPageBridge>());
  EXPECT_THROW(Bridge("UA-1-1", debug, none), std::runtime_error);
}

// The advanced-level notice that the tracker is being created appears only with both JavaScript
// debugging and verbose mode on.
TEST_F(BridgeMode, VerbosePageDebuggingAnnouncesTheContainerAtAdvanced) {
  debug->javascript = true;
  debug->verbose(true);
  make("UA-1-1");
  EXPECT_NE(std::find(debug->messages.begin(), debug->messages.end(),
                      "info[advanced] The web analytics tracking code was not found on the "
                      "container page\nwe create it"),
            debug->messages.end());
}

// Each entry holds an operation, its expected info text and its expected page call, and every call
// is addressed to tracker[UA-7-1].
TEST_F(BridgeMode, EveryOperationIsAnnouncedAndForwardedToThePageTracker) {
  auto bridge = make("UA-7-1");
  Bridge& b = *bridge;
  struct Case {
    std::function<void()> run;
    std::string message;
    std::string pageCall;
  };
  const std::string t = "tracker[UA-7-1].";
  // The page function's name can differ from the method's: clearIgnoredOrganic forwards
  // _clearIgnoreOrganic. trackEvent drops a NaN value, and an empty label drops the value along
  // with it.
  std::vector<Case> cases = {
      {[&] { b.setRemoteServerMode(); }, "setRemoteServerMode()", "_setRemoteServerMode()"},
      {[&] { b.setLocalServerMode(); }, "setLocalServerMode()", "_setLocalServerMode()"},
      {[&] { b.setLocalRemoteServerMode(); }, "setLocalRemoteServerMode()",
       "_setLocalRemoteServerMode()"},
      {[&] { b.clearOrganic(); }, "clearOrganic()", "_clearOrganic()"},
      {[&] { b.clearIgnoredOrganic(); }, "clearIgnoredOrganic()", "_clearIgnoreOrganic()"},
      {[&] { b.clearIgnoredRef(); }, "clearIgnoredRef()", "_clearIgnoreRef()"},
      {[&] { b.trackTrans(); }, "trackTrans()", "_trackTrans()"},
      {[&] { b.getAccount(); }, "getAccount()", "_getAccount()"},
      {[&] { b.getVersion(); }, "getVersion()", "_getVersion()"},
      {[&] { b.getLocalGifPath(); }, "getLocalGifPath()", "_getLocalGifPath()"},
      {[&] { b.getDetectFlash(); }, "getDetectFlash()", "_getDetectFlash()"},
      {[&] { b.getDetectTitle(); }, "getDetectTitle()", "_getDetectTitle()"},
      {[&] { b.getClientInfo(); }, "getClientInfo()", "_getClientInfo()"},
      {[&] { b.getServiceMode(); }, "getServiceMode()", "_getServiceMode()"},
      {[&] { b.trackPageview("/p"); }, "trackPageview( /p )", "_trackPageview(/p)"},
      {[&] { b.setVar("v"); }, "setVar( v )", "_setVar(v)"},
      {[&] { b.setDomainName("d.org"); }, "setDomainName( d.org )", "_setDomainName(d.org)"},
      {[&] { b.setCookiePath("/c"); }, "setCookiePath( /c )", "_setCookiePath(/c)"},
      {[&] { b.cookiePathCopy("/c"); }, "cookiePathCopy( /c )", "_cookiePathCopy(/c)"},
      {[&] { b.setLocalGifPath("/g"); }, "setLocalGifPath( /g )", "_setLocalGifPath(/g)"},
      {[&] { b.addIgnoredOrganic("k"); }, "addIgnoredOrganic( k )", "_addIgnoredOrganic(k)"},
      {[&] { b.addIgnoredRef("r"); }, "addIgnoredRef( r )", "_addIgnoredRef(r)"},
      {[&] { b.setCampNameKey("n"); }, "setCampNameKey( n )", "_setCampNameKey(n)"},
      {[&] { b.setCampSourceKey("s"); }, "setCampSourceKey( s )", "_setCampSourceKey(s)"},
      {[&] { b.setCampMediumKey("m"); }, "setCampMediumKey( m )", "_setCampMediumKey(m)"},
      {[&] { b.setCampTermKey("t"); }, "setCampTermKey( t )", "_setCampTermKey(t)"},
      {[&] { b.setCampContentKey("c"); }, "setCampContentKey( c )", "_setCampContentKey(c)"},
      {[&] { b.setCampNOKey("o"); }, "setCampNOKey( o )", "_setCampNOKey(o)"},
      {[&] { b.setAllowHash(true); }, "setAllowHash( true )", "_setAllowHash(true)"},
      {[&] { b.setAllowAnchor(false); }, "setAllowAnchor( false )", "_setAllowAnchor(false)"},
      {[&] { b.setAllowLinker(true); }, "setAllowLinker( true )", "_setAllowLinker(true)"},
      {[&] { b.setCampaignTrack(false); }, "setCampaignTrack( false )", "_setCampaignTrack(false)"},
      {[&] { b.setClientInfo(true); }, "setClientInfo( true )", "_setClientInfo(true)"},
      {[&] { b.setDetectFlash(false); }, "setDetectFlash( false )", "_setDetectFlash(false)"},
      {[&] { b.setDetectTitle(true); }, "setDetectTitle( true )", "_setDetectTitle(true)"},
      {[&] { b.setSessionTimeout(1800); }, "setSessionTimeout( 1800 )", "_setSessionTimeout(1800)"},
      {[&] { b.setCookieTimeout(60); }, "setCookieTimeout( 60 )", "_setCookieTimeout(60)"},
      {[&] { b.setSampleRate(0.5); }, "setSampleRate( 0.5 )", "_setSampleRate(0.5)"},
      {[&] { b.link("http://x.org/", true); }, "link( http://x.org/, true )",
       "_link(http://x.org/,true)"},
      {[&] { b.addOrganic("engine", "q"); }, "addOrganic( engine, q )", "_addOrganic(engine,q)"},
      {[&] { b.addItem("o1", "sku", "name", "cat", 2.5, 3); },
       "addItem( o1, sku, name, cat, 2.5, 3 )", "_addItem(o1,sku,name,cat,2.5,3)"},
      {[&] { b.addTrans("o1", "aff", 10, 1.5, 2, "city", "st", "co"); },
       "addTrans( o1, aff, 10, 1.5, 2, city, st, co )", "_addTrans(o1,aff,10,1.5,2,city,st,co)"},
      {[&] { b.trackEvent("c", "a", "l", 4); }, "trackEvent( c, a, l, 4 )", "_trackEvent(c,a,l,4)"},
      {[&] { b.trackEvent("c", "a", "l", zt::kNaN); }, "trackEvent( c, a, l )",
       "_trackEvent(c,a,l)"},
      {[&] { b.trackEvent("c", "a", "", 4); }, "trackEvent( c, a )", "_trackEvent(c,a)"},
      {[&] { b.trackEvent("c", "a"); }, "trackEvent( c, a )", "_trackEvent(c,a)"},
  };
  // Both logs are cleared per case, so each operation must yield exactly one info message and
  // exactly one page call.
  for (const Case& c : cases) {
    debug->messages.clear();
    page->calls.clear();
    c.run();
    EXPECT_EQ(debug->messages, (std::vector<std::string>{"info[-] " + c.message}));
    EXPECT_EQ(page->calls, (std::vector<std::string>{t + c.pageCall}));
  }
}

// Answers the page has not set read as an empty string, false, false and nullptr. Once they are
// set, each is read as the method's return type.
TEST_F(BridgeMode, AnswersOfThePageAreReadAsTheirTypes) {
  auto bridge = make("UA-7-1");
  EXPECT_EQ(bridge->getAccount(), "");
  EXPECT_FALSE(bridge->getDetectFlash());
  EXPECT_FALSE(bridge->trackEvent("c", "a"));
  EXPECT_EQ(bridge->getServiceMode(), nullptr);
  page->answers["_getAccount"] = "UA-7-1";
  page->answers["_getDetectFlash"] = true;
  page->answers["_trackEvent"] = true;
  page->answers["_addTrans"] = rt::Value(rt::Object::make());
  page->answers["_getServiceMode"] = 1;
  EXPECT_EQ(bridge->getAccount(), "UA-7-1");
  EXPECT_TRUE(bridge->getDetectFlash());
  EXPECT_TRUE(bridge->trackEvent("c", "a"));
  // An object answer to addTrans still reads as nullptr.
  EXPECT_EQ(bridge->addTrans("o", "a", 1, 2, 3, "c", "s", "k"), nullptr);
  // A numeric answer to getServiceMode throws instead of being read.
  EXPECT_THROW(bridge->getServiceMode(), std::runtime_error);
}

// resetSession and linkByPost only warn that they are not implemented. createEventTracker
// announces itself but reaches the page only when its tracker is used.
TEST_F(BridgeMode, UnforwardedOperationsNeverReachThePage) {
  auto bridge = make("UA-7-1");
  page->calls.clear();
  bridge->resetSession();
  auto form = rt::Object::make();
  bridge->linkByPost(rt::Value(form), true);
  auto events = bridge->createEventTracker("menu");
  EXPECT_TRUE(page->calls.empty());
  EXPECT_EQ(debug->messages,
            (std::vector<std::string>{"warning[-] resetSession() not implemented",
                                      "warning[-] linkByPost( [object Object], true ) not "
                                      "implemented",
                                      "info[-] createEventTracker( menu )"}));
  // The event tracker forwards through the bridge's tracker, with its category placed before the
  // action.
  events->trackEvent("open");
  EXPECT_EQ(page->calls, (std::vector<std::string>{"tracker[UA-7-1]._trackEvent(menu,open)"}));
}

TEST_F(BridgeMode, AQuoteInAnAccountCannotChangeThePageExpression) {
  EXPECT_EQ(Bridge::trackerFunction("_WATracker", "a\"];evil();x[\"", "_f"),
            "window._WATracker[\"a\\\"];evil();x[\\\"\"]._f");
  EXPECT_EQ(Bridge::trackerFunction("_WATracker", "a\\\nb\xE2\x80\xA8", "_f"),
            "window._WATracker[\"a\\\\\\nb\\u2028\"]._f");
  // End to end, the fake page receives the account with its quote still escaped.
  page->trackers.insert("a\"b");
  auto bridge = make("a\"b");
  page->calls.clear();
  bridge->trackTrans();
  EXPECT_EQ(page->calls, (std::vector<std::string>{"tracker[a\\\"b]._trackTrans()"}));
}

}  // namespace

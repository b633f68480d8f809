/*
 * Checks the v4 tracker configuration: its default settings and collection addresses, the numeric
 * and text forms of the server operation modes, the campaign query keys, how a written sample rate
 * is normalised, and how an optional debug configuration given at construction is passed on so
 * that domain and organic-source problems are reported through it. Each test builds its own
 * Configuration, and the debug-related tests keep a TestRuntime alive while they run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analytics/v4/Configuration.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::core::ServerOperationMode;
using wa::v4::Configuration;

TEST(Configuration, Defaults) {
  Configuration c;
  EXPECT_EQ(c.sessionTimeout, 1800);
  EXPECT_EQ(c.conversionTimeout, 15768000);
  EXPECT_EQ(c.idleLoop, 30);
  EXPECT_EQ(c.idleTimeout, 60);
  EXPECT_EQ(c.sampleRate(), 1);
  EXPECT_EQ(c.tokenRate, 0.2);
  EXPECT_EQ(c.bucketCapacity, 10);
  EXPECT_EQ(c.tokenCliff, 10);
  EXPECT_EQ(c.trackingLimitPerSession(), 500);
  EXPECT_EQ(c.maxOutboundLinkExamined, 1000);

  EXPECT_EQ(c.version(), "4.3as");
  EXPECT_EQ(c.cookieName(), "analytics");
  EXPECT_EQ(c.cookiePath, "/");
  EXPECT_EQ(c.localGIFpath, "/__utm.gif");
  EXPECT_EQ(c.transactionFieldDelim, "|");
  EXPECT_EQ(c.searchProvider, "zorvex");
  EXPECT_EQ(c.providerSearchParam, "q");
  EXPECT_EQ(c.providerCsePath, "cse");
  EXPECT_EQ(c.domainName, "");

  EXPECT_TRUE(c.detectFlash);
  EXPECT_TRUE(c.detectTitle);
  EXPECT_TRUE(c.detectClientInfo);
  EXPECT_TRUE(c.allowDomainHash);
  EXPECT_TRUE(c.allowLocalTracking);
  EXPECT_TRUE(c.campaignTracking);
  EXPECT_FALSE(c.hasSiteOverlay);
  EXPECT_FALSE(c.allowLinker);
  EXPECT_FALSE(c.allowAnchor);
  EXPECT_FALSE(c.isTrackOutboundSubdomains);

  // serverMode points at one of the static mode objects, so it is compared by address rather than
  // by value.
  EXPECT_EQ(c.serverMode, &ServerOperationMode::remote);
  EXPECT_EQ(c.serverMode->toString(), "remote");
  EXPECT_EQ(c.serverMode->valueOf(), 1);
  EXPECT_EQ(&c.domain().mode(), &wa::core::DomainNameMode::auto_);
  EXPECT_EQ(c.domain().name(), "");
}

TEST(Configuration, CollectionAddressesPointNowhereUntilConfigured) {
  Configuration c;
  // The default remote endpoints use the reserved .invalid domain, so a test that needs hits
  // delivered must set remoteGIFpath itself, as the collector-based tests do.
  EXPECT_EQ(c.remoteGIFpath, "http://collect.invalid/__utm.gif");
  EXPECT_EQ(c.secureRemoteGIFpath, "https://collect.invalid/__utm.gif");
}

TEST(Configuration, ServerModes) {
  const std::tuple<const ServerOperationMode*, int, const char*> cases[] = {
      {&ServerOperationMode::local, 0, "local"},
      {&ServerOperationMode::remote, 1, "remote"},
      {&ServerOperationMode::both, 2, "both"},
  };
  for (const auto& [mode, value, name] : cases) {
    EXPECT_EQ(mode->valueOf(), value);
    EXPECT_EQ(mode->toString(), name);
  }
}

TEST(Configuration, CampaignKeyDefaults) {
  Configuration c;
  const wa::campaign::CampaignKey& k = c.campaignKey;
  EXPECT_EQ(k.UCMD, "utm_medium");
  EXPECT_EQ(k.UCID, "utm_id");
  EXPECT_EQ(k.UCTR, "utm_term");
  EXPECT_EQ(k.UCSR, "utm_source");
  EXPECT_EQ(k.UCNO, "utm_nooverride");
  EXPECT_EQ(k.UCCN, "utm_campaign");
  EXPECT_EQ(k.UGCLID, "gclid");
  EXPECT_EQ(k.UCCT, "utm_content");
}

TEST(Configuration, SampleRateIsClampedAndCutToTwoDecimals) {
  // Each pair is the written value, then the stored value: zero and negatives become 0.1, anything
  // above 1 becomes 1, and the rest are rounded to the nearest hundredth, so 0.125 is stored as
  // 0.13, 0.996 as 1 and 0.004 as 0.
  const std::pair<double, double> cases[] = {
      {0, 0.1},   {-5, 0.1},  {1.7, 1},      {0.456, 0.46}, {0.05, 0.05},
      {0.004, 0}, {0.5, 0.5}, {0.125, 0.13}, {0.994, 0.99}, {0.996, 1},
  };
  for (const auto& [written, stored] : cases) {
    Configuration c;
    c.sampleRate(written);
    EXPECT_EQ(c.sampleRate(), stored) << written;
  }
  Configuration c;
  // NaN passes through the clamping untouched and is stored as NaN.
  c.sampleRate(std::nan(""));
  EXPECT_TRUE(std::isnan(c.sampleRate()));
}

TEST(Configuration, HandsItsDebugConfigurationToItsDomain) {
  zt::TestRuntime rt;
  Configuration plain;
  EXPECT_EQ(plain.debug(), nullptr);
  plain.domain().mode(wa::core::DomainNameMode::custom);
  // With no debug configuration, a name without a leading period has nowhere to warn, and setting
  // it must still succeed.
  plain.domain().name("example.org");  // no debug configuration: nothing to warn through

  auto debug = std::make_shared<wat::RecordingDebug>();
  // A configuration built with a debug object forwards it to its domain, which warns exactly once
  // through it when a name lacks the leading period.
  Configuration watched(debug);
  watched.domain().name("example.org");
  ASSERT_EQ(debug->messages.size(), 1u);
  EXPECT_EQ(debug->messages[0],
            "warning[geek] missing leading period \".\", cookie will only be accessible on "
            "example.org");
}

TEST(Configuration, DuplicateSourceErrorsBecomeWarningsWhenDebugIsActive) {
  zt::TestRuntime rt;
  // throwErrors is a static switch shared by every Organic list, so it is turned off again before
  // the expectations; a failing expectation then cannot leave it on for later tests.
  wa::core::Organic::throwErrors = true;
  auto debug = std::make_shared<wat::RecordingDebug>();
  Configuration c(debug);
  // Even this first addition raises the duplicate error, but while the debug object is inactive
  // the error is dropped without a message. Once the object is active, the same source in lower
  // case becomes a warning instead of an exception.
  c.addOrganicSource("Yahoo", "P");  // inactive: the error is swallowed silently
  debug->active(true);
  c.addOrganicSource("yahoo", "p");
  wa::core::Organic::throwErrors = false;
  EXPECT_EQ(debug->messages,
            (std::vector<std::string>{"warning[-] yahoo?p already exists, we don't add it."}));
  EXPECT_EQ(c.organic().count(), 42);
}

}  // namespace

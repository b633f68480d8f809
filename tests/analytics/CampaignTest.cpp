#include <gtest/gtest.h>

#include <memory>

#include "analytics/campaign/CampaignManager.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::campaign::CampaignManager;
using wa::campaign::CampaignTracker;

constexpr double kVisit = 1600000000;  // the visit's time, seconds

struct Campaigns : ::testing::Test {
  zt::TestRuntime rt;
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<wa::core::Buffer> buffer;

  Campaigns() {
    rt.runtime().clock().useVirtualTime();
    buffer = std::make_shared<wa::core::Buffer>(config, debug);
  }
  // One detection: the outcome's query text.
  std::string detect(std::string referrer, std::string search, bool noSession) {
    CampaignManager manager(config, debug, buffer, 1, referrer, kVisit);
    return manager.getCampaignInformation(search, noSession).toURLString();
  }
  std::string recorded() { return buffer->hasUTMZ() ? buffer->utmz()->valueOf() : "none"; }
};

TEST_F(Campaigns, SourcesOfAFirstVisit) {
  struct Case {
    const char* referrer;
    const char* search;
    const char* campaign;  // the text form recorded, "none" for no record
  };
  const Case cases[] = {
      // The device: no referrer, no query.
      {"-", "", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      {"", "", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      // Tagged campaigns; a leading "?" does not hide the first key.
      {"-", "?utm_source=news&utm_medium=mail&utm_campaign=spring&utm_content=top",
       "utmcsr=news|utmccn=spring|utmcmd=mail|utmcct=top"},
      {"-", "gclid=abc", "utmccn=(not%20set)|utmcmd=(not%20set)|utmgclid=abc"},
      {"-", "utm_id=7&utm_term=red%20shoes+sale",
       "utmccn=(not%20set)|utmcmd=(not%20set)|utmctr=red%20shoes%20sale|utmcid=7"},
      // Name and medium alone are no campaign: the visit is direct.
      {"-", "?utm_campaign=x&utm_medium=y", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      // Search engines by the host's first of two labels or middle of three.
      {"http://yahoo.com/search?p=Red+Shoes", "",
       "utmcsr=yahoo|utmccn=(organic)|utmcmd=organic|utmctr=red%20shoes"},
      {"http://www.aol.com/?query=a&q=b", "",
       "utmcsr=aol|utmccn=(organic)|utmcmd=organic|utmctr=a"},
      {"http://www.yahoo.com/?x=1", "", "utmcsr=yahoo|utmccn=(organic)|utmcmd=organic"},
      {"http://yahoo.com/?p=shoes", "utm_source=s",
       "utmcsr=s|utmccn=(not%20set)|utmcmd=(not%20set)|utmctr=shoes"},
      // Four labels match no engine: a referral.
      {"http://a.www.yahoo.com/?p=x", "",
       "utmcsr=a.www.yahoo.com|utmccn=(referral)|utmcmd=referral|utmcct=/"},
      {"http://www.a.b/x/y?z", "", "utmcsr=a.b|utmccn=(referral)|utmcmd=referral|utmcct=/x/y"},
      // Invalid referrers and a referral without a source leave the visit direct.
      {"0", "", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      {"file:///x", "", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      {"app:/x", "", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      {"a.b/x", "", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      // The search provider's own custom search pages are no source.
      {"http://www.zorvex.com/cse?q=x", "", "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)"},
      // A tagged campaign that asks not to override, and no record: nothing recorded.
      {"-", "utm_source=s&utm_nooverride=1", "none"},
  };
  for (const Case& c : cases) {
    buffer = std::make_shared<wa::core::Buffer>(config, debug, true);
    std::string outcome = detect(c.referrer, c.search, true);
    std::string expected =
        std::string(c.campaign) == "none" ? "none" : "1.1600000000.1.1." + std::string(c.campaign);
    EXPECT_EQ(recorded(), expected) << c.referrer << " " << c.search;
    EXPECT_EQ(outcome, std::string(c.campaign) == "none" ? "" : "utmcn=1")
        << c.referrer << " " << c.search;
  }
}

TEST_F(Campaigns, FirstAndSecondStartOnTheDevice) {
  EXPECT_EQ(detect("-", "", true), "utmcn=1");
  EXPECT_EQ(recorded(), "1.1600000000.1.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
  EXPECT_EQ(debug->messages.back(),
            "info[geek] 1.1600000000.1.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
  // A later start finds the record: direct needs a missing one.
  EXPECT_EQ(detect("-", "", true), "");
  EXPECT_EQ(recorded(), "1.1600000000.1.1.utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
}

TEST_F(Campaigns, TheSameCampaignAgain) {
  buffer->utma()->sessionCount(3);
  EXPECT_EQ(detect("-", "utm_source=s", true), "utmcn=1");
  EXPECT_EQ(recorded(), "1.1600000000.3.1.utmcsr=s|utmccn=(not%20set)|utmcmd=(not%20set)");
  // Within the session: reported as seen again, the record unchanged.
  EXPECT_EQ(detect("-", "utm_source=s", false), "utmcr=1");
  EXPECT_EQ(buffer->utmz()->responseCount(), 1);
  // In a new session: recorded again with one more response.
  EXPECT_EQ(detect("-", "utm_source=s", true), "utmcn=1");
  EXPECT_EQ(buffer->utmz()->responseCount(), 2);
  // Another campaign within the session replaces it.
  EXPECT_EQ(detect("-", "utm_source=t", false), "utmcn=1");
  EXPECT_EQ(recorded(), "1.1600000000.3.3.utmcsr=t|utmccn=(not%20set)|utmcmd=(not%20set)");
  // No override has no effect once a record exists.
  EXPECT_EQ(detect("-", "utm_source=u&utm_nooverride=1", false), "utmcn=1");
}

TEST_F(Campaigns, RulesThatSkipTheRecording) {
  config->organic().addIgnoredKeyword("shoes");
  EXPECT_EQ(detect("http://yahoo.com/?p=shoes", "", true), "");
  config->organic().addIgnoredReferral("a.b");
  EXPECT_EQ(detect("http://www.a.b/x", "", true), "");
  EXPECT_FALSE(buffer->hasUTMZ());

  config->allowLinker = true;  // no digest record, so the store is genuine
  EXPECT_EQ(detect("-", "utm_source=s", true), "");
  EXPECT_FALSE(buffer->hasUTMZ());

  // Without a new session neither referral nor direct apply.
  config->allowLinker = false;
  EXPECT_EQ(detect("http://www.a.c/", "", false), "");
  EXPECT_EQ(detect("-", "", false), "");
  EXPECT_FALSE(buffer->hasUTMZ());
}

TEST_F(Campaigns, ConfiguredKeyNames) {
  config->campaignKey.UCSR = "src";
  EXPECT_EQ(detect("-", "src=x&utm_source=y", true), "utmcn=1");
  EXPECT_EQ(buffer->utmz()->campaignTracking(), "utmcsr=x|utmccn=(not%20set)|utmcmd=(not%20set)");
}

TEST(CampaignTracker, TextForm) {
  CampaignTracker tracker("", "(direct)", "", "(direct)", "(none)");
  EXPECT_EQ(tracker.toTrackerString(), "utmcsr=(direct)|utmccn=(direct)|utmcmd=(none)");
  EXPECT_TRUE(tracker.isValid());
  EXPECT_FALSE(CampaignTracker("", "", "", "n", "m", "t", "c").isValid());
  EXPECT_EQ(CampaignTracker("", "", "", "n", "m", "t", "c").toTrackerString(),
            "utmccn=n|utmcmd=m|utmctr=t|utmcct=c");
  EXPECT_EQ(CampaignTracker().toTrackerString(), "");

  CampaignTracker read;
  read.term = "kept";
  read.fromTrackerString("utmcsr=a%20b|utmccn=x|utmgclid=g|utmcid=1|utmcct=%E0%A4");
  EXPECT_EQ(read.source, "a b");
  EXPECT_EQ(read.name, "x");
  EXPECT_EQ(read.clickId, "g");
  EXPECT_EQ(read.id, "1");
  EXPECT_EQ(read.content, "%E0%A4");  // a malformed escape is kept as stored
  EXPECT_EQ(read.term, "kept");
}

TEST(CampaignManager, InvalidReferrers) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},          {"-", true},           {"0", true},
      {"file:///x", true}, {"ftp://a.b", true},   {"app:/x", false},
      {"a.b/x", false},    {"http://a.b", false}, {"HTTPS://a.b/", false},
  };
  for (const auto& [referrer, invalid] : cases)
    EXPECT_EQ(CampaignManager::isInvalidReferrer(referrer), invalid) << referrer;

  wa::v4::Configuration config;
  EXPECT_TRUE(CampaignManager::isFromProviderCSE("http://www.zorvex.com/cse?q=x", config));
  EXPECT_FALSE(CampaignManager::isFromProviderCSE("http://www.zorvex.com/cse?p=x", config));
  EXPECT_FALSE(CampaignManager::isFromProviderCSE("http://www.zorvex.com/cse/x?q=x", config));
  EXPECT_FALSE(CampaignManager::isFromProviderCSE("http://www.other.com/cse?q=x", config));
}

}  // namespace

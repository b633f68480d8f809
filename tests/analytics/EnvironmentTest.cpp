/*
 * Checks how an Environment works out protocol, domain, referrer, language, colour depth, text
 * encoding, page facts, runtime facts and the user agent from a movie address, a hosting page and
 * the runtime's facts. The fixture builds each environment either on the device, where the HTML
 * DOM has a bridge with no page, or inside a page, where the DOM reads the shared FakePage. Both
 * kinds share one RecordingDebug and one RuntimeFacts. A test sets page properties or fact fields
 * before it calls device or inPage, then checks the result and the warnings collected in
 * debug->messages.
 */
#include <gtest/gtest.h>

#include <memory>

#include "analytics/utils/Environment.h"
#include "tests/analytics/Doubles.h"
#include "tests/analytics/FakePage.h"
#include "tests/support/TestRuntime.h"

namespace {

using wa::external::HTMLDOM;
using wa::utils::Environment;
using wa::utils::Protocols;
using wa::utils::RuntimeFacts;

struct EnvironmentFixture : ::testing::Test {
  zt::TestRuntime rt;
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<wat::FakePage> page = std::make_shared<wat::FakePage>();
  // Tests change fields of these shared facts before building the environment they check, so one
  // fixture covers several runtimes.
  std::shared_ptr<RuntimeFacts> facts = std::make_shared<RuntimeFacts>();

  // An environment on the device: no hosting page.
  std::unique_ptr<Environment> device(std::string url) {
    // The bridge has no page, so every page-derived value falls back to its empty or runtime
    // default.
    auto dom = std::make_shared<HTMLDOM>(debug, std::make_shared<wa::external::NoPageBridge>());
    return std::make_unique<Environment>(url, "", "", debug, dom, facts);
  }
  // The DOM is given the facts as well as the FakePage, so page values can be weighed against the
  // runtime's.
  std::unique_ptr<Environment> inPage(std::string url) {
    auto dom = std::make_shared<HTMLDOM>(debug, page, facts);
    return std::make_unique<Environment>(url, "", "", debug, dom, facts);
  }
};

TEST_F(EnvironmentFixture, ProtocolDomainAndReferrerByMovieAddress) {
  struct Case {
    const char* url;
    const Protocols* protocol;
    const char* domainName;
    const char* referrer;
  };
  // Only file: gives localhost as both domain and referrer. The scheme matches without regard to
  // case, a scheme without its colon gives none, a port stays in the domain, the host is
  // lower-cased, and a second address inside the path is ignored.
  const Case cases[] = {
      {"app:/Main.swf", &Protocols::none, "", ""},
      {"file:///x/y.swf", &Protocols::file, "localhost", "localhost"},
      {"HTTPS://a.b/x/y.swf", &Protocols::HTTPS, "a.b", ""},
      {"https//a.b", &Protocols::none, "", ""},
      {"http://a.b:8080/m.swf", &Protocols::HTTP, "a.b:8080", ""},
      {"http://A.B/http://c", &Protocols::HTTP, "a.b", ""},
      {"", &Protocols::none, "", ""},
  };
  for (const Case& c : cases) {
    auto env = device(c.url);
    EXPECT_EQ(&env->protocol(), c.protocol) << c.url;
    EXPECT_EQ(env->domainName(), c.domainName) << c.url;
    EXPECT_EQ(env->referrer(), c.referrer) << c.url;
    // The movie address is handed back unchanged, whatever its protocol was judged to be.
    EXPECT_EQ(env->locationSWFPath(), c.url);
  }
  // Addresses the environment cannot read still produce no warnings.
  EXPECT_TRUE(debug->messages.empty());
}

TEST_F(EnvironmentFixture, ProtocolIsFoundOnceAndAPageMismatchIsOnlyReported) {
  page->properties["document.location.protocol"] = "https:";
  auto env = inPage("http://a.b/m.swf");
  EXPECT_EQ(&env->protocol(), &Protocols::HTTP);
  // The protocol is fixed by its first reading, so a later address with another scheme leaves it
  // HTTP.
  env->url("https://a.b/m.swf");
  EXPECT_EQ(&env->protocol(), &Protocols::HTTP);
  // The page's differing protocol is reported once, as a warning with no mode, and does not win.
  EXPECT_EQ(debug->messages,
            (std::vector<std::string>{"warning[-] Protocol mismatch: SWF=http:, DOM=https:"}));

  // No debug configuration and no facts are given: the mismatch is still found but has nowhere to
  // be reported.
  Environment silent("http://a.b/m.swf", "", "", nullptr, std::make_shared<HTMLDOM>(debug, page));
  EXPECT_EQ(&silent.protocol(), &Protocols::HTTP);  // no debug configuration: no warning
  EXPECT_EQ(debug->messages.size(), 1u);
}

TEST_F(EnvironmentFixture, LanguagePrefersAPageLanguageThatRefinesTheRuntimes) {
  // The runtime language is "en". The page's language is kept only when it extends that language:
  // "en-US" is kept, while "fr-FR", the shorter "e" and an empty value all give "en".
  const std::pair<const char*, const char*> cases[] = {
      {"en-US", "en-US"}, {"fr-FR", "en"}, {"e", "en"}, {"en", "en"}, {"", "en"},
  };
  for (const auto& [pageLanguage, expected] : cases) {
    page->properties["navigator.language"] = pageLanguage;
    EXPECT_EQ(inPage("http://a.b/")->language(), expected) << pageLanguage;
  }
  EXPECT_EQ(device("app:/Main.swf")->language(), "en");
}

TEST_F(EnvironmentFixture, ScreenColourDepthAndTextEncoding) {
  // Any colour value other than bw or gray gives 24.
  const std::pair<const char*, const char*> colours[] = {
      {"bw", "1"}, {"gray", "2"}, {"color", "24"}, {"other", "24"}};
  for (const auto& [colour, depth] : colours) {
    facts->screenColor = colour;
    EXPECT_EQ(device("")->screenColorDepth(), depth);
  }
  facts->screenColor = "gray";
  // A colour depth given by the page overrides the value mapped from the runtime.
  page->properties["window.screen.colorDepth"] = 32;
  EXPECT_EQ(inPage("")->screenColorDepth(), "32");

  // With no character set on the page and no code page in use, UTF-8 is reported. On the device, a
  // code page in use gives "-".
  EXPECT_EQ(inPage("")->languageEncoding(), "UTF-8");
  facts->useCodePage = true;
  EXPECT_EQ(device("")->languageEncoding(), "-");
  page->properties["document.characterSet"] = "ISO-8859-1";
  // The page's character set wins even though the runtime now uses its code page.
  EXPECT_EQ(inPage("")->languageEncoding(), "ISO-8859-1");
}

TEST_F(EnvironmentFixture, PageFactsWithFallBacks) {
  // Without a page, title, path and search are empty strings rather than absent.
  auto none = device("app:/Main.swf");
  EXPECT_EQ(none->documentTitle(), "");
  EXPECT_EQ(none->locationPath(), "");
  EXPECT_EQ(none->locationSearch(), "");

  page->properties["document.title"] = "Game";
  page->properties["document.location.pathname"] = "/play";
  page->properties["document.location.search"] = "?utm_source=x";
  // In a page, the page's referrer replaces the empty one derived from an http movie address.
  page->properties["document.referrer"] = "http://r.example/";
  auto env = inPage("http://a.b/m.swf");
  EXPECT_EQ(env->documentTitle(), "Game");
  EXPECT_EQ(env->locationPath(), "/play");
  EXPECT_EQ(env->locationSearch(), "?utm_source=x");
  EXPECT_EQ(env->referrer(), "http://r.example/");
}

TEST_F(EnvironmentFixture, RuntimeFacts) {
  auto env = device("app:/Main.swf");
  EXPECT_EQ(env->flashVersion().toString(4), "15.0.0.157");
  EXPECT_EQ(env->platform(), "iOS");
  EXPECT_TRUE(env->isAIR());
  EXPECT_FALSE(env->isInHTML());
  EXPECT_EQ(env->screenWidth(), 800);
  EXPECT_EQ(env->appName(), "AIR");
  EXPECT_EQ(env->appVersion().toString(4), "15.0.0.157");

  // The comma-separated numbers after the platform word become the four version parts. With these
  // three changes the platform is unknown and the application is Flash.
  facts->version = "WIN 11,2,202,228";
  facts->manufacturer = "Acme";
  facts->sandboxType = "remote";
  auto other = device("");
  EXPECT_EQ(other->flashVersion().toString(4), "11.2.202.228");
  EXPECT_EQ(other->platform(), std::nullopt);
  EXPECT_FALSE(other->isAIR());
  EXPECT_EQ(other->appName(), "Flash");

  // A version string that cannot be parsed gives all zeros rather than failing.
  facts->version = "garbage";
  EXPECT_EQ(device("")->flashVersion().toString(4), "0.0.0.0");
}

TEST_F(EnvironmentFixture, UserAgentOfTheDevice) {
  EXPECT_EQ(device("app:/Main.swf")->userAgent().toString(),
            "AIR/15.0 (iOS; Desktop; iOS 17.0; en) Tamarin/1.4.0 AIR/15.0.0");

  facts->isDebugger = true;
  // minimal is a static flag that every user agent sees, so it is put back before the check.
  wa::utils::UserAgent::minimal = true;
  std::string minimal = device("")->userAgent().toString();
  wa::utils::UserAgent::minimal = false;
  EXPECT_EQ(minimal, "AIR/15.0 (iOS; Desktop; DEBUG) AIR/15.0.0");
}

TEST_F(EnvironmentFixture, UserAgentOfAnApplicationOutsideTheSandbox) {
  facts->playerType = "PlugIn";
  facts->manufacturer = "Acme";
  facts->vmVersion = "1.4 0\t";
  // A name and version are passed in and there is no DOM. The product token keeps two version
  // parts and the vendor token keeps three. The space in the VM version is dropped while the tab
  // stays, and the unknown platform leaves the first field empty.
  Environment env("http://a.b/", "Zindrel", "1.0.2", debug, nullptr, facts);
  EXPECT_EQ(env.userAgent().toString(),
            "Zindrel/1.0 (; PlugIn; iOS 17.0; en) Tamarin/1.40\t FlashPlayer/1.0.2");
  // The setters change later user agents, so tokens built afterwards use the new name and version.
  env.appName("Other");
  env.appVersion(wa::utils::Version(2, 3, 4, 5));
  EXPECT_EQ(env.userAgent().applicationProductToken(), "Other/2.3");
  EXPECT_EQ(env.userAgent().vendorProductToken(), "FlashPlayer/2.3.4");
}

}  // namespace

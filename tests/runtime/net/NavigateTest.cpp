#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/net/Navigate.h"
#include "tests/runtime/net/NetTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace {

TEST(NavigateToURL, OnlyWebLinksAreAcceptedAndRecorded) {
  zt::TestRuntime rt;
  rt::navigateToURL(rt::URLRequest("https://store.example/app?id=1 2"), "_blank");
  rt::navigateToURL(rt::URLRequest("http://example.org/"));
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/",
                              "mailto:a@example.org", "/relative", ""})
    rt::navigateToURL(rt::URLRequest(refused), "_blank");

  const auto& links = rt::openedLinks();
  ASSERT_EQ(2u, links.size());
  EXPECT_EQ("https://store.example/app?id=1%202", links[0].url);
  EXPECT_EQ("_blank", links[0].window);
  EXPECT_EQ("http://example.org/", links[1].url);
  EXPECT_EQ(6u, rt.log().lines(rt::LogLevel::warning).size());
  EXPECT_TRUE(rt.log().contains("navigateToURL refused \"file:///etc/passwd\""));
}

TEST(NavigateToURL, TheOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
  zt::TestRuntime rt;
  auto dir = rt.dataDir();
  auto out = dir / "opened.txt";
  auto opener = dir / "opener.sh";
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << out.string() << ".part\nmv "
           << out.string() << ".part " << out.string() << "\n";
  }
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  rt::netSettings().openLinks = true;
  rt::netSettings().opener = opener.string();

  // Shell syntax in the link stays text: nothing is expanded or run.
  const std::string link = "https://example.org/a?x=$(touch%20pwned);y=1&z=`id`";
  rt::navigateToURL(rt::URLRequest(link));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return std::filesystem::exists(out); }));
  std::stringstream got;
  got << std::ifstream(out).rdbuf();
  EXPECT_EQ("1|https://example.org/a?x=$(touch%20pwned);y=1&z=%60id%60", got.str());
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  ASSERT_EQ(1u, rt::openedLinks().size());
}

TEST(NavigateToURL, AMissingOpenerIsLogged) {
  zt::TestRuntime rt;
  rt::netSettings().openLinks = true;
  rt::netSettings().opener = "/nonexistent/opener";
  rt::navigateToURL(rt::URLRequest("https://example.org/"));
  EXPECT_TRUE(rt.log().contains("could not start /nonexistent/opener"));
}

}  // namespace

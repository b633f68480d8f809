// The program's start-up page view reaching a loopback collector named by --analytics-url.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/analytics/Collector.h"
#include "tests/app/RunZindrel.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

int zindrel(const std::string& args, std::string& output) {
  zt::ZindrelRun run = zt::runZindrel(args);
  output = run.output;
  return run.status;
}

// The visitor part of a hit's cookie string: identifier and times, then the visit count.
std::string visitor(const std::string& query) {
  std::size_t start = query.find("utmcc=__utma%3D");
  if (start == std::string::npos) return "";
  start += 15;
  return query.substr(start, query.find("%3B", start) - start);
}

TEST(AnalyticsRun, EachRunSendsExactlyOneGameLoadedPageView) {
  wat::Collector collector;
  std::filesystem::path dir = zt::makeTempDir();
  const std::string args =
      "--headless --frames 60 --analytics-url " + collector.url() + " --data-dir " + dir.string();
  std::string output;
  ASSERT_EQ(zindrel(args, output), 0) << output;
  auto queries = collector.queries();
  ASSERT_EQ(queries.size(), 1u) << output;
  EXPECT_EQ(queries[0].rfind("utmwv=4.3as&utmn=", 0), 0u) << queries[0];
  EXPECT_NE(queries[0].find("&utmp=/GameLoaded&utmac=UA-00000000-1&"), std::string::npos)
      << queries[0];
  const std::string first = visitor(queries[0]);
  ASSERT_EQ(first.substr(first.size() - 2), ".1") << first;

  // The same data directory: the same visitor on a second visit.
  ASSERT_EQ(zindrel(args, output), 0) << output;
  queries = collector.queries();
  ASSERT_EQ(queries.size(), 2u) << output;
  const std::string second = visitor(queries[1]);
  const std::string id = first.substr(0, first.find('.', 2));
  EXPECT_EQ(second.substr(0, id.size()), id) << second;
  EXPECT_EQ(second.substr(second.size() - 2), ".2") << second;
  std::filesystem::remove_all(dir);
}

// The page view describes the screen (a headless run's is the stage) and the locale's language,
// never the machine's system: no name or release of it in the query.
TEST(AnalyticsRun, ThePageViewCarriesScreenAndLanguageButNotTheSystem) {
  wat::Collector collector;
  std::filesystem::path dir = zt::makeTempDir();
  zt::ZindrelRun run = zt::runZindrel(
      "--headless --frames 60 --analytics-url " + collector.url() + " --data-dir " + dir.string(),
      "-u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8");
  std::filesystem::remove_all(dir);
  ASSERT_EQ(run.status, 0) << run.output;
  auto queries = collector.queries();
  ASSERT_EQ(queries.size(), 1u) << run.output;
  for (const char* part :
       {"&utmcs=UTF-8&utmsr=800x480&utmsc=24-bit&utmul=fr&", "&utmfl=15.0%20r0&"})
    EXPECT_NE(queries[0].find(part), std::string::npos) << part << "\n" << queries[0];
  utsname system{};
  ASSERT_EQ(uname(&system), 0);
  for (const char* part : {system.sysname, system.release})
    EXPECT_EQ(queries[0].find(part), std::string::npos) << part << "\n" << queries[0];
}

// The scheme is read in any case: an address written "HTTP://" is the collector's address.
TEST(AnalyticsRun, TheCollectionAddressMayWriteItsSchemeInCapitals) {
  wat::Collector collector;
  std::filesystem::path dir = zt::makeTempDir();
  std::string url = collector.url();
  ASSERT_EQ(url.rfind("http://", 0), 0u) << url;
  std::string output;
  EXPECT_EQ(zindrel("--headless --frames 60 --analytics-url HTTP" + url.substr(4) + " --data-dir " +
                        dir.string(),
                    output),
            0)
      << output;
  EXPECT_EQ(collector.queries().size(), 1u) << output;
  EXPECT_EQ(output, "");  // no warning
  std::filesystem::remove_all(dir);
}

// An address ending in "=" is the collection address as given: the hit's query follows it
// (after a second "?", which an HTTP library refuses to parse, so a plain listener takes it).
TEST(AnalyticsRun, ACollectionAddressEndingInAnEqualsSignGetsTheHits) {
  const std::string image = wat::collectionImage();
  zt::RawReplyServer collector("HTTP/1.1 200 OK\r\nContent-Type: image/gif\r\nContent-Length: " +
                               std::to_string(image.size()) + "\r\nConnection: close\r\n\r\n" +
                               image);
  std::filesystem::path dir = zt::makeTempDir();
  std::string output;
  EXPECT_EQ(zindrel("--headless --frames 60 --data-dir " + dir.string() + " --analytics-url='" +
                        collector.url("/__utm.gif?src=") + "'",
                    output),
            0)
      << output;
  std::filesystem::remove_all(dir);
  const std::vector<std::string> lines = collector.firstLines();
  ASSERT_EQ(lines.size(), 1u) << output;
  EXPECT_EQ(lines[0].rfind("GET /__utm.gif?src=?utmwv=", 0), 0u) << lines[0];
}

// (An address that is no http or https address with a host is refused at start:
// DamagedFilesTest.)
// A collector that fails costs one debug line naming the hit and why, also when the answer comes
// only while the program ends (a 60-frame run ends before it), and the game goes on.
TEST(AnalyticsRun, AFailingCollectorCostsOneLogLineAndTheGameGoesOn) {
  zt::LoopbackServer server;
  server.serve("/missing.gif", "not here", "text/plain", 404);
  server.serve("/broken.gif", "oops", "text/plain", 500);
  server.stall("/silent.gif");  // answers nothing: the end's 2 s of waiting give it up
  const int down = zt::unusedPort();
  const struct {
    const char* what;
    std::string url;
    std::string reason;
  } cases[] = {
      {"answers 404", server.url("/missing.gif"), "(HTTP status 404)"},
      {"answers 500", server.url("/broken.gif"), "(HTTP status 500)"},
      {"is down", "http://127.0.0.1:" + std::to_string(down) + "/x.gif",
       "(Failed to connect to 127.0.0.1 port " + std::to_string(down)},
      {"never answers", server.url("/silent.gif"),
       "(no answer within the 2000 ms the program's end waits)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::path dir = zt::makeTempDir();
    std::string output;
    EXPECT_EQ(zindrel("--headless --frames 60 --verbose --data-dir " + dir.string() +
                          " --analytics-url " + c.url,
                      output),
              0)
        << output;
    std::filesystem::remove_all(dir);
    EXPECT_NE(output.find("[debug] ran 60 frames"), std::string::npos) << output;
    const std::string line = "[debug] Loader: Error #2035: URL Not Found. URL: " + c.url + "?";
    const std::size_t at = output.find(line);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no line for the hit\n" << output;
      continue;
    }
    EXPECT_EQ(output.find("Loader: Error", at + line.size()), std::string::npos) << output;
    const std::string said = output.substr(at, output.find('\n', at) - at);
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  }
}

}  // namespace

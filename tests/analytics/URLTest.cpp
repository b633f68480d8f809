/*
 * Checks how URL splits a string into protocol, host name, domain, sub-domain, path and search,
 * one table row per input. It also checks the numeric and text values of the Protocols constants.
 */
#include <gtest/gtest.h>

#include "analytics/utils/URL.h"

namespace {

using wa::utils::Protocols;
using wa::utils::URL;

TEST(URL, Parts) {
  struct Case {
    const char* url;
    const Protocols* protocol;
    const char* hostName;
    const char* domain;
    const char* subDomain;
    const char* path;
    const char* search;
  };
  // The rows show that the whole text is lower-cased, the path included. With four labels the
  // domain keeps three, with the first as sub-domain, while five labels or a single label give no
  // domain at all. A port or a user stays in the host and the domain, and the search ends at a
  // second '?'. An ftp or missing scheme gives none, with the whole text as a path after a slash;
  // the empty string gives "/".
  const Case cases[] = {
      {"HTTP://WWW.A.B/X/Y?K=V", &Protocols::HTTP, "www.a.b", "a.b", "www", "/x/y", "k=v"},
      {"http://x.co.c/", &Protocols::HTTP, "x.co.c", "x.co.c", "", "/", ""},
      {"https://www.x.co.c/p", &Protocols::HTTPS, "www.x.co.c", "x.co.c", "www", "/p", ""},
      {"http://s.t.a.b", &Protocols::HTTP, "s.t.a.b", "t.a.b", "s", "/", ""},
      {"http://r.s.t.a.b/q", &Protocols::HTTP, "r.s.t.a.b", "", "", "/q", ""},
      {"http://intranet/x", &Protocols::HTTP, "intranet", "", "", "/x", ""},
      {"http://a.b", &Protocols::HTTP, "a.b", "a.b", "", "/", ""},
      {"http://a.b/p?x=1?y=2", &Protocols::HTTP, "a.b", "a.b", "", "/p", "x=1"},
      {"http://a.b?q=1", &Protocols::HTTP, "a.b", "a.b", "", "/", "q=1"},
      {"http://a.b:8080/p", &Protocols::HTTP, "a.b:8080", "a.b:8080", "", "/p", ""},
      {"http://user@a.b/", &Protocols::HTTP, "user@a.b", "user@a.b", "", "/", ""},
      {"file:///c/x.swf", &Protocols::file, "", "", "", "/c/x.swf", ""},
      {"a.b/c", &Protocols::none, "", "", "", "/a.b/c", ""},
      {"app:/Main.swf", &Protocols::none, "", "", "", "/app:/main.swf", ""},
      {"ftp://h.a.b/f", &Protocols::none, "", "", "", "/h.a.b/f", ""},
      {"", &Protocols::none, "", "", "", "/", ""},
      {"http://www.search.a.b/www.a.b", &Protocols::HTTP, "www.search.a.b", "search.a.b", "www",
       "/www.a.b", ""},
      {"http://a.a.b.a.b/", &Protocols::HTTP, "a.a.b.a.b", "", "", "/", ""},
  };
  // Each check streams the input URL, so a failure names its row.
  for (const Case& c : cases) {
    URL url(c.url);
    EXPECT_EQ(&url.protocol(), c.protocol) << c.url;
    EXPECT_EQ(url.hostName(), c.hostName) << c.url;
    EXPECT_EQ(url.domain(), c.domain) << c.url;
    EXPECT_EQ(url.subDomain(), c.subDomain) << c.url;
    EXPECT_EQ(url.path(), c.path) << c.url;
    EXPECT_EQ(url.search(), c.search) << c.url;
  }
}

// Each constant has a number and a name; toString gives the name in capitals for HTTP.
TEST(URL, ProtocolConstants) {
  EXPECT_EQ(Protocols::none.valueOf(), 0);
  EXPECT_EQ(Protocols::file.valueOf(), 1);
  EXPECT_EQ(Protocols::HTTP.toString(), "HTTP");
  EXPECT_EQ(Protocols::HTTPS.valueOf(), 3);
}

}  // namespace

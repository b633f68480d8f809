// Web addresses given as settings, read by curl's URL parser.
#include <gtest/gtest.h>

#include <string>

#include "runtime/net/UrlTarget.h"

namespace {

// readWebAddress changes only the case of the scheme. Host case, user info, IPv6 brackets, port,
// query and fragment all pass through as given.
TEST(WebAddress, TakenWithTheSchemeInLowerCase) {
  const struct {
    const char* given;
    const char* taken;
  } cases[] = {
      {"http://127.0.0.1:8080/__utm.gif", "http://127.0.0.1:8080/__utm.gif"},
      {"HTTP://Host.Example/Path", "http://Host.Example/Path"},
      {"hTTpS://studio.example:8443", "https://studio.example:8443"},
      {"https://[::1]:8080/x?y=1#z", "https://[::1]:8080/x?y=1#z"},
      {"http://user@host.example/", "http://user@host.example/"},
  };
  for (const auto& c : cases) {
    rt::net::WebAddress address = rt::net::readWebAddress(c.given);
    // An empty problem means the address was taken; url then holds it.
    EXPECT_EQ(address.problem, "") << c.given;
    EXPECT_EQ(address.url, c.taken);
  }
}

TEST(WebAddress, RefusedWithTheReason) {
  const struct {
    std::string given;
    const char* reason;
  } cases[] = {
      {"http://a b/", "bad hostname"},
      {"http://[::1", "bad IPv6 address"},
      {"http://host.example:99999/", "port number was not a decimal number between 0 and 65535"},
      {"http://host.example/a\nb", "bad path"},
      {"http://host.example/\x7f", "bad path"},
      {"http://", "no host part in the URL"},
      {"https://:8080/x", "no host part in the URL"},
      {"http://user@", "no host part in the URL"},
      {"not-an-address", "bad scheme"},
      {" http://host.example/", "bad scheme"},
      {"ftp://host.example/x", "the scheme ftp is not http or https"},
      {"http:/host.example", "\"//\" must follow \"http:\""},
      // Nothing after a NUL byte goes unread.
      {std::string("http://host.example/\0x", 22), "NUL byte in the URL"},
  };
  // Each refused address leaves url empty and puts curl's reason, word for word, in problem.
  for (const auto& c : cases) {
    rt::net::WebAddress address = rt::net::readWebAddress(c.given);
    EXPECT_EQ(address.problem, c.reason) << c.given;
    EXPECT_EQ(address.url, "");
  }
}

// A host name (with a port if need be) is what may stand between "https://" and the first "/".
TEST(WebAddress, HostNamesAreBareHosts) {
  // A name, a name with a port, a bracketed IPv6 address with a port, and an IPv4 address are all
  // bare hosts.
  for (const char* host : {"social.example", "social.example:8443", "[::1]:80", "127.0.0.1"})
    EXPECT_TRUE(rt::net::isHostName(host)) << host;
  const struct {
    std::string given;
    const char* reason;  // curl's, or "" when only the bare-host rule refuses it
  } refused[] = {
      {"host.example/path", ""},
      {"host.example?x", ""},
      {"user@host.example", ""},
      {"a b", "bad hostname"},
      {std::string("ho\0st", 5), "NUL byte in the URL"},
  };
  // A path, a query or a user part passes curl's parser but breaks the bare-host rule. The "?"
  // preset shows that isHostName still overwrites the reason, here with an empty one.
  for (const auto& c : refused) {
    std::string reason = "?";
    EXPECT_FALSE(rt::net::isHostName(c.given, &reason)) << c.given;
    EXPECT_EQ(reason, c.reason) << c.given;
  }
}

}  // namespace

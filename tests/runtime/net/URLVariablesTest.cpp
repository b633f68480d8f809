/*
 * Checks that URLVariables decodes a query string pair by pair and encodes set values back, so
 * that a value survives the round trip.
 */
#include <gtest/gtest.h>

#include "runtime/net/URLVariables.h"

namespace {

TEST(URLVariables, ReadsAndWritesPairsInOrder) {
  rt::URLVariables vars("utmwv=4.3as&utmdt=Zindrel%20%C3%A9&empty=&flag&plus=a+b&bad=%E9%ZZ");
  EXPECT_EQ("4.3as", vars.get("utmwv").toString());
  EXPECT_EQ("Zindrel \u00e9", vars.get("utmdt").toString());
  EXPECT_EQ("", vars.get("empty").toString());
  EXPECT_EQ("", vars.get("flag").toString());
  EXPECT_EQ("a b", vars.get("plus").toString());
  EXPECT_EQ("%E9%ZZ", vars.get("bad").toString());  // kept as written

  rt::URLVariables out;
  out.set("utmn", 1234567);
  out.set("utmp", "/GameLoaded");
  out.set("q", "a b&c=d");
  // Each value is fully percent-encoded, even "/", and the pairs keep the order in which they were
  // set.
  EXPECT_EQ("utmn=1234567&utmp=%2FGameLoaded&q=a%20b%26c%3Dd", out.toString());
  EXPECT_EQ("a b&c=d", rt::URLVariables(out.toString()).get("q").toString());
}

}  // namespace

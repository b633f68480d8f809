/*
 * Checks Version's packing of four parts into 32 bits, whose maxima 15, 15, 255 and 65535 fill 4,
 * 4, 8 and 16 bits. It also covers clamping of each part, text with a chosen part count, and
 * building from a number or a string. Two smaller checks follow: the library version is one shared
 * object, and EventTracker forwards events to its parent, with its name as category and the
 * parent's answer returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analytics/API.h"
#include "analytics/core/EventTracker.h"
#include "analytics/utils/Version.h"
#include "tests/analytics/RecordingAPI.h"

namespace {

using wa::utils::Version;

// A count of 4 prints all four parts, trailing zeros included.
std::string parts(const Version& v) {
  return v.toString(4);
}

TEST(Version, Construction) {
  EXPECT_EQ(parts(Version(300)), "0.0.0.300");  // a lone major above 15 is a packed version
  EXPECT_EQ(parts(Version(1, 2)), "1.2.0.0");
  // 1 × 2^28 + 2 × 2^24 = 268435456 + 33554432 = 301989888.
  EXPECT_EQ(Version(1, 2).valueOf(), 301989888u);
  EXPECT_EQ(parts(Version(20, 1)), "15.1.0.0");
  EXPECT_EQ(parts(Version(1, 99, 300, 70000)), "1.15.255.65535");
  EXPECT_EQ(Version(15, 15, 255, 65535).valueOf(), 4294967295u);
}

// Each setter clamps at its part's maximum rather than wrapping; a value at the maximum is kept as
// is.
TEST(Version, PartsAreBounded) {
  Version v;
  v.major(20);
  v.minor(16);
  v.build(256);
  v.revision(70000);
  EXPECT_EQ(parts(v), "15.15.255.65535");
  v.revision(65535);
  EXPECT_EQ(v.revision(), 65535u);
}

TEST(Version, TextForm) {
  // A count of 0, a count above four or a negative count prints up to the last non-zero part, and
  // a bare Version prints 0. A count of 2 truncates, and a count of 4 pads with zeros.
  const std::tuple<Version, int, const char*> cases[] = {
      {Version(1, 0, 1, 319), 0, "1.0.1.319"},
      {Version(2), 0, "2"},
      {Version(1, 5), 0, "1.5"},
      {Version(1, 0, 3), 0, "1.0.3"},
      {Version(1, 0, 1, 319), 2, "1.0"},
      {Version(2), 4, "2.0.0.0"},
      {Version(1, 5), 5, "1.5"},
      {Version(1, 5), -1, "1.5"},
      {Version(), 0, "0"},
  };
  for (const auto& [version, count, text] : cases) EXPECT_EQ(version.toString(count), text);
}

TEST(Version, FromNumber) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The number is truncated and taken modulo 2^32. Negatives, NaN, infinities and the largest
  // double all give 0.0.0.0.
  const std::pair<double, const char*> cases[] = {
      {301989888, "1.2.0.0"},
      {300, "0.0.0.300"},
      {4294967295.0, "15.15.255.65535"},
      {4294967296.0 + 301989888, "1.2.0.0"},  // modulo 2^32
      {301989888.9, "1.2.0.0"},
      {0, "0.0.0.0"},
      {-3, "0.0.0.0"},
      {std::nan(""), "0.0.0.0"},
      {std::numeric_limits<double>::max(), "0.0.0.0"},
      {inf, "0.0.0.0"},
      {-inf, "0.0.0.0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(parts(Version::fromNumber(value)), text);
}

TEST(Version, FromString) {
  // Parts are read leniently: leading blanks and trailing letters are skipped, 0x1F reads as 31
  // and is clamped to 15, and an empty or non-numeric part gives 0. Parts past the fourth are
  // ignored. The separator -- is not found in 5-6, so only the leading 5 is read.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"", ".", "0.0.0.0"},
      {"9", ".", "9.0.0.0"},
      {"16.1", ".", "15.1.0.0"},
      {"3.2", ".", "3.2.0.0"},
      {"10.1.52.14", ".", "10.1.52.14"},
      {"1.x.3", ".", "1.0.3.0"},
      {"-1.0", ".", "15.0.0.0"},  // -1 wraps to a large unsigned number, then the bound
      {"1,2,3,4", ",", "1.2.3.4"},
      {"1.2.3.4.5", ".", "1.2.3.4"},
      {" 7.8abc", ".", "7.8.0.0"},
      {"0x1F.0x2", ".", "15.2.0.0"},
      {"17,0,0,157", ",", "15.0.0.157"},
      {"1..3", ".", "1.0.3.0"},
      {"5-6", "-", "5.6.0.0"},
      {"5-6", "--", "5.0.0.0"},
  };
  for (const auto& [text, separator, expected] : cases)
    EXPECT_EQ(parts(Version::fromString(text, separator)), expected) << text;
}

TEST(Version, EqualityComparesTheFourParts) {
  EXPECT_TRUE(Version(1, 2).equals(Version::fromString("1.2")));
  // equals and == compare all four parts, so a Version built from text or from a number can equal
  // one built from parts.
  EXPECT_TRUE(Version(1, 2) == Version::fromNumber(301989888));
  EXPECT_FALSE(Version(1, 2).equals(Version(1, 2, 0, 1)));
}

TEST(API, LibraryVersion) {
  EXPECT_EQ(wa::API::version().toString(), "1.0.1.319");
  // Both calls return the same object.
  EXPECT_EQ(&wa::API::version(), &wa::API::version());
}

TEST(EventTracker, SendsTheObjectNameAsCategoryAndPassesTheAnswerBack) {
  wat::RecordingAPI parent;
  wa::core::EventTracker video("video", parent);
  // The object's name, video, is sent as the category. A missing label shows as none and a missing
  // value as NaN in the recorded text.
  EXPECT_TRUE(video.trackEvent("play"));
  parent.answer = false;
  // The parent's answer is returned unchanged, so false passes back to the caller.
  EXPECT_FALSE(video.trackEvent("seek", "intro", 12));
  EXPECT_EQ(parent.calls, (std::vector<std::string>{"trackEvent(video, play, none, NaN)",
                                                    "trackEvent(video, seek, intro, 12)"}));
}

}  // namespace

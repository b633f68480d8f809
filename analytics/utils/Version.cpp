/*
 * Keeps four version parts, each clamped by its setter to the width it has in a packed 32-bit
 * number. It converts between that packed number, text with any separator, and dotted text.
 */
#include "analytics/utils/Version.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/es/Text.h"

namespace wa::utils {

namespace {

std::uint32_t readPart(std::string_view text) {
  // parseInt is followed by unsigned 32-bit conversion: "17" gives 17, non-numeric text gives 0,
  // and "-1" gives 4294967295, which a setter then clamps.
  return rt::es::toUint32(rt::es::parseInt(text));
}

}  // namespace

Version::Version(std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                 std::uint32_t revision) {
  if (major > maxMajor_ && minor == 0 && build == 0 && revision == 0) {
    Version packed = fromNumber(major);
    major = packed.major();
    minor = packed.minor();
    build = packed.build();
    revision = packed.revision();
  }
  this->major(major);
  this->minor(minor);
  this->build(build);
  this->revision(revision);
}

void Version::major(std::uint32_t value) {
  major_ = std::min(value, maxMajor_);
}
void Version::minor(std::uint32_t value) {
  minor_ = std::min(value, maxMinor_);
}
void Version::build(std::uint32_t value) {
  build_ = std::min(value, maxBuild_);
}
void Version::revision(std::uint32_t value) {
  revision_ = std::min(value, maxRevision_);
}

std::uint32_t Version::valueOf() const {
  return (major_ << 28) | (minor_ << 24) | (build_ << 16) | revision_;
}

std::string Version::toString(int parts) const {
  if (parts < 1 || parts > 4) {
    if (revision_ != 0) {
      parts = 4;
    } else if (build_ != 0) {
      parts = 3;
    } else if (minor_ != 0) {
      parts = 2;
    } else {
      parts = 1;
    }
  }
  const std::uint32_t values[] = {major_, minor_, build_, revision_};
  std::string out;
  for (int i = 0; i < parts; ++i) {
    if (i > 0) out += separator_;
    out += std::to_string(values[i]);
  }
  return out;
}

bool Version::equals(const Version& other) const {
  return major_ == other.major_ && minor_ == other.minor_ && build_ == other.build_ &&
         revision_ == other.revision_;
}

Version Version::fromNumber(double value) {
  Version version;
  if (std::isnan(value) || value == 0 || value < 0 || value == std::numeric_limits<double>::max() ||
      std::isinf(value)) {
    return version;
  }
  std::uint32_t packed = rt::es::toUint32(value);
  version.major(packed >> 28);
  version.minor((packed >> 24) & 0xF);
  version.build((packed >> 16) & 0xFF);
  version.revision(packed & 0xFFFF);
  return version;
}

Version Version::fromString(std::string_view text, std::string_view separator) {
  Version version;
  if (text.empty()) return version;
  // Text without the separator is read whole as the major, so "17" with "," gives major 17, which
  // is clamped to 15.
  if (!separator.empty() && text.find(separator) == std::string_view::npos) {
    version.major(readPart(text));
    return version;
  }
  std::vector<std::string> parts = rt::es::split(text, separator);
  auto part = [&](std::size_t i) {
    // Parts beyond the fourth are ignored, and missing parts read as 0.
    return i < parts.size() ? readPart(parts[i]) : std::uint32_t{0};
  };
  version.major(part(0));
  version.minor(part(1));
  version.build(part(2));
  version.revision(part(3));
  return version;
}

}  // namespace wa::utils

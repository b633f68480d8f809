#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wa::utils {

// A four-part version (major.minor.build.revision) whose parts are bounded so that it packs into
// 32 bits: major 4 bits, minor 4 bits, build 8 bits, revision 16 bits.
class Version {
 public:
  // A major above 15 with every other part 0 is read as a packed version.
  explicit Version(std::uint32_t major = 0, std::uint32_t minor = 0, std::uint32_t build = 0,
                   std::uint32_t revision = 0);

  std::uint32_t major() const { return major_; }
  std::uint32_t minor() const { return minor_; }
  std::uint32_t build() const { return build_; }
  std::uint32_t revision() const { return revision_; }
  // Values above a part's bound store the bound.
  void major(std::uint32_t value);
  void minor(std::uint32_t value);
  void build(std::uint32_t value);
  void revision(std::uint32_t value);

  // The packed form.
  std::uint32_t valueOf() const;
  // The first `parts` parts joined with "."; outside 1..4, only the significant parts.
  std::string toString(int parts = 0) const;
  bool equals(const Version& other) const;
  bool operator==(const Version& other) const { return equals(other); }

  // 0.0.0.0 for NaN, 0, negatives, the largest finite number and infinities.
  static Version fromNumber(double value = 0);
  // Parts read as parseInt does, then as unsigned 32-bit, then bounded; missing parts are 0.
  static Version fromString(std::string_view text = {}, std::string_view separator = ".");

 private:
  std::uint32_t major_ = 0;
  std::uint32_t minor_ = 0;
  std::uint32_t build_ = 0;
  std::uint32_t revision_ = 0;
  std::uint32_t maxMajor_ = 15;
  std::uint32_t maxMinor_ = 15;
  std::uint32_t maxBuild_ = 255;
  std::uint32_t maxRevision_ = 65535;
  std::string separator_ = ".";
};

}  // namespace wa::utils

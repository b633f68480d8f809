#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace rt::es::detail {

// One code point mapped to one (sorted by `from`).
struct CaseEntry {
  std::uint32_t from;
  std::uint32_t to;
};
// One code point mapped to two or three (unused slots are 0).
struct CaseSpecial {
  std::uint32_t from;
  std::uint32_t to[3];
};
struct CaseTable {
  const CaseEntry* single;
  std::size_t singleCount;
  const CaseSpecial* special;
  std::size_t specialCount;
};

// Inclusive code point ranges, sorted.
struct CodeRange {
  std::uint32_t first;
  std::uint32_t last;
};
struct CodeRanges {
  const CodeRange* ranges;
  std::size_t count;
};

extern const CaseTable kUpperTable;
extern const CaseTable kLowerTable;
// The final-sigma rule: capital sigma lowers to the final form when a cased letter precedes it
// and none follows it, looking through case-ignorable characters on both sides.
extern const CodeRanges kCasedRanges;
extern const CodeRanges kCaseIgnorableRanges;

}  // namespace rt::es::detail

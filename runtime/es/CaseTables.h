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

extern const CaseTable kUpperTable;
extern const CaseTable kLowerTable;

}  // namespace rt::es::detail

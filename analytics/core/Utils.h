#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wa::core {

// Shared helpers of the client: trimming, the string hash of the collection protocol, the 31-bit
// random number and the account check.
class Utils {
 public:
  // everything false: strips blanks, line feeds, carriage returns and tabs at both ends.
  // everything true: removes every blank, then every line feed, then every carriage return,
  // then every tab, stopping at the first kind that does not occur.
  static std::string trim(std::string_view text, bool everything = false);
  // Hash over the UTF-16 code units, from the last to the first; 1 for the empty text.
  static std::int32_t generateHash(std::string_view text);
  // round(rt::random() * 2147483647): 0 to 2147483647.
  static std::int32_t generate32bitRandom();
  // Whole text matches ^UA-[0-9]*-[0-9]*$.
  static bool validateAccount(std::string_view account);
};

}  // namespace wa::core

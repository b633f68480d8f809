#pragma once

#include <string>

namespace zt {

// The text write_file_repeatedly writes as its write `n` when tagged `tag`: a first line naming
// both, then a body whose length and letter follow n, so a text cut short or mixed shows.
inline std::string textOfWrite(char tag, int n) {
  return std::string(1, tag) + ' ' + std::to_string(n) + '\n' +
         std::string(30000 + n % 977, static_cast<char>('a' + n % 26));
}

// Whether `text` is one whole text of textOfWrite.
inline bool isWholeWrite(const std::string& text) {
  if (text.size() < 3 || text[1] != ' ') return false;
  std::size_t end = text.find('\n');
  if (end == std::string::npos || end > 12) return false;
  int n = 0;
  for (std::size_t i = 2; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
  }
  return text == textOfWrite(text[0], n);
}

}  // namespace zt

// write_file_repeatedly FILE TAG COUNT: writes FILE COUNT times through rt::writeFileAtomically,
// write n holding zt::textOfWrite(TAG, n). Prints "<failures> <last n written>" and the first
// failure on its error output. The atomic-write tests run two at once on one file and read it
// meanwhile.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/AtomicFile.h"
#include "tests/helpers/WriteFileRepeatedly.h"

int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[2]).size() != 1) {
    std::fputs("usage: write_file_repeatedly FILE TAG COUNT\n", stderr);
    return 2;
  }
  const int count = std::atoi(argv[3]);
  int failures = 0;
  int last = 0;
  for (int n = 1; n <= count; ++n) {
    std::string error = rt::writeFileAtomically(argv[1], zt::textOfWrite(argv[2][0], n));
    if (error.empty()) {
      last = n;
    } else if (failures++ == 0) {
      std::fprintf(stderr, "%s\n", error.c_str());
    }
  }
  std::printf("%d %d\n", failures, last);
  return 0;
}

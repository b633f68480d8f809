#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// Sets the length of the inputs libFuzzer tries unless -max_len is given. Left to itself it takes
// the longest seed's (hundreds of kilobytes here), which slows every run to a few a second; a
// target keeps its inputs short and leaves what only long inputs reach to the seeds, run whole
// with -max_len=0. Called from LLVMFuzzerInitialize.
inline void defaultMaxLength(int* argc, char*** argv, std::size_t bytes) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return;
  static std::vector<char*> args;
  static std::string flag;
  flag = "-max_len=" + std::to_string(bytes);
  args.assign(*argv, *argv + *argc);
  args.push_back(flag.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}

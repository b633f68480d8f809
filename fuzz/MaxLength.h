#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// libFuzzer tries inputs of at most 4096 bytes unless told otherwise; a target whose input is a
// file read up to a size limit passes that limit, so the fuzzer reaches what only large files
// hold (deep nesting, many entries). Called from LLVMFuzzerInitialize; a -max_len given on the
// command line wins.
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

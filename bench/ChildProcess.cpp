/*
 * Forks a child that silences its standard streams, optionally maps one descriptor to 3, adds
 * environment entries and execs the program; the parent gets the child's pid.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace zb {

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  if (keepFd >= 0) dup2(keepFd, 3);
  for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when execvp fails; _exit keeps the forked copy from running the parent's exit
  // handlers.
  _exit(127);
}

}  // namespace zb

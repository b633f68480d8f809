#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zb {

// Starts a program with its standard streams on /dev/null and `env` added to its environment;
// `keepFd` (when 0 or more) becomes its descriptor 3. Returns the child's process id.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
            int keepFd = -1);

}  // namespace zb

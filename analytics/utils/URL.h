#pragma once

#include <string>
#include <string_view>

#include "analytics/utils/Protocols.h"

namespace wa::utils {

// The parts of an address by a few fixed text rules: no percent-decoding, no port handling, no
// validation. The address is kept lower-cased; every part is computed on each read.
class URL {
 public:
  explicit URL(std::string_view url = {});

  const Protocols& protocol() const;
  // Host with any user part and port; empty for file and unknown schemes.
  std::string hostName() const;
  // The last two labels ("a.b"), three when the host has four labels or a middle "co" label;
  // empty for a single label or five and more.
  std::string domain() const;
  // The host without "." + domain.
  std::string subDomain() const;
  // From the first "/" after the host up to "?", always starting with "/".
  std::string path() const;
  // Between the first "?" after the host and the next "?", without them.
  std::string search() const;

 private:
  // The address after its first "://", or all of it.
  std::string afterScheme() const;

  std::string url_;
};

}  // namespace wa::utils

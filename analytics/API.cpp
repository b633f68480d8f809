#include "analytics/API.h"

#include <string_view>

#include "runtime/es/Text.h"

namespace wa {

namespace {

utils::Version buildVersion() {
  utils::Version version;
  version.major(1);
  version.minor(0);
  version.build(1);
  // The revision is the second blank-separated piece of the revision keyword.
  std::string_view keyword = "$Rev: 319 $ ";
  std::size_t start = keyword.find(' ') + 1;
  std::string_view piece = keyword.substr(start, keyword.find(' ', start) - start);
  version.revision(rt::es::toUint32(rt::es::toNumber(piece)));
  return version;
}

}  // namespace

const utils::Version& API::version() {
  static const utils::Version version = buildVersion();
  return version;
}

}  // namespace wa

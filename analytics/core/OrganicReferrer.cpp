/*
 * Stores an engine name and its query key lower-cased through the setters, so construction and
 * later assignments normalize alike.
 */
#include "analytics/core/OrganicReferrer.h"

#include "runtime/es/Text.h"

namespace wa::core {

OrganicReferrer::OrganicReferrer(std::string engine, std::string keyword) {
  this->engine(engine);
  this->keyword(keyword);
}

void OrganicReferrer::engine(std::string_view value) {
  engine_ = rt::es::toLowerCase(value);
}

void OrganicReferrer::keyword(std::string_view value) {
  keyword_ = rt::es::toLowerCase(value);
}

}  // namespace wa::core

/*
 * Wraps the event encoders as hit variables: utme merges x10_ with an optional ext10_, and utmt
 * marks event hits only.
 */
#include "analytics/core/EventInfo.h"

#include <utility>

namespace wa::core {

EventInfo::EventInfo(bool isEventHit, std::shared_ptr<const data::X10> x10,
                     std::shared_ptr<const data::X10> ext10)
    : isEventHit_(isEventHit), ext10_(std::move(ext10)), x10_(std::move(x10)) {}

std::string EventInfo::utme() const {
  // x10_ must not be null; a null ext10_ is passed on as a null pointer.
  return x10_->renderMergedUrlString(ext10_.get());
}

utils::Variables EventInfo::toVariables() const {
  utils::Variables variables;
  variables.URIencode = true;
  if (isEventHit_) variables.set("utmt", rt::Value(utmt()));
  variables.set("utme", rt::Value(utme()));
  return variables;
}

}  // namespace wa::core

/*
 * Times one request by reading rt::getTimer at construction and again in complete. Until then end
 * stays 0 and duration() gives 0.
 */
#include "analytics/core/RequestObject.h"

#include <utility>

#include "runtime/es/Text.h"
#include "runtime/time/Clock.h"

namespace wa::core {

RequestObject::RequestObject(rt::URLRequest request)
    : start(rt::getTimer()), request(std::move(request)) {}

void RequestObject::complete() {
  end = rt::getTimer();
}

std::string RequestObject::toString() const {
  return "{ duration: " + rt::es::numberToString(duration()) + "ms, url: " + request.url + " }";
}

}  // namespace wa::core

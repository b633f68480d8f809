/*
 * Fills a default RuntimeFacts with the screen size, language, system, manufacturer and version
 * text read from the runtime's capabilities; every other field keeps its default.
 */
#include "analytics/utils/RuntimeFacts.h"

#include "runtime/app/Capabilities.h"

namespace wa::utils {

RuntimeFacts RuntimeFacts::ofRuntime() {
  const rt::Capabilities& machine = rt::capabilities();
  RuntimeFacts facts;
  facts.screenResolutionX = machine.screenResolutionX;
  facts.screenResolutionY = machine.screenResolutionY;
  facts.language = machine.language;
  facts.os = machine.os;
  facts.manufacturer = machine.manufacturer;
  facts.version = machine.version;
  return facts;
}

}  // namespace wa::utils

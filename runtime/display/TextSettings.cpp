/*
 * Reaches the current runtime's TextSettings service; textLanguage first checks that a runtime
 * exists, and gives empty otherwise.
 */
#include "runtime/display/TextSettings.h"

#include "runtime/core/Runtime.h"

namespace rt {

TextSettings& textSettings() {
  return Runtime::current().service<TextSettings>();
}

std::string textLanguage() {
  return Runtime::exists() ? textSettings().language : std::string();
}

}  // namespace rt

/*
 * Fills the runtime's Capabilities from the host machine. The language comes from the first
 * non-empty locale variable, reduced to a language code. The system name and release come from
 * uname and also rewrite os, manufacturer and the platform word of version. capabilities() returns
 * the copy that the current runtime holds as a service.
 */
#include "runtime/app/Capabilities.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

#include "runtime/core/Runtime.h"

namespace rt {

namespace {

// The locale that decides the language of messages, as the C library picks it.
std::string_view messagesLocale() {
  // An empty value is skipped like an unset one; if none is set, the empty result becomes "en".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

// The platform word of the runtime's version text for a system name.
std::string platformWord(const std::string& system) {
  // Any other system gets its first three letters in upper case, for example "Darwin" becomes
  // "DAR".
  if (system == "Linux") return "LNX";
  std::string word;
  for (char c : system.substr(0, 3))
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word.empty() ? "UNK" : word;
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
  // "sr_RS@latin" gives the name "sr_RS" and the code "sr".
  std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  std::string_view code = name.substr(0, name.find('_'));
  bool letters = code.size() >= 2 && code.size() <= 3;
  for (char c : code) letters = letters && std::isalpha(static_cast<unsigned char>(c));
  if (!letters || name == "POSIX") return "en";
  std::string language;
  for (char c : code) language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (language == "zh") {
    // Everything after "zh_" is the region: "zh_HK" gives "zh-TW", and a bare "zh" gives "zh-CN".
    std::string_view region = name.size() > 3 ? name.substr(3) : "";
    return region == "TW" || region == "HK" || region == "MO" ? "zh-TW" : "zh-CN";
  }
  return language;
}

Capabilities Capabilities::ofMachine(double screenWidth, double screenHeight) {
  Capabilities machine;
  machine.screenResolutionX = screenWidth;
  machine.screenResolutionY = screenHeight;
  machine.language = languageOfLocale(messagesLocale());
  utsname system{};
  if (uname(&system) == 0) {
    std::string name = system.sysname;
    machine.os = name + " " + system.release;
    machine.manufacturer = "Adobe " + name;
    // The text from the first space of the default version is kept, so on Linux it becomes "LNX
    // 17,0,0,157".
    std::string numbers = machine.version.substr(machine.version.find(' '));
    machine.version = platformWord(name) + numbers;
  }
  return machine;
}

Capabilities& capabilities() {
  return Runtime::current().service<Capabilities>();
}

}  // namespace rt

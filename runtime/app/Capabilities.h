#pragma once

#include <string>
#include <string_view>

namespace rt {

// What the runtime tells the game about the machine it runs on (the platform's Capabilities).
// The defaults are the values of the device the game was made for, so tests do not depend on
// the machine; the front end puts the machine's values in (ofMachine) before the game starts.
struct Capabilities {
  double screenResolutionX = 800;  // the main screen, in pixels
  double screenResolutionY = 480;
  std::string language = "en";             // see languageOfLocale
  std::string os = "iOS 17.0";             // system name and version
  std::string manufacturer = "Adobe iOS";  // "Adobe " and the system name
  std::string version = "IOS 17,0,0,157";  // platform word, then the runtime's four numbers

  // This machine: its language (the locale of LC_ALL, LC_MESSAGES or LANG, the first one set),
  // its system name and release (uname), and the given screen size.
  static Capabilities ofMachine(double screenWidth, double screenHeight);
};

// The capabilities of the current runtime (a fresh default set per runtime).
Capabilities& capabilities();

// The language code of a POSIX locale name: "de_DE.UTF-8" is "de", "pt_BR" is "pt"; Chinese
// keeps its region ("zh-CN", "zh-TW"), as the platform reports it. "C", "POSIX", an empty or
// unreadable name is "en".
std::string languageOfLocale(std::string_view locale);

}  // namespace rt

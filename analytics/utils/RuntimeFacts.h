#pragma once

#include <string>

namespace wa::utils {

// What the runtime tells the client about itself and the device. The defaults are the values
// of the device the game is made for; tests change them, and ofRuntime takes the runtime's.
struct RuntimeFacts {
  double screenResolutionX = 800;
  double screenResolutionY = 480;
  std::string screenColor = "color";  // "color", "gray" or "bw"
  std::string language = "en";
  std::string os = "iOS 17.0";
  std::string playerType = "Desktop";
  std::string manufacturer = "Adobe iOS";
  std::string version = "IOS 17,0,0,157";  // platform word, then four numbers
  bool isDebugger = false;
  bool useCodePage = false;
  std::string vmVersion = "1.4.0";
  std::string sandboxType = "application";

  // The current runtime's capabilities (rt::capabilities(): screen, language, system, platform
  // and version text), the defaults for the rest.
  static RuntimeFacts ofRuntime();
};

}  // namespace wa::utils

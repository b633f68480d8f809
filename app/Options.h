#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace app {

class StandardOutput;

// The command line of zindrel.
struct Options {
  bool headless = false;
  long frames = 600;  // ticks of a headless run, 0..kMaxFrames
  static constexpr long kMaxFrames = 100'000'000;
  std::string movieDir;
  bool verbose = false;  // debug lines in the log too

  // Device and runtime services.
  bool advertising = false;  // the advertising extension answers supported (none here)
  bool vibration = true;     // the vibration extension answers supported
  std::optional<std::uint64_t> seed;
  std::string dataDir;  // shared objects; empty: the default
  // Deployment values of the game; empty: the game's placeholders.
  std::string analyticsAccount;
  bool analyticsDebug = false;  // the analytics debug panel on the start-up tracker
  std::string analyticsUrl;     // collection address of the analytics hits; empty: none
  std::string advertisingUnit;
  std::string storeGamesUrl;
  std::string walkthroughUrl;
  std::string studioServer;
  std::string shareDialogHost;
  std::string shareAppId;
  std::string shareHomePage;
  std::string sharePictures;
  std::string promotionServer, promotionAccount;
  std::string otherGame1Title, otherGame1Url, otherGame2Title, otherGame2Url;

  // Front end.
  std::string inputFile;              // scripted touches and keys of a headless run
  std::vector<ScriptedInput> inputs;  // the script of inputFile, read before the game starts
  std::string screenshotFile;         // PNG of the last frame
  // Set as the program starts: the standard descriptor screenshotFile names
  // (app::standardDescriptorOf), -1 for none. The picture then goes through the descriptor where
  // it stands (failing on one the program was started without), and when that is standard output
  // no log line goes there.
  int screenshotDescriptor = -1;
  double scale = 1;  // window (and screenshot) size: the stage's times this
  bool mute = false;
};

// The exit status of a start that is refused: a wrong argument or setting (from the command line
// or the environment), an input script that cannot be read, a broken movie description or text
// table. One line says why.
constexpr int kRefusedStatus = 2;

// Parses argv; on --help (status 0, the text to `out`) or a wrong argument (kRefusedStatus, one
// line to standard error) returns the exit status.
std::optional<int> parseOptions(int argc, char** argv, Options& options, StandardOutput& out);

}  // namespace app

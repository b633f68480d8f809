#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "analytics/WATracker.h"
#include "analytics/v4/CollectionSettings.h"

#include "app/Headless.h"
#include "app/Options.h"
#include "app/StandardOutput.h"
#include "app/StopSignals.h"
#include "app/Window.h"
#include "runtime/app/Capabilities.h"
#include "runtime/app/ServiceSettings.h"
#include "runtime/core/Printable.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/Movie.h"
#include "runtime/net/HttpClient.h"
#include "runtime/player/Player.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/storage/StorageSettings.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/GameSettings.h"
#include "shell/RegisterClasses.h"
#include "shell/text/TextTable.h"

namespace {

// Log lines go to the console: trace and debug to standard output (or to standard error when
// that holds the screenshot), warnings and errors to standard error; each line as it comes, in
// one write, so a pipe reading them sees the game's progress.
rt::Log::Sink consoleSink(app::StandardOutput& out, bool debugToErrors) {
  return [&out, debugToErrors](const rt::LogLine& line) {
    std::string text;
    switch (line.level) {
      case rt::LogLevel::debug:
        text = "[debug] " + line.text + '\n';
        break;
      case rt::LogLevel::trace:
        text = line.text + '\n';
        break;
      case rt::LogLevel::warning:
        std::cerr << "[warning] " << line.text << '\n';
        return;
      case rt::LogLevel::error:
        std::cerr << "[error] " << line.text << '\n';
        return;
    }
    if (debugToErrors) {
      std::cerr << text;
    } else {
      out.write(text);
    }
  };
}

// The game's trackers are real ones; they send to the given collection address (plain and
// secure alike). Without one no hit leaves the machine: no address lookup, no request.
void configureAnalytics(const std::string& url) {
  wa::v4::CollectionSettings& collection = wa::v4::collectionSettings();
  collection.sendHits = !url.empty();
  if (!url.empty()) {  // an http or https address with a host (the option's check)
    collection.remoteGIFpath = url;
    collection.secureRemoteGIFpath = url;
  }
  shell::gameSettings().trackerFactory = &wa::WATracker::create;
}

// The game from the command line to its orderly end; answers the exit status.
int play(int argc, char** argv, app::StandardOutput& out) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is told like a full disk
  // (a save kept in memory, a screenshot not written) instead of ending the game; a write to a
  // pipe whose reader went away fails with EPIPE and ends the output, not the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  app::Options options;
  options.movieDir = ZINDREL_MOVIE_DIR;
  if (auto exitCode = app::parseOptions(argc, argv, options, out)) return *exitCode;
  if (!options.screenshotFile.empty())
    options.screenshotDescriptor = app::standardDescriptorOf(options.screenshotFile);

  rt::Runtime runtime;
  runtime.log().setSink(consoleSink(out, options.screenshotDescriptor == STDOUT_FILENO));
  // The game's own trace lines are debug output too (two levels write one every frame).
  runtime.log().setSinkLevel(options.verbose ? rt::LogLevel::debug : rt::LogLevel::warning);

  // A script that is given must be played: one that cannot be read ends the run before it starts.
  // A stop while its writer is waited for ends the run at its first frame, the script unread.
  if (!options.inputFile.empty()) {
    app::InputScript script = app::readInputScript(options.inputFile, app::kInputScriptWait,
                                                   [] { return app::stopSignal() != 0; });
    if (script.stopped) rt::debugLog("input script: stopped before it was written; not read");
    if (!script.problem.empty()) {
      std::cerr << "zindrel: cannot read the input script "
                << rt::printable(options.inputFile + ": " + script.problem) << '\n';
      return app::kRefusedStatus;
    }
    options.inputs = std::move(script.inputs);
  }

  std::shared_ptr<const rt::Movie> movie;
  try {
    movie = rt::loadMovieDirectory(options.movieDir);
  } catch (const rt::MovieError& e) {
    std::cerr << "zindrel: broken movie description: " << rt::printable(e.what()) << '\n';
    return app::kRefusedStatus;
  }

  auto texts = shell::TextTable::load();
  if (!texts.table) {
    std::cerr << "zindrel: broken text table: " << rt::printable(texts.error) << '\n';
    return app::kRefusedStatus;
  }

  // The window needs a screen; without one the session runs headless. Either way the runtime
  // describes this machine (the screen of a headless run is the stage it draws).
  double screenWidth = rt::Stage::kWidth, screenHeight = rt::Stage::kHeight;
  if (!options.headless) {
    app::Display display = app::openDisplay();
    if (display.available) {
      screenWidth = display.width;
      screenHeight = display.height;
    } else {
      rt::warnLog("cannot open a window: " + display.problem + "; running headless");
      options.headless = true;
    }
  }
  rt::capabilities() = rt::Capabilities::ofMachine(screenWidth, screenHeight);

  rt::ServiceSettings services;
  services.advertisingSupported = options.advertising;
  services.vibrationSupported = options.vibration;
  services.randomSeed = options.seed;
  rt::applyServiceSettings(runtime, services);
  if (!options.dataDir.empty()) rt::storageSettings().dataDirectory = options.dataDir;
  shell::GameSettings& game = shell::gameSettings();
  if (!options.analyticsAccount.empty()) game.analyticsAccount = options.analyticsAccount;
  game.analyticsVisualDebug = options.analyticsDebug;
  configureAnalytics(options.analyticsUrl);
  if (!options.advertisingUnit.empty()) game.advertisingUnit = options.advertisingUnit;
  auto setIfGiven = [](std::string& setting, const std::string& given) {
    if (!given.empty()) setting = given;
  };
  setIfGiven(game.storeGamesUrl, options.storeGamesUrl);
  setIfGiven(game.walkthroughUrl, options.walkthroughUrl);
  setIfGiven(game.studioServer, options.studioServer);
  setIfGiven(game.shareDialogHost, options.shareDialogHost);
  setIfGiven(game.shareAppId, options.shareAppId);
  setIfGiven(game.shareHomePage, options.shareHomePage);
  setIfGiven(game.sharePictures, options.sharePictures);
  setIfGiven(game.promotionServer, options.promotionServer);
  setIfGiven(game.promotionAccount, options.promotionAccount);
  setIfGiven(game.otherGame1Title, options.otherGame1Title);
  setIfGiven(game.otherGame1Url, options.otherGame1Url);
  setIfGiven(game.otherGame2Title, options.otherGame2Title);
  setIfGiven(game.otherGame2Url, options.otherGame2Url);

  rt::Player player(movie);
  shell::registerClasses(player.classes());
  auto mainTimeline = player.start();
  rt::debugLog("started " + rt::describe(*mainTimeline) + " from " + options.movieDir);
  int status =
      options.headless ? app::runHeadless(player, options) : app::runWindow(player, options);
  rt::debugLog("ran " + std::to_string(player.tickCount()) + " frames; main timeline at frame " +
               std::to_string(mainTimeline->currentFrame()) + " of " +
               mainTimeline->currentScene());
  // The exit's saves (the analytics store) go to the writer first, so they are written while
  // requests still in flight (a page view of the last frames) get up to 2 s to reach their
  // server; what they answer is delivered (a failure is one debug line), and one still without
  // an answer then fails the same way, lookups that never answer included. A run that requested
  // nothing has no client to settle (none is made now).
  runtime.runExitHooks();
  if (auto* http = runtime.madeService<rt::net::HttpClient>())
    http->settle(std::chrono::seconds(2));
  // The saves are written off the game's thread: the last ones get up to 2 s to land. The exit's
  // own are not synced, so only a save the disk is still syncing takes long (the system would
  // hold the program's end for it anyway). A file whose save is cut short keeps its last complete
  // one.
  if (!rt::settleSaves(std::chrono::seconds(2)))
    rt::warnLog("saves were still being written after 2 s; each file keeps its last complete save");
  return status;
}

}  // namespace

// The sanitizers check for leaks and tell what they found as the program exits.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZINDREL_EXIT_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(leak_sanitizer)
#define ZINDREL_EXIT_CHECKS 1
#endif
#endif

int main(int argc, char** argv) {
  // Before anything is opened: a standard descriptor the program was started without is held, so
  // no file or connection opened later takes it; a stop from here on ends the run at its first
  // frame boundary.
  if (!app::holdStandardDescriptors()) {
    std::cerr << "zindrel: cannot open /dev/null for a closed standard descriptor\n";
    return 1;
  }
  app::catchStopSignals();
  app::StandardOutput out;
  int status = play(argc, argv, out);
  // Output that could not be written whole is an error, as for any command-line tool.
  if (std::string failure = out.failure(); !failure.empty()) {
    std::cerr << "zindrel: " << failure << '\n';
    if (status == 0) status = 1;
  }
  // All the program has to do at its end is done: saves written, requests settled, its objects
  // gone. The libraries' exit handlers (those of the OpenGL driver's compiler, whose code the
  // system may first read back from a busy disk) would only free what the system frees, so the
  // program ends without them, unless a sanitizer checks there.
#ifdef ZINDREL_EXIT_CHECKS
  return status;
#else
  std::fflush(nullptr);
  std::_Exit(status);
#endif
}

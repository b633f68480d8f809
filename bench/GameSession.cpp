/*
 * Builds the real game in process for benchmarks: a private temporary data folder, a runtime
 * logging only errors, random seed 1, virtual time, analytics aimed at a refusing loopback port,
 * and a player over the real movie with the shell's classes. startAtMainMenu must run before
 * enterFight, inFight or hub, since they dereference the main timeline it sets. Places are told
 * apart by gotoPlace, where 1 is the main menu and 4 a fight. Changes made from outside go through
 * script, which flushes pending script work before the next tick.
 */
#include "bench/GameSession.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "analytics/WATracker.h"
#include "analytics/v4/CollectionSettings.h"
#include "runtime/app/ServiceSettings.h"
#include "runtime/core/Script.h"
#include "runtime/movie/Movie.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/storage/StorageSettings.h"
#include "runtime/time/Clock.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"
#include "shell/PlayerRecord.h"
#include "shell/RegisterClasses.h"

namespace zb {

namespace {

// mkdtemp fills the trailing XXXXXX in place and creates a uniquely named folder, so the returned
// path is the filled pattern.
std::filesystem::path makeDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zindrel-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

// dataDir_ is declared before runtime_, so the folder exists before the runtime is built and
// storage is pointed at it.
GameSession::GameSession() : dataDir_(makeDataDir()) {
  runtime_.log().setSinkLevel(rt::LogLevel::error);
  rt::storageSettings().dataDirectory = dataDir_;
  rt::ServiceSettings services;
  services.randomSeed = 1;
  rt::applyServiceSettings(runtime_, services);
  runtime_.clock().useVirtualTime();
  // Port 1 on the loopback refuses at once: the hit is built and sent, nothing waits.
  wa::v4::collectionSettings().remoteGIFpath = "http://127.0.0.1:1/__utm.gif";
  wa::v4::collectionSettings().secureRemoteGIFpath = "http://127.0.0.1:1/__utm.gif";
  shell::gameSettings().trackerFactory = &wa::WATracker::create;
  player_ = std::make_unique<rt::Player>(rt::loadMovieDirectory(ZINDREL_MOVIE_DIR));
  shell::registerClasses(player_->classes());
}

GameSession::~GameSession() {
  // The timeline and player are released first, then pending saves get up to ten seconds to land
  // before the folder is removed; removal errors are swallowed through ec.
  main_.reset();
  player_.reset();
  rt::settleSaves(std::chrono::seconds(10));
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

shell::MainTimeline& GameSession::startAtMainMenu(long settleFrames) {
  main_ = std::dynamic_pointer_cast<shell::MainTimeline>(player_->start());
  if (!main_) throw std::runtime_error("the main timeline is not a shell::MainTimeline");
  // Ticks at most 1000 frames waiting for the main menu, then throws rather than looping for ever.
  for (long i = 0; i < 1000 && main_->gotoPlace != 1; ++i) player_->tick();
  if (main_->gotoPlace != 1) throw std::runtime_error("the main menu was not entered");
  player_->run(settleFrames);
  return *main_;
}

void GameSession::enterFight(double lvl) {
  shell::MainTimeline& hub = *main_;
  // From a fight the sub menu is entered first, and one tick lets it take over before gameplay is
  // requested.
  if (hub.gotoPlace == 4) {
    script([&] { hub.gotoSubMenu(); });
    player_->tick();
  }
  script([&] {
    hub.userVars->set(shell::key::lvl, lvl);
    hub.userVars->set(shell::key::dif, 1);
    hub.lvl = lvl;
    hub.gotoGameplay();
  });
  // 400, 240 is the middle of the 800 by 480 stage; the finger stays down after entry.
  player_->pointerDown(400, 240);
}

bool GameSession::inFight() {
  return main_->gotoPlace == 4 && main_->pausedd != 2;
}

void GameSession::script(const std::function<void()>& fn) {
  runtime_.scripts().run("bench script", fn);
  runtime_.scripts().flushPending();
}

}  // namespace zb

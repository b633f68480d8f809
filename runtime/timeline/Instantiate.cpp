/*
 * Builds display objects for symbols. The symbol being built is published in g_building, where the
 * constructor of the new object takes it through takeBuildingSymbol. buildWith sets it just before
 * running the factory and clears it whether the factory returns or throws. It then lets a running
 * player adopt unowned listeners and starts the timeline of a clip. instantiate chooses the
 * factory, and instantiateSymbol and instantiateClass find the symbol by name or by C++ type.
 */
#include "runtime/timeline/Instantiate.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/player/Player.h"
#include "runtime/timeline/MovieClip.h"

namespace rt {

namespace {
BuildingSymbol g_building;
}  // namespace

BuildingSymbol takeBuildingSymbol() {
  // Moving it out and resetting it means a second take, or an object built later without
  // instantiate, finds it empty.
  BuildingSymbol b = std::move(g_building);
  g_building = {};
  return b;
}

namespace {

std::shared_ptr<DisplayObject> buildWith(
    const std::shared_ptr<const Movie>& movie, const SymbolDesc* symbol,
    const std::function<std::shared_ptr<DisplayObject>()>& make, int nesting = 1) {
  g_building = {movie, symbol, nesting};
  std::shared_ptr<DisplayObject> o;
  try {
    o = make();
  } catch (...) {
    // Cleared before rethrowing, so a failed build leaves no symbol for the next constructor.
    g_building = {};
    throw;
  }
  g_building = {};
  if (Player* player = Player::currentOrNull()) player->adoptUnownedListeners();
  // The timeline starts only after g_building is cleared, so children made while frame 1 is
  // entered publish their own symbols.
  if (auto* clip = o ? o->as<MovieClip>() : nullptr) clip->startTimeline();
  return o;
}

}  // namespace

std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const Movie>& movie,
                                           const SymbolDesc& symbol, int nesting) {
  const ClassRegistry::Factory* factory = nullptr;
  // A registered factory is looked up only for a non-empty class name while a player runs;
  // otherwise buttons get a SimpleButton and everything else a plain MovieClip.
  if (!symbol.className.empty())
    if (Player* player = Player::currentOrNull())
      factory = player->classes().factory(symbol.className);
  if (factory) return buildWith(movie, &symbol, *factory, nesting);
  if (symbol.isButton)
    return buildWith(
        movie, &symbol, [] { return std::make_shared<SimpleButton>(); }, nesting);
  return buildWith(
      movie, &symbol, [] { return std::make_shared<MovieClip>(); }, nesting);
}

std::shared_ptr<DisplayObject> instantiateSymbol(std::string_view symbolName) {
  Player* player = Player::currentOrNull();
  if (!player) return nullptr;
  const SymbolDesc* s = player->movie()->symbol(symbolName);
  if (!s) return nullptr;
  return instantiate(player->movie(), *s);
}

std::shared_ptr<DisplayObject> instantiateClass(
    const std::type_info& type, const std::function<std::shared_ptr<DisplayObject>()>& bare) {
  Player* player = Player::currentOrNull();
  const SymbolDesc* symbol = nullptr;
  std::string className;
  if (player) {
    className = player->classes().classNameOf(type);
    if (!className.empty()) symbol = player->movie()->symbolForClass(className);
  }
  // With no symbol found, the object is built with a null symbol and one frame; the warning is
  // logged only when a runtime exists.
  if (!symbol && Runtime::exists())
    warnLog("class " + (className.empty() ? std::string(type.name()) : className) +
            " has no symbol in the movie description: built with one empty frame");
  return buildWith(player ? player->movie() : nullptr, symbol, bare);
}

}  // namespace rt

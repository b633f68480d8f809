#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "runtime/movie/Movie.h"

namespace rt {

class DisplayObject;

// Builds an instance of a symbol: the registered class of its class name (else a plain
// MovieClip, or a SimpleButton for a button symbol), at frame 1 with its placed children and
// its frame-1 script pending. `nesting` is the level it is placed at (1: outermost); children
// beyond kMaxNesting are not placed.
std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const Movie>& movie,
                                           const SymbolDesc& symbol, int nesting = 1);
// An instance of a symbol of the running player's movie, by symbol name (null if unknown).
std::shared_ptr<DisplayObject> instantiateSymbol(std::string_view symbolName);
// A clip made by code (`new Foo()` of the original): the class T as registered, built from its
// symbol. Without a registered symbol it is an empty one-frame T (logged).
std::shared_ptr<DisplayObject> instantiateClass(
    const std::type_info& type, const std::function<std::shared_ptr<DisplayObject>()>& bare);
template <class T>
std::shared_ptr<T> make() {
  return std::static_pointer_cast<T>(
      instantiateClass(typeid(T), [] { return std::make_shared<T>(); }));
}

// The symbol being built, taken once by the constructor of the object built (MovieClip,
// SimpleButton); empty for objects made without instantiate.
struct BuildingSymbol {
  std::shared_ptr<const Movie> movie;
  const SymbolDesc* symbol = nullptr;
  int nesting = 1;
};
BuildingSymbol takeBuildingSymbol();

}  // namespace rt

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/movie/Symbol.h"

namespace rt {

// Symbols nest at most this deep (a placed child's placed child ..., the outermost counting as
// one): the loader refuses deeper chains and the timelines place no child deeper.
constexpr int kMaxNesting = 100;

// One instance of a symbol makes at most this many display objects: itself, its placed children,
// theirs and so on, counted over all frames as if every span held at once. The loader refuses a
// symbol past it, before anything is made.
constexpr std::uint64_t kMaxPlacedInstances = 200000;

// A description file is read only up to this size, and nests its JSON at most this deep.
constexpr std::uintmax_t kMaxMovieFileBytes = 32 * 1024 * 1024;
constexpr std::size_t kMaxMovieJsonNesting = 64;

// A movie description that cannot be used; the message names the file and the symbol.
class MovieError : public std::runtime_error {
 public:
  explicit MovieError(const std::string& what) : std::runtime_error(what) {}
};

// The loaded movie description: every symbol by name and the symbol of the main timeline.
class Movie {
 public:
  const SymbolDesc* symbol(std::string_view name) const;
  // The symbol whose class name is `className`, if any.
  const SymbolDesc* symbolForClass(std::string_view className) const;
  const std::string& mainSymbol() const { return main_; }
  const std::map<std::string, SymbolDesc, std::less<>>& symbols() const { return symbols_; }
  // A sound of the library, or null: a frame sound without an entry plays nothing.
  const SoundAssetDesc* sound(std::string_view id) const;

 private:
  friend class MovieLoader;
  std::map<std::string, SymbolDesc, std::less<>> symbols_;
  std::map<std::string, SoundAssetDesc, std::less<>> sounds_;
  std::string main_;
  std::string mainFile_;
};

// One description file: its name (for messages) and its JSON text.
struct MovieSource {
  std::string file;
  std::string json;
};

// Parses, merges and validates description files; throws MovieError naming file and symbol.
std::shared_ptr<const Movie> loadMovie(const std::vector<MovieSource>& sources);
// Every *.json file of a directory, in name order (each a regular file of at most
// kMaxMovieFileBytes).
std::shared_ptr<const Movie> loadMovieDirectory(const std::filesystem::path& dir);
// A single inline description (tests).
std::shared_ptr<const Movie> loadMovieJson(std::string json, std::string file = "inline.json");

}  // namespace rt

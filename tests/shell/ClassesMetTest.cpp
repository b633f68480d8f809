#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/movie/ClassRegistry.h"
#include "shell/RegisterClasses.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// The names the source makes movie clips of: `rt::make<ns::Name>` (the last part of the name)
// and `instantiateSymbol("name")`. (Read by hand: GCC 12 warns falsely in std::regex's compiler
// under the sanitizers.)
void collectMade(const std::string& source, std::set<std::string>& names) {
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  auto word = [&](std::size_t& at) {
    std::size_t start = at;
    while (at < source.size() && isWord(source[at])) ++at;
    return source.substr(start, at - start);
  };
  auto skipBlanks = [&](std::size_t& at) {
    while (at < source.size() && std::isspace(static_cast<unsigned char>(source[at]))) ++at;
  };
  const std::string make = "rt::make<";
  for (std::size_t at = source.find(make); at != std::string::npos; at = source.find(make, at)) {
    at += make.size();
    skipBlanks(at);
    std::string last;
    for (;;) {
      if (source.compare(at, 2, "::") == 0) at += 2;
      std::string part = word(at);
      if (part.empty()) break;
      last = part;
    }
    skipBlanks(at);
    if (!last.empty() && at < source.size() && source[at] == '>') names.insert(last);
  }
  const std::string bySymbol = "instantiateSymbol(";
  for (std::size_t at = source.find(bySymbol); at != std::string::npos;
       at = source.find(bySymbol, at)) {
    at += bySymbol.size();
    skipBlanks(at);
    if (at >= source.size() || source[at] != '"') continue;
    ++at;
    std::string name = word(at);
    if (!name.empty() && at < source.size() && source[at] == '"') names.insert(name);
  }
}

// The names of the movie classes the game's code makes itself, in the game's folders.
std::set<std::string> madeByCode() {
  const fs::path root = fs::path(ZINDREL_MOVIE_DIR).parent_path();
  std::set<std::string> names;
  for (const char* folder : {"kit", "shell", "fight", "levels", "shop"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      collectMade(text.str(), names);
    }
  }
  return names;
}

// Every registered class is one a player can meet: a symbol of that class is placed (on any
// frame) somewhere below the main timeline, a level clip or a clip the code makes.
TEST(ClassesMet, EveryRegisteredClassIsPlacedOrMadeWhereAPlayerMeetsIt) {
  auto movie = zt::realMovie();
  rt::ClassRegistry classes;
  shell::registerClasses(classes);

  const std::set<std::string> made = madeByCode();
  EXPECT_TRUE(made.count("muzsfx")) << "the scan of the code finds no rt::make";
  std::vector<std::string> roots{"MainTimeline"};
  for (int n = 1; n <= 8; ++n) roots.push_back("sol_" + std::to_string(n));
  for (const auto& [name, symbol] : movie->symbols())
    if (made.count(name) || made.count(symbol.className)) roots.push_back(name);

  std::set<std::string> reached;
  std::vector<std::string> todo = roots;
  while (!todo.empty()) {
    std::string name = todo.back();
    todo.pop_back();
    const rt::SymbolDesc* symbol = movie->symbol(name);
    ASSERT_NE(symbol, nullptr) << name;
    if (!reached.insert(name).second) continue;
    for (const auto& child : symbol->children)
      if (!child.isText) todo.push_back(child.symbol);
  }
  std::set<std::string> met;
  for (const auto& name : reached) met.insert(movie->symbol(name)->className);

  std::vector<std::string> unmet;
  for (const auto& name : classes.classNames())
    if (!met.count(name)) unmet.push_back(name);
  std::string list;
  for (const auto& name : unmet) list += " " + name;
  EXPECT_TRUE(unmet.empty()) << unmet.size() << " classes no player meets:" << list;
}

}  // namespace

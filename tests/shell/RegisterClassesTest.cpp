#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/movie/ClassRegistry.h"
#include "shell/RegisterClasses.h"
#include "tests/support/Harness.h"

namespace {

// Every class the movie description names is registered (else its symbols would be plain
// clips with no scripts), and every registered class is used by some symbol.
TEST(RegisterClasses, TheRegistryAndTheMovieNameTheSameClasses) {
  auto movie = zt::realMovie();
  std::set<std::string> inMovie;
  for (const auto& [name, symbol] : movie->symbols())
    if (!symbol.className.empty()) inMovie.insert(symbol.className);
  rt::ClassRegistry classes;
  shell::registerClasses(classes);
  auto names = classes.classNames();
  std::set<std::string> registered(names.begin(), names.end());
  EXPECT_EQ(registered.size(), names.size());
  for (const auto& name : inMovie)
    EXPECT_TRUE(registered.count(name)) << name << " is not registered";
  for (const auto& name : registered)
    EXPECT_TRUE(inMovie.count(name)) << name << " is registered but no symbol uses it";
  EXPECT_FALSE(registered.empty());
}

}  // namespace

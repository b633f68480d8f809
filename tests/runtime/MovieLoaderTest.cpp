/*
 * Tests the movie loader, which reads JSON descriptions of symbols into a Movie and refuses broken
 * ones with a MovieError naming the file and, where possible, the symbol. refusal() turns a load
 * of one text into its error message or "accepted", so cases can match on message text. The
 * MovieDirectory fixture gives each test its own temporary directory for the whole-directory
 * loader. Besides field reading and checks, the tests cover the loader's size limits: symbol
 * nesting depth, JSON depth, objects made by one placement, file kind and file size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "runtime/movie/Movie.h"
#include "tests/support/Harness.h"

namespace {

// Loads under the name m.json, which is why the expected messages start with it; any exception
// other than MovieError escapes and fails the test.
std::string refusal(const std::string& json) {
  try {
    rt::loadMovieJson(json, "m.json");
  } catch (const rt::MovieError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(MovieLoader, TheProjectMovieHasTheMainTimelineScenes) {
  // realMovie loads the project's own description: 51 main frames split into scenes of 50 and 1,
  // the second starting at offset 50.
  auto movie = zt::realMovie();
  const rt::SymbolDesc* main = movie->symbol(movie->mainSymbol());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->className, "MainTimeline");
  EXPECT_EQ(main->frames, 51);
  ASSERT_EQ(main->scenes.size(), 2u);
  EXPECT_EQ(main->scenes[0].name, "Scene 1");
  EXPECT_EQ(main->scenes[0].frames, 50);
  EXPECT_EQ(main->scenes[1].name, "Scene 2");
  EXPECT_EQ(main->scenes[1].offset, 50);
}

TEST(MovieLoader, ReadsEveryPart) {
  auto movie = rt::loadMovieJson(R"({"main": "M", "symbols": [
    {"name": "M", "frames": 3, "class": "Foo",
     "children": [{"name": "k", "symbol": "K", "first": 2, "last": 3, "depth": 5, "x": 1.5,
                   "y": -2, "scaleX": 2, "scaleY": 0.5, "rotation": 45, "alpha": 0.25,
                   "visible": false}],
     "texts": [{"name": "t", "box": [1, 2, 30, 40], "size": 18, "align": "end",
                "fitGroup": "row", "color": "#102030", "text": "Play"}],
     "shapes": [{"polygon": [[0, 0], [1, 0], [0, 1]], "color": "#ffffff", "hitOnly": true,
                 "first": 3}],
     "sounds": [{"frame": 2, "id": "s", "sync": "stream"}], "stops": [3, 1, 3]},
    {"name": "K"}
  ]})");
  const auto& m = *movie->symbol("M");
  // symbolForClass finds M through its class name Foo.
  EXPECT_EQ(movie->symbolForClass("Foo"), &m);
  // Text fields are listed among the children after the placed clip, so M has two entries.
  ASSERT_EQ(m.children.size(), 2u);
  const auto& k = m.children[0];
  EXPECT_EQ(k.symbol, "K");
  EXPECT_EQ(k.first, 2);
  EXPECT_EQ(k.depth, 5);
  EXPECT_EQ(k.x, 1.5);
  EXPECT_EQ(k.rotation, 45);
  EXPECT_EQ(k.alpha, 0.25);
  EXPECT_FALSE(k.visible);
  const auto& t = m.children[1];
  EXPECT_TRUE(t.isText);
  // With no first or last given, the text field spans all 3 frames.
  EXPECT_EQ(t.first, 1);
  EXPECT_EQ(t.last, 3);
  EXPECT_EQ(t.text->width, 30);
  EXPECT_EQ(t.text->align, "end");
  EXPECT_EQ(t.text->fitGroup, "row");
  EXPECT_EQ(t.text->color, 0x102030u);
  EXPECT_EQ(t.text->text, "Play");
  ASSERT_EQ(m.shapes.size(), 1u);
  EXPECT_EQ(m.shapes[0].points.size(), 3u);
  EXPECT_TRUE(m.shapes[0].hitOnly);
  EXPECT_EQ(m.shapes[0].first, 3);
  EXPECT_EQ(m.sounds[0].sync, rt::FrameSoundDesc::Sync::stream);
  // stops come back sorted, with the duplicate 3 removed.
  EXPECT_EQ(m.stops, (std::vector<int>{1, 3}));
  // A symbol with no frames key has 1 frame.
  EXPECT_EQ(movie->symbol("K")->frames, 1);
}

TEST(MovieLoader, RefusesBrokenDescriptionsNamingFileAndSymbol) {
  struct Case {
    const char* json;
    const char* message;
  };
  // A case need only hold part of its message, so some give just the part that matters.
  std::vector<Case> cases = {
      {R"({"main": "M", "symbols": [)", "m.json: malformed JSON"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 1e999}]})",
       "m.json: malformed JSON: a number past a double's range"},
      {R"({"main": "M", "symbols": [{"name": "M", "children": [{"name": "a", "symbol": "Q"}]}]})",
       "m.json: symbol M: child \"a\" refers to the unknown symbol \"Q\""},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 3, "children": [
          {"name": "a", "symbol": "M", "first": 2, "last": 4}]}]})",
       "m.json: symbol M: child \"a\": frames 2..4 are outside the symbol's frames 1..3"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 4}, {"name": "K"}, {"name": "N",
          "frames": 5, "children": [{"name": "a", "symbol": "K", "first": 1, "last": 3},
          {"name": "a", "symbol": "M", "first": 3, "last": 5}]}]})",
       "m.json: symbol N: two children are named \"a\" on frame 3"},
      {R"({"main": "M", "symbols": [{"name": "M", "frmes": 2}]})",
       "m.json: symbol M: the symbol has an unknown key \"frmes\""},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 5,
          "scenes": [{"name": "Scene 1", "frames": 4}]}]})",
       "m.json: symbol M: the scenes hold 4 frames but the symbol has 5"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 0}]})",
       "m.json: symbol M: \"frames\" must be at least 1"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 2.5}]})",
       "m.json: symbol M: the symbol: \"frames\" must be a whole number"},
      {R"({"main": "M", "symbols": [{"name": "M", "shapes": [{"rect": [0, 0, 1]}]}]})",
       "m.json: symbol M: a shape: \"rect\" must be a list of 4 numbers"},
      {R"({"main": "M", "symbols": [{"name": "M", "shapes": [{"rect": [0, 0, 1, 1],
          "color": "red"}]}]})",
       "\"color\" must look like #rrggbb"},
      {R"({"main": "M", "symbols": [{"name": "M", "texts": [{"name": "t", "size": 20,
          "minSize": -1}]}]})",
       "m.json: symbol M: text field \"t\": \"minSize\" must not be negative"},
      // A field of size 0 or below draws nothing.
      {R"({"main": "M", "symbols": [{"name": "M", "texts": [{"name": "t", "size": -20}]}]})",
       "m.json: symbol M: text field \"t\": \"size\" must be above 0"},
      {R"({"main": "M", "symbols": [{"name": "M", "texts": [{"name": "t", "size": 0}]}]})",
       "m.json: symbol M: text field \"t\": \"size\" must be above 0"},
      {R"({"main": "M", "symbols": [{"name": "M", "sounds": [{"frame": 1, "id": "s",
          "sync": "loop"}]}]})",
       "m.json: symbol M: sound \"s\": \"sync\" must be event, start or stream"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 2, "sounds": [{"frame": 3,
          "id": "s"}]}]})",
       "m.json: symbol M: sound \"s\": frames 3..3 are outside"},
      {R"({"main": "A", "symbols": [{"name": "A", "children": [{"symbol": "B"}]},
          {"name": "B", "children": [{"symbol": "A"}]}]})",
       "m.json: symbol A: holds itself (A > B > A)"},
      // On a later frame too: each entry of that frame would nest the copies one level deeper.
      {R"({"main": "M", "symbols": [{"name": "M", "children": [{"symbol": "Symbol7_14"}]},
          {"name": "Symbol7_14", "frames": 3, "children": [
          {"name": "a", "symbol": "Symbol7_14", "first": 2},
          {"name": "b", "symbol": "Symbol7_14", "first": 2}]}]})",
       "m.json: symbol Symbol7_14: holds itself (Symbol7_14 > Symbol7_14)"},
      // The message names the symbols of the loop, not the one that led to it.
      {R"({"main": "Main", "symbols": [{"name": "Main", "children": [{"symbol": "Z1"}]},
          {"name": "Z1", "frames": 2, "children": [{"symbol": "Z2", "first": 2}]},
          {"name": "Z2", "frames": 4, "children": [{"symbol": "Z1", "first": 3, "last": 4}]}]})",
       "m.json: symbol Z1: holds itself (Z1 > Z2 > Z1)"},
      {R"({"main": "M", "symbols": [{"name": "M"}, {"name": "M"}]})",
       "m.json: symbol M: defined twice (first in m.json)"},
      {R"({"symbols": [{"name": "M"}]})", "no file names the \"main\" symbol"},
      {R"({"main": "X", "symbols": [{"name": "M"}]})",
       "m.json: \"main\" names the unknown symbol \"X\""},
      {R"([1, 2])", "m.json: the file must be an object"},
      {R"({"main": "M", "symbols": [{"name": "M", "children": [{"symbol": "B"}]},
          {"name": "B", "button": true, "children": [{"symbol": "M", "first": 4}]}]})",
       "m.json: symbol B: a button has exactly 4 frames (up, over, down, hit)"},
      {R"({"main": "M", "symbols": [{"name": "M"}], "sounds": [{"id": "s", "length": 0}]})",
       "m.json: library sound \"s\": \"length\" must be at least 1 frame"},
      {R"({"main": "M", "symbols": [{"name": "M"}], "sounds": [{"id": "s"}, {"id": "s"}]})",
       "m.json: library sound \"s\" is given twice"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 2, "children": [{"name": "a",
          "symbol": "M", "last": 1, "motion": [{"frame": 2, "x": 1}]}]}]})",
       "m.json: symbol M: child \"a\", a motion key: frame 2 is not after the key before it "
       "within the span 1..1"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 3, "children": [{"name": "a",
          "symbol": "M", "motion": [{"frame": 2}, {"frame": 2}]}]}]})",
       "frame 2 is not after the key before it"},
      {R"({"main": "M", "symbols": [{"name": "M", "children": [{"name": "a", "symbol": "M",
          "motion": [{"frame": 1, "tint": 1}]}]}]})",
       "m.json: symbol M: child \"a\", a motion key has an unknown key \"tint\""},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 2, "stops": [3]}]})",
       "m.json: symbol M: \"stops\" names frame 3 of 2"},
      {R"({"main": "M", "symbols": [{"name": "M", "frames": 2, "stops": [1.5]}]})",
       "m.json: symbol M: \"stops\" must list whole frame numbers"},
      {R"({"main": "M", "symbols": [{"name": "M", "stops": 1}]})",
       "m.json: symbol M: \"stops\" must be a list"},
  };
  for (const auto& c : cases) {
    std::string got = refusal(c.json);
    // Matching with find lets a shorter expected text stand for any message that contains it.
    EXPECT_NE(got.find(c.message), std::string::npos) << "got: " << got;
  }
}

// A description whose symbols S0 > S1 > ... each place the next, on the given frame; in a loop
// the last places S0.
std::string chainOf(int symbols, int frame, bool loop = false) {
  std::string json = R"({"main": "S0", "symbols": [)";
  for (int i = 0; i < symbols; ++i) {
    json += i ? "," : "";
    json += R"({"name": "S)" + std::to_string(i) + R"(", "frames": 2)";
    // Every symbol has 2 frames, so a child placed from frame 2 is in range; with loop set, (i +
    // 1) % symbols sends the last symbol back to S0.
    if (i + 1 < symbols || loop)
      json += R"(, "children": [{"symbol": "S)" + std::to_string((i + 1) % symbols) +
              R"(", "first": )" + std::to_string(frame) + "}]";
    json += "}";
  }
  return json + "]}";
}

// 40 000 nested symbols (they would overflow the stack) are refused, and so is a chain past the
// limit on later frames (the timelines would grow it); a chain of the limit's length loads and
// builds.
TEST(MovieLoader, RefusesSymbolsNestedPastTheLimit) {
  // 40 000 levels placed on frame 1 and 200 placed on frame 2 both give the same message, cut off
  // after S100; rfind with position 0 acts as a starts-with check.
  for (auto [symbols, frame] : {std::pair{40000, 1}, std::pair{200, 2}}) {
    SCOPED_TRACE(frame);
    std::string got = refusal(chainOf(symbols, frame));
    EXPECT_EQ(got.rfind("m.json: symbol S0: nests symbols deeper than 100 levels (S0 > S1 > S2 > "
                        "S3 > ... > S97 > S98 > S99 > S100 > ...)",
                        0),
              0u)
        << got.substr(0, 300);
  }
  // 101 symbols, one past 100, are already too deep.
  EXPECT_NE(refusal(chainOf(101, 1)).find("nests symbols deeper than 100 levels"),
            std::string::npos);
  // A chain exactly kMaxNesting long loads and builds. Following the first child from root counts
  // one clip per symbol.
  zt::Harness h(chainOf(rt::kMaxNesting, 1));
  auto root = h.start();
  int levels = 1;
  for (auto c = root; c->numChildren() > 0; ++levels)
    c = std::static_pointer_cast<rt::MovieClip>(c->getChildAt(0));
  EXPECT_EQ(levels, rt::kMaxNesting);
}

// A loop is named as a loop however long it is, also where it runs past the nesting limit.
TEST(MovieLoader, NamesALoopOfAnyLengthAsALoop) {
  // Whatever the loop's length, up to 5000, the message shows its first four and last three
  // symbols and the return to S0.
  for (auto [symbols, shown] :
       {std::pair{60, "S57 > S58 > S59 > S0)"}, std::pair{101, "S98 > S99 > S100 > S0)"},
        std::pair{5000, "S4997 > S4998 > S4999 > S0)"}}) {
    SCOPED_TRACE(symbols);
    std::string got = refusal(chainOf(symbols, 2, true));
    EXPECT_EQ(got,
              std::string("m.json: symbol S0: holds itself (S0 > S1 > S2 > S3 > ... > ") + shown);
  }
}

// A description of symbols L0 .. L<levels>, each placing "perLevel" clips of the next, the last
// "texts" text fields: one instance of L0 makes 1 + perLevel + perLevel^2 ... objects.
std::string levelsOf(int levels, int perLevel, int texts = 0) {
  std::string json = R"({"main": "L0", "symbols": [)";
  for (int i = 0; i <= levels; ++i) {
    json += i ? "," : "";
    json += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    // Each level but the last places perLevel copies of the next; the last holds texts empty text
    // fields instead.
    for (int c = 0; i < levels && c < perLevel; ++c)
      json += std::string(c ? "," : "") + R"({"symbol": "L)" + std::to_string(i + 1) + R"("})";
    json += R"(], "texts": [)";
    for (int t = 0; i == levels && t < texts; ++t) json += std::string(t ? "," : "") + "{}";
    json += "]}";
  }
  return json + "]}";
}

// What one placement can make is counted from the description, before anything is made: six
// levels of ten (1 111 111 clips, most of a gigabyte) are refused, naming the first symbol over
// the limit; sixty levels (a count past any integer) as well; up to the limit loads.
TEST(MovieLoader, RefusesASymbolThatWouldMakeTooManyInstances) {
  const std::string over = "one instance would make more than " +
                           std::to_string(rt::kMaxPlacedInstances) +
                           " display objects (itself, its placed children, theirs";
  // Six levels of ten make 1 + 10 + ... + 10^6 = 1 111 111 objects, so L0 itself is refused. With
  // sixty levels the message names L54: six levels below it also make 1 111 111, while L55, with
  // five levels, makes 111 111, within the limit.
  EXPECT_EQ(refusal(levelsOf(6, 10)).rfind("m.json: symbol L0: " + over, 0), 0u)
      << refusal(levelsOf(6, 10));
  EXPECT_EQ(refusal(levelsOf(60, 10)).rfind("m.json: symbol L54: " + over, 0), 0u)
      << refusal(levelsOf(60, 10));
  // The counts in the cases below are worked against this value.
  static_assert(rt::kMaxPlacedInstances == 200000);
  // Two levels of 447 make 1 + 447 + 447^2 = 200 257, over the limit; 446 make 1 + 446 * 447 = 199
  // 363, within it.
  EXPECT_NE(refusal(levelsOf(2, 447)).find(over), std::string::npos);  // 1 + 447 * 448
  EXPECT_EQ(refusal(levelsOf(2, 446)), "accepted");                    // 199 363
  EXPECT_EQ(refusal(levelsOf(5, 10)), "accepted");                     // 111 111
  // Text fields count: 1 + 316 * (1 + 316 * 2) = 200 029.
  EXPECT_NE(refusal(levelsOf(2, 316, 1)).find(over), std::string::npos);
}

// JSON nested deeper than the format ever needs is refused before it is parsed: a library
// sound's synth 100 000 deep (kept as text, it was written back recursively), a list of lists.
TEST(MovieLoader, RefusesJsonNestedTooDeeply) {
  // The synth value is 100 000 nested lists, refused by depth before parsing at the 64-level
  // limit.
  std::string deepSynth = R"({"main": "M", "symbols": [{"name": "M"}], "sounds": [{"id": "s",
      "synth": {"kind": "click", "deep": )" +
                          std::string(100000, '[') + std::string(100000, ']') + "}}]}";
  std::string deepObject = R"({"main": "M", "symbols": [{"name": "M", "x": )";
  // 70 nested objects inside a symbol's field also pass 64.
  for (int i = 0; i < 70; ++i) deepObject += R"({"a": )";
  deepObject += "1" + std::string(70, '}') + "}]}";
  for (const std::string& json : {deepSynth, deepObject}) {
    EXPECT_EQ(refusal(json), "m.json: nested too deeply (over 64 levels)");
  }
  // Brackets inside strings are text.
  std::string text =
      R"({"main": "M", "symbols": [{"name": "M", "texts": [{"name": "t", "text": ")" +
      std::string(1000, '[') + R"(\"{"}]}]})";
  // The escaped quote inside the string must not end it early, or the brace after it would count
  // as nesting.
  EXPECT_EQ(refusal(text), "accepted");
}

// Many children are checked in time that grows with their number, not its square (the
// benchmark loads a million); two of one name that overlap anywhere in them are still found.
TEST(MovieLoader, ManyChildrenLoadAndOverlappingNamesAmongThemAreFound) {
  auto many = [](int children, bool clash) {
    std::string json = R"({"main": "M", "symbols": [{"name": "K"}, {"name": "M", "frames": 9,
        "children": [)";
    for (int i = 0; i < children; ++i) {
      if (i) json += ',';
      json += R"({"name": "c)";
      json += std::to_string(i % 5000);
      json += R"(", "symbol": "K", "first": )";
      // Child i is named c(i % 5000) and spans frames 1 + 3b to 3 + 3b, where b = i / 5000. Each
      // block of 5000 reuses the names on its own frames, so 15 000 children fill frames 1..3,
      // 4..6 and 7..9 without a clash.
      json += std::to_string(1 + (i / 5000) * 3);
      json += R"(, "last": )";
      json += std::to_string(3 + (i / 5000) * 3);
      json += '}';
    }
    // This extra c77 on frames 6..7 meets the second block's c77 (4..6) on frame 6 and the third's
    // (7..9) on frame 7; the message names frame 6.
    if (clash) json += R"(, {"name": "c77", "symbol": "K", "first": 6, "last": 7})";
    return json + "]}]}";
  };
  EXPECT_EQ(refusal(many(15000, false)), "accepted");
  EXPECT_EQ(refusal(many(15000, true)),
            "m.json: symbol M: two children are named \"c77\" on frame 6");
}

class MovieDirectory : public ::testing::Test {
 protected:
  MovieDirectory() {
    // The name joins the run's random seed and the test name so tests get separate directories;
    // leftovers are removed before use and again in the destructor.
    dir = std::filesystem::temp_directory_path() /
          ("zindrel-movie-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~MovieDirectory() override { std::filesystem::remove_all(dir); }
  void write(const std::string& name, const std::string& text) {
    // The temporary stream flushes and closes at the end of the statement, so the file is complete
    // before any load.
    std::ofstream(dir / name) << text;
  }
  std::filesystem::path dir;
};

TEST_F(MovieDirectory, MergesEveryJsonFile) {
  write("a.json", R"({"main": "M", "symbols": [{"name": "M", "children": [{"symbol": "K"}]}]})");
  write("b.json", R"({"symbols": [{"name": "K", "frames": 2}]})");
  write("notes.txt", "not a description");
  // Every .json file in the directory is merged into one movie, notes.txt does not stop the load,
  // and each symbol records the file it came from.
  auto movie = rt::loadMovieDirectory(dir);
  EXPECT_EQ(movie->symbol("K")->frames, 2);
  EXPECT_EQ(movie->symbol("K")->file, (dir / "b.json").string());
}

TEST_F(MovieDirectory, ErrorsNameTheFileTheSymbolCameFrom) {
  write("a.json", R"({"main": "M", "symbols": [{"name": "M"}]})");
  write("b.json", R"({"symbols": [{"name": "K", "children": [{"name": "z", "symbol": "Q"}]}]})");
  try {
    rt::loadMovieDirectory(dir);
    FAIL() << "accepted";
  } catch (const rt::MovieError& e) {
    // The message names b.json, where K is defined, not a.json, which holds the main symbol.
    EXPECT_EQ(
        std::string(e.what()),
        (dir / "b.json").string() + ": symbol K: child \"z\" refers to the unknown symbol \"Q\"");
  }
  write("c.json", R"({"main": "K"})");
  EXPECT_THROW(rt::loadMovieDirectory(dir), rt::MovieError);  // main given twice
  // A directory that does not exist is also refused with MovieError.
  EXPECT_THROW(rt::loadMovieDirectory(dir / "missing"), rt::MovieError);
}

// A description file that is no regular file (a FIFO would block the start, a device never
// ends) or is past the size limit is refused by name, unread.
TEST_F(MovieDirectory, RefusesWhatIsNoRegularFile) {
  write("a.json", R"({"main": "M", "symbols": [{"name": "M"}]})");
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* says;
  };
  const Case cases[] = {
      {"a FIFO", [](const auto& f) { ASSERT_EQ(0, ::mkfifo(f.c_str(), 0600)); },
       "a FIFO, not a regular file"},
      {"a link to /dev/zero",
       [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
       "a device, not a regular file"},
      {"a link to nothing",
       [](const auto& f) { std::filesystem::create_symlink(f.parent_path() / "gone", f); },
       "a link to nothing"},
      {"a link that loops", [](const auto& f) { std::filesystem::create_symlink(f, f); },
       "a link that loops"},
      {"past the limit",
       [](const auto& f) { std::filesystem::resize_file(f, rt::kMaxMovieFileBytes + 1); },
       "larger than 33554432 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rebuilds b.json while a.json keeps a valid main symbol, so only the case's file
    // can cause the refusal.
    std::filesystem::path file = dir / "b.json";
    std::filesystem::remove(file);
    // resize_file needs an existing file, so that case first writes an empty one.
    if (std::string(c.name) == "past the limit") write("b.json", "");
    c.make(file);
    try {
      rt::loadMovieDirectory(dir);
      FAIL() << "accepted";
    } catch (const rt::MovieError& e) {
      // The message says what kind of path it met, so the loader decides before reading any of it.
      EXPECT_EQ(std::string(e.what()), file.string() + ": cannot be read (" + c.says + ")");
    }
  }
}

}  // namespace

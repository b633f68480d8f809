#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "runtime/core/AtomicFile.h"
#include "runtime/storage/SaveWriter.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/storage/SharedObjectFile.h"
#include "tests/helpers/SaveUntilKilled.h"
#include "tests/support/HeldSaves.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/Values.h"

namespace {

namespace fs = std::filesystem;
using zt::kInf;
using zt::kNaN;
constexpr std::chrono::seconds kLanding{20};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Same shape, same values, same key order; NaN equals NaN and -0 differs from +0.
::testing::AssertionResult sameValue(const rt::Value& a, const rt::Value& b,
                                     const std::string& where = "data") {
  auto fail = [&](const std::string& why) {
    return ::testing::AssertionFailure()
           << where << ": " << why << " (" << a.toString() << " vs " << b.toString() << ")";
  };
  if (a.storage().index() != b.storage().index()) return fail("different types");
  if (a.isNumber() || a.isDate()) {
    double x = a.isNumber() ? a.asNumber() : a.asDate().ms;
    double y = b.isNumber() ? b.asNumber() : b.asDate().ms;
    if (std::isnan(x) != std::isnan(y) || (!std::isnan(x) && x != y) ||
        std::signbit(x) != std::signbit(y))
      return fail("different numbers");
  }
  if (a.isString() && a.asString() != b.asString()) return fail("different texts");
  if (a.isBool() && a.asBool() != b.asBool()) return fail("different booleans");
  if (a.isObject()) {
    const auto& ea = a.asObject()->entries();
    const auto& eb = b.asObject()->entries();
    if (ea.size() != eb.size()) return fail("different key counts");
    for (std::size_t i = 0; i < ea.size(); ++i) {
      if (ea[i].first != eb[i].first) return fail("key " + ea[i].first + " vs " + eb[i].first);
      auto r = sameValue(ea[i].second, eb[i].second, where + "." + ea[i].first);
      if (!r) return r;
    }
  }
  if (a.isArray()) {
    const auto& ia = a.asArray()->items;
    const auto& ib = b.asArray()->items;
    if (ia.size() != ib.size()) return fail("different lengths");
    for (std::size_t i = 0; i < ia.size(); ++i) {
      auto r = sameValue(ia[i], ib[i], where + "[" + std::to_string(i) + "]");
      if (!r) return r;
    }
  }
  return ::testing::AssertionSuccess();
}

std::shared_ptr<rt::Object> sampleRecord() {
  auto record = rt::Object::make();
  record->set("zero", 0.0);
  record->set("negativeZero", -0.0);
  record->set("fraction", 0.1 + 0.2);
  record->set("aboveTwoTo53", 9007199254740994.0 + 2);
  record->set("huge", 1.7976931348623157e308);
  record->set("tiny", 5e-324);
  record->set("nan", kNaN);
  record->set("infinity", kInf);
  record->set("minusInfinity", -kInf);
  record->set("text", "caf\u00e9 \"quoted\" \\ \U0001F600");
  record->set("empty", "");
  record->set("yes", true);
  record->set("no", false);
  record->set("nothing", rt::Null{});
  record->set("unset", rt::Value());
  record->set("when", rt::Date{1418000000123.0});
  record->set("invalidDate", rt::Date{kNaN});
  record->set("$date", "a key that looks like a tag");
  record->set("$$", 2);
  auto nested = rt::Object::make();
  nested->set("z", 1);
  nested->set("a", 2);  // order kept, not sorted
  auto list = rt::Array::make();
  list->items = {1, "two", rt::Null{}, rt::Value(nested), kNaN};
  record->set("list", list);
  record->set("nested", nested);
  return record;
}

TEST(SharedObject, EveryKindOfValueSurvivesARestart) {
  zt::TestRuntime first;
  auto so = rt::SharedObject::getLocal("Zindrel_001");
  so->data()->set("userVars", sampleRecord());
  so->data()->set("langue", 6);
  EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush());

  zt::TestRuntime second(first.dataDir());
  auto again = rt::SharedObject::getLocal("Zindrel_001");
  EXPECT_NE(so, again);
  EXPECT_TRUE(sameValue(rt::Value(so->data()), rt::Value(again->data())));
  EXPECT_EQ(std::vector<std::string>{}, second.log().lines(rt::LogLevel::warning));
}

TEST(SharedObject, OneInstancePerNameAndPath) {
  zt::TestRuntime rt;
  auto a = rt::SharedObject::getLocal("analytics", "/");
  EXPECT_EQ(a, rt::SharedObject::getLocal("analytics"));
  EXPECT_EQ(a, rt::SharedObject::getLocal("analytics", ""));
  EXPECT_EQ(a->data(), rt::SharedObject::getLocal("analytics")->data());
  EXPECT_NE(a, rt::SharedObject::getLocal("analytics", "/other"));
  EXPECT_NE(a, rt::SharedObject::getLocal("Analytics"));
  {
    zt::TestRuntime other(rt.dataDir());
    EXPECT_NE(a, rt::SharedObject::getLocal("analytics"));
  }
}

TEST(SharedObject, AChangeToAStoredObjectReachesDiskWithTheNextFlush) {
  zt::TestRuntime first;
  auto so = rt::SharedObject::getLocal("Zindrel_001");
  auto userVars = rt::Object::make();
  userVars->set("coins", 0);
  so->data()->set("userVars", userVars);  // the same object, not a copy
  so->flush();
  userVars->set("coins", 250);
  userVars->set("lvl", 2);
  so->flush();

  zt::TestRuntime second(first.dataDir());
  auto stored = rt::SharedObject::getLocal("Zindrel_001")->data()->get("userVars").asObject();
  EXPECT_EQ(250, stored->get("coins").asNumber());
  EXPECT_EQ(2, stored->get("lvl").asNumber());
}

TEST(SharedObject, NamesAndPathsStayInsideTheDataDirectory) {
  zt::TestRuntime rt;
  const std::pair<const char*, const char*> cases[] = {
      {"../../escape", "/"},
      {"..", "/../.."},
      {".", "/./"},
      {"", "/"},
      {"a/b", "/"},
      {"%41", "/"},
      {"A", "/"},
      {"x", "/a/../../b"},
      {"x", "a//b"},
      {"\u540d\u524d", "/\u00e9"},
      {"nul\0x", "/"},
  };
  fs::path root = fs::weakly_canonical(rt.dataDir() / "sharedobjects");
  std::set<fs::path> files;
  for (const auto& [name, path] : cases) {
    auto so = rt::SharedObject::getLocal(name, path);
    so->data()->set("name", name);
    ASSERT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush()) << name;
    ASSERT_TRUE(rt::settleSaves(kLanding));
    fs::path file = fs::weakly_canonical(so->file());
    EXPECT_EQ(root, file.parent_path().string().substr(0, root.string().size())) << name;
    EXPECT_TRUE(fs::exists(file)) << file;
    files.insert(file);
  }
  EXPECT_EQ(std::size(cases), files.size());  // no two names share a file
  // Nothing was written beside the data directory.
  for (const auto& entry : fs::directory_iterator(rt.dataDir()))
    EXPECT_EQ("sharedobjects", entry.path().filename()) << entry.path();
}

TEST(SharedObject, AnUnreadableFileIsMovedAsideAndTheObjectStartsEmpty) {
  const std::pair<const char*, std::string> cases[] = {
      {"not JSON", "{\"format\": "},
      {"empty file", ""},
      {"wrong top level", "[1, 2]"},
      {"foreign JSON", "{\"coins\": 5}"},
      {"unknown version", "{\"format\": \"zindrel-shared-object\", \"version\": 99, \"data\": {}}"},
      {"data not an object",
       "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": 3}"},
      {"unknown tag",
       "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": {\"a\": {\"$x\": 1}}}"},
      {"bad special number",
       "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": {\"a\": {\"$number\": "
       "\"lots\"}}}"},
      {"nested too deeply",
       "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": "
       "{\"a\": " +
           std::string(5000, '[') + std::string(5000, ']') + "}}"},
      // Deep enough to overflow the stack of any recursive reader, under the size limit, with
      // more keys after the deep value.
      {"arrays nested 400 000 deep",
       "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": {\"a\": " +
           std::string(400000, '[') + std::string(400000, ']') + ", \"b\": 1}}"},
      {"objects nested 100 000 deep",
       [] {
         std::string deep;
         for (int i = 0; i < 100000; ++i) deep += "{\"k\":";
         deep += '1';
         deep.append(100000, '}');
         return "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": {\"a\": " +
                deep + ", \"b\": 1}}";
       }()},
      {"invalid UTF-8",
       "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": "
       "{\"a\": \"\xff\"}}"},
  };
  for (const auto& [what, content] : cases) {
    SCOPED_TRACE(what);
    zt::TestRuntime rt;
    fs::path file = rt::storage::fileFor(rt.dataDir(), "Zindrel_001", "/");
    writeFile(file, content);

    auto so = rt::SharedObject::getLocal("Zindrel_001");
    EXPECT_EQ(0u, so->data()->size());
    auto warnings = rt.log().lines(rt::LogLevel::warning);
    ASSERT_EQ(1u, warnings.size());
    EXPECT_NE(std::string::npos, warnings[0].find(file.string())) << warnings[0];
    EXPECT_NE(std::string::npos, warnings[0].find("moved to")) << warnings[0];

    // The bad file is kept under another name, byte for byte.
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(file.parent_path()))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos)
        aside.push_back(e.path());
    ASSERT_EQ(1u, aside.size());
    EXPECT_EQ(content, readFile(aside[0]));
    EXPECT_FALSE(fs::exists(file));

    so->data()->set("langue", 3);
    EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush());
    ASSERT_TRUE(rt::settleSaves(kLanding));
    EXPECT_TRUE(rt::storage::decodeFile(readFile(file)).data);
  }
}

// Another process saves as fast as it can and is killed at a different moment each round: the
// file holds a complete save. It is a program started afresh, not a fork: a fork of this process,
// which has threads, could start no writer thread under the thread sanitizer.
TEST(SharedObject, AKilledWriterLeavesTheOldOrTheNewFileNeverAHalfOne) {
  zt::TestRuntime rt;
  auto so = rt::SharedObject::getLocal("crash");
  const fs::path file = so->file();
  so->data()->set("n", 0);
  so->data()->set("payload", zt::payloadOfSave(0));
  so->flush();
  ASSERT_TRUE(rt::settleSaves(kLanding));
  for (int round = 0; round < 12; ++round) {
    int output[2];
    ASSERT_EQ(0, pipe(output));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string program = ZINDREL_SAVE_UNTIL_KILLED;
    const std::string dataDir = rt.dataDir().string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(dataDir.c_str()),
                    nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    ASSERT_EQ(0, spawned) << program;
    // Once its first save landed, it is killed in the middle of its next ones.
    char said[8] = {};
    const bool saving = read(output[0], said, 6) == 6 && std::string(said) == "saving";
    close(output[0]);
    if (saving) usleep(5000 + round * 8000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(saving) << "the writer stopped before its first save";

    ASSERT_TRUE(fs::exists(file));
    auto decoded = rt::storage::decodeFile(readFile(file));
    ASSERT_TRUE(decoded.data) << decoded.error;
    const int n = static_cast<int>(decoded.data->get("n").asNumber());
    EXPECT_GT(n, 0);
    EXPECT_EQ(zt::payloadOfSave(n), decoded.data->get("payload").asString());
  }
  // The temporaries the killed writes left are removed by a later save, once old enough that no
  // writer of another PID namespace can still be at them.
  const auto old =
      fs::file_time_type::clock::now() - std::chrono::seconds(rt::kStaleTemporaryAgeSeconds + 60);
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    if (e.path() != file) fs::last_write_time(e.path(), old);
  so->flush();
  ASSERT_TRUE(rt::settleSaves(kLanding));
  for (const auto& e : fs::directory_iterator(file.parent_path())) EXPECT_EQ(e.path(), file);
}

// What stands at <file>.tmp was not made by the game (its temporaries have names of their own):
// opening and saving the record leave it as it is, with no line.
TEST(SharedObject, ATemporaryNameTheGameDidNotMakeIsLeftAlone) {
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"a file", [](const fs::path& p) { writeFile(p, "{\"format\": \"zindrel-shared-obj"); }},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    zt::TestRuntime first;
    auto so = rt::SharedObject::getLocal("Zindrel_001");
    so->data()->set("langue", 4);
    so->flush();
    ASSERT_TRUE(rt::settleSaves(kLanding));
    fs::path temp = so->file();
    temp += ".tmp";
    make(temp);
    const fs::file_time_type made = fs::last_write_time(temp);

    zt::TestRuntime second(first.dataDir());
    auto again = rt::SharedObject::getLocal("Zindrel_001");
    EXPECT_EQ(4, again->data()->get("langue").asNumber());
    again->data()->set("langue", 3);
    EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, again->flush());
    ASSERT_TRUE(rt::settleSaves(kLanding));
    EXPECT_EQ(3, rt::storage::decodeFile(readFile(again->file())).data->get("langue").asNumber());
    EXPECT_TRUE(second.log().lines(rt::LogLevel::warning).empty());
    ASSERT_TRUE(fs::exists(temp));
    EXPECT_EQ(fs::last_write_time(temp), made);
  }
}

// Anything at the file's path that is not a regular file is refused unread (a device would
// never end, a FIFO would block the start), moved aside (the link itself, never its target)
// with one line naming what it is, and the object starts empty; the next flush writes a file.
TEST(SharedObject, WhatIsNoRegularFileIsMovedAsideUnread) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* says;
  };
  const Case cases[] = {
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       "a device, not a regular file"},
      {"a link to /dev/urandom", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); },
       "a device, not a regular file"},
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(0, ::mkfifo(f.c_str(), 0600)); },
       "a FIFO, not a regular file"},
      {"a link to a FIFO",
       [](const fs::path& f) {
         fs::path fifo = f.parent_path() / "elsewhere";
         ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
         fs::create_symlink(fifo, f);
       },
       "a FIFO, not a regular file"},
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); },
       "a folder, not a regular file"},
      {"a link to nothing",
       [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); },
       "a link to nothing"},
      {"a link that loops", [](const fs::path& f) { fs::create_symlink(f, f); },
       "a link that loops"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zt::TestRuntime rt;
    fs::path file = rt::storage::fileFor(rt.dataDir(), "Zindrel_001", "/");
    fs::create_directories(file.parent_path());
    c.make(file);

    auto so = rt::SharedObject::getLocal("Zindrel_001");
    EXPECT_EQ(0u, so->data()->size());
    auto warnings = rt.log().lines(rt::LogLevel::warning);
    ASSERT_EQ(1u, warnings.size());
    EXPECT_NE(std::string::npos, warnings[0].find(file.string() + " is unreadable (" + c.says))
        << warnings[0];
    EXPECT_NE(std::string::npos, warnings[0].find("moved to")) << warnings[0];
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));

    so->data()->set("langue", 3);
    EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush());
    ASSERT_TRUE(rt::settleSaves(kLanding));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_TRUE(rt::storage::decodeFile(readFile(file)).data);
  }
}

// A file past 1 MB is not read (a record is a few kilobytes): it is moved aside like an
// unreadable one. Data that would make such a file is kept in memory, not written.
TEST(SharedObject, AFileOverOneMegabyteIsMovedAsideAndNeverWritten) {
  zt::TestRuntime rt;
  fs::path file = rt::storage::fileFor(rt.dataDir(), "Zindrel_001", "/");
  auto big = rt::Object::make();
  big->set("payload", std::string(1 << 20, 'x'));
  const std::string huge = rt::storage::encodeFile(*big);
  writeFile(file, huge);

  auto so = rt::SharedObject::getLocal("Zindrel_001");
  EXPECT_EQ(0u, so->data()->size());
  auto warnings = rt.log().lines(rt::LogLevel::warning);
  ASSERT_EQ(1u, warnings.size());
  EXPECT_NE(std::string::npos, warnings[0].find("larger than 1048576 bytes")) << warnings[0];
  EXPECT_NE(std::string::npos, warnings[0].find("moved to")) << warnings[0];
  EXPECT_FALSE(fs::exists(file));

  so->data()->set("langue", 3);
  EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush());
  so->data()->set("payload", std::string(1 << 20, 'x'));
  EXPECT_EQ(rt::SharedObjectFlushStatus::FAILED, so->flush());
  EXPECT_EQ(so->data()->get("payload").asString().size(), 1u << 20);
  ASSERT_TRUE(rt::settleSaves(kLanding));
  auto kept = rt::storage::decodeFile(readFile(file));
  ASSERT_TRUE(kept.data);
  EXPECT_TRUE(kept.data->get("payload").isUndefined());  // the last good save stays
}

struct StatusRecorder {
  std::vector<std::string> codes;
  void onStatus(rt::NetStatusEvent& e) { codes.push_back(e.info->get("code").asString()); }
};

TEST(SharedObject, APendingFlushSettlesBetweenTicksWithOneStatusEvent) {
  const std::tuple<rt::FlushMode, const char*, bool> cases[] = {
      {rt::FlushMode::pendingThenSuccess, "SharedObject.Flush.Success", true},
      {rt::FlushMode::pendingThenFailure, "SharedObject.Flush.Failed", false},
  };
  for (const auto& [mode, code, written] : cases) {
    SCOPED_TRACE(code);
    zt::TestRuntime rt;
    rt::storageSettings().flushMode = mode;
    auto so = rt::SharedObject::getLocal("analytics");
    StatusRecorder recorder;
    so->addEventListener(rt::NetStatusEvent::NET_STATUS, &recorder, &StatusRecorder::onStatus);
    so->data()->set("utma", "x");

    EXPECT_EQ(rt::SharedObjectFlushStatus::PENDING, so->flush());
    EXPECT_TRUE(recorder.codes.empty());
    EXPECT_FALSE(fs::exists(so->file()));

    // Settled between ticks: a granted save is then written and reports once it landed.
    rt.runtime().deliverArrivals();
    ASSERT_TRUE(rt::settleSaves(kLanding));
    EXPECT_EQ(std::vector<std::string>{code}, recorder.codes);
    EXPECT_EQ(written, fs::exists(so->file()));
    rt.runtime().deliverArrivals();
    EXPECT_EQ(1u, recorder.codes.size());
  }
}

// The exit's save is written whole without waiting for the disk (the program's end need not),
// while a save of the game's, still being written then, is synced as ever.
TEST(SharedObject, OnlyObjectsThatAskForItAreFlushedAtExit) {
  zt::TestRuntime rt;
  auto cookies = rt::SharedObject::getLocal("analytics");
  auto record = rt::SharedObject::getLocal("Zindrel_001");
  auto other = rt::SharedObject::getLocal("other");
  cookies->setFlushOnExit(true);
  cookies->setFlushOnExit(true);  // registered once
  cookies->data()->set("utmb", "session");
  record->data()->set("userVars", rt::Object::make());
  std::vector<zt::HeldSaves::Save> written;
  {
    zt::HeldSaves held;
    other->flush();
    ASSERT_TRUE(held.waitForStarted(1));  // being written as the program ends
    rt.runtime().runExitHooks();
    held.release();
    ASSERT_TRUE(rt::settleSaves(kLanding));
    written = held.started();
  }
  ASSERT_EQ(2u, written.size());
  EXPECT_EQ(other->file(), written[0].file);
  EXPECT_EQ(rt::Sync::toDisk, written[0].sync);
  EXPECT_EQ(cookies->file(), written[1].file);
  EXPECT_EQ(rt::Sync::bySystem, written[1].sync);
  auto kept = rt::storage::decodeFile(readFile(cookies->file())).data;
  ASSERT_TRUE(kept);
  EXPECT_EQ("session", kept->get("utmb").asString());
  EXPECT_FALSE(fs::exists(record->file()));
}

// Points the data folder below a regular file, so no folder can be made there (root included);
// answers the file, whose removal makes room again.
fs::path blockDataFolder(zt::TestRuntime& rt) {
  const fs::path blocker = rt.dataDir() / "blocker";
  writeFile(blocker, "a file where the folder should be");
  rt::storageSettings().dataDirectory = blocker / "data";
  return blocker;
}

// A write that fails on the writer's thread is told between ticks, in one line when the object's
// saves start failing (with the reason) and one when a save is written again, however many fail
// between; meanwhile its flushes answer FAILED and are still tried.
TEST(SharedObject, FailingSavesAreToldOnceWhenTheyStartAndOnceWhenTheyEnd) {
  zt::TestRuntime rt;
  const fs::path blocker = blockDataFolder(rt);
  auto so = rt::SharedObject::getLocal("Zindrel_001");
  so->data()->set("langue", 2);
  EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush());  // handed over
  ASSERT_TRUE(rt::storage::SaveWriter::instance().settle(kLanding));
  EXPECT_TRUE(rt.log().lines(rt::LogLevel::warning).empty());
  rt.runtime().deliverArrivals();  // the next tick tells it
  auto warnings = rt.log().lines(rt::LogLevel::warning);
  ASSERT_EQ(1u, warnings.size());
  EXPECT_NE(std::string::npos, warnings[0].find("\"Zindrel_001\" not saved: cannot create"))
      << warnings[0];
  EXPECT_NE(std::string::npos, warnings[0].find("Not a directory")) << warnings[0];
  EXPECT_NE(std::string::npos, warnings[0].find("kept in memory")) << warnings[0];

  for (int save = 0; save < 20; ++save) {
    EXPECT_EQ(rt::SharedObjectFlushStatus::FAILED, so->flush());
    ASSERT_TRUE(rt::settleSaves(kLanding));
  }
  EXPECT_EQ(1u, rt.log().lines(rt::LogLevel::warning).size());
  EXPECT_EQ(2, so->data()->get("langue").asNumber());

  fs::remove(blocker);  // room again
  EXPECT_EQ(rt::SharedObjectFlushStatus::FAILED, so->flush());
  ASSERT_TRUE(rt::settleSaves(kLanding));
  warnings = rt.log().lines(rt::LogLevel::warning);
  ASSERT_EQ(2u, warnings.size());
  EXPECT_NE(std::string::npos, warnings[1].find("\"Zindrel_001\" saved again")) << warnings[1];
  for (int save = 0; save < 3; ++save) {
    EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush());
    ASSERT_TRUE(rt::settleSaves(kLanding));
  }
  EXPECT_EQ(2, rt::storage::decodeFile(readFile(so->file())).data->get("langue").asNumber());
  EXPECT_EQ(2u, rt.log().lines(rt::LogLevel::warning).size());

  fs::remove_all(blocker);  // failing again is told again
  blockDataFolder(rt);
  so->flush();
  ASSERT_TRUE(rt::settleSaves(kLanding));
  EXPECT_EQ(3u, rt.log().lines(rt::LogLevel::warning).size());
}

// A flush that waits learns what became of its own save at once: FAILED when it could not be
// written (told in the log then, not again between ticks), FLUSHED once it is written.
TEST(SharedObject, AFlushThatWaitsLearnsItsOwnWritesOutcome) {
  zt::TestRuntime rt;
  const fs::path blocker = blockDataFolder(rt);
  auto so = rt::SharedObject::getLocal("analytics");
  so->data()->set("utma", "visitor");
  EXPECT_EQ(rt::SharedObjectFlushStatus::FAILED, so->flushAndWait(kLanding));
  EXPECT_EQ(1u, rt.log().lines(rt::LogLevel::warning).size());
  rt.runtime().deliverArrivals();
  EXPECT_EQ(1u, rt.log().lines(rt::LogLevel::warning).size());

  fs::remove(blocker);
  EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flushAndWait(kLanding));
  EXPECT_TRUE(fs::exists(so->file()));
  EXPECT_EQ(2u, rt.log().lines(rt::LogLevel::warning).size());  // saved again
}

// A waiting flush's save goes ahead of the saves waiting their turn, behind only the one being
// written; at its limit the flush answers as flush() does and the save still lands.
TEST(SharedObject, AFlushThatWaitsGoesFirstAndWaitsNoLongerThanItsLimit) {
  zt::TestRuntime rt;
  auto record = rt::SharedObject::getLocal("Zindrel_001");
  auto cookies = rt::SharedObject::getLocal("analytics");
  auto other = rt::SharedObject::getLocal("other");
  std::vector<zt::HeldSaves::Save> written;
  {
    zt::HeldSaves held;
    record->flush();
    ASSERT_TRUE(held.waitForStarted(1));  // being written, held
    other->flush();                       // waiting its turn
    cookies->data()->set("utma", "visitor");
    const auto limit = std::chrono::milliseconds(50);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, cookies->flushAndWait(limit));
    const auto waited = std::chrono::steady_clock::now() - start;
    // It waited out its limit, as its save stayed behind the held one, and then no longer than a
    // margin a busy machine needs (the held save would keep it for 20 s).
    EXPECT_GE(waited, limit);
    EXPECT_LT(waited, limit + std::chrono::seconds(1));
    EXPECT_EQ(1u, held.started().size());
    held.release();
    ASSERT_TRUE(rt::settleSaves(kLanding));
    written = held.started();
  }
  ASSERT_EQ(3u, written.size());
  EXPECT_EQ(record->file(), written[0].file);
  EXPECT_EQ(cookies->file(), written[1].file);
  EXPECT_EQ(other->file(), written[2].file);
  EXPECT_TRUE(rt.log().lines(rt::LogLevel::warning).empty());
}

// The game's thread only takes the data and hands it over: while the disk holds a save, flushes
// return at once. Saves are written in the order handed over; of the saves of one file waiting
// their turn only the latest is written.
TEST(SharedObject, SavesAreWrittenOffTheGameThreadInOrderTheLatestWinning) {
  zt::TestRuntime rt;
  auto record = rt::SharedObject::getLocal("Zindrel_001");
  auto cookies = rt::SharedObject::getLocal("analytics");
  std::vector<zt::HeldSaves::Save> written;
  {
    zt::HeldSaves held;
    for (int coins = 1; coins <= 4; ++coins) {
      record->data()->set("coins", coins);
      EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, record->flush());
      if (coins == 1) {
        ASSERT_TRUE(held.waitForStarted(1));  // the first is being written, held
        cookies->data()->set("utma", "visitor");
        EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, cookies->flush());
      }
    }
    EXPECT_FALSE(fs::exists(record->file()));
    EXPECT_EQ(1u, held.started().size());
    held.release();
    ASSERT_TRUE(rt::settleSaves(kLanding));
    written = held.started();
  }
  ASSERT_EQ(3u, written.size());
  auto coinsIn = [](const std::string& text) {
    auto data = rt::storage::decodeFile(text).data;
    return data ? data->get("coins").asNumber() : -1;
  };
  EXPECT_EQ(record->file(), written[0].file);
  EXPECT_EQ(1, coinsIn(written[0].text));
  EXPECT_EQ(cookies->file(), written[1].file);
  EXPECT_EQ(record->file(), written[2].file);
  EXPECT_EQ(4, coinsIn(written[2].text));
  EXPECT_EQ(4, coinsIn(readFile(record->file())));
  EXPECT_TRUE(fs::exists(cookies->file()));
  EXPECT_TRUE(rt.log().lines(rt::LogLevel::warning).empty());
}

// What the data holds when flush() is called is what is written, whatever changes after.
TEST(SharedObject, ASaveHoldsTheDataAsItStoodAtTheFlush) {
  zt::TestRuntime rt;
  auto so = rt::SharedObject::getLocal("Zindrel_001");
  zt::HeldSaves held;
  so->data()->set("coins", 10);
  so->flush();
  so->data()->set("coins", 20);  // not flushed
  held.release();
  ASSERT_TRUE(rt::settleSaves(kLanding));
  EXPECT_EQ(10, rt::storage::decodeFile(readFile(so->file())).data->get("coins").asNumber());
}

TEST(SharedObject, AReferenceCycleIsCutNotFollowedForever) {
  zt::TestRuntime first;
  auto so = rt::SharedObject::getLocal("loop");
  auto node = rt::Object::make();
  node->set("name", "node");
  node->set("self", node);
  so->data()->set("node", node);
  EXPECT_EQ(rt::SharedObjectFlushStatus::FLUSHED, so->flush());
  EXPECT_TRUE(first.log().contains("cycle"));
  node->remove("self");  // let the test's objects be freed

  zt::TestRuntime second(first.dataDir());
  auto stored = rt::SharedObject::getLocal("loop")->data()->get("node").asObject();
  EXPECT_EQ("node", stored->get("name").asString());
  EXPECT_TRUE(stored->get("self").isNull());
}

}  // namespace

/*
 * Tests the analytics Buffer, the store that keeps the UTMA, UTMB, UTMC, UTMZ, UTMV and UTMK
 * records in the local shared object "analytics". Each ProgramRun starts a fresh runtime with
 * virtual time on the same temporary data directory. A test can therefore write in one run, end
 * it, and check in a later run what was loaded, dropped or saved. The checks read the records'
 * dotted values, the keys of the shared object's data, the debug messages and the runtime log of
 * rejected entries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "analytics/core/Buffer.h"
#include "analytics/core/Utils.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/Values.h"

namespace {

using wa::core::Buffer;
using wa::v4::Configuration;
// Every run starts at this wall clock unless given an offset, so expiry in the tests follows only
// from the offsets they pass.
constexpr double kFirstRunMs = 1'600'000'000'000.0;  // wall clock of the first run, ms

// One run of the program: a fresh runtime on a data directory that outlives it.
struct ProgramRun {
  // Virtual time is fixed before any store exists, so the records' stamps come from wallMs.
  // Verbose debugging lets the geek and advanced messages through.
  explicit ProgramRun(const std::filesystem::path& dir, double wallMs = kFirstRunMs) : rt(dir) {
    rt.runtime().clock().useVirtualTime();
    rt.runtime().clock().setVirtualWallClock(wallMs);
    debug->verbose(true);
  }
  // With isVolatile true the store stays off disk.
  std::unique_ptr<Buffer> store(bool isVolatile = false) {
    return std::make_unique<Buffer>(config, debug, isVolatile);
  }
  // Used both to inspect the stored keys and to plant entries directly.
  std::shared_ptr<rt::Object> data() {
    return rt::SharedObject::getLocal("analytics", "/")->data();
  }

  zt::TestRuntime rt;
  std::shared_ptr<Configuration> config = std::make_shared<Configuration>();
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
};

struct BufferTest : ::testing::Test {
  // Each test gets its own directory, which is removed with everything in it when the test ends.
  std::filesystem::path dir = zt::makeTempDir();
  ~BufferTest() override { std::filesystem::remove_all(dir); }
  std::filesystem::path file() { return dir / "sharedobjects" / "analytics.json"; }
};

TEST_F(BufferTest, FirstRunLoadsAndSavesNothingAndReadsEmptyRecords) {
  ProgramRun run(dir);
  auto store = run.store();
  EXPECT_FALSE(store->hasUTMA());
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_TRUE(run.debug->messages.empty());
  EXPECT_TRUE(store->isGenuine());
  // The hash of records that hold nothing equals generateHash of the dashed text shown here.
  // Computing it reads utma, utmb and utmc, which creates them in memory only.
  EXPECT_EQ(store->generateCookiesHash(), wa::core::Utils::generateHash("-.-.-.-.-.--.-.-.--"
                                                                        "-.-.-.-.--.-"));
  // Reading the records created them, and wrote nothing.
  EXPECT_TRUE(store->hasUTMA() && store->hasUTMB() && store->hasUTMC());
  EXPECT_TRUE(run.data()->entries().empty());
}

TEST_F(BufferTest, ARestartFindsTheVisitorButNeverTheSessionMarker) {
  {
    ProgramRun first(dir);
    auto store = first.store();
    store->utma()->domainHash(1);
    store->utma()->sessionId(42);
    store->utma()->currentTime(1600000000);
    store->utma()->sessionCount(1);
    store->utmb()->trackCount(0);
    store->utmb()->token(0);
    store->utmc()->domainHash(1);
    // Setting fields writes utma and utmb into the data at once, but the utmc marker never gets a
    // key.
    EXPECT_EQ(zt::keysOf(*first.data()), (std::vector<std::string>{"utma", "utmb"}));
    first.rt.runtime().runExitHooks();  // an orderly exit flushes the store
  }
  // One minute later, from the same directory.
  ProgramRun second(dir, kFirstRunMs + 60'000);
  auto store = second.store();
  ASSERT_TRUE(store->hasUTMA());
  // Unset fields print as "-" in the dotted form of domain hash, session id, three times and
  // session count.
  EXPECT_EQ(store->utma()->valueOf(), "1.42.-.-.1600000000.1");
  EXPECT_EQ(store->utma()->creation()->ms, kFirstRunMs);  // the stored stamps are kept in memory
  EXPECT_TRUE(store->hasUTMB());
  EXPECT_TRUE(std::isnan(store->utmb()->trackCount()));  // a stored 0 is not loaded
  EXPECT_TRUE(std::isnan(store->utmb()->token()));
  // UTMC was never stored, so a restart cannot find it.
  EXPECT_FALSE(store->hasUTMC());

  // The current time 1600000000 moves to the previous slot, 1600000060 becomes current, and the
  // session count goes from 1 to 2.
  store->updateUTMA(1600000060);
  EXPECT_EQ(store->utma()->valueOf(), "1.42.-.1600000000.1600000060.2");
  // The first message is the geek-level report of the UTMA record that was found.
  EXPECT_EQ(second.debug->messages.front().rfind("info[geek] found: UTMA {domainHash: 1", 0), 0u);
}

TEST_F(BufferTest, ExpiredRecordsAndAStoredMarkerAreDroppedAndTheFileWrittenAtOnce) {
  {
    ProgramRun first(dir);
    auto store = first.store();
    store->utmb()->token(10);  // lives 30 minutes
    store->utma()->sessionId(42);
    // A utmc entry is planted directly into the data, and the next run must drop it.
    first.data()->set("utmc", rt::Value(rt::Object::make()));
    store->save();
  }
  // Exactly 1800 seconds later, so the UTMB record's life has just run out.
  ProgramRun later(dir, kFirstRunMs + 1800 * 1000);
  auto store = later.store();
  EXPECT_TRUE(store->hasUTMA());
  EXPECT_FALSE(store->hasUTMB());
  EXPECT_EQ(zt::keysOf(*later.data()), (std::vector<std::string>{"utma"}));
  // The first two messages are not pinned. After them come the expiry warning and one flush, so
  // the drops are written during loading.
  EXPECT_EQ(later.debug->messages,
            (std::vector<std::string>{later.debug->messages[0], later.debug->messages[1],
                                      "warning[advanced] UTMB has expired",
                                      "info[-] Value flushed to disk."}));

  // A fresh run reads only the file, which shows that the flush reached the disk.
  ProgramRun third(dir, kFirstRunMs + 1800 * 1000);
  EXPECT_EQ(zt::keysOf(*third.data()), (std::vector<std::string>{"utma"}));  // on disk too
}

// Three malformed entries: a record with a non-numeric field, a bare number, and a dated value
// whose expiration is text. Each one is removed and logs one runtime warning.
TEST_F(BufferTest, StoredEntriesOfTheWrongShapeAreDropped) {
  {
    ProgramRun first(dir);
    auto record = rt::Object::make();
    record->set("domainHash", rt::Value("not a number"));
    first.data()->set("utma", rt::Value(record));
    first.data()->set("utmz", rt::Value(12));
    auto dated = rt::Object::make();
    dated->set("value", rt::Value("v"));
    dated->set("expiration", rt::Value("tomorrow"));
    first.data()->set("utmv", rt::Value(dated));
    // No store exists in this run, so the shared object is flushed directly.
    rt::SharedObject::getLocal("analytics", "/")->flush();
  }
  ProgramRun second(dir);
  auto store = second.store();
  EXPECT_FALSE(store->hasUTMA());
  EXPECT_FALSE(store->hasUTMZ());
  EXPECT_FALSE(store->hasUTMV());
  EXPECT_TRUE(second.data()->entries().empty());
  EXPECT_EQ(second.rt.log().lines(rt::LogLevel::warning).size(), 3u);
  EXPECT_TRUE(second.rt.log().contains(
      "analytics cookie \"utmz\" in shared object \"analytics\" is not a record of its kind"));
}

// A record holding only sessionId still loads. Its other fields print as "-", and with no dates it
// does not count as expired.
TEST_F(BufferTest, RecordsLackingFieldsOrDatesStillLoad) {
  {
    ProgramRun first(dir);
    auto record = rt::Object::make();
    record->set("sessionId", rt::Value(7));
    first.data()->set("utma", rt::Value(record));
    rt::SharedObject::getLocal("analytics", "/")->flush();
  }
  ProgramRun second(dir);
  auto store = second.store();
  ASSERT_TRUE(store->hasUTMA());
  EXPECT_EQ(store->utma()->valueOf(), "-.7.-.-.-.-");
  EXPECT_FALSE(store->utma()->isExpired());
}

// resetCurrentSession removes utmb and utmc from the data, keeps utma and flushes. Afterwards
// utmb() hands out a new, empty record.
TEST_F(BufferTest, ResetCurrentSessionDropsSessionAndMarkerAndSaves) {
  ProgramRun run(dir);
  auto store = run.store();
  store->utmb()->token(10);
  store->utmc()->domainHash(1);
  store->utma()->sessionId(1);
  store->resetCurrentSession();
  EXPECT_FALSE(store->hasUTMB());
  EXPECT_FALSE(store->hasUTMC());
  EXPECT_EQ(zt::keysOf(*run.data()), (std::vector<std::string>{"utma"}));
  EXPECT_TRUE(std::isnan(store->utmb()->token()));  // a new empty record
  EXPECT_EQ(run.debug->messages.back(), "info[-] Value flushed to disk.");
  // The next run confirms what reached the disk.
  ProgramRun next(dir);
  EXPECT_EQ(zt::keysOf(*next.data()), (std::vector<std::string>{"utma"}));
}

// updateUTMA changes nothing while there is no current time. With current time 50, updating to 100
// moves 50 to the previous slot and starts the empty session count at 1.
TEST_F(BufferTest, NewVisitOnlyForAKnownVisitor) {
  ProgramRun run(dir);
  auto store = run.store();
  store->updateUTMA(100);
  EXPECT_TRUE(store->utma()->isEmpty());
  store->utma()->currentTime(50);
  store->updateUTMA(100);
  EXPECT_EQ(store->utma()->valueOf(), "-.-.-.50.100.1");
  // The call is logged at advanced level even when it changes nothing.
  EXPECT_EQ(run.debug->messages[0], "info[advanced] updateUTMA( 100 )");
}

// isGenuine compares the stored utmk hash with a fresh hash of the records, so any later change to
// a field makes them differ.
TEST_F(BufferTest, DigestRecordDecidesGenuineness) {
  ProgramRun run(dir);
  auto store = run.store();
  store->utma()->sessionId(5);
  double hash = store->generateCookiesHash();
  store->utmk()->hash(hash);
  EXPECT_TRUE(store->isGenuine());
  store->utma()->sessionId(6);
  EXPECT_FALSE(store->isGenuine());
}

// A pending save reports the permission request and the closed dialog, then the granted or denied
// outcome once the save settles.
TEST_F(BufferTest, PendingFlushReportsTheOutcome) {
  const std::pair<rt::FlushMode, const char*> cases[] = {
      {rt::FlushMode::pendingThenSuccess, "info[-] User granted permission -- value saved."},
      {rt::FlushMode::pendingThenFailure, "info[-] User denied permission -- value not saved."},
  };
  for (const auto& [mode, outcome] : cases) {
    ProgramRun run(dir);
    rt::storageSettings().flushMode = mode;
    auto store = run.store();
    store->save();
    // Pending events are delivered, then settleSaves waits up to 20 seconds for the write. The
    // ASSERT stops this case if the write does not settle.
    run.rt.runtime().deliverArrivals();
    ASSERT_TRUE(rt::settleSaves(std::chrono::seconds(20)));  // a granted save lands, then tells
    EXPECT_EQ(run.debug->messages,
              (std::vector<std::string>{"info[-] Requesting permission to save object...",
                                        "info[-] User closed permission dialog...", outcome}));
    run.debug->messages.clear();
    store->save();  // the listener was removed and is added again
    run.rt.runtime().deliverArrivals();
    ASSERT_TRUE(rt::settleSaves(std::chrono::seconds(20)));
    // A second save yields the same three messages.
    EXPECT_EQ(run.debug->messages.size(), 3u);
  }
}

// A data folder that cannot be written (a file stands where it should be, so no folder can be
// made there, root included): the save that fails reports it itself, the first one of the run
// too; the records stay in memory and are written by the next save that can.
TEST_F(BufferTest, AFailedWriteIsReportedByThatSaveAndTheDataKept) {
  // A plain file is placed where the data folder's parent must be, and the run's data directory is
  // then pointed below it.
  const std::filesystem::path blocker = dir / "blocker";
  std::ofstream(blocker) << "a file where the data folder should be";
  ProgramRun run(dir);
  rt::storageSettings().dataDirectory = blocker / "data";
  auto store = run.store();
  store->utma()->sessionId(5);
  store->save();
  EXPECT_EQ(run.debug->messages,
            (std::vector<std::string>{"warning[-] Error...Could not write SharedObject to disk"}));
  EXPECT_EQ(run.rt.log().lines(rt::LogLevel::warning).size(), 1u);  // the runtime's own line
  // The record stays in the data after the failed write.
  EXPECT_EQ(zt::keysOf(*run.data()), (std::vector<std::string>{"utma"}));

  // With the file gone, the next save can create the folders and write the file.
  std::filesystem::remove(blocker);
  run.debug->messages.clear();
  store->save();
  EXPECT_EQ(run.debug->messages, (std::vector<std::string>{"info[-] Value flushed to disk."}));
  EXPECT_TRUE(std::filesystem::exists(blocker / "data" / "sharedobjects" / "analytics.json"));
}

// A volatile store loads nothing from its seed, and neither save nor resetCurrentSession touches
// the shared data or the disk.
TEST_F(BufferTest, VolatileStoreKeepsEverythingInMemory) {
  ProgramRun run(dir);
  auto seed = rt::Object::make();
  seed->set("utma", rt::Value("ignored"));
  Buffer store(run.config, run.debug, true, seed);
  EXPECT_TRUE(store.isVolatile());
  EXPECT_FALSE(store.hasUTMA());  // nothing is loaded from the seed
  store.utma()->sessionId(3);
  store.save();
  store.resetCurrentSession();
  EXPECT_TRUE(run.data()->entries().empty());
  EXPECT_FALSE(std::filesystem::exists(file()));
}

// The timeouts are set in seconds and come out as millisecond timespans: 600 gives 600000 and 3600
// gives 3600000.
TEST_F(BufferTest, TheStoreSetsTheSessionAndCampaignLifetimes) {
  ProgramRun run(dir);
  run.config->sessionTimeout = 600;
  run.config->conversionTimeout = 3600;
  auto store = run.store();
  EXPECT_EQ(store->utmb()->timespan(), 600'000);
  EXPECT_EQ(store->utmz()->timespan(), 3'600'000);
  // defaultTimespan is class-wide, so it is set back to 1800 and 15768000 for the tests that
  // follow.
  wa::data::UTMB::defaultTimespan = 1800;
  wa::data::UTMZ::defaultTimespan = 15768000;
}

// clearCookies empties each record and writes utma, utmb, utmz, utmv and utmk, but not utmc. An
// emptied entry keeps only its creation and expiration stamps.
TEST_F(BufferTest, ClearCookiesEmptiesEveryRecordAndWritesThemThrough) {
  ProgramRun run(dir);
  auto store = run.store();
  store->utma()->sessionId(1);
  store->clearCookies();
  EXPECT_TRUE(store->utma()->isEmpty());
  EXPECT_EQ(zt::keysOf(*run.data()),
            (std::vector<std::string>{"utma", "utmb", "utmz", "utmv", "utmk"}));
  EXPECT_EQ(zt::keysOf(*run.data()->get("utma").asObject()),
            (std::vector<std::string>{"creation", "expiration"}));
}

}  // namespace

namespace {

// The store's entry is brought up to date in place while it is the record's own last write, and
// always reads as a freshly written keyed form: after field changes, after a field that appears
// or goes (NaN), and after something else replaced the entry.
TEST_F(BufferTest, RecordWritesLeaveTheKeyedFormAFreshWriteWouldGive) {
  ProgramRun run(dir);
  auto store = run.store();
  wa::data::UTMB& session = *store->utmb();
  // Compares the stored utmb entry, key by key with strict equality, against what toSharedObject
  // would write now.
  auto storedMatchesTheRecord = [&] {
    const rt::Object& stored = *run.data()->get("utmb").asObject();
    auto fresh = session.toSharedObject();
    if (zt::keysOf(stored) != zt::keysOf(*fresh)) return false;
    for (const auto& [key, value] : fresh->entries())
      if (!value.strictEquals(stored.get(key))) return false;
    return true;
  };
  session.trackCount(1);
  // Advancing one second gives the in-place update new dates to write.
  run.rt.runtime().clock().advanceVirtualTime(1000);
  session.trackCount(2);  // in place: same fields, new dates
  EXPECT_TRUE(storedMatchesTheRecord());
  session.token(5);  // a field appears
  EXPECT_TRUE(storedMatchesTheRecord());
  session.trackCount(wa::data::UTMCookie::NaN);  // and goes
  EXPECT_TRUE(storedMatchesTheRecord());
  run.data()->set("utmb", rt::Value(rt::Object::make()));  // replaced by someone else
  // After someone else replaced the entry, the next write puts back a full entry rather than only
  // the changed field.
  session.token(6);
  EXPECT_TRUE(storedMatchesTheRecord());
  EXPECT_EQ(run.data()->get("utmb").asObject()->get("token").asNumber(), 6);
}

}  // namespace

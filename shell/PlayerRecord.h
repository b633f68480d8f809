#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/es/Value.h"

namespace shell {

// The saved player record's keys, named once. The record is the hub's `userVars`, an
// rt::Object stored whole under the shared object's key "userVars": a key a stored record
// lacks stays missing (reads give undefined), and values keep the type they were stored with.
namespace key {

inline constexpr std::string_view lives = "lives";                  // lives left, 5 at a new game
inline constexpr std::string_view coins = "coins";                  // coins owned
inline constexpr std::string_view lvl = "lvl";                      // the level to play, 1..8
inline constexpr std::string_view dif = "dif";                      // difficulty chosen, 1..3
inline constexpr std::string_view costume = "costume";              // costume worn
inline constexpr std::string_view objectsBroken = "objectsBroken";  // scenery broken so far
inline constexpr std::string_view dailyGiftDate = "dailyGiftDate";  // day of the last gift, ""

// Numbered keys: the name + "_" + n, with n written as the game writes numbers ("wp_3"; a
// number outside the family names a key no record has).
std::string dif_n(double n);      // 2: difficulty n finished; 1..3
std::string social_n(double n);   // 2: social button n used; 1..3
std::string wp_n(double n);       // items of kind n owned; 1..10
std::string costume_n(double n);  // 2: costume n owned; 1..10
std::string ac_n(double n);       // 2: achievement n done; 1..10
std::string tuto_n(double n);     // 2: tutorial n seen; 1..10

// The numbered families of a new record: keys 1..count.
inline constexpr int kDifficulties = 3;
inline constexpr int kSocials = 3;
inline constexpr int kItems = 10;
inline constexpr int kCostumes = 10;
inline constexpr int kAchievements = 10;
inline constexpr int kTutorials = 10;

// The furthest level a record holds: the closing sequence (the test keys let a level below 7
// be won while the record already stands there).
inline constexpr double kLastLevel = 8;

// The members of the families that exist in play.
inline constexpr int kItemsInPlay = 6;
inline constexpr int kCostumesInShop = 7;
inline constexpr int kAchievementsInPlay = 8;
inline constexpr int kHintsInPlay = 5;

}  // namespace key

// Checks a stored record where it becomes the hub's (loadGo): every key the game reads, of its
// kind and range. A value the game cannot use is replaced in place, by the default or the
// nearest sound value, with one warning naming the key, the bad value and the value used; the
// next save writes the repaired record. Numbers written as text ("3") are kept as they are.
// Keys a record lacks stay missing, except those the game cannot do without (coins, lvl, lives,
// objectsBroken, dif, costume), which get their defaults.
void checkStoredRecord(rt::Object& record);

// The shared object's own keys (the record and the settings kept beside it).
namespace stored {
inline constexpr std::string_view userVars = "userVars";
inline constexpr std::string_view langue = "langue";
inline constexpr std::string_view vibrationOn = "vibrationOn";
}  // namespace stored

// The record as scripts read and write it (the hub's `record()`): a view that keeps the record
// object it was made from alive, as a script's local variable would (a record the hub replaces
// meanwhile is not this one). Reads never throw.
class PlayerRecord {
 public:
  // data must not be null (the hub's record() checks it).
  explicit PlayerRecord(std::shared_ptr<rt::Object> data) : data_(std::move(data)) {}

  // The stored value, undefined when the key is missing.
  const rt::Value& get(std::string_view key) const { return data_->get(key); }
  // The stored value as a number: NaN when missing or not a number's text.
  double number(std::string_view key) const { return get(key).toNumber(); }
  // number(key), and a warning in the log when the stored value is not a number
  // ("the player record's lives is not a number (lots)").
  double numberLogged(std::string_view key) const;
  // Whether the stored value equals 2 loosely (the record's flags: 1 no, 2 yes).
  bool isSet(std::string_view key) const { return get(key).looseEquals(2); }
  void set(std::string_view key, rt::Value value) { data_->set(key, std::move(value)); }
  bool has(std::string_view key) const { return data_->has(key); }

  rt::Object& object() const { return *data_; }

 private:
  std::shared_ptr<rt::Object> data_;
};

}  // namespace shell

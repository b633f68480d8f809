/*
 * Checks the shipped text table cell by cell for each of its eleven languages and its text numbers
 * 1 to 140. Constant tables list the rows that must be empty, the English text word for word, text
 * 128 in each other language, and the rows some languages keep in English. One fixture loads the
 * real table before each test, and `cell` reads from it. Together the tests check the table's
 * shape, its exact texts, the digits in amounts, and the blanks and control characters inside
 * texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/resources/Resources.h"
#include "shell/text/TextTable.h"
#include "tests/support/TestRuntime.h"

// Integrity of the shipped table: its shape, the empty rows, and the rows that are fixed word for
// word (English, text 128, the rows some languages keep in English).
namespace {

// Numbered 1 to 11 so each value can be passed straight to `text` as its language number. The same
// order appears in the parse test's header line.
enum Langue { en = 1, ar, zh, de, es, fr, ja, ko, pt, ru, vi };

// Rows that must be empty in every language. The first test asserts that this list has 29 entries.
const std::set<int> kEmpty{29,  30,  38,  39,  40,  47,  48,  49,  50,  58,
                           59,  60,  117, 118, 119, 120, 124, 129, 130, 131,
                           132, 133, 134, 135, 136, 137, 138, 139, 140};
// Neither in `kEmpty` nor counted as filled. No test checks what this row holds, in any language.
const int kReserved = 125;

// Covers every filled row except 68 and 69. That makes 108 entries, which the third test relies
// on.
const std::map<int, std::string> kEnglish{
    {1, "Options"},
    {2, "Music & Sounds"},
    {3, "Graphics"},
    {4, "Language"},
    {5, "Auto"},
    {6, "Low"},
    {7, "Medium"},
    {8, "High"},
    {9, "Existing Game"},
    {10, "A game already exists. What do you want to do?"},
    {11, "Continue"},
    {12, "New game"},
    {13, "Yes"},
    {14, "No"},
    {15, "Overwrite data"},
    {16, "All your current progression will be lost. Are you sure?"},
    {17, "Achievements"},
    {18, "Share your achievement and receive 1000 coins."},
    {19, "I completed the achievement"},
    {20, "Try to complete it!"},
    {21, "Complete a stage"},
    {22, "Lose a life"},
    {23, "Buy a weapon"},
    {24, "Buy a costume"},
    {25, "Break 30 objects"},
    {26, "Finish Normal mode"},
    {27, "Finish Hard mode"},
    {28, "Finish Extreme mode"},
    {31, "Original"},
    {32, "The One"},
    {33, "Warrior"},
    {34, "Flower"},
    {35, "Astronaut"},
    {36, "Hawaii"},
    {37, "Robot"},
    {41, "Plaster"},
    {42, "Red Pill"},
    {43, "Riot Shield"},
    {44, "Machine Gun"},
    {45, "Electricity"},
    {46, "Chopsticks"},
    {51, "The Hills"},
    {52, "The Bloc"},
    {53, "Rooftop"},
    {54, "Jet Ride"},
    {55, "The Fall"},
    {56, "Showdown"},
    {57, "The Catacombs"},
    {61, "Game paused"},
    {62, "Hold to continue."},
    {63, "Quit to menu"},
    {64, "Are you sure? Your current progression will be lost."},
    {65, "Items & weapons"},
    {66, "You're dead"},
    {67, "Level"},
    {70, "Level completed"},
    {71, "Walkthrough"},
    {72, "Results"},
    {73, "Energy left"},
    {74, "Shots given"},
    {75, "Cheats"},
    {76, "Enter a cheat"},
    {77, "See List"},
    {78, "The End"},
    {79, "Credits"},
    {80, "A game by"},
    {81, "Hero"},
    {82, "Bad guy"},
    {83, "The agents"},
    {84, "Your finger"},
    {85, "Crappy animated character"},
    {86, "Batch of crappy animated characters"},
    {87, "Game Over"},
    {88, "Buy"},
    {89, "Receive"},
    {90, "Difficulty"},
    {91, "Normal"},
    {92, "Hard"},
    {93, "Extreme"},
    {94, "Follow us!"},
    {95, "And receive 1000 coins!"},
    {96, "Daily gift!"},
    {97, "Spin"},
    {98, "250 coins"},
    {99, "500 coins"},
    {100, "1000 coins"},
    {101, "2000 coins"},
    {102, "Like us to unlock!"},
    {103, "Keep your finger pressed"},
    {104, "Release your finger to equip weapons"},
    {105, "Slide your finger"},
    {106, "Shake to release grip"},
    {107, "Bash"},
    {108, "Shake"},
    {109, "Hit Hard"},
    {110, "Scrape the enemy on walls"},
    {111, "These are your remaining lives."},
    {112, "This will give you an energy boost. "},
    {113, "This will block enemy attacks."},
    {114, "Buy this and cause great damage!"},
    {115, "Send electric shocks to your enemy."},
    {116, "Grab and pinch your enemy."},
    {121, "Weapons"},
    {122, "Important"},
    {123, "Vibration"},
    {126, "Theatre"},
    {127, "Watch a trailer and receive 500 coins?"},
    {128, "Other games by Vornak Studio"},
};

// English is left out because `kEnglish` already fixes text 128 for it.
const std::map<int, std::string> kOtherGames{
    {ar, "غيرها من الألعاب التي كتبها Vornak Studio"},
    {zh, "其他游戏由Vornak Studio"},
    {de, "Andere Spiele von Vornak Studio"},
    {es, "Otros juegos de Vornak Studio"},
    {fr, "Autres jeux par Vornak studio"},
    {ja, "Vornak Studio によって他のゲーム"},
    {ko, "Vornak Studio 에 의하여 다른 게임"},
    {pt, "Outros jogos de Vornak Studio"},
    {ru, "Другие игры по Vornak Studio"},
    {vi, "Trò chơi khác bằng Vornak Studio"},
};

// Every number listed here must also be a key of `kEnglish`, because the comparison uses `at`,
// which throws on a missing key.
const std::map<int, std::vector<int>> kKeptInEnglish{
    {de, {5, 7, 31, 35, 36, 42, 53, 56, 71, 75, 79, 123}},
    {es, {42, 51, 108}},
    {fr, {1, 5, 31, 36, 37, 75, 91, 122, 123}},
    {pt, {36, 42, 75}},
    {vi, {32, 35, 36, 42, 44, 51, 53, 54, 55, 56, 71, 78, 82, 108}},
};

// A row counts as filled when it is not in the empty list and is not 125. Over 1 to 140 that gives
// 140 − 29 − 1 = 110 rows.
bool filledRow(int n) {
  return !kEmpty.count(n) && n != kReserved;
}

// Each test gets a freshly loaded table. A failed load stops the test inside SetUp with the
// loader's error message.
class TextTableData : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before `load`, which reads its file from the resources.
    rt::setResourceRoot(ZINDREL_DATA_DIR);
    auto loaded = shell::TextTable::load();
    // ASSERT inside SetUp ends only SetUp. gtest then skips the test body, so `table` is never
    // read after a failed load.
    ASSERT_TRUE(loaded.table) << loaded.error;
    // `loaded.table` is known to be set here, so dereferencing it is allowed. Its contents are
    // moved into the fixture.
    table = std::move(*loaded.table);
  }
  // Returns a reference into `table`, so it stays valid only while the fixture lives.
  const std::string& cell(int langue, int n) const { return table.text(langue, n); }
  // Declared before `table`, so it is constructed first and destroyed last.
  zt::TestRuntime runtime;
  shell::TextTable table;
};

TEST_F(TextTableData, EveryFilledNumberHasATextInEveryLanguageAndTheRestAreEmpty) {
  // If this list changed size, the count of 110 below would no longer match the intended shape.
  ASSERT_EQ(kEmpty.size(), 29u);
  int filled = 0;
  for (int n = 1; n <= 140; ++n) {
    if (filledRow(n)) ++filled;
    for (int langue = 1; langue <= 11; ++langue) {
      // Row 125 falls through both branches, so any content there passes.
      if (kEmpty.count(n)) {
        EXPECT_EQ(cell(langue, n), "") << "text " << n << ", language " << langue;
      } else if (filledRow(n)) {
        EXPECT_NE(cell(langue, n), "") << "text " << n << ", language " << langue;
      }
    }
  }
  // 140 rows minus 29 empty ones minus the reserved one gives 110.
  EXPECT_EQ(filled, 110);
}

TEST_F(TextTableData, FixedRowsAreWordForWord) {
  for (const auto& [n, english] : kEnglish) EXPECT_EQ(cell(en, n), english) << "text " << n;
  // The only non-English cell fixed here outside the two tables.
  EXPECT_EQ(cell(de, 4), "Sprache");
  // The language number is printed on failure, because the enum has no names at run time.
  for (const auto& [langue, text] : kOtherGames) EXPECT_EQ(cell(langue, 128), text) << langue;
  // A kept row must equal the English text exactly, not merely look similar.
  for (const auto& [langue, numbers] : kKeptInEnglish)
    for (int n : numbers)
      EXPECT_EQ(cell(langue, n), kEnglish.at(n)) << "text " << n << ", language " << langue;
}

TEST_F(TextTableData, EnglishListsEveryFilledRowAndTitleHalvesAreSet) {
  // Keeps `kEnglish` complete, so a filled row added to the table fails here until its English
  // text is listed.
  for (int n = 1; n <= 140; ++n)
    if (filledRow(n) && n != 68 && n != 69) {
      EXPECT_TRUE(kEnglish.count(n)) << "text " << n << " is missing from the test's list";
    }
  for (int langue = 1; langue <= 11; ++langue) {
    EXPECT_NE(cell(langue, 68), "") << langue;
    EXPECT_NE(cell(langue, 69), "") << langue;
  }
}

TEST_F(TextTableData, NonLatinLanguagesTranslateEveryFilledRow) {
  for (int langue : {ar, zh, ja, ko, ru})
    for (int n = 1; n <= 140; ++n)
      if (filledRow(n)) {
        // A cell identical to the English one would mean the row was copied instead of translated.
        EXPECT_NE(cell(langue, n), cell(en, n)) << "text " << n << ", language " << langue;
      }
}

TEST_F(TextTableData, AmountsKeepWesternDigits) {
  // Each text that contains an amount, paired with the digits it must contain.
  const std::map<int, std::string> amounts{{18, "1000"},  {25, "30"},  {95, "1000"},
                                           {98, "250"},   {99, "500"}, {100, "1000"},
                                           {101, "2000"}, {127, "500"}};
  for (int langue = 1; langue <= 11; ++langue)
    for (const auto& [n, digits] : amounts) {
      // Spanish text 18 groups the thousands with a period, so "1.000" is expected there. `find`
      // is a substring test, so "1000" would also be found inside a longer number.
      std::string expected = (langue == es && n == 18) ? "1.000" : digits;
      EXPECT_NE(cell(langue, n).find(expected), std::string::npos)
          << "text " << n << ", language " << langue << ": " << cell(langue, n);
    }
  // Arabic-Indic, extended Arabic-Indic and fullwidth digits.
  const std::vector<std::string> foreignDigitLeads{
      "\xD9\xA0", "\xD9\xA1", "\xD9\xA2", "\xD9\xA3", "\xD9\xA4", "\xD9\xA5", "\xD9\xA6",
      "\xD9\xA7", "\xD9\xA8", "\xD9\xA9", "\xDB\xB0", "\xDB\xB1", "\xDB\xB2", "\xDB\xB3",
      "\xDB\xB4", "\xDB\xB5", "\xDB\xB6", "\xDB\xB7", "\xDB\xB8", "\xDB\xB9"};
  // Runs over all cells, empty ones included; an empty cell passes trivially.
  for (int langue = 1; langue <= 11; ++langue)
    for (int n = 1; n <= 140; ++n) {
      const auto& text = cell(langue, n);
      for (const auto& digit : foreignDigitLeads)
        EXPECT_EQ(text.find(digit), std::string::npos) << "text " << n << ", language " << langue;
      // Builds the three-byte form from the two shared lead bytes and each final byte. A `char`
      // loop covers this range whether `char` is signed or not.
      for (char last = '\x90'; last <= '\x99'; ++last)
        EXPECT_EQ(text.find(std::string("\xEF\xBC") + last), std::string::npos)
            << "text " << n << ", language " << langue;
    }
}

// Covers every language, so a translation of 112 must also end in a blank.
TEST_F(TextTableData, OnlyText112EndsInABlank) {
  for (int langue = 1; langue <= 11; ++langue)
    for (int n = 1; n <= 140; ++n) {
      const auto& text = cell(langue, n);
      // Empty rows are skipped, because `back()` and `front()` are undefined on an empty string.
      if (text.empty()) continue;
      bool blankEnd = text.back() == ' ';
      EXPECT_EQ(blankEnd, n == 112) << "text " << n << ", language " << langue;
      EXPECT_NE(text.front(), ' ') << "text " << n << ", language " << langue;
      // The parser turns the escapes `\t` and `\n` into real tab and newline characters, so this
      // also rules out those escapes in the shipped file.
      EXPECT_EQ(text.find_first_of("\t\n\r"), std::string::npos)
          << "text " << n << ", language " << langue;
    }
}

}  // namespace

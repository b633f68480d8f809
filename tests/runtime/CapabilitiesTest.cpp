/*
 * Checks how the runtime turns a locale name into the language it reports, and how it fills the
 * machine description from the host system and a screen size it is given.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include "runtime/app/Capabilities.h"

namespace {

TEST(Capabilities, LanguageOfALocaleName) {
  struct Case {
    const char* locale;
    const char* language;
  };
  for (const Case& c :
       {Case{"de_DE.UTF-8", "de"}, Case{"pt_BR", "pt"}, Case{"fr", "fr"},
        Case{"ru_RU.KOI8-R", "ru"}, Case{"sr_RS@latin", "sr"}, Case{"zh_CN.UTF-8", "zh-CN"},
        Case{"zh_TW.Big5", "zh-TW"}, Case{"zh_HK", "zh-TW"}, Case{"zh", "zh-CN"}, Case{"C", "en"},
        Case{"C.UTF-8", "en"}, Case{"POSIX", "en"}, Case{"", "en"}, Case{"1234", "en"}}) {
    // The codeset after a dot and a modifier after an at sign are dropped, and only Chinese keeps
    // a region: HK counts as zh-TW and bare zh as zh-CN. C, POSIX, empty or unparseable names give
    // en.
    EXPECT_EQ(rt::languageOfLocale(c.locale), c.language) << c.locale;
  }
}

TEST(Capabilities, TheMachineReportsItsSystemAndTheGivenScreen) {
  utsname system{};
  ASSERT_EQ(uname(&system), 0);
  rt::Capabilities machine = rt::Capabilities::ofMachine(1920, 1080);
  EXPECT_EQ(machine.screenResolutionX, 1920);
  EXPECT_EQ(machine.screenResolutionY, 1080);
  EXPECT_EQ(machine.os, std::string(system.sysname) + " " + system.release);
  EXPECT_EQ(machine.manufacturer, std::string("Adobe ") + system.sysname);
  EXPECT_EQ(machine.version.substr(machine.version.find(' ')), " 17,0,0,157");
  EXPECT_FALSE(machine.language.empty());
}

}  // namespace

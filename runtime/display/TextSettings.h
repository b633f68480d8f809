#pragma once

#include <string>

namespace rt {

// How the current runtime draws texts.
struct TextSettings {
  // The language the texts on the stage are written in, as a language code ("ja", "ko",
  // "zh-CN"; empty: not said). Han characters, which Chinese, Japanese and Korean share, are
  // drawn in the glyph forms of that language; without a CJK language, in those the text's own
  // kana or hangul suggest (Chinese otherwise). Texts already drawn follow a change on the next
  // frame.
  std::string language;
};

// The settings of the current runtime (a fresh default set per runtime).
TextSettings& textSettings();
// The current runtime's text language; empty when there is no runtime.
std::string textLanguage();

}  // namespace rt

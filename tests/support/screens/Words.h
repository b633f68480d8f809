#pragma once

// Whether a text on the screen is the table's: every word the game shows comes from the text
// table of the language, so a letter left over once the table's texts are taken out of a text is
// a word the translators never saw (the art's own words, a text of another language).

#include <string>
#include <string_view>
#include <vector>

namespace zt::screens {

// The studio's name, which the table keeps as it is in every language (text 128).
inline constexpr const char* kStudio = "VORNAK STUDIO";

// A letter of any script, roughly: ASCII letters and every code point from U+00C0 up but the
// punctuation, symbol and shape blocks.
bool isLetter(char32_t c);
// Whether the UTF-8 text holds a letter.
bool hasLetters(std::string_view text);
// Whether a character is a blank: a space of any width, a tab, a line break.
bool isBlank(char32_t c);
// Whether the UTF-8 text has a character to draw: one that is not a blank (spaces of any width,
// tabs, line breaks).
bool hasCharactersToDraw(std::string_view text);
// The text in capitals, as the game writes a caption in capitals.
std::string upper(const std::string& s);
// Takes every occurrence of the allowed texts out of `text`, in the order given (the longest
// first, so a text inside another is not taken out of it first); what is left.
std::string withoutAllowed(std::string text, const std::vector<std::string>& allowed);

}  // namespace zt::screens

/*
 * Builds the promotion file locations and the platform part of the link file name, and checks the
 * link the panel opens.
 */
#include "shell/promo/PromoFiles.h"

#include <cctype>

#include "shell/GameSettings.h"

namespace shell::promo {

std::string folderUrl() {
  std::string server = gameSettings().promotionServer;
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server + "/prod/appPromotion/";
}

std::string stemFor(const rt::Value& gameId) {
  return gameId.looseEquals(15) ? "Feature" : "";
}

std::string linkTargetFor(double mobile, double android) {
  // mobile 1 means desktop whatever android holds.
  if (mobile == 1) return "desktop";
  if (mobile == 2 && android == 2) return "android";
  if (mobile == 2 && android == 1) return "ios";
  return "";
}

std::string trimmed(const std::string& text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  };
  std::size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool isWebAddress(const std::string& address) {
  std::string scheme;
  // The scheme is everything before the first colon, lower-cased. With no colon it is the whole
  // text, which then fails the check.
  for (char c : address) {
    if (c == ':') break;
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (scheme != "http" && scheme != "https") return false;
  return address.compare(scheme.size(), 3, "://") == 0 && address.size() > scheme.size() + 3;
}

}  // namespace shell::promo

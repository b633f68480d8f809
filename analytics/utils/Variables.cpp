/*
 * Holds name/value entries in first-set order and turns them into query text. decode parses pairs
 * in, set replaces an entry by name in place, and toString builds the "name=value" texts, sorts
 * their indices and then reorders them by the pre and post prefix lists. Reordering works on
 * positions only, so each pair text is built just once.
 */
#include "analytics/utils/Variables.h"

#include <algorithm>

#include "runtime/es/Text.h"

namespace wa::utils {

namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    // Empty pieces are kept: "a&&b" gives "a", "", "b", and empty text gives one empty piece.
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Compared character by character: names are short and most differ early.
bool startsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (text[i] != prefix[i]) return false;
  return true;
}

}  // namespace

Variables::Variables(std::string_view source, std::optional<std::vector<std::string>> pre,
                     std::optional<std::vector<std::string>> post) {
  if (!source.empty()) decode(source);
  if (pre) this->pre = std::move(*pre);
  if (post) this->post = std::move(*post);
}

void Variables::decode(std::string_view source) {
  if (source.empty()) return;
  for (std::string_view piece : split(source, '&')) {
    // Pieces without "=" are skipped, and in "a=b=c" only "b" is taken as the value of "a".
    if (piece.find('=') == std::string_view::npos) continue;
    std::vector<std::string_view> parts = split(piece, '=');
    std::string value;
    try {
      value = rt::es::decodeURI(parts[1]);
    } catch (const rt::es::UriError&) {
      value = std::string(parts[1]);
    }
    set(parts[0], rt::Value(std::move(value)));
  }
}

void Variables::join(std::initializer_list<const Variables*> others) {
  for (const Variables* other : others) {
    if (other == nullptr) continue;
    // This goes through set, so names already present keep their position and take the later
    // value.
    for (const auto& [name, value] : other->entries_) set(name, value);
  }
}

std::string Variables::toString() const {
  std::vector<std::string> pairs;
  pairs.reserve(entries_.size());
  std::size_t length = 0;
  for (const auto& [name, value] : entries_) {
    std::string text = value.toString();
    // Encoding, when it is on, applies to values only; names go in as they are.
    if (URIencode) text = rt::es::encodeURI(text);
    std::string& pair = pairs.emplace_back();
    pair.reserve(name.size() + 1 + text.size());
    pair.append(name).append(1, '=').append(text);
    length += pair.size() + 1;
  }
  // The order is worked out on positions; the texts are sorted once and never moved.
  std::vector<std::size_t> order(pairs.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Without sort, the positions keep first-set order.
  if (sort) {
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      // Whole pair texts are compared, so "a=2" comes before "ab=1" because "=" sorts below "b".
      return rt::es::compareUtf16(pairs[a], pairs[b]) < 0;
    });
  }
  // Each pre name in turn, from the last: its pairs move to the front one by one (so they end
  // up there in reverse of the order they had).
  std::vector<std::size_t> next;
  next.reserve(order.size());
  std::vector<char> matches(pairs.size());
  auto mark = [&](const std::string& name) {
    bool any = false;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      // Matching is on the pair text, so the name "a" matches both "a=1" and "ab=2".
      matches[i] = startsWith(pairs[i], name);
      any = any || matches[i];
    }
    return any;
  };
  // Pre names are taken last first, so the first pre name ends up at the very front.
  for (auto name = pre.rbegin(); name != pre.rend(); ++name) {
    if (!mark(*name)) continue;
    next.clear();
    // Matched pairs are taken back to front, so order a, b1, b2, c with pre "b" becomes b2, b1, a,
    // c.
    for (auto at = order.rbegin(); at != order.rend(); ++at)
      if (matches[*at]) next.push_back(*at);
    for (std::size_t at : order)
      if (!matches[at]) next.push_back(at);
    order.swap(next);
  }
  // Each post name in turn: its pairs go to the end, in the order they had.
  for (const std::string& name : post) {
    if (!mark(name)) continue;
    next.clear();
    for (std::size_t at : order)
      if (!matches[at]) next.push_back(at);
    for (std::size_t at : order)
      if (matches[at]) next.push_back(at);
    order.swap(next);
  }
  std::string out;
  out.reserve(length);
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0) out += '&';
    out += pairs[order[i]];
  }
  return out;
}

void Variables::set(std::string_view name, rt::Value value) {
  for (auto& entry : entries_) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return;
    }
  }
  if (entries_.empty()) entries_.reserve(16);  // a hit holds about that many
  entries_.emplace_back(std::string(name), std::move(value));
}

bool Variables::has(std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& entry) { return entry.first == name; });
}

rt::Value Variables::get(std::string_view name) const {
  for (const auto& entry : entries_)
    if (entry.first == name) return entry.second;
  return rt::Value();
}

bool Variables::remove(std::string_view name) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& entry) { return entry.first == name; });
  // Only the first entry with that name is removed; set keeps names unique, so that entry is the
  // only one.
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

}  // namespace wa::utils

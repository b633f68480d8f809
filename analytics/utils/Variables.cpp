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
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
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
    for (const auto& [name, value] : other->entries_) set(name, value);
  }
}

std::string Variables::toString() const {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : entries_) {
    std::string text = value.toString();
    if (URIencode) text = rt::es::encodeURI(text);
    pairs.push_back(name + "=" + text);
  }
  if (sort) {
    std::sort(pairs.begin(), pairs.end(), [](const std::string& a, const std::string& b) {
      return rt::es::compareUtf16(a, b) < 0;
    });
  }
  // Each pre name in turn, from the last: its pairs move to the front one by one.
  for (auto name = pre.rbegin(); name != pre.rend(); ++name) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (!startsWith(pairs[i], *name)) continue;
      std::string pair = std::move(pairs[i]);
      pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
      pairs.insert(pairs.begin(), std::move(pair));
    }
  }
  for (const std::string& name : post) {
    std::stable_partition(pairs.begin(), pairs.end(),
                          [&](const std::string& pair) { return !startsWith(pair, name); });
  }
  std::string out;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (i > 0) out += '&';
    out += pairs[i];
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
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

}  // namespace wa::utils

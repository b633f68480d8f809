/*
 * Parses JSON text into a JsonTree's flat arrays and answers queries on them through JsonRef.
 * JsonTreeParser walks the text once by recursive descent: value() picks the case from the first
 * byte, containers recurse with depth + 1, and decoded strings are appended back to back in
 * strings_. Every value becomes a Node that records its source span. A container's direct children
 * are copied into children_ as one contiguous block only after the container closes, so the node's
 * first and count select exactly its slots. Any error throws JsonTreeError naming the current byte
 * offset.
 */
#include "runtime/core/JsonTree.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "runtime/es/Utf8.h"

namespace rt {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The length of the well-formed UTF-8 sequence at s[i] (lead byte >= 0x80), or 0.
std::size_t utf8Sequence(std::string_view s, std::size_t i) {
  // cont answers false past the end of the view, so a truncated sequence yields 0 instead of
  // reading beyond the text.
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  auto cont = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  unsigned char c = byte(i);
  // Lead bytes 0xC0 and 0xC1 are excluded because they could only encode ASCII in two bytes
  // (overlong).
  if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(i + 1) || !cont(i + 2)) return 0;
    unsigned char c1 = byte(i + 1);
    if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
    if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
    unsigned char c1 = byte(i + 1);
    if (c == 0xF0 && c1 < 0x90) return 0;   // overlong
    if (c == 0xF4 && c1 >= 0x90) return 0;  // past U+10FFFF
    return 4;
  }
  // 0x80..0xC1 (continuation bytes, overlong leads) and 0xF5..0xFF never start a sequence.
  return 0;
}

}  // namespace

class JsonTreeParser {
 public:
  JsonTreeParser(JsonTree& tree, std::size_t maxDepth) : t_(tree), s_(tree.text_), max_(maxDepth) {}

  void run() {
    // Offsets and lengths are stored as uint32_t, so longer text could not be addressed by
    // sourceBegin and sourceEnd.
    if (s_.size() >= std::numeric_limits<std::uint32_t>::max()) fail("the text is too long");
    skipBlanks();
    // The root sits at depth 1, so the outermost container counts as one level; with maxDepth 0
    // any container fails, while a lone scalar still parses.
    t_.rootNode_ = value(1);
    skipBlanks();
    if (pos_ != s_.size()) fail("unexpected text after the value");
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw JsonTreeError(what + " at byte " + std::to_string(pos_));
  }

  void skipBlanks() {
    while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
  }

  // At the end of the text, '\0' reaches number() through the default case and fails there as an
  // unexpected character.
  char peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

  void expect(char c) {
    if (peek() != c) fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  // push_back may reallocate nodes_, so callers index t_.nodes_[node] afresh rather than hold a
  // reference across another newNode.
  std::uint32_t newNode(JsonRef::Kind kind, std::size_t begin) {
    JsonTree::Node n;
    n.kind = kind;
    n.sourceBegin = static_cast<std::uint32_t>(begin);
    t_.nodes_.push_back(n);
    return static_cast<std::uint32_t>(t_.nodes_.size() - 1);
  }

  void literal(std::string_view word) {
    if (s_.compare(pos_, word.size(), word) != 0) fail("invalid literal");
    pos_ += word.size();
  }

  std::uint32_t value(std::size_t depth) {
    const std::size_t begin = pos_;
    std::uint32_t node = 0;
    switch (peek()) {
      case '{':
      case '[':
        // Only containers are checked: with maxDepth 1, "[1]" parses (the scalar at depth 2 is
        // fine) but "[[]]" fails at the inner bracket.
        if (depth > max_) fail("nested too deeply");
        node = container(depth);
        break;
      case '"': {
        node = newNode(JsonRef::Kind::string, begin);
        auto [offset, length] = string();
        t_.nodes_[node].first = offset;
        t_.nodes_[node].count = length;
        break;
      }
      case 't':
        literal("true");
        node = newNode(JsonRef::Kind::boolean, begin);
        // false keeps the default flag, so only true needs setting.
        t_.nodes_[node].flag = true;
        break;
      case 'f':
        literal("false");
        node = newNode(JsonRef::Kind::boolean, begin);
        break;
      case 'n':
        literal("null");
        node = newNode(JsonRef::Kind::null, begin);
        break;
      default:
        node = number();
        break;
    }
    // Set for every kind once the value is consumed, so source() of "[1, 2]" spans both brackets.
    t_.nodes_[node].sourceEnd = static_cast<std::uint32_t>(pos_);
    return node;
  }

  std::uint32_t container(std::size_t depth) {
    const bool isObject = peek() == '{';
    const char close = isObject ? '}' : ']';
    // The container's node is made before its children, so its index is lower than every
    // descendant's.
    std::uint32_t node = newNode(isObject ? JsonRef::Kind::object : JsonRef::Kind::array, pos_);
    ++pos_;
    // Direct children gather on the pending stack, then move to children_ as one block.
    const std::size_t mark = pending_.size();
    skipBlanks();
    if (peek() == close) {
      ++pos_;
    } else {
      while (true) {
        // Array slots keep keyOffset and keyLength 0, which keyAt() turns into an empty key.
        JsonTree::Slot slot{};
        if (isObject) {
          if (peek() != '"') fail("expected a member name");
          auto [offset, length] = string();
          slot.keyOffset = offset;
          slot.keyLength = length;
          skipBlanks();
          expect(':');
          skipBlanks();
        }
        // Nested containers push above this level's entries and cut pending_ back to their own
        // mark before returning, so only this container's slots lie past mark.
        slot.node = value(depth + 1);
        pending_.push_back(slot);
        skipBlanks();
        // A comma must be followed by another value: in "[1,]" value() meets ']' and number()
        // fails.
        if (peek() == ',') {
          ++pos_;
          skipBlanks();
          continue;
        }
        // Anything but the closer fails here, such as two values without a comma between them.
        expect(close);
        break;
      }
    }
    // The block lands after the blocks of all descendants, which were copied when they closed.
    t_.nodes_[node].first = static_cast<std::uint32_t>(t_.children_.size());
    t_.nodes_[node].count = static_cast<std::uint32_t>(pending_.size() - mark);
    t_.children_.insert(t_.children_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(mark),
                        pending_.end());
    pending_.resize(mark);
    return node;
  }

  unsigned hex4() {
    // All four hex digits must be present before any is read.
    if (pos_ + 4 > s_.size()) fail("a short \\u escape");
    unsigned v = 0;
    // Each digit shifts in four bits: "00e9" gives 0xE9.
    for (int k = 0; k < 4; ++k) {
      char c = s_[pos_++];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        fail("a bad \\u escape");
      }
    }
    return v;
  }

  // A string at pos_ (its opening quote), decoded into strings_: its offset and length there.
  std::pair<std::uint32_t, std::uint32_t> string() {
    ++pos_;
    // The start of this string in strings_, which every string and key of the document shares.
    const std::size_t offset = t_.strings_.size();
    std::string& out = t_.strings_;
    while (true) {
      // Plain ASCII runs copied at once.
      std::size_t run = pos_;
      while (run < s_.size()) {
        unsigned char c = static_cast<unsigned char>(s_[run]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++run;
      }
      out.append(s_, pos_, run - pos_);
      pos_ = run;
      // Reached when the text ends inside a string, with or without a run before it.
      if (pos_ >= s_.size()) fail("an unterminated string");
      unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (c == '"') {
        ++pos_;
        break;
      }
      // JSON requires bytes below 0x20 to be escaped inside strings.
      if (c < 0x20) fail("a control character in a string");
      if (c >= 0x80) {
        // A validated multibyte sequence is copied unchanged; an invalid one fails at once.
        std::size_t n = utf8Sequence(s_, pos_);
        if (!n) fail("invalid UTF-8 in a string");
        out.append(s_, pos_, n);
        pos_ += n;
        continue;
      }
      ++pos_;  // the backslash
      if (pos_ >= s_.size()) fail("an unterminated string");
      char e = s_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp = hex4();
          if (cp >= 0xDC00 && cp <= 0xDFFF) fail("a lone low surrogate");
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (s_.compare(pos_, 2, "\\u") != 0) fail("a lone high surrogate");
            pos_ += 2;
            std::uint32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) fail("a lone high surrogate");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          es::detail::appendUtf8(out, static_cast<char32_t>(cp));
          break;
        }
        default:
          fail("a bad escape in a string");
      }
    }
    // Offset and length must both fit in uint32_t like the node fields.
    if (out.size() >= std::numeric_limits<std::uint32_t>::max()) fail("too much text");
    return {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(out.size() - offset)};
  }

  std::uint32_t number() {
    const std::size_t begin = pos_;
    auto digits = [&] {
      std::size_t from = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ - from;
    };
    if (peek() == '-') ++pos_;
    // A leading zero is taken alone: in "01" the number ends after "0", and the "1" then fails as
    // text after the value or a missing comma.
    if (peek() == '0') {
      ++pos_;
    } else if (!digits()) {
      fail("unexpected character");
    }
    bool integral = true;
    if (peek() == '.') {
      ++pos_;
      integral = false;
      if (!digits()) fail("a number without digits after its point");
    }
    if (peek() == 'e' || peek() == 'E') {
      ++pos_;
      integral = false;
      if (peek() == '+' || peek() == '-') ++pos_;
      if (!digits()) fail("a number without digits in its exponent");
    }
    const char* first = s_.data() + begin;
    const char* last = s_.data() + pos_;
    std::uint32_t node = newNode(JsonRef::Kind::number, begin);
    JsonTree::Node& n = t_.nodes_[node];
    // Integral text that overflows long long, such as 9223372036854775808, falls through and is
    // stored as a double instead.
    if (integral) {
      long long v = 0;
      if (std::from_chars(first, last, v).ec == std::errc{}) {
        n.kind = JsonRef::Kind::integer;
        n.integer = v;
        return node;
      }
    }
    double d = 0;
    auto result = std::from_chars(first, last, d);
    if (result.ec == std::errc::result_out_of_range)  // too large, or too small: then 0
      d = std::strtod(std::string(first, last).c_str(), nullptr);
    else if (result.ec != std::errc{})
      fail("unexpected character");
    // An overflowing literal such as 1e400 arrives here as infinity from strtod and is refused,
    // while 1e-400 passes as 0.
    if (!std::isfinite(d)) fail("a number past a double's range");
    n.number = d;
    return node;
  }

  JsonTree& t_;
  std::string_view s_;
  std::size_t max_;
  std::size_t pos_ = 0;
  // One stack shared by every nesting level, so the children gathered at each level need no vector
  // of their own.
  std::vector<JsonTree::Slot> pending_;
};

JsonTree JsonTree::parse(std::string_view text, std::size_t maxDepth) {
  JsonTree tree;
  tree.text_ = text;
  // One node and one slot per 16 bytes is only a starting capacity; the vectors grow as needed.
  tree.nodes_.reserve(text.size() / 16 + 1);
  tree.children_.reserve(text.size() / 16 + 1);
  // If the parser throws, the partly filled tree is discarded along with the exception.
  JsonTreeParser(tree, maxDepth).run();
  return tree;
}

JsonRef::Kind JsonRef::kind() const {
  return tree_->nodes_[node_].kind;
}

bool JsonRef::asBool() const {
  return tree_->nodes_[node_].flag;
}

long long JsonRef::asInteger() const {
  return tree_->nodes_[node_].integer;
}

double JsonRef::asDouble() const {
  const auto& n = tree_->nodes_[node_];
  // Integers convert on demand: 3 gives 3.0, while integers above 2^53 round to the nearest
  // double.
  return n.kind == Kind::integer ? static_cast<double>(n.integer) : n.number;
}

std::string_view JsonRef::asString() const {
  const auto& n = tree_->nodes_[node_];
  // Any non-string gives an empty view.
  if (n.kind != Kind::string) return {};
  return std::string_view(tree_->strings_).substr(n.first, n.count);
}

std::string_view JsonRef::source() const {
  const auto& n = tree_->nodes_[node_];
  return std::string_view(tree_->text_).substr(n.sourceBegin, n.sourceEnd - n.sourceBegin);
}

std::size_t JsonRef::size() const {
  const auto& n = tree_->nodes_[node_];
  // Scalars report 0, because count holds a string's length there.
  return n.kind == Kind::array || n.kind == Kind::object ? n.count : 0;
}

JsonRef JsonRef::at(std::size_t i) const {
  // i must be below size(); the index is not checked.
  return JsonRef(*tree_, tree_->children_[tree_->nodes_[node_].first + i].node);
}

std::string_view JsonRef::keyAt(std::size_t i) const {
  const auto& slot = tree_->children_[tree_->nodes_[node_].first + i];
  return std::string_view(tree_->strings_).substr(slot.keyOffset, slot.keyLength);
}

std::optional<JsonRef> JsonRef::find(std::string_view key) const {
  const auto& n = tree_->nodes_[node_];
  if (n.kind != Kind::object) return std::nullopt;
  const char* strings = tree_->strings_.data();
  // Scanning from the last member down makes the last of repeated keys win; i-- > 0 also covers
  // count 0.
  for (std::size_t i = n.count; i-- > 0;) {
    const auto& slot = tree_->children_[n.first + i];
    // Length and first byte first: most keys differ there.
    if (slot.keyLength == key.size() &&
        (key.empty() || (strings[slot.keyOffset] == key[0] &&
                         std::memcmp(strings + slot.keyOffset, key.data(), key.size()) == 0)))
      return JsonRef(*tree_, slot.node);
  }
  return std::nullopt;
}

}  // namespace rt

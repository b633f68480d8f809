#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct JsonTreeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JsonTree;

// A value of a JsonTree (valid while the tree lives).
class JsonRef {
 public:
  enum class Kind : std::uint8_t { null, boolean, integer, number, string, array, object };

  JsonRef(const JsonTree& tree, std::uint32_t node) : tree_(&tree), node_(node) {}

  Kind kind() const;
  bool isNull() const { return kind() == Kind::null; }
  bool isBool() const { return kind() == Kind::boolean; }
  bool isInteger() const { return kind() == Kind::integer; }
  bool isNumber() const { return kind() == Kind::integer || kind() == Kind::number; }
  bool isString() const { return kind() == Kind::string; }
  bool isArray() const { return kind() == Kind::array; }
  bool isObject() const { return kind() == Kind::object; }

  bool asBool() const;
  long long asInteger() const;  // integers only
  double asDouble() const;      // any number
  std::string_view asString() const;
  // The value as it stands in the source text.
  std::string_view source() const;

  // Arrays and objects: the number of elements or members.
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  // The i-th element of an array or the i-th member's value of an object.
  JsonRef at(std::size_t i) const;
  // The i-th member's key of an object.
  std::string_view keyAt(std::size_t i) const;
  // An object's member of that key (the last one when the key repeats).
  std::optional<JsonRef> find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key).has_value(); }

 private:
  const JsonTree* tree_;
  std::uint32_t node_;
};

// A JSON document parsed in one pass into flat arrays: no allocation per value, so a file of a
// million objects loads in linear time and memory. Strict RFC 8259 (UTF-8 checked); the nesting
// is limited to `maxDepth` levels.
class JsonTree {
 public:
  // Throws JsonTreeError naming the problem and its byte offset. The text must outlive the tree
  // (values' source() points into it).
  static JsonTree parse(std::string_view text, std::size_t maxDepth);

  JsonRef root() const { return JsonRef(*this, rootNode_); }

 private:
  friend class JsonRef;
  friend class JsonTreeParser;

  struct Node {
    JsonRef::Kind kind = JsonRef::Kind::null;
    bool flag = false;
    std::uint32_t first = 0;  // containers: first slot in children_; strings: offset in strings_
    std::uint32_t count = 0;  // containers: element count; strings: length
    std::uint32_t sourceBegin = 0, sourceEnd = 0;
    union {
      long long integer = 0;
      double number;
    };
  };
  // A container's direct children, contiguous: the node and, for objects, the key (offset and
  // length in strings_).
  struct Slot {
    std::uint32_t node;
    std::uint32_t keyOffset = 0, keyLength = 0;
  };

  std::string_view text_;
  std::string strings_;  // every decoded string and key, back to back
  std::vector<Node> nodes_;
  std::vector<Slot> children_;
  std::uint32_t rootNode_ = 0;
};

}  // namespace rt

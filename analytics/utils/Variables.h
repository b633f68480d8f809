#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/es/Value.h"

namespace wa::utils {

// A set of query variables: entries of name and value (text or number), serialised as
// name=value pairs joined with "&", sorted, with chosen names forced to the front (pre) or to
// the end (post). Names match pairs as prefixes: "ab" also moves "abc=1".
class Variables {
 public:
  std::vector<std::string> post;
  bool URIencode = false;
  std::vector<std::string> pre;
  bool sort = true;

  // Decodes source when it is not empty; given lists replace the empty pre and post.
  explicit Variables(std::string_view source = {},
                     std::optional<std::vector<std::string>> pre = std::nullopt,
                     std::optional<std::vector<std::string>> post = std::nullopt);

  // Adds the entries of a text of name=value pairs joined with "&"; values pass through
  // decodeURI (a malformed escape keeps the raw text).
  void decode(std::string_view source);
  // Merges the given sets in order (a later entry overwrites one of the same name); null is
  // skipped.
  void join(std::initializer_list<const Variables*> others);
  std::string toString() const;

  // The entries, in the order they were first set.
  void set(std::string_view name, rt::Value value);
  bool has(std::string_view name) const;
  rt::Value get(std::string_view name) const;  // undefined when missing
  bool remove(std::string_view name);
  const std::vector<std::pair<std::string, rt::Value>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, rt::Value>> entries_;
};

}  // namespace wa::utils

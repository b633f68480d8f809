#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/es/Value.h"

namespace rt {

// Name-value pairs of a query or form body, in insertion order. Values keep their type until
// written out (as their text).
class URLVariables {
 public:
  URLVariables() = default;
  // Reads "a=1&b=x%20y" (see decode).
  explicit URLVariables(std::string_view source) { decode(source); }

  // Adds the pairs of the text: split at "&", each piece at its first "="; names and values are
  // URI-decoded, "+" reads as a space; a piece without "=" gets the empty value; a malformed
  // escape is kept as written.
  void decode(std::string_view source);
  // name=value pairs joined with "&", names and values through encodeURIComponent.
  std::string toString() const;

  const std::shared_ptr<Object>& entries() const { return entries_; }
  void set(std::string_view name, Value value) { entries_->set(name, std::move(value)); }
  Value get(std::string_view name) const { return entries_->get(name); }

 private:
  std::shared_ptr<Object> entries_ = Object::make();
};

}  // namespace rt

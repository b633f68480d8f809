#pragma once

#include <string>

namespace wa::core {

// One search engine: its name and the query key of the searched words, both lower-cased.
class OrganicReferrer {
 public:
  OrganicReferrer(std::string engine, std::string keyword);

  const std::string& engine() const { return engine_; }
  void engine(std::string_view value);
  const std::string& keyword() const { return keyword_; }
  void keyword(std::string_view value);

  // engine "?" keyword, e.g. "yahoo?p": identifies the entry.
  std::string toString() const { return engine_ + "?" + keyword_; }

 private:
  std::string engine_;
  std::string keyword_;
};

}  // namespace wa::core

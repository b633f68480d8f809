#pragma once

#include <optional>
#include <string>

#include "analytics/external/JavascriptProxy.h"

namespace wa::external {

// Facts of the hosting page, read in one batch by cacheProperties and then on demand; a
// non-empty answer is kept for good, an empty one is asked again. None without a page.
class HTMLDOM : public JavascriptProxy {
 public:
  static const char* const cache_properties_js;

  using JavascriptProxy::JavascriptProxy;

  void cacheProperties();

  std::optional<std::string> search();
  std::optional<std::string> location();
  std::optional<std::string> pathname();
  std::optional<std::string> language();
  std::optional<std::string> colorDepth();
  std::optional<std::string> referrer();
  std::optional<std::string> protocol();
  std::optional<std::string> host();
  std::optional<std::string> characterSet();
  std::optional<std::string> title();

 private:
  using Field = std::optional<std::string>;
  // The field when it holds text; otherwise the property fetched from the page, kept.
  Field read(Field& field, const char* path, const char* fallbackPath = nullptr);
  static Field text(const rt::Value& value);

  Field referrer_;
  Field language_;
  Field host_;
  Field pathname_;
  Field location_;
  Field search_;
  Field characterSet_;
  Field title_;
  Field protocol_;
  Field colorDepth_;
};

}  // namespace wa::external

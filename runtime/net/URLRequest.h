#pragma once

#include <string>

namespace rt {

struct URLRequestMethod {
  static inline const std::string GET = "GET";
  static inline const std::string POST = "POST";
};

// An address to load or open, with the method and, for POST, a body. For GET a non-empty
// `data` is appended to the query.
class URLRequest {
 public:
  URLRequest() = default;
  explicit URLRequest(std::string url) : url(std::move(url)) {}

  std::string url;
  std::string method = URLRequestMethod::GET;
  std::string data;
  std::string contentType = "application/x-www-form-urlencoded";
};

}  // namespace rt

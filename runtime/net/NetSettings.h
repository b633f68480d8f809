#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rt {

struct NetSettings {
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  long maxRedirects = 5;
  // Bodies past these sizes fail the load (a misbehaving server cannot fill the memory): text
  // loads (URLLoader: the promotion's small files) and picture loads (Loader: a collection
  // image, a full-screen picture). A picture's pixel count is limited by decodeImage.
  std::size_t maxTextBytes = 1024 * 1024;
  std::size_t maxPictureBytes = 8 * 1024 * 1024;
  // Window front end: navigateToURL opens links with the desktop's opener. Off (headless), links
  // are only logged and recorded.
  bool openLinks = false;
  std::string opener = "xdg-open";
};

// The settings of the current runtime.
NetSettings& netSettings();

// A link navigateToURL accepted, in order (headless and window mode alike).
struct OpenedLink {
  std::string url;
  std::string window;
};
const std::vector<OpenedLink>& openedLinks();

}  // namespace rt

#pragma once

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
class URLRequest;
}  // namespace rt

namespace wa::core {
class GIFRequest;
}

namespace wa::debug {

// The visual debug layer that a DebugConfiguration drives. Absent unless visual debugging is
// asked for; every message call passes the plain message text.
class ILayout {
 public:
  virtual ~ILayout() = default;

  virtual void createAlert(const std::string& message) = 0;
  virtual void addToStage(std::shared_ptr<rt::DisplayObject> visual) = 0;
  // Shows a hit request; when the user confirms it, the layer calls back
  // gifRequest.sendRequest(request).
  virtual void createGIFRequestAlert(const std::string& message, const rt::URLRequest& request,
                                     core::GIFRequest& gifRequest) = 0;
  virtual void createWarning(const std::string& message) = 0;
  virtual void createPanel(const std::string& name, unsigned width, unsigned height) = 0;
  virtual void createInfo(const std::string& message) = 0;
  virtual void createFailureAlert(const std::string& message) = 0;
  virtual void addToPanel(const std::string& name, std::shared_ptr<rt::DisplayObject> visual) = 0;
  virtual void init() = 0;
  virtual void createSuccessAlert(const std::string& message) = 0;
  virtual void createVisualDebug() = 0;
  // Ends visual debugging for good; also detaches the layer from its configuration.
  virtual void destroy() = 0;
  virtual void bringToFront(std::shared_ptr<rt::DisplayObject> visual) = 0;
  virtual bool isAvailable() = 0;
};

}  // namespace wa::debug

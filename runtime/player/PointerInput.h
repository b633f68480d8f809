#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;
class Player;

// Routes the one pointer and the keyboard (docs/ARCHITECTURE.md 2.4). The Player queues input
// between ticks; delivery finds the topmost visible interactive object under the pointer
// (over empty stage: the main timeline), sends MOUSE_DOWN / MOUSE_UP / MOUSE_MOVE bubbling from
// it, CLICK when down and up found the same target, and ROLL_OVER / ROLL_OUT to the objects the
// pointer entered or left.
class PointerInput {
 public:
  explicit PointerInput(Player& player) : player_(player) {}

  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);
  void keyDown(double keyCode);

  // The object pointer events at this stage point go to, or null over empty stage.
  std::shared_ptr<DisplayObject> targetAt(Point p) const;
  bool pressed() const { return pressed_; }

 private:
  void place(double x, double y);
  void updateRollOver(const std::shared_ptr<DisplayObject>& target);
  void dispatchMouse(const std::shared_ptr<DisplayObject>& target, const std::string& type,
                     bool bubbles);

  Player& player_;
  bool pressed_ = false;
  std::weak_ptr<DisplayObject> downTarget_;
  std::vector<std::weak_ptr<DisplayObject>> overChain_;  // outermost first
  // Working lists of updateRollOver, kept for their capacity (empty between calls).
  std::vector<std::shared_ptr<DisplayObject>> now_, before_;
};

}  // namespace rt

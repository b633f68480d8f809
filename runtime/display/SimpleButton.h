#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/movie/Movie.h"

namespace rt {

// A button symbol: it shows its up, over or down frame as the pointer moves and presses, and
// takes the pointer on the shapes of its hit frame (frame 4).
class SimpleButton : public DisplayObject {
 public:
  enum class State { up = 1, over = 2, down = 3 };
  using KindClass = SimpleButton;
  static constexpr DisplayKind kKind = kButtonKind;

  // Picks up the symbol being built by instantiate(); without one it has no shapes.
  SimpleButton();

  State state() const { return state_; }
  void setState(State s) { state_ = s; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }
  const SymbolDesc* symbol() const { return symbol_; }

  bool isInteractive() const override { return true; }
  std::string kindName() const override;
  void visitShapes(ShapeVisitor fn) const override;
  void visitInputShapes(ShapeVisitor fn) const override;

 private:
  void visitFrame(int frame, ShapeVisitor fn) const;

  std::shared_ptr<const Movie> movie_;
  const SymbolDesc* symbol_ = nullptr;
  State state_ = State::up;
  bool enabled_ = true;
};

}  // namespace rt

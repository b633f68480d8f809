/*
 * Binds a button to the symbol being built and shows the symbol's shapes whose frame range covers
 * the current state's frame, using the hit frame, or else the up frame, for input.
 */
#include "runtime/display/SimpleButton.h"

#include "runtime/timeline/Instantiate.h"

namespace rt {

SimpleButton::SimpleButton() {
  addKind(kButtonKind);
  auto building = takeBuildingSymbol();
  movie_ = std::move(building.movie);
  symbol_ = building.symbol;
}

std::string SimpleButton::kindName() const {
  return symbol_ ? "button " + symbol_->name : "button";
}

void SimpleButton::visitFrame(int frame, ShapeVisitor fn) const {
  if (!symbol_) return;
  // A shape shows on the frames first through last, both included.
  for (const auto& s : symbol_->shapes)
    if (s.first <= frame && frame <= s.last) fn(s);
}

void SimpleButton::visitShapes(ShapeVisitor fn) const {
  visitFrame(static_cast<int>(state_), fn);
}

void SimpleButton::visitInputShapes(ShapeVisitor fn) const {
  bool any = false;
  visitFrame(4, [&](const ShapeDesc&) { any = true; });
  // With no shapes on the hit frame, the up frame's shapes take the pointer.
  visitFrame(any ? 4 : 1, fn);
}

}  // namespace rt

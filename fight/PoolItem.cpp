/*
 * Frame 1 hides and stops the item (idle). Frame 2 shows and stops it (active).
 */
#include "fight/PoolItem.h"

namespace fight {

PoolItem::PoolItem() {
  frameScript(1, &PoolItem::frame1);
  frameScript(2, &PoolItem::frame2);
}

void PoolItem::frame1() {
  setVisible(false);
  stop();
}

void PoolItem::frame2() {
  setVisible(true);
  stop();
}

}  // namespace fight

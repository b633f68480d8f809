#pragma once

#include <cmath>
#include <cstddef>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/es/Text.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The pool rule, the one way every taker (the fight's sections, the level scripts) takes an
// effect item of the world container. A pool is a numbered family of placed items
// (`cnt->b` is `b_1`..`b_10`) with a cursor on the hub (`bullet_nb`) that names the next item:
//
//   fight::take(main->cnt->explosion, main->explosion_nb, [&](auto& item) {
//     item.setX(x);
//     item.setY(y);
//     item.setScaleX(2);
//     item.setScaleY(2);
//   });
//
// In order: the item named by the cursor is sent to frame 1 and then to frame 2, so its frame-2
// content and script start afresh even when it was still active; `setUp` places it and writes
// its fields; the cursor moves on by 1 and goes back to 1 after the last item. There is no
// search for a free item: an item still in flight is taken over when the cursor comes back.
// A cursor that names no item (NaN, 0, 11, 2.5) ends the caller's script with
// `the pool b_ has no item "b_11"`, an absent item with `<container> has no child "b_3"`
// (rt::ScriptAbort); either leaves the cursor as it is.

// The item a cursor names, without taking it (the checks of take).
template <class Item, std::size_t N>
Item& poolItem(rt::Children<Item, N>& pool, double cursor) {
  if (cursor >= 1 && cursor <= static_cast<double>(N) && std::trunc(cursor) == cursor)
    return *pool[static_cast<std::size_t>(cursor) - 1];
  const std::string& first = pool[0].name();  // "b_1"
  std::string prefix = first.substr(0, first.size() - 1);
  throw rt::ScriptAbort("the pool " + prefix + " has no item \"" + prefix +
                        rt::es::numberToString(cursor) + "\"");
}

// Takes the next item of `pool` by the rule above; `setUp(item)` places it and writes its fields.
template <class Item, std::size_t N, class SetUp>
Item& take(rt::Children<Item, N>& pool, double& cursor, SetUp&& setUp) {
  Item& item = poolItem(pool, cursor);
  item.gotoAndStop(1);
  item.gotoAndStop(2);
  setUp(item);
  cursor += 1;
  if (cursor > static_cast<double>(N)) cursor = 1;
  return item;
}

// Takes the next item with nothing to set up.
template <class Item, std::size_t N>
Item& take(rt::Children<Item, N>& pool, double& cursor) {
  return take(pool, cursor, [](Item&) {});
}

}  // namespace fight

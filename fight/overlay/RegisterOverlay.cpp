/*
 * Hands each of the overlay's seven clip classes to the class registry through KIT_CLASS (the
 * banner, the five hint panels in hint order and the arrow trail), so the movie can build the
 * clips whose symbols carry these names as these classes.
 */
#include "fight/overlay/RegisterOverlay.h"

#include "fight/overlay/ArrowDirectionAction_269.h"
#include "fight/overlay/Symbol178_283.h"
#include "fight/overlay/Symbol178copy2_285.h"
#include "fight/overlay/Symbol178copy3_288.h"
#include "fight/overlay/Symbol178copy4_291.h"
#include "fight/overlay/Symbol178copy5_294.h"
#include "fight/overlay/Symbol25_295.h"
#include "kit/Register.h"

namespace fight {

void registerOverlayClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, Symbol25_295);
  KIT_CLASS(classes, Symbol178_283);
  KIT_CLASS(classes, Symbol178copy2_285);
  KIT_CLASS(classes, Symbol178copy3_288);
  KIT_CLASS(classes, Symbol178copy4_291);
  KIT_CLASS(classes, Symbol178copy5_294);
  KIT_CLASS(classes, ArrowDirectionAction_269);
}

}  // namespace fight

/*
 * Returns the CollectionSettings service of the current runtime, by reference.
 */
#include "analytics/v4/CollectionSettings.h"

#include "runtime/core/Runtime.h"

namespace wa::v4 {

CollectionSettings& collectionSettings() {
  return rt::Runtime::current().service<CollectionSettings>();
}

}  // namespace wa::v4

#pragma once

#include "fight/PoolItem.h"

namespace fight {

// A spark, the items `spark_1`..`spark_3` of the world container: frame 1 hidden and still,
// frame 2 shown and still (the pool item's own frames). It never goes back by itself: a spark
// taken stays shown until the pool takes it again.
class SparkMc_1_202 : public PoolItem {
 public:
  SparkMc_1_202() = default;
};

}  // namespace fight

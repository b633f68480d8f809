#pragma once

namespace fight {

// What gives the rising clouds (CloudsLevelClear_2copy_351) their speed factor: the clip three
// parents above a cloud, level 4's clip, whose variables hold `cloudSpeed` (0 when its ending
// starts, 0.03 more each frame). A level clip whose clouds rise derives from it; place the
// clouds two clips below the level clip (level clip > sky art > cloud layer > cloud).
class CloudSpeedSource {
 public:
  // The factor, read as a Number: NaN when the level keeps none (then the clouds stand).
  virtual double cloudSpeed() const = 0;

 protected:
  ~CloudSpeedSource() = default;
};

}  // namespace fight

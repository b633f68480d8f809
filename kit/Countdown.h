#pragma once

namespace kit {

// The countdown step of the stage and timer machines that boxes and levels run, once per call:
// a timer above 0 is lowered by 1 and the answer is false; a timer at 0 or below (or NaN, which
// is not above 0) answers true and is left as it is: the call runs its exit actions. A countdown
// started at T in one call therefore answers true T calls later (150 frames of "Game Over" are
// the calls 1..150 counting, the 151st leaving). Frames that must not count (the fight frozen)
// are the caller's: it does not call.
inline bool countdown(double& timer) {
  if (timer > 0) {
    timer -= 1;
    return false;
  }
  return true;
}

// One call of a stade/timer script: blocks tested in increasing stade order, each guarded by
// `at(n)`. A block that moves on with `go` lets the next stade's block run in the same call,
// so stades whose countdown is 0 all pass in one call; no block runs twice in a call as long
// as the blocks are tested in increasing order and stades only grow.
//
//   kit::Stades script{vars.stade, vars.timer};
//   if (script.at(1) && script.countdown()) script.go(2, 50);   // 1 -> 2 after its timer
//   if (script.at(2)) { ...; if (script.countdown()) script.go(3, 0); }
//   if (script.at(3) && script.countdown()) { ...exit cues...; script.go(4, 120); }
//
// The pause gate (frozen frames do not count) is the caller's: it does not run the script.
class Stades {
 public:
  Stades(double& stade, double& timer) : stade_(stade), timer_(timer) {}

  // True when the script is at stade n.
  bool at(double n) const { return stade_ == n; }
  // The countdown step of the current stade (kit::countdown on its timer).
  bool countdown() { return kit::countdown(timer_); }
  // Moves the script to stade n with the countdown start value `timer`.
  void go(double n, double timer) {
    stade_ = n;
    timer_ = timer;
  }

  double stade() const { return stade_; }
  double timer() const { return timer_; }

 private:
  double& stade_;
  double& timer_;
};

}  // namespace kit

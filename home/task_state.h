#pragma once
// The claim state of a daily task or an achievement layer.
namespace home {

enum class TaskState {
  Unfinished = 0,     // the target is not reached
  WaitCollected = 1,  // the target is reached, the reward not taken
  AlreadyComplete = 2,  // the reward is taken
};

}  // namespace home

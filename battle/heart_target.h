#pragma once
// HeartTarget: a stage object that the hero's weapons hit besides monsters (the rescue cage). The
// bullets, melee swings and arrows call Heart with their damage and critical flag.
namespace battle {

class HeartTarget {
 public:
  virtual ~HeartTarget() = default;
  virtual void Heart(int damage, bool isCrit) = 0;
};

}  // namespace battle

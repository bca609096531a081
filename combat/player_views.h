#pragma once
// The hero's views: PlayerAnim (facing, walking, the revive blink) and PlayerEffect (the level
// badge and effects).
#include <string>

#include "engine/tween/tween.h"
#include "framework/element_components.h"

namespace combat {

class MainPlayer;

class PlayerAnim : public framework::ElementBehavior<MainPlayer> {
 public:
  // Faces the input's direction (purely vertical input faces right); "IsWalking" on the model.
  void Step();
  // Hide 0.1 s, show 0.5 s, forever.
  void PlayBlinkAnim();
  void StopBlinkAnim();
  bool IsBlinking() const { return _blinkSequence.IsActive(); }

 private:
  engine::Sequence _blinkSequence;
};

class PlayerEffect : public framework::ElementBehavior<MainPlayer> {
 public:
  void PlayCharacterDisplayEffect();
  // The poison-fog hero's trail ("TrailAlchemist") shows with special action 136, its trail time
  // the first item's P0.
  void InitSkill();
  // The walking trail ("TrailMove") starts again.
  void Reset();
  const std::string& LevelText() const { return _textLevel; }

 protected:
  void OnInit() override {
    if (isActiveAndEnabled()) OnEnable();
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLevelText();
  framework::Event<int, int>::Token _token = 0;
  std::string _textLevel = "lv.1";  // also drawn by the "Level" child's world text
};

}  // namespace combat

#pragma once
// InGameCrystalControl: the in-game element's controller that turns what the hero collects into
// run counters and take phases: crystals into the crystal counter, boxes and ad boxes into pending
// boxes, coins into the coin counter, and every level gained into a pending level-up choice with the
// hero's health growth. It listens while enabled (from the first Playing state on).
#include "framework/character_grow_data.h"
#include "engine/math.h"
#include "framework/element_components.h"
#include "framework/event.h"

namespace battle {

class InGame;

class InGameCrystalControl : public framework::ElementBehavior<InGame> {
 public:
  // The growth row of the hero selected at home (also in trial play); null without one.
  const framework::CharacterGrowData* GrowData() const { return _growData; }

  // Scatters the first run's starting crystals 1 to 4 units around the origin, value 1 each.
  void SetStartupCrystal(int num);
  // The level-up growth: MaxHP grows by HpAddPercentage of itself (unless locked) and the hero
  // heals as much; returns the growth (0 when refused).
  int HandleLevelUpGrowth();

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unsubscribe();
  engine::Vec2 HeroCenter() const;

  const framework::CharacterGrowData* _growData = nullptr;
  framework::Event<int>::Token _crystalToken = 0;
  framework::Event<>::Token _boxToken = 0, _adBoxToken = 0;
  framework::Event<int>::Token _coinToken = 0;
  framework::Event<int, int>::Token _levelToken = 0;
  framework::Event<int, int>::Token _crystalNumToken = 0;
  bool _subscribed = false;
};

}  // namespace battle

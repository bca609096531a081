#pragma once
// The equipment actions (types 4001 to 4006; nothing reads a 4004): run-start effects of the worn
// equipment, the effects held while the hero's health is high, and the shots of the engineer's
// tower kills. Each reads the first active item of its type, except 4005 (every active item).
#include "battle/att_once.h"
#include "engine/math.h"
#include "framework/mono_singleton.h"

namespace battle {

class InGame;
class Monster;

class EquipAttSpecialActionHandler : public framework::MonoSingleton<EquipAttSpecialActionHandler> {
 public:
  // The battle element, set when it initialises, before the run is set up.
  void Init(InGame* context) { _context = context; }
  // Once at run start, after the worn equipment's effects: the standing bonus's equipment step
  // (type 119), then 4001 (execute kills), 4005 (gun critical chance), 4006 (the fire halo).
  void EnterGameHandle();
  // Every frame, last in the hero's step: type 4003 holds its effects exactly while the hero's
  // health is strictly above the fraction P0 of MaxHP.
  void PlayerUpdateHandle(int currentHp);
  // A hit by a tower or mine left its monster dead: with the engineer hero selected, type 4002
  // fires P0 shots, the first straight at the nearest other monster, the others at random angles.
  void HandleType4002(Monster* killed);
  // One shot of type 4002: a direct bullet from `from` aimed at `to` that does not hit `excepted`.
  void ShootUnit(engine::Vec2 from, engine::Vec2 to, const AttOnce& record, Monster* excepted);

  bool IsEffect4003() const { return _isEffect; }

 private:
  bool _isEffect = false;
  InGame* _context = nullptr;
};

}  // namespace battle

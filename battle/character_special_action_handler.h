#pragma once
// The hero talents that are special actions: types 201 to 204 and 222 to 226 at run start, 229 on
// every change of the hero's current HP. Each reads the first active item of its type.
#include "framework/mono_singleton.h"

namespace battle {

class CharacterSpecialActionHandler : public framework::MonoSingleton<CharacterSpecialActionHandler> {
 public:
  // Runs the handlers of types 201, 202, 203, 204, 222, 223, 224, 225 and 226, in this order;
  // the last step of AttGroup::Install.
  void EnterGameHandleTalent();
  // Type 229: every P0 percent of missing health grants v percent of attack speed
  // (ExtendAttackSpeed_Prec), v the first effect's value; 0 at full health.
  void HPChangeHandleType229(int currentHp);
};

}  // namespace battle

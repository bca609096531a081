#include "battle/battle_bridge.h"

#include "framework/app.h"

namespace battle {

BattleBridge& BattleBridge::Current() {
  if (framework::App::HasInstance()) {
    if (BattleBridge* bridge = framework::App::Instance().Bridge().Battle()) return *bridge;
  }
  static BattleBridge withoutOtherLayers;  // holds no state: every answer is a constant
  return withoutOtherLayers;
}

}  // namespace battle

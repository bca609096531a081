#pragma once
// FightFlowADPropsActionHandler: the ad props, whose single effect is a run bonus of special-action
// types 2052 to 2056 that lasts a number of waves (or heals the hero at once). The ad box's reward
// goes here instead of the ordinary prop gain when the prop is one of them; their wave counters
// (kept by the attribute group) count down at each change to the next wave. The items are neither
// activated nor counted: ad props stack through their counters only.
#include <vector>

#include "battle/fight_flow.h"
#include "framework/element_components.h"

namespace battle {

class InGameShopItem;

class FightFlowADPropsActionHandler : public framework::ElementBehavior<FightFlow> {
 public:
  // The prop ids that take the special path: the props of the table whose first effect is a
  // special action of type 2052 to 2056.
  std::vector<int> SpecialIDList;

  bool IsSpecialADProps(int propId) const;
  // Applies the rewarded ad prop (the offer is marked bought by the caller).
  void DoEffect(const InGameShopItem& item);
  // Each change to the next wave: every counter one lower, not below 0.
  void OnWaveEnd();

  static bool IsADPropsType(int type) { return type >= 2052 && type <= 2056; }

 protected:
  void OnInit() override;
};

}  // namespace battle

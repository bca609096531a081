/*
 * Picks out at init the props that work through special actions of the ad types, then applies such
 * a prop when it is rewarded and lowers the counters at each wave end. The counters live in the
 * attribute group, so the only state here is the id list. A prop is judged and applied by its
 * first effect alone; further effects are not read.
 */
#include "battle/fight_flow_ad_props_action_handler.h"

#include <algorithm>

#include "battle/att_group.h"
#include "battle/battle_hero.h"
#include "battle/game_helper.h"
#include "battle/game_props_data.h"
#include "battle/in_game.h"
#include "battle/in_game_shop_item.h"
#include "battle/special_action_data.h"
#include "framework/math_helpers.h"

namespace battle {

void FightFlowADPropsActionHandler::OnInit() {
  SpecialIDList.clear();
  for (const GamePropsData& row : GamePropsDataConfig::Instance().All()) {
    if (row.EffectDatas.empty()) continue;
    const SpecialActionData* action = nullptr;
    // The type is read only after a successful lookup, so the null action is not dereferenced.
    if (SpecialActionConfig::Instance().TryGetConfigByID(row.EffectDatas.front().AttID, action) &&
        IsADPropsType(action->SpecialActionType)) {
      SpecialIDList.push_back(row.IntID);
    }
  }
}

bool FightFlowADPropsActionHandler::IsSpecialADProps(int propId) const {
  return std::find(SpecialIDList.begin(), SpecialIDList.end(), propId) != SpecialIDList.end();
}

void FightFlowADPropsActionHandler::DoEffect(const InGameShopItem& item) {
  if (!item.PropsData || item.PropsData->EffectDatas.empty()) return;
  AttGroup* group = AttGroup::Instance();
  // Without a group or a matching item nothing is applied, though the caller has already called
  // Buy on the offer.
  SpecialActionItem* action = group ? group->ActionGroup.GetItemByID(item.PropsData->EffectDatas.front().AttID) : nullptr;
  if (!action) return;
  // The parameter that holds the number differs by type: types 2053 and 2056 read index 1, types
  // 2052 and 2054 index 0.
  const auto rounded = [&](size_t index) { return framework::MathHelpers::RoundToInt(action->Data->Param(index)); };
  switch (action->Data->SpecialActionType) {
    // Added rather than set, so a second prop lengthens the first: 2 waves left and 3 more make 5.
    case 2052: group->EndCollectCrystalWaveNum += rounded(0); break;
    case 2053: group->TreeDropSupplyDoubleWaveNum += rounded(1); break;
    case 2054: group->SlowMonsterMoveSpeedWaveNum += rounded(0); break;
    case 2055:
      if (Context && Context->InGame && Context->InGame->Player) Context->InGame->Player->RecoverHP(group->MaxHP.Value());
      break;
    case 2056:
      group->BoxDropAddWaveNum += rounded(1);
      // Follows the raised counter and passes the wave number counted from 1, as the wave control
      // does.
      if (Context && Context->Model) GameHelper::ResetDropBoxNum(Context->Model->WaveIndex + 1);
      break;
    default: break;
  }
}

void FightFlowADPropsActionHandler::OnWaveEnd() {
  AttGroup* group = AttGroup::Instance();
  if (!group) return;
  group->CutTreeDropSupplyDoubleWaveNum();
  group->CutEndCollectCrystalWaveNum();
  group->CutBoxDropAddWaveNum();
  group->CutSlowMonsterMoveSpeedWaveNum();
}

}  // namespace battle

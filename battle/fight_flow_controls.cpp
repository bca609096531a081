/*
 * Drives a run's clock and waves and passes on what happens in them. The time control turns frame
 * time into ticks of the model; the wave control moves the model on and then brings pipelines,
 * drop boxes, hero and allies into line with the new wave. The event control ties each placed
 * monster's death to the monster model and the tasks. The ad box control chooses a reward, waits
 * for the screen's report, and grants a claimed reward before it lets the flow continue.
 */
#include "battle/fight_flow_controls.h"

#include "battle/att_group.h"
#include "battle/battle_allies.h"
#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/battle_screens.h"
#include "battle/game_helper.h"
#include "battle/game_map.h"
#include "battle/in_game_static.h"
#include "battle/fight_flow_ad_model.h"
#include "battle/fight_flow_ad_props_action_handler.h"
#include "battle/in_game.h"
#include "battle/game_props_data.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_weapon_model.h"
#include "battle/weapon_data.h"
#include "engine/random.h"
#include "battle/in_game_weapon_model.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_static.h"
#include "battle/monster_data.h"
#include "engine/time.h"

namespace battle {

// ---- FightFlowTimeControl ----

void FightFlowTimeControl::Step() {
  // A hint does not hold the clock: while the wave runs the monsters move and the hero can be hit.
  if (!enabled()) return;
  _tick += engine::Time::deltaTime();
  if (_tick >= 1.0f) {
    // Subtracting keeps the part above a second, so the wave clock does not drift. A frame of 2.5
    // seconds from 0 ticks once and leaves 1.5, and the next frame ticks again.
    _tick -= 1.0f;
    Context->Model->TickWaveTime();
  }
}

// ---- FightFlowWaveControl ----

namespace {

// The new wave's spawning pipelines, with the number of melee weapons equipped.
void ChangePipelines(FightFlow& flow) {
  const InGameWeaponModel* weapons = flow.InGame ? flow.InGame->WeaponModel.get() : nullptr;
  flow.PipelineModel->WaveChange(flow.Model->CurrWaveData(), weapons ? weapons->GetEquipMeleeWeaponNum() : 0);
}

}  // namespace

void FightFlowWaveControl::StartFirstWave() {
  FightFlowModel& model = *Context->Model;
  // The index is set directly instead of through the model's ChangeNextWave, so OnWaveChange is
  // not raised for the first wave. It must be set before ChangePipelines, which reads the wave at
  // this index.
  model.WaveIndex = 0;
  if (GameMap* map = GameMap::Current(); map && map->Range) {
    const float margin = GameHelper::EngineeringDisToWall;
    model.EngineeringNearPoint = map->Range->GetRandomPlace({margin, margin});
  }
  ChangePipelines(*Context);
  GameHelper::ResetDropBoxNum(model.WaveIndex + 1);
  InGameStatic::NoteWaveReached(model.WaveIndex);
}

// The order matters: the wave-end calls run while WaveIndex still names the ended wave, then the
// model moves on, and the wave-start calls come last, when the new pipelines and box number are in
// place.
void FightFlowWaveControl::ChangeNextWave() {
  FightFlow& flow = *Context;
  battle::InGame* inGame = flow.InGame;
  if (inGame) {
    inGame->Player->OnWaveEnd();
    // The ad counters drop here, before ResetDropBoxNum is called for the new wave.
    if (auto* ads = flow.GetController<FightFlowADPropsActionHandler>()) ads->OnWaveEnd();
    inGame->Allies->CageOnWaveEnd();
  }
  flow.Model->ChangeNextWave();
  InGameStatic::NoteWaveReached(flow.Model->WaveIndex);
  ChangePipelines(flow);
  GameHelper::ResetDropBoxNum(flow.Model->WaveIndex + 1);
  // Without a battle the model, the pipelines and the box number have still moved on; only hero,
  // allies and shop are skipped.
  if (!inGame) return;
  inGame->Player->OnWaveStart();
  inGame->Allies->CageOnWaveStart();
  inGame->Allies->DeputyOnWaveStart();
  inGame->Player->OnWaveStartPropsActions(*inGame);
  // The sum replaces FreeRefreshTime instead of adding to it. With no active item of type 112 the
  // old value stays.
  if (AttGroup* group = AttGroup::Instance(); group && !group->ActionGroup.GetActiveTypeItems(112).empty()) {
    inGame->ShopModel->FreeRefreshTime = group->ActionGroup.SumActiveEffectNum(112);
  }
}

// ---- FightFlowEventControl ----

void FightFlowEventControl::NewMonsterAddToMap(Monster* monster) {
  if (!monster) return;
  // A pooled monster is added again each time it is placed: one handler per placement.
  auto token = std::make_shared<framework::Event<Monster*>::Token>(0);
  *token = monster->Model.OnDead.Add([this, token](Monster* dead) {
    // Removed before the death is handled; otherwise the handler would stay on the pooled monster
    // and its next death would be reported twice.
    dead->Model.OnDead.Remove(*token);
    MonsterDead(dead);
  });
}

void FightFlowEventControl::MonsterDead(Monster* monster) {
  // The monster leaves the list and OnMonsterDead is raised before any task is counted.
  Context->MonsterModel->KillMonster(monster);
  HandleMainlineTask(monster);
}

void FightFlowEventControl::HandleMainlineTask(const Monster* monster) {
  BattleBridge& bridge = BattleBridge::Current();
  if (bridge.UnlockChapterNumber() < 1 || !monster->Data) return;
  switch (monster->Data->ChapterSubID) {
    case 2:
      bridge.DoMainlineTask(2, 1, true);
      break;
    case 3:
      // One death with ChapterSubID 3 advances two tasks, 4 and 7.
      bridge.DoMainlineTask(4, 1, true);
      bridge.DoMainlineTask(7, 1, true);
      break;
    case 4:
      bridge.DoMainlineTask(14, 1, true);
      break;
    case 6:
      bridge.DoMainlineTask(18, 1, true);
      break;
    default:
      break;
  }
}

// ---- FightFlowADBoxControl ----

void FightFlowADBoxControl::HandleOpenADBox(std::function<void()> onCompleted) {
  // Stored first, because without a reward the completion runs at once, inside this call.
  _onCompleted = std::move(onCompleted);
  battle::InGame* inGame = Context->InGame;
  InGameShopItem* item = inGame ? ChooseReward() : nullptr;
  if (!item) {
    ShowADBoxRewardCompleted(false, nullptr);
    return;
  }
  // The callback holds a plain pointer to this controller, which must still exist when the screen
  // reports.
  inGame->Screens->ShowOpenADBox(item, [this](bool claimed, InGameShopItem* got) { ShowADBoxRewardCompleted(claimed, got); });
}

InGameShopItem* FightFlowADBoxControl::ChooseReward() {
  battle::InGame* inGame = Context->InGame;
  const InGameWeaponModel* weapons = inGame ? inGame->WeaponModel.get() : nullptr;
  FightFlowADModel* ads = Context->ADModel;
  if (!weapons || !ads) return nullptr;
  bool weapon = false;
  // With 3 slots free the choice is a weapon; with 1 or 2 free it is an even draw. With none free
  // it is a prop if every weapon has the highest quality, and an even draw otherwise.
  if (weapons->RemainWeaponSlotNum() > 2) {
    weapon = true;
  } else if (weapons->IsWeaponFull() && weapons->IsAllWeaponIsMaxQuality()) {
    weapon = false;
  } else {
    weapon = engine::Random::Value() < 0.5f;
  }
  InGameShopItem* item = weapon ? ChooseWeapon() : ads->GetRandom();
  if (!item) item = weapon ? ads->GetRandom() : ChooseWeapon();
  return item;
}

InGameShopItem* FightFlowADBoxControl::ChooseWeapon() {
  // Relies on ChooseReward having checked the battle, the weapon model and the ad model.
  const InGameWeaponModel& weapons = *Context->InGame->WeaponModel;
  const WeaponData* row = nullptr;
  if (weapons.RemainWeaponSlotNum() <= 0) {
    row = weapons.GetLowestQualityWeapon();
  } else if (const WeaponData* most = weapons.GetMaxNumOfWeapon()) {
    row = WeaponDataConfig::Instance().GetTargetQualityWeaponBy(most->IntID, 2);
  }
  return row ? Context->ADModel->WrapWeapon(*row) : nullptr;
}

void FightFlowADBoxControl::Grant(InGameShopItem& item) {
  battle::InGame& game = *Context->InGame;
  if (item.IsWeapon) {
    const WeaponData& row = *item.WeaponData;
    if (!game.WeaponModel->IsWeaponFull()) {
      game.AddNewWeapon(row, -1);
      return;
    }
    InGameWeaponControl* control = game.GetController<InGameWeaponControl>();
    int index = -1;
    // With all slots taken a weapon can only come in by merging with an owned one.
    if (control && control->CanMergeInOwn(row, index)) control->UseNewWeaponMerge(row);
    return;
  }
  // Only prop offers get this far, as the weapon branch has returned; PropsData is read below
  // without a check.
  item.Buy();
  FightFlowADPropsActionHandler* ads = Context->GetController<FightFlowADPropsActionHandler>();
  if (ads && ads->IsSpecialADProps(item.PropsData->IntID)) {
    ads->DoEffect(item);
  } else {
    game.RewardProps(*item.PropsData);
  }
}

void FightFlowADBoxControl::ShowADBoxRewardCompleted(bool claimSuccess, InGameShopItem* item) {
  // Granted before the callback runs, so the flow continues with the reward in place.
  if (claimSuccess && item && Context->InGame) Grant(*item);
  // Moved out and cleared before the call, so a callback that opens another ad box can store a new
  // one without it being wiped here.
  auto done = std::move(_onCompleted);
  _onCompleted = nullptr;
  if (done) done();
}

// ---- FightFlowPlayerIntensifyControl ----

void FightFlowPlayerIntensifyControl::OnEnable() {
  // Token 0 means not subscribed. The check keeps OnInit's call and a later enable from adding the
  // handler twice.
  if (!Context || !Context->MonsterModel || _token != 0) return;
  _token = Context->MonsterModel->OnMonsterDead.Add([](Monster*) {});
}

void FightFlowPlayerIntensifyControl::OnDisable() {
  if (Context && Context->MonsterModel && _token != 0) Context->MonsterModel->OnMonsterDead.Remove(_token);
  _token = 0;
}

}  // namespace battle

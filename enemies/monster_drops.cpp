// Monster: the drops of a death and the kill hooks (see EnterDeadState in monster.h).
#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle/game_helper.h"
#include "battle/monster_data.h"
#include "battle/pickups.h"
#include "battle/props_special_action_handler.h"
#include "engine/random.h"
#include "enemies/monster.h"

namespace enemies {
namespace {

constexpr int kImmediateCrystalAction = 102;
constexpr int kInGameKillTree = 25;  // AchievementName.InGameKillTree

// A uniform point inside the unit ball, seen from above (x and y of the 3D point).
engine::Vec2 InsideUnitSphereXY() {
  while (true) {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) return {x, y};
  }
}

}  // namespace

void Monster::DropCrystal(engine::Vec2 at) {
  const float u = engine::Random::Value();
  if (!Data || u > Data->XpDropPrec || Model.DropXPValue <= 0) return;
  battle::XpStone* stone = battle::XpStone::Create();
  if (!stone) return;
  stone->Transform()->setPosition(at);
  stone->Transform()->localRotation = static_cast<float>(engine::Random::Range(0, 360));
  // Prop action 102 may make it a crystal the hero takes at once; asked only while one is active.
  bool immediate = false;
  if (const battle::AttGroup* att = battle::AttGroup::Instance()) {
    const auto items = att->ActionGroup.GetActiveTypeItems(kImmediateCrystalAction);
    if (!items.empty() && battle::PropsSpecialActionHandler::IsInited())
      immediate = battle::PropsSpecialActionHandler::Instance()->HandleActionType102(items);
  }
  stone->SetData(Model.DropXPValue, immediate);
  stone->PlaySpawnAnim(at + InsideUnitSphereXY() * _dropOffset);
}

void Monster::DropSupply(engine::Vec2 at) {
  const float u = engine::Random::Value();
  if (!Data || u > Data->GetSupplyDropPrec(battle::GameHelper::GetLuckIncreasePrec())) return;
  const battle::AttGroup* att = battle::AttGroup::Instance();
  const int count = att && att->TreeDropSupplyDoubleWaveNum > 0 ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    battle::SupplyStone* stone = battle::SupplyStone::Create(false);
    if (!stone) return;
    stone->Transform()->setPosition(at);
    stone->PlaySpawnAnim(at + engine::Random::InsideUnitCircle() * _dropOffset);
  }
}

void Monster::DropBox(engine::Vec2 at) {
  if (battle::GameHelper::IsFreezeDropBoxProbability() || !Data) return;
  const float u = engine::Random::Value();
  if (u > Data->GetBoxDropPrec(battle::GameHelper::GetLuckIncreasePrec())) return;
  battle::GameHelper::AddDropBoxNum();
  battle::BoxStone* stone = battle::InGamePoolAbstractObject::Create<battle::BoxStone>();
  if (!stone) return;
  stone->Transform()->setPosition(at);
  stone->PlaySpawnAnim(at + engine::Random::InsideUnitCircle() * _dropOffset);
}

void Monster::OnKilledHooks() {
  // Props 105 (a hit on the nearest monster) for each active item, then 118 (bubbles) from here.
  if (battle::PropsSpecialActionHandler::IsInited()) battle::PropsSpecialActionHandler::Instance()->HandleMonsterDeath(this);
  if (Data && Data->IsTree()) battle::BattleBridge::Current().ExecuteDailyAchievement(kInGameKillTree, 1, false);
}

}  // namespace enemies

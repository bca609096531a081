#include "support/play/scripted_battle_player.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle/battle_scene.h"
#include "battle/fight_flow.h"
#include "battle/game_map.h"
#include "battle/in_game.h"
#include "battle/in_game_intensify_model.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_static.h"
#include "battle/in_game_weapon_model.h"
#include "battle/map_range.h"
#include "battle/monster.h"
#include "battle/monster_pool.h"
#include "battle/pickups.h"
#include "battle/target_finder.h"
#include "battle/weapon_data.h"
#include "combat/hero_side.h"
#include "combat/main_player.h"
#include "combat/player_input.h"
#include "enemies/monster_components.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/app.h"
#include "home/character_base_data.h"
#include "home/character_data.h"
#include "home/character_item.h"

namespace test_support {
namespace {

constexpr int kFirstWeapon = 1;          // the new player's first weapon
constexpr int kHeadings = 16;            // directions the bot weighs each frame
constexpr float kLookAhead = 1.2f;       // how far ahead it looks along each
constexpr float kCrowdSpread = 1.0f;     // squared distance over which a monster's threat fades
constexpr float kRingShare = 0.55f;      // the ring the bot walks, as a share of the map's half size
constexpr float kCrystalReach = 6.0f;    // crystals nearer than this draw the bot
constexpr float kSafeDistance = 1.8f;    // no monster nearer than this: time to pick up crystals
constexpr float kWallMargin = 1.5f;      // how near the map's edge the bot turns back in
constexpr int kCrystalLookEvery = 10;    // frames between two looks at the crystals on the map

}  // namespace

// ---- ScriptedBattlePlayer ----

void ScriptedBattlePlayer::ShowWeaponSelected() {
  Shown.push_back("WeaponSelected");
  Later([this] {
    if (const battle::WeaponData* row = battle::WeaponDataConfig::Instance().GetConfigByID(kFirstWeapon))
      Game->AddNewWeapon(*row, -1);
    Game->StartGame();
  });
}

void ScriptedBattlePlayer::ShowShop(Callback onCompleted) {
  Shown.push_back("Shop");
  Later([this, onCompleted] { BuyAndLeave(onCompleted); });
}

void ScriptedBattlePlayer::BuyAndLeave(const Callback& onCompleted) {
  battle::InGameShopModel& shop = *Game->ShopModel;
  const int wave = Game->FightFlow ? Game->FightFlow->Model->WaveIndex : 0;
  shop.RefreshDisplayItems(Hero ? Hero->Level() : 1, wave, battle::InGameStatic::ChapterNum(), false);
  // Every offer it can pay for, in slot order; weapons only while a slot is free.
  bool bought = true;
  while (bought) {
    bought = false;
    for (battle::InGameShopItem* item : shop.DisplayItems) {
      if (!item) continue;
      const int price = item->GetShopPrice(wave);
      if (price > Game->Model->CrystalNum.Value()) continue;
      if (item->IsWeapon && (!item->WeaponData || Game->WeaponModel->IsWeaponFull())) continue;
      if (!item->IsWeapon && !item->PropsData) continue;
      Game->Model->ConsumeCrystal(price);
      shop.RemoveDisplayItems(item);
      if (item->IsWeapon) {
        Game->AddNewWeapon(*item->WeaponData, -1);
      } else {
        Game->RewardProps(*item->PropsData);
      }
      item->Buy();
      ++Purchases;
      bought = true;
      break;  // the list changed
    }
  }
  if (onCompleted) onCompleted();
}

void ScriptedBattlePlayer::PlayBoxFly(Callback onCompleted) {
  Later([onCompleted] {
    if (onCompleted) onCompleted();
  });
}

void ScriptedBattlePlayer::ShowSelectedBox(Callback closed) {
  Later([this, closed] {
    if (battle::InGameShopItem* item = Game->ShopModel->GetRandomOneProps(Hero ? Hero->Level() : 1)) {
      if (item->PropsData) {
        Game->RewardProps(*item->PropsData);
        ++BoxProps;
      }
    }
    if (closed) closed();
  });
}

void ScriptedBattlePlayer::ShowOpenADBox(battle::InGameShopItem*,
                                      std::function<void(bool, battle::InGameShopItem*)> onCompleted) {
  Shown.push_back("ADBox");
  Later([onCompleted] {
    if (onCompleted) onCompleted(false, nullptr);  // no ads
  });
}

void ScriptedBattlePlayer::ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) {
  Shown.push_back("Upgrade");
  Later([this, onCompleted] {
    const battle::AttGroup* att = battle::AttGroup::Instance();
    const auto options = Game->IntensifyModel->GetRandomFourIntensify_(Hero ? Hero->Level() : 1, att ? att->Luck.Value() : 0,
                                                            battle::BattleBridge::Current().UnlockChapterNumber());
    ++Upgrades;
    if (onCompleted) onCompleted(options.empty() ? framework::AttEffectData{} : options.front()->Att);
  });
}

void ScriptedBattlePlayer::ShowCallCharacterHelp(const battle::AuxiliaryCombatData*, std::function<void(bool)> onCompleted) {
  Shown.push_back("Companion");
  Later([onCompleted] {
    if (onCompleted) onCompleted(true);
  });
}

void ScriptedBattlePlayer::ShowRevive(Callback onCancelRevive) {
  Shown.push_back("Revive");
  Later([onCancelRevive] {
    if (onCancelRevive) onCancelRevive();  // no ad, no revive
  });
}

void ScriptedBattlePlayer::CollectAllStones(bool, Callback onCompleted) {
  Later([onCompleted] {
    if (onCompleted) onCompleted();
  });
}

engine::Vec2 ScriptedBattlePlayer::Steer() const {
  if (!Hero || !Game) return {};
  return SteerHero(*Hero, *Game, _crystals);
}

std::vector<engine::Vec2> CrystalsOnMap() {
  std::vector<engine::Vec2> out;
  for (const battle::XpStone* stone : battle::TargetFinder::FindAllXpStones()) out.push_back(stone->transform()->position());
  return out;
}

engine::Vec2 SteerHero(const combat::MainPlayer& hero, const battle::InGame& game, const std::vector<engine::Vec2>& crystals) {
  if (!game.FightFlow) return {};
  const engine::Vec2 p = hero.Position();
  engine::Vec2 half{8, 12};
  if (battle::GameMap* map = battle::GameMap::Current(); map && map->Range) half = map->Range->Size() * 0.5f;
  const engine::Vec2 inner = half - engine::Vec2{kWallMargin, kWallMargin};
  const auto& monsters = game.FightFlow->MonsterModel->AliveMonsters;
  float nearest = 1e9f;
  for (const battle::Monster* m : monsters) nearest = std::min(nearest, (m->transform()->position() - p).Length());
  // Where it would rather go: the nearest crystal in reach while no monster is close (corners are
  // traps: none near the walls), else on round the ring, counter-clockwise.
  engine::Vec2 crystal;
  if (nearest > kSafeDistance) {
    float best = kCrystalReach * kCrystalReach;
    for (const engine::Vec2& c : crystals) {
      if (std::fabs(c.x) > inner.x || std::fabs(c.y) > inner.y) continue;
      const float d = (c - p).SqrLength();
      if (d < best) {
        best = d;
        crystal = (c - p).Normalized();
      }
    }
  }
  const float ring = kRingShare * std::min(half.x, half.y);
  const float r = p.Length();
  const engine::Vec2 radial = r > 0.01f ? p / r : engine::Vec2{1, 0};
  const engine::Vec2 round = (engine::Vec2{-radial.y, radial.x} + radial * ((ring - r) / ring)).Normalized();
  // Of sixteen headings and the exact ways to the crystal and round the ring, the one whose point a
  // little ahead is freest of monsters and walls.
  engine::Vec2 best;
  float bestScore = -1e9f;
  for (int k = 0; k < kHeadings + 2; ++k) {
    const engine::Vec2 dir = k == kHeadings       ? round
                             : k == kHeadings + 1 ? crystal
                                                  : engine::Vec2{1, 0}.Rotated(360.0f * static_cast<float>(k) / kHeadings);
    if (dir == engine::Vec2{}) continue;
    const engine::Vec2 ahead = p + dir * kLookAhead;
    float score = 0;
    for (const battle::Monster* m : monsters) {
      const float d2 = (m->transform()->position() - ahead).SqrLength();
      if (d2 < 9) score -= std::exp(-d2 / kCrowdSpread);
    }
    score -= 3 * (std::max(0.0f, std::fabs(ahead.x) - inner.x) + std::max(0.0f, std::fabs(ahead.y) - inner.y));
    score += crystal == engine::Vec2{} ? 0.3f * engine::Vec2::Dot(dir, round) : 0.8f * engine::Vec2::Dot(dir, crystal);
    if (score > bestScore) {
      bestScore = score;
      best = dir;
    }
  }
  return best;
}

void ScriptedBattlePlayer::Update() {
  if (!_answers.empty()) {
    auto answer = std::move(_answers.front());
    _answers.erase(_answers.begin());
    answer();
  }
  if (++_frame % kCrystalLookEvery == 0 && Style.SeeksCrystals) _crystals = CrystalsOnMap();
  if (!combat::JoystickUI::IsInited()) return;
  combat::JoystickUI* joystick = combat::JoystickUI::Instance();
  joystick->PollInput = false;
  if (!Game || Game->CurrentState() != battle::InGameState::Playing) {
    _steerHeld = 0;  // back in the fight, the first frame decides
    joystick->JoystickDir = {};
    return;
  }
  if (_steerHeld <= 0 || _steerHeld >= Style.SteerEveryFrames) {
    _steer = Steer();
    _steerHeld = 0;
  }
  ++_steerHeld;
  joystick->JoystickDir = _steer;
}

}  // namespace test_support

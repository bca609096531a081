#include "support/first_battle.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "battle/att_group.h"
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
constexpr float kCrystalReach = 6.0f;
constexpr float kSafeDistance = 1.8f;    // no monster nearer than this: time to pick up crystals
constexpr float kWallMargin = 1.5f;      // how near the map's edge the bot turns back in    // crystals nearer than this draw the bot
constexpr int kCrystalLookEvery = 10;    // frames between two looks at the crystals on the map

}  // namespace

// ---- FirstBattlePlayer ----

void FirstBattlePlayer::ShowWeaponSelected() {
  Shown.push_back("WeaponSelected");
  Later([this] {
    if (const battle::WeaponData* row = battle::WeaponDataConfig::Instance().GetConfigByID(kFirstWeapon))
      Game->AddNewWeapon(*row, -1);
    Game->StartGame();
  });
}

void FirstBattlePlayer::ShowShop(Callback onCompleted) {
  Shown.push_back("Shop");
  Later([this, onCompleted] { BuyAndLeave(onCompleted); });
}

void FirstBattlePlayer::BuyAndLeave(const Callback& onCompleted) {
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

void FirstBattlePlayer::PlayBoxFly(Callback onCompleted) {
  Later([onCompleted] {
    if (onCompleted) onCompleted();
  });
}

void FirstBattlePlayer::ShowSelectedBox(Callback closed) {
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

void FirstBattlePlayer::ShowOpenADBox(battle::InGameShopItem*,
                                      std::function<void(bool, battle::InGameShopItem*)> onCompleted) {
  Shown.push_back("ADBox");
  Later([onCompleted] {
    if (onCompleted) onCompleted(false, nullptr);  // no ads
  });
}

void FirstBattlePlayer::ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) {
  Shown.push_back("Upgrade");
  Later([this, onCompleted] {
    const battle::AttGroup* att = battle::AttGroup::Instance();
    const auto options = Game->IntensifyModel->GetRandomFourIntensify_(Hero ? Hero->Level() : 1, att ? att->Luck.Value() : 0,
                                                            battle::BattleBridge::Current().UnlockChapterNumber());
    ++Upgrades;
    if (onCompleted) onCompleted(options.empty() ? framework::AttEffectData{} : options.front()->Att);
  });
}

void FirstBattlePlayer::ShowCallCharacterHelp(const battle::AuxiliaryCombatData*, std::function<void(bool)> onCompleted) {
  Shown.push_back("Companion");
  Later([onCompleted] {
    if (onCompleted) onCompleted(true);
  });
}

void FirstBattlePlayer::ShowRevive(Callback onCancelRevive) {
  Shown.push_back("Revive");
  Later([onCancelRevive] {
    if (onCancelRevive) onCancelRevive();  // no ad, no revive
  });
}

void FirstBattlePlayer::CollectAllStones(bool, Callback onCompleted) {
  Later([onCompleted] {
    if (onCompleted) onCompleted();
  });
}

engine::Vec2 FirstBattlePlayer::Steer() const {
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

void FirstBattlePlayer::Update() {
  if (!_answers.empty()) {
    auto answer = std::move(_answers.front());
    _answers.erase(_answers.begin());
    answer();
  }
  if (++_frame % kCrystalLookEvery == 0) _crystals = CrystalsOnMap();
  if (!combat::JoystickUI::IsInited()) return;
  combat::JoystickUI* joystick = combat::JoystickUI::Instance();
  joystick->PollInput = false;
  joystick->JoystickDir = Game && Game->CurrentState() == battle::InGameState::Playing ? Steer() : engine::Vec2{};
}

// ---- FirstBattleBridge ----

battle::BattleBridge::HeroSetup FirstBattleBridge::SelectedHero() {
  HeroSetup setup;
  const auto hero = framework::CharacterName::Normal;
  home::CharacterDataConfig::Instance().Classify();  // the hero system does this at start-up
  setup.HeroID = static_cast<int>(hero);
  setup.Level = 1;
  if (const home::CharacterData* row = home::CharacterDataConfig::Instance().GetCharacterData(hero, 1)) {
    setup.OutAttack = row->Attack;
    setup.OutHp = row->HP;
    setup.DefaultWeapons = row->DefaultWeapons;
  }
  if (const home::CharacterBaseData* base = home::CharacterBaseDataConfig::Instance().GetDataByHeroID(setup.HeroID)) {
    setup.BaseName = base->Name;
    setup.FixedAtt = base->FixedAtt;
  }
  setup.Talents = home::CharacterItem::GetAllTalent(1, hero);
  return setup;
}

battle::GameFinishRewardData FirstBattleBridge::GetWinReward(int chapterNum, bool inTime) {
  ++WinRewards;
  return TestBattleBridge::GetWinReward(chapterNum, inTime);
}

battle::GameFinishRewardData FirstBattleBridge::GetFailedReward(int chapterNum, int wave, int totalWave) {
  ++FailedRewards;
  return TestBattleBridge::GetFailedReward(chapterNum, wave, totalWave);
}

// ---- FirstBattleFixture ----

uint64_t FirstBattleFixture::Outcome::Hash() const {
  // FNV-1a over the figures, the position in thousandths.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<uint64_t>((v >> (8 * i)) & 0xFF);
      h *= 1099511628211ull;
    }
  };
  mix(static_cast<int64_t>(state));
  mix(waveIndex);
  mix(kills);
  mix(heroHp);
  mix(heroLevel);
  mix(crystals);
  mix(pickups);
  mix(std::lround(heroPosition.x * 1000));
  mix(std::lround(heroPosition.y * 1000));
  return h;
}

std::string FirstBattleFixture::Outcome::Describe() const {
  std::ostringstream out;
  out << battle::ToString(state) << " in wave " << waveIndex + 1 << "/" << waveCount << " after " << gameSeconds
      << " s: kills " << kills << ", hero hp " << heroHp << " level " << heroLevel << ", crystals " << crystals
      << ", pickups " << pickups << ", at (" << heroPosition.x << ", " << heroPosition.y << ")";
  return out.str();
}

void FirstBattleFixture::SetUp() {
  EngineFixture::SetUp();
  InstallGame();
}

void FirstBattleFixture::NewGame() {
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  framework::App::Configure({});
  engine_.reset();
  engine::Random::InitState(1234);
  _installDir = std::make_unique<TempDir>();
  engine_ = std::make_unique<engine::Engine>();
  engine_->OpenPreferences(_installDir->str());
  engine_->RegisterScene("Test", [] {});
  engine_->LoadSceneImmediate("Test");
  InstallGame();
}

void FirstBattleFixture::InstallGame() {
  enemies::RegisterMonsterComponents();
  _battleBridge = std::make_shared<FirstBattleBridge>();
  _gameBridge = std::make_shared<TestGameBridge>(_battleBridge);
  engine().RegisterScene("Home", [] {});
  engine().RegisterScene("InGame", [this] {
    _parts = battle::BuildBattleScene([this](battle::BattleSceneParts& parts) {
      combat::AddHeroSide(parts);
      _player = parts.Root->AddComponent<FirstBattlePlayer>();
      _player->Game = parts.Game;
      _player->Hero = dynamic_cast<combat::MainPlayer*>(parts.Hero);
    });
  });
  framework::App::Configure({.bridge = _gameBridge, .seed = Seed});
  battle::InGameStaticEvent::OnPickCrystal.Clear();
  battle::InGameStaticEvent::OnPickCrystal.Add([this](int n) { _pickups += n; });
}

void FirstBattleFixture::TearDown() {
  battle::InGameStaticEvent::OnPickCrystal.Clear();
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  framework::App::Configure({});
  EngineFixture::TearDown();
}

FirstBattleFixture::Outcome FirstBattleFixture::PlayChapter(float maxGameSeconds, float dt,
                                                            const std::function<void(FirstBattleFixture&)>& onFrame) {
  _parts = {};
  _player = nullptr;
  _pickups = 0;
  _battleBridge->Select = 0;  // chapter 1
  framework::App& app = framework::App::Instance();
  if (app.GameStatic().PlayTime.Value() < 1) app.GameStatic().PlayTime.Value(1);  // not the first run ever
  app.EnterGame();
  Outcome outcome;
  const double start = engine::Time::time();
  bool boxesCounted = false;
  auto take = [&] {
    battle::InGame& game = *_parts.Game;
    outcome.state = game.CurrentState();
    outcome.waveIndex = game.FightFlow->Model->WaveIndex;
    outcome.waveCount = static_cast<int>(battle::InGameStatic::ChapterData().Waves.size());
    outcome.kills = game.FightFlow->MonsterModel->KillMonsterNum;
    outcome.crystals = game.Model->CrystalNum.Value();
    outcome.pickups = _pickups;
    if (_player && _player->Hero) {
      outcome.heroHp = _player->Hero->CurrentHp()->Value();
      outcome.heroLevel = _player->Hero->Level();
      outcome.heroPosition = _player->Hero->Position();
    }
    outcome.gameSeconds = static_cast<float>(engine::Time::time() - start);
  };
  while (engine::Time::time() - start < maxGameSeconds && !engine().QuitRequested()) {
    StepFrames(1, dt);
    if (onFrame) onFrame(*this);
    if (!_parts.Game || !_parts.Game->IsElementInited()) continue;
    if (!boxesCounted && _player && _player->Hero && _player->Hero->Model) {
      _player->Hero->Model->OnPickBoxStone.Add([this] { ++_pickups; });
      boxesCounted = true;
    }
    const battle::InGameState state = _parts.Game->CurrentState();
    if (state == battle::InGameState::Win || state == battle::InGameState::Failed) break;
  }
  if (!_parts.Game || !_parts.Game->IsElementInited()) return outcome;
  take();
  if (!engine().QuitRequested()) StepFrames(static_cast<int>(2.0f / dt), dt);  // the result's delayed steps
  return outcome;
}

}  // namespace test_support

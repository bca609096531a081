#include "support/play/balance_run.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "battle/battle_scene.h"
#include "battle/chapter_data.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game.h"
#include "battle/in_game_state.h"
#include "battle/in_game_static.h"
#include "combat/hero_side.h"
#include "combat/main_player.h"
#include "combat/player_pickup.h"
#include "enemies/in_game_allies.h"
#include "enemies/monster_components.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/app.h"
#include "framework/character_name.h"
#include "home/chapter_box_data.h"
#include "home/chapter_system.h"
#include "home/character_data.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/equip_data.h"
#include "home/equip_system.h"
#include "home/map_data.h"
#include "support/play/scripted_battle_player.h"
#include "tools/game_composition.h"

namespace test_support {
namespace {

constexpr int kCoins = 1;            // goods id of coins
constexpr int kRandomEquipment = 51; // goods id of a random equipment piece
constexpr int kSlots = 6;
constexpr auto kHero = framework::CharacterName::Normal;

// The lowest-id equipment row of a slot and quality level (the model's stand-in for a random draw).
const home::EquipData* FirstPiece(framework::EquipType slot, int qualityLevel) {
  const home::EquipData* best = nullptr;
  for (const home::EquipData& row : home::EquipDataConfig::Instance().All()) {
    if (row.Type != slot || row.QualityLevel != qualityLevel) continue;
    if (!best || row.IntID < best->IntID) best = &row;
  }
  return best;
}

int CoinsOf(const std::vector<framework::RewardData>& list) {
  int coins = 0;
  for (const framework::RewardData& item : list)
    if (item.GoodsID == kCoins) coins += item.Count;
  return coins;
}

}  // namespace

std::string ModelPlayer::Describe() const {
  std::ostringstream out;
  out << "row " << Row << " x" << CoinFactor << ": coins " << CoinsEarned << " (left " << CoinsLeft << "), hero "
      << HeroId << " lv " << HeroLevel << ", worn";
  if (Worn.empty()) out << " nothing";
  for (const Piece& piece : Worn) out << " " << piece.EquipId << "@" << piece.Level;
  return out.str();
}

// The model player at a chapter row. Assumptions:
// - it won every row before this one exactly once, in time, and opened each of those rows' chapter
//   boxes; nothing else pays it (no daily tasks, patrol, sign-in, ads or purchases);
// - its coins are the wins' chapter gold plus the boxes' coins, times coinFactor (0.75 and 1.25
//   stand for a player one step weaker and one step stronger);
// - each win's equipment draw (and each "random equipment" box item) gives the lowest-id piece of
//   the row's quality level, the slots taken in turn (cap, coat, ... shoe, cap, ...), so draws
//   spread evenly; it wears the best piece of each slot (highest quality level, then the newest);
// - it plays the first hero, which it never changes;
// - coins are the only limit on spending: the hero fragments, energy cores and blueprints that
//   levels also cost are taken as supplied by chests and the daily shop;
// - it spends the plain way: hero levels first, as long as the next one is affordable; then one
//   equipment level at a time on the worn piece whose next level is cheapest (slot order on ties),
//   up to each piece's last level.
ModelPlayer ProgressionModel(int row, double coinFactor) {
  ModelPlayer model;
  model.Row = row;
  model.CoinFactor = coinFactor;
  model.HeroId = static_cast<int>(kHero);

  double coins = 0;
  std::map<int, const home::EquipData*> bestBySlot;  // slot -> piece
  int draws = 0;
  auto draw = [&](int qualityLevel) {
    const auto slot = static_cast<framework::EquipType>(draws++ % kSlots + 1);
    const home::EquipData* piece = FirstPiece(slot, qualityLevel);
    if (!piece) return;
    const home::EquipData*& best = bestBySlot[static_cast<int>(slot)];
    if (!best || piece->QualityLevel >= best->QualityLevel) best = piece;
  };
  for (int won = 1; won < row; ++won) {
    if (const home::MapData* map = home::MapDataConfig::Instance().GetConfigByID(won)) {
      coins += map->ChapterGold.Count;
      for (int i = 0; i < map->ChapterEquipNumber && !map->ChapterEquipQuality.empty(); ++i)
        draw(map->ChapterEquipQuality[static_cast<size_t>(i) % map->ChapterEquipQuality.size()]);
    }
    if (const home::ChapterBoxData* boxes = home::ChapterBoxDataConfig::Instance().GetConfigByID(won)) {
      for (const home::ChapterBox& box : boxes->ChapterBoxes) {
        coins += CoinsOf(box.RewardDatas);
        for (const framework::RewardData& item : box.RewardDatas)
          for (int i = 0; i < item.Count && item.GoodsID == kRandomEquipment; ++i) draw(3);
      }
    }
  }
  int purse = static_cast<int>(std::floor(coins * coinFactor));
  model.CoinsEarned = purse;

  // Hero levels first.
  home::CharacterDataConfig::Instance().Classify();
  const int maxLevel = home::CharacterDataConfig::Instance().GetMaxLevel(kHero);
  while (model.HeroLevel < maxLevel) {
    const home::CharacterData* level = home::CharacterDataConfig::Instance().GetCharacterData(kHero, model.HeroLevel);
    if (!level) break;
    const int price = CoinsOf(level->UpConsume);
    if (price > purse) break;
    purse -= price;
    ++model.HeroLevel;
  }

  // Then the worn pieces, the cheapest next level first.
  for (const auto& [slot, piece] : bestBySlot) model.Worn.push_back({piece->IntID, 1});
  for (;;) {
    ModelPlayer::Piece* cheapest = nullptr;
    int cheapestPrice = 0;
    for (ModelPlayer::Piece& worn : model.Worn) {
      const home::EquipData* row = home::EquipDataConfig::Instance().GetConfigByID(worn.EquipId);
      const home::EquipUpgradeData* growth =
          row ? home::EquipUpgradeDataConfig::Instance().GetDataByTypeAndQualityID(row->Type, row->GetQualityLevelID())
              : nullptr;
      if (!growth || worn.Level >= growth->MaxLevel) continue;
      const auto cost = home::EquipUpgradeConsumeDataConfig::Instance().GetEquipUpgradeConsumeByType(worn.Level, row->Type);
      if (!cost) continue;
      const int price = CoinsOf(*cost);
      if (!cheapest || price < cheapestPrice) {
        cheapest = &worn;
        cheapestPrice = price;
      }
    }
    if (!cheapest || cheapestPrice > purse) break;
    purse -= cheapestPrice;
    ++cheapest->Level;
  }
  model.CoinsLeft = purse;
  return model;
}

ModelPlayer BarePlayer(int row) {
  ModelPlayer bare;
  bare.Row = row;
  bare.CoinFactor = 0;
  bare.HeroId = static_cast<int>(kHero);
  return bare;
}

namespace {

// Stores the model player through the home systems, as its own play would have left them.
void StorePlayer(const ModelPlayer& model) {
  framework::App& app = framework::App::Instance();
  auto& heroes = app.GetSystem<home::CharacterSystem>();
  if (std::shared_ptr<home::CharacterItem> hero = heroes.GetCharacterItemByName(kHero)) {
    while (hero->Level.Value() < model.HeroLevel) hero->UpgradeLevel();
  }
  auto& equipment = app.GetSystem<home::EquipSystem>();
  for (const ModelPlayer::Piece& piece : model.Worn) {
    if (std::shared_ptr<home::EquipItem> item = equipment.GotEquip().AddNewEquip(piece.EquipId, piece.Level))
      equipment.SwitchEquip(item);
  }
  auto& chapters = app.GetSystem<home::ChapterSystem>();
  chapters.UnlockChapterNumber->Value(model.Row - 1);
  chapters.SelectChapterNumber->Value(model.Row - 1);
  if (app.GameStatic().PlayTime.Value() < 1) app.GameStatic().PlayTime.Value(1);  // not the first run ever
}

// Adds the crystals picked up since the last count to the wave being played.
void CountCrystals(const battle::InGame& game, ScriptedBattlePlayer* player, BalanceOutcome& outcome) {
  const combat::PlayerXpTrigger* trigger =
      player && player->Hero && player->Hero->IsElementInited() ? player->Hero->GetController<combat::PlayerXpTrigger>()
                                                                : nullptr;
  if (!trigger) return;
  const auto wave = static_cast<size_t>(std::max(0, game.FightFlow->Model->WaveIndex));
  if (outcome.crystalsPerWave.size() <= wave) outcome.crystalsPerWave.resize(wave + 1, 0);
  int counted = 0;
  for (int n : outcome.crystalsPerWave) counted += n;
  outcome.crystalsPerWave[wave] += trigger->Collected() - counted;
}

}  // namespace

BalanceOutcome PlayBalanceRun(int row, uint32_t seed, double coinFactor, const std::string& dataDir,
                              float maxGameSeconds) {
  ModelPlayer player;
  {
    engine::Engine engine;  // the model reads the tables, which load inside an engine context
    player = ProgressionModel(row, coinFactor);
  }
  return PlayBalanceRun(player, seed, dataDir, maxGameSeconds);
}

BalanceOutcome PlayBalanceRun(const ModelPlayer& model, uint32_t seed, const std::string& dataDir,
                              float maxGameSeconds, const PlayStyle& style) {
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  BalanceOutcome outcome;
  engine::Random::InitState(seed);
  {
    engine::Engine engine;
    engine.OpenPreferences(dataDir);
    engine::Audio::Get().UseBackend(engine::AudioBackendKind::Null);
    battle::BattleSceneParts parts;
    ScriptedBattlePlayer* player = nullptr;
    engine.RegisterScene("Boot", [] {});
    engine.RegisterScene("Home", [] {});
    engine.RegisterScene("InGame", [&parts, &player, &style] {
      parts = battle::BuildBattleScene([&player, &style](battle::BattleSceneParts& sides) {
        enemies::RegisterMonsterComponents();
        combat::AddHeroSide(sides);
        enemies::AddAlliesSide(sides);
        player = sides.Root->AddComponent<ScriptedBattlePlayer>();
        player->Game = sides.Game;
        player->Hero = dynamic_cast<combat::MainPlayer*>(sides.Hero);
        player->Style = style;
      });
    });
    engine.LoadSceneImmediate("Boot");
    tools::InstallGame(seed);
    framework::App& app = framework::App::Instance();
    StorePlayer(model);
    app.EnterGame();

    const float dt = 1.0f / 60.0f;
    const double start = engine::Time::time();
    while (engine::Time::time() - start < maxGameSeconds && !engine.QuitRequested()) {
      engine.Step(dt);
      if (!parts.Game || !parts.Game->IsElementInited()) continue;
      battle::InGame& game = *parts.Game;
      if (game.FightFlow) {
        outcome.peakMonsters =
            std::max(outcome.peakMonsters, static_cast<int>(game.FightFlow->MonsterModel->AliveMonsters.size()));
        CountCrystals(game, player, outcome);
      }
      const battle::InGameState state = game.CurrentState();
      if (state == battle::InGameState::Win || state == battle::InGameState::Failed) break;
    }
    if (parts.Game && parts.Game->IsElementInited()) {
      battle::InGame& game = *parts.Game;
      outcome.won = game.CurrentState() == battle::InGameState::Win;
      if (game.FightFlow) {
        outcome.wavesReached = game.FightFlow->Model->WaveIndex + 1;
        outcome.kills = game.FightFlow->MonsterModel->KillMonsterNum;
        CountCrystals(game, player, outcome);
      }
      outcome.waveCount = static_cast<int>(battle::InGameStatic::ChapterData().Waves.size());
      if (player) {
        outcome.purchases = player->Purchases;
        outcome.upgrades = player->Upgrades;
      }
    }
    outcome.gameSeconds = engine::Time::time() - start;
    app.Dispose();
    framework::App::Configure({});
  }
  std::filesystem::remove_all(dataDir);
  return outcome;
}

}  // namespace test_support

/*
 * Plays chapter 1 with a scripted player and reduces the run to an Outcome that can be hashed and
 * compared. InstallGame registers the scenes and hands the bridges and the seed to the
 * application. PlayChapter then enters the game, whose InGame scene builder fills _parts and
 * _player, and steps frames until the run ends. Pickups reach _pickups through event handlers that
 * hold the fixture's pointer, so TearDown clears the static event and disposes of the application
 * before the engine goes.
 */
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

// ---- FirstBattleBridge ----

battle::BattleBridge::HeroSetup FirstBattleBridge::SelectedHero() {
  HeroSetup setup;
  const auto hero = framework::CharacterName::Normal;
  home::CharacterDataConfig::Instance().Classify();  // the hero system does this at start-up
  setup.HeroID = static_cast<int>(hero);
  setup.Level = 1;
  // Without a row for this hero and level, attack, health and weapons keep the defaults of
  // HeroSetup.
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
  // The class name in the call matters: a plain GetWinReward would call this override again
  // without end.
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
  // Feeds a value in as eight bytes, lowest first, so the result does not depend on the machine's
  // byte order. For 258 the bytes are 2, 1 and six zeros. The order of the mix calls counts too: 3
  // kills with 5 health hashes differently from 5 kills with 3 health.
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
  // Rounding to whole thousandths hides tiny float differences: 1.2341 and 1.2344 both give 1234.
  // The wave count and the game time stay out of the hash.
  mix(std::lround(heroPosition.x * 1000));
  mix(std::lround(heroPosition.y * 1000));
  return h;
}

std::string FirstBattleFixture::Outcome::Describe() const {
  std::ostringstream out;
  // The index counts from 0, so index 0 of 20 waves prints as "wave 1/20".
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
  // The application is disposed of while its engine still exists, and the engine is gone before
  // its data folder is replaced below.
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  framework::App::Configure({});
  engine_.reset();
  engine::Random::InitState(1234);
  // The new folder is made before the old one is deleted; TempDir's counter gives the two
  // different paths. The base class's dataDir_ is left as it is, so from here on the engine's data
  // is in _installDir.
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
  // The builder runs when the scene loads, not here, so _parts and _player stay unset until the
  // game has been entered.
  engine().RegisterScene("InGame", [this] {
    _parts = battle::BuildBattleScene([this](battle::BattleSceneParts& parts) {
      combat::AddHeroSide(parts);
      _player = parts.Root->AddComponent<FirstBattlePlayer>();
      _player->Game = parts.Game;
      _player->Hero = dynamic_cast<combat::MainPlayer*>(parts.Hero);
    });
  });
  // Seed is read at this point; a later change takes effect only with the next NewGame.
  framework::App::Configure({.bridge = _gameBridge, .seed = Seed});
  // The event is static and outlives a game. Without the Clear, a second InstallGame through
  // NewGame would leave two handlers, and each crystal would count twice.
  battle::InGameStaticEvent::OnPickCrystal.Clear();
  battle::InGameStaticEvent::OnPickCrystal.Add([this](int n) { _pickups += n; });
}

void FirstBattleFixture::TearDown() {
  battle::InGameStaticEvent::OnPickCrystal.Clear();
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  framework::App::Configure({});
  EngineFixture::TearDown();
}

battle::InGame* FirstBattleFixture::playingGame() const {
  battle::InGame* game = _parts.Game;
  // The order of the tests matters: the state is asked for only once the game exists and has been
  // set up.
  return game && game->IsElementInited() && game->CurrentState() == battle::InGameState::Playing ? game : nullptr;
}

FirstBattleFixture::Outcome FirstBattleFixture::PlayChapter(float maxGameSeconds, float dt,
                                                            const std::function<void(FirstBattleFixture&)>& onFrame) {
  // Drops what an earlier run left, so that the loop below cannot read the old scene's objects
  // before the new scene is built.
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
  // Reads the figures from the live battle, so it may run only while _parts.Game is set and
  // initialised. The hero's figures stay 0 when there is no hero.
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
    // The battle takes some frames to appear. Game time runs on meanwhile, so maxGameSeconds also
    // ends a run whose battle never starts.
    if (!_parts.Game || !_parts.Game->IsElementInited()) continue;
    // The hero's Model may not be there in the first frames, so this is tried every frame. The
    // flag keeps it to one handler; otherwise one box would count once for every frame played so
    // far.
    if (!boxesCounted && _player && _player->Hero && _player->Hero->Model) {
      _player->Hero->Model->OnPickBoxStone.Add([this] { ++_pickups; });
      boxesCounted = true;
    }
    const battle::InGameState state = _parts.Game->CurrentState();
    if (state == battle::InGameState::Win || state == battle::InGameState::Failed) break;
  }
  // A battle that was never set up gives the default outcome: state Null and all figures 0.
  if (!_parts.Game || !_parts.Game->IsElementInited()) return outcome;
  // The figures are taken before the extra frames, so nothing that happens after the result
  // changes the outcome or its hash.
  take();
  if (!engine().QuitRequested()) StepFrames(static_cast<int>(2.0f / dt), dt);  // the result's delayed steps
  return outcome;
}

}  // namespace test_support

// A new player's battles, played through the screen on each device: the first one from a fresh
// install (the weapon pick, the joystick, the wave shop, a level-up, the pause page, the result and
// its bonus chest, the way home) and a second one started from the home's Battle button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "battle/att_group.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/fight_flow_monster_spawner.h"
#include "battle/in_game_static.h"
#include "battle/monster_data.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster.h"
#include "battle/pickups.h"
#include "battle/in_game_wooden_chest_controller.h"
#include "battle/wooden_chest.h"
#include "combat/main_player.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/preference_store.h"
#include "framework/app.h"
#include "engine/sdk/ad_mediation.h"
#include "home/leaf_system.h"
#include "home/user_purchase_habit_system.h"
#include "services/sdk_manager.h"
#include "support/engine_fixture.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "support/battle_hand.h"
#include "support/first_battle.h"
#include "support/saved_game.h"
#include "support/screen_player.h"

namespace {

using test_support::ScreenDevice;
using test_support::ScreenPlayer;

using test_support::ActiveInScene;
using test_support::BattleHand;
using test_support::FindInScene;
using test_support::kHintMask;
using test_support::kShop;
using test_support::kWeaponPick;
using test_support::Number;
using test_support::ShopCard;
using test_support::ShopSlot;

class PlayerRoad : public ::testing::TestWithParam<ScreenDevice> {};

// The singletons a run asks for that were made on the spot because no scene carried them.
class MadeOnTheSpot {
 public:
  MadeOnTheSpot()
      : _id(engine::Console::AddListener([this](engine::LogLevel, std::string_view text, std::string_view) {
          if (text.find("a temporary one is created") != std::string_view::npos) _seen.emplace_back(text);
        })) {}
  ~MadeOnTheSpot() { engine::Console::RemoveListener(_id); }
  const std::vector<std::string>& Seen() const { return _seen; }

 private:
  std::vector<std::string> _seen;
  int _id;
};

TEST_P(PlayerRoad, AFreshInstallPlaysItsFirstBattleToTheResultAndGoesHome) {
  MadeOnTheSpot madeOnTheSpot;
  ScreenPlayer game(GetParam().profile);
  BattleHand hand(game);

  // Loading, then straight into the first battle's weapon pick.
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(game.WaitForText("Choose your first weapon", 20));
  ASSERT_TRUE(game.WaitUntilTappable(std::string(kWeaponPick) + "/strips/Strip0", 10));
  EXPECT_EQ(game.TextOf(std::string(kWeaponPick) + "/textWeaponName"), "Weapon");
  // One tap picks a weapon, even with the hint up.
  ASSERT_TRUE(game.Tap(std::string(kWeaponPick) + "/strips/Strip0"));
  const std::string picked = game.TextOf(std::string(kWeaponPick) + "/textWeaponName");
  EXPECT_NE(picked, "Weapon") << "the first tap picked nothing";
  EXPECT_TRUE(game.Sees(std::string(kWeaponPick) + "/strips/Strip0/selectedObj"));
  for (int i = 0; i < 5 && hand.AnswerHint(); ++i) {}
  ASSERT_TRUE(game.Tap(std::string(kWeaponPick) + "/btnOK"));
  ASSERT_TRUE(game.WaitUntilGone(kWeaponPick, 3));
  // The HUD shows the hero's health (a full bar, "current/max") and the run's crystals.
  const std::string hp = game.TextOf("*/InGameTopDisplayUI/Safe/HpBar/textHp");
  ASSERT_NE(hp.find('/'), std::string::npos) << "no health shown: \"" << hp << "\"";
  EXPECT_EQ(hp.substr(0, hp.find('/')), hp.substr(hp.find('/') + 1)) << "a new run starts at full health";
  EXPECT_EQ(game.TextOf("*/InGameTopDisplayUI/Safe/CrystalDisplayBar/textCrystalNum"), "0");

  // The on-screen joystick: its ring shows where the finger went down and fades in, the knob
  // follows the finger, and both fade out once it lifts.
  for (int i = 0; i < 5 && hand.AnswerHint(); ++i) {}
  game.HoldJoystick({1, 0}, 0.6f, true);
  engine::GameObject* ring = game.Find("*/Joystick/Area/Ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_GT(ring->GetComponent<engine::ui::Graphic>()->alpha(), 0.8f) << "the ring has faded in";
  engine::GameObject* knob = game.Find("*/Joystick/Area/Ring/Knob");
  ASSERT_NE(knob, nullptr);
  EXPECT_GT(game.ScreenRect(knob).Center().x, game.ScreenRect(ring).Center().x + 10) << "the knob follows the finger";
  game.Release();
  game.Play(0.25f);
  EXPECT_GT(ring->GetComponent<engine::ui::Graphic>()->alpha(), 0.1f) << "the ring fades out over half a second";
  game.Play(0.4f);
  EXPECT_LT(ring->GetComponent<engine::ui::Graphic>()->alpha(), 0.01f) << "the ring has faded out";

  // The battle: steered with the on-screen joystick, every screen answered as it comes.
  bool ended = false;
  for (int rounds = 0; rounds < 400 && !ended; ++rounds) {
    ASSERT_TRUE(hand.SteerUntilAScreen(240)) << "nothing happened for four minutes";
    if (hand.AnswerHint()) continue;
    if (game.Sees(kShop)) {
      const int hudCrystals = Number(game.TextOf("*/InGameTopDisplayUI/Safe/CrystalDisplayBar/textCrystalNum"));
      EXPECT_EQ(hudCrystals, Number(game.TextOf(std::string(kShop) + "/Safe/CrystalDisplayBar/textCrystalNum")))
          << "the HUD counts the crystals the shop has to spend";
      hand.UseShop();
      if (HasFatalFailure()) return;
      if (!hand.log.paused) {
        // Pause and back: the pause page, its settings page, and Resume back to the battle.
        hand.BackToTheBattle();
        ASSERT_TRUE(game.Tap("*/InGamePlayingUI/Safe/btnPause"));
        ASSERT_TRUE(game.WaitForElement("*/InGamePauseUI/Safe/Panel", 2));
        const double frozen = engine::Time::time();
        game.Play(1);
        EXPECT_NEAR(engine::Time::time(), frozen, 0.05) << "the battle stands still while paused";
        // The props held so far, from the pause page, and back to it.
        ASSERT_TRUE(hand.TapThrough("*/InGamePauseUI/Safe/Panel/btnPreviewProps"));
        ASSERT_TRUE(game.WaitForElement("*/InGamePropsPackage/Safe/Panel", 2));
        hand.ClosePages();
        EXPECT_FALSE(game.Sees("*/InGamePropsPackage/Safe/Panel"));
        ASSERT_TRUE(game.Tap("*/InGamePauseUI/Safe/Panel/btnClose"));
        ASSERT_TRUE(game.WaitUntilGone("*/InGamePauseUI/Safe/Panel", 2));
        game.Play(0.5f);
        EXPECT_GT(engine::Time::time(), frozen + 0.2) << "the battle runs again";
        // The settings page's Resume goes back to the battle, not to the pause page.
        ASSERT_TRUE(hand.TapThrough("*/InGamePlayingUI/Safe/btnPause"));
        ASSERT_TRUE(hand.TapThrough("*/InGamePauseUI/Safe/Panel/btnSetting"));
        ASSERT_TRUE(game.WaitForElement("*/InGameSettingUI/Safe/Panel", 2));
        ASSERT_TRUE(game.Tap("*/InGameSettingUI/Safe/Panel/btnClose"));
        EXPECT_FALSE(game.Sees("*/InGameSettingUI/Safe/Panel"));
        EXPECT_FALSE(game.Sees("*/InGamePauseUI/Safe/Panel")) << "Resume leaves the pause page too";
        const double resumed = engine::Time::time();
        game.Play(0.5f);
        EXPECT_GT(engine::Time::time(), resumed + 0.2) << "the battle runs again";
        hand.log.paused = true;
      }
    } else if (game.Sees("*/InGameUpgradeIntensifyUI/Safe")) {
      hand.ChooseLevelUp();
    } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
      ASSERT_TRUE(hand.TakeTheBox());
    } else if (game.Sees("*/InGameOpenADBoxUI/Safe")) {
      ASSERT_TRUE(hand.DeclineTheAdBox());
    } else if (game.Sees("*/InGamePlayerReviveUI/Safe")) {
      // No ad, no coins: the player gives up.
      ASSERT_TRUE(hand.TapThrough("*/InGamePlayerReviveUI/Safe/Panel/btnClose"));
    } else if (game.Sees("*/InGameWinUI/Safe") || game.Sees("*/InGameFailedUI/Safe")) {
      ended = true;
    } else {
      game.Screenshot("unknown-screen");
      ADD_FAILURE() << "an unknown screen";
      return;
    }
  }
  ASSERT_TRUE(ended);
  EXPECT_TRUE(hand.log.bought);
  EXPECT_TRUE(hand.log.locked);
  EXPECT_TRUE(hand.log.refreshed);
  EXPECT_TRUE(hand.log.merged);
  EXPECT_TRUE(hand.log.leveledUp);
  EXPECT_TRUE(hand.log.paused);
  EXPECT_TRUE(hand.log.sawProps);
  EXPECT_TRUE(hand.log.sawStats);

  // The lead-in battle has no chapter number (the chapter list's first chapter is Chapter 1): its
  // result shows no chapter line, and no "Chapter 0".
  const std::string result = game.Sees("*/InGameWinUI/Safe") ? "*/InGameWinUI/Safe" : "*/InGameFailedUI/Safe";
  game.Play(2);
  EXPECT_FALSE(game.Sees(result + "/weaponPanel/textChapterNum")) << game.TextOf(result + "/weaponPanel/textChapterNum");
  EXPECT_FALSE(game.SeesText("Chapter 0"));
  // Its end chest: peeked at, then turned down at once by its own button.
  game.WaitUntilTappable(result + "/chestPanel/endChestPanel/btnPeekChest", 8);
  ASSERT_TRUE(hand.TapThrough(result + "/chestPanel/endChestPanel/btnPeekChest"));
  ASSERT_TRUE(game.WaitForElement("*/InGameEndADChestUI/Safe/Panel", 2));
  EXPECT_TRUE(game.Tap("*/InGameEndADChestUI/Safe/Panel/btnLose")) << "the bonus chest can be closed at once";
  ASSERT_TRUE(game.WaitUntilGone("*/InGameEndADChestUI/Safe/Panel", 2));
  // The way home.
  game.WaitUntilTappable(result + "/buttonOk/btnBackHome", 5);
  ASSERT_TRUE(hand.TapThrough(result + "/buttonOk/btnBackHome"));
  ASSERT_TRUE(game.WaitForScene("Home", 30)) << game.SceneName();
  game.Play(2);
  // Every singleton of the road stands where its scene or the persistent base object puts it.
  EXPECT_EQ(madeOnTheSpot.Seen(), std::vector<std::string>{});
}

TEST_P(PlayerRoad, APauseTappedJustAfterTheLastBossDiesChangesNothingAndTheWinPanelShows) {
  // The first battle of a fresh install, taken to its last wave, where its boss comes and dies;
  // the player taps the HUD's pause button before the win panel is up. The tap is turned down,
  // and a second later the win panel shows all the same.
  ScreenPlayer game(GetParam().profile);
  BattleHand hand(game);
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  hand.BackToTheBattle();
  battle::InGame* fight = FindInScene<battle::InGame>();
  combat::MainPlayer* hero = FindInScene<combat::MainPlayer>();
  ASSERT_NE(fight, nullptr);
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(fight->CurrentState(), battle::InGameState::Playing);

  battle::FightFlowModel& waves = *fight->FightFlow->Model;
  waves.WaveIndex = static_cast<int>(waves.AllWaveList.size()) - 1;
  waves.WaveTime = 0;
  const battle::MonsterData* bossRow = nullptr;
  for (const battle::MonsterData* row : battle::MonsterDataConfig::Instance().GetDataByChapter(
           battle::InGameStatic::MonsterChapterID()))
    if (row->IsBoss()) bossRow = row;
  ASSERT_NE(bossRow, nullptr);
  fight->FightFlow->GetController<battle::FightFlowMonsterSpawner>()->DoSpawn(1, *bossRow,
                                                                             hero->Position() + engine::Vec2{2, 0});
  battle::Monster* boss = nullptr;
  ASSERT_TRUE(game.WaitUntil([&] {
    for (battle::Monster* m : ActiveInScene<battle::Monster>())
      if (m->Data == bossRow && m->Model.IsAlive()) boss = m;
    return boss != nullptr;
  }, 5)) << "the boss never came";
  boss->SimpleHeart(boss->Model.MaxHP * 10);
  ASSERT_TRUE(game.WaitUntil([&] { return fight->CurrentState() == battle::InGameState::Win; }, 1));

  game.Play(0.1f);
  ASSERT_FALSE(game.Sees("*/InGameWinUI/Safe"));
  ASSERT_TRUE(game.Tap("*/InGamePlayingUI/Safe/btnPause"));
  game.Step(2);
  EXPECT_EQ(fight->CurrentState(), battle::InGameState::Win) << "the refused pause left the run's state apart";
  EXPECT_FALSE(game.Sees("*/InGamePauseUI/Safe/Panel"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(game.WaitForElement("*/InGameWinUI/Safe", 3)) << game.Screenshot("no-win-panel");
  EXPECT_EQ(fight->CurrentState(), battle::InGameState::Win);
}

TEST_P(PlayerRoad, TheHomesBattleButtonSpendsEnergyOnceAndStartsTheNextBattle) {
  // A player who has won the first chapter and played the home's guide through (what those store):
  // the game opens at home.
  test_support::TempDir data;
  ASSERT_TRUE(test_support::WriteSave(data, test_support::WithGuideChainsDone(
                                                {{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1}})));
  ScreenPlayer::Options options;
  options.device = GetParam().profile;
  options.dataDir = data.str();
  ScreenPlayer game(options);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  const std::string play = "*/HomeMainUI/Safe/Bottom/_palyGameButton";
  const std::string energy = "*/HomeHallUI/Safe/_powerButton/_leafText";
  ASSERT_TRUE(game.WaitUntilTappable(play, 10)) << game.DescribeHit(game.ScreenRect(game.Find(play)).Center());
  const int before = Number(game.TextOf(energy));
  const int cost = -Number(game.TextOf(play + "/Cost"));
  ASSERT_GT(cost, 0);
  ASSERT_GE(before, cost);

  // The Battle button opens the chapter list; the chapter's Play starts it. A quick second tap
  // while the battle loads spends nothing more.
  ASSERT_TRUE(game.Tap(play));
  ASSERT_TRUE(game.WaitUntil([&] {
    engine::ui::Text* chapterPlay = game.FindText("Play");
    return chapterPlay && chapterPlay->gameObject() != game.Find(play + "/Caption");
  }, 3)) << "the chapter list with its Play button";
  EXPECT_EQ(Number(game.TextOf(energy)), before) << "nothing is spent before a chapter is chosen";
  ASSERT_TRUE(game.TapText("Play"));
  if (game.SeesText("Play") && game.Reachable(game.FindText("Play")->gameObject())) {
    EXPECT_TRUE(game.TapText("Play"));
  }
  ASSERT_TRUE(game.WaitForScene("InGame", 30)) << game.SceneName() << " " << game.Screenshot("no-battle");
  EXPECT_EQ(framework::App::Instance().GetSystem<home::LeafSystem>().LeafValue(), before - cost);
  BattleHand hand(game);
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  // The battle's first monsters come in behind their spawn marks, each mark's animation ending.
  std::vector<std::string> errors;
  auto previous = engine::Console::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  for (int i = 0; i < 4; ++i) {
    hand.SteerUntilAScreen(3);
    for (int k = 0; k < 5 && hand.AnswerHint(); ++k) {}
    if (game.Sees("*/InGameUpgradeIntensifyUI/Safe")) hand.ChooseLevelUp();
  }
  engine::Console::SetSink(previous);
  for (const std::string& e : errors) EXPECT_EQ(e.find("SpawnMark"), std::string::npos) << e;

  // The keys steer on this desktop build: D runs right, A runs left.
  combat::MainPlayer* hero = FindInScene<combat::MainPlayer>();
  ASSERT_NE(hero, nullptr);
  for (int i = 0; i < 5 && hand.AnswerHint(); ++i) {}
  const float x0 = hero->Position().x;
  game.HoldKey(engine::Key::D, 0.5f);
  const float x1 = hero->Position().x;
  EXPECT_GT(x1, x0 + 0.2f) << "D steers the hero right";
  game.HoldKey(engine::Key::Left, 0.5f);
  EXPECT_LT(hero->Position().x, x1 - 0.2f) << "the left arrow steers the hero left";
  // The battle runs: the wave clock counts down under the joystick.
  const int clock = Number(game.TextOf("*/InGamePlayingUI/Safe/textLevelTime"));
  hand.SteerUntilAScreen(3);
  for (int i = 0; i < 5 && hand.AnswerHint(); ++i) {}
  hand.SteerUntilAScreen(3);
  EXPECT_LT(Number(game.TextOf("*/InGamePlayingUI/Safe/textLevelTime")), clock);

  // Home again through the settings page: the energy shown is what the battle cost.
  hand.BackToTheBattle();
  ASSERT_TRUE(hand.TapThrough("*/InGamePlayingUI/Safe/btnPause"));
  ASSERT_TRUE(hand.TapThrough("*/InGamePauseUI/Safe/Panel/btnSetting"));
  ASSERT_TRUE(hand.TapThrough("*/InGameSettingUI/Safe/Panel/btnHome"));
  ASSERT_TRUE(game.WaitForScene("Home", 30)) << game.SceneName();
  game.WaitUntil([&] { return Number(game.TextOf(energy)) == before - cost; }, 3);
  EXPECT_EQ(Number(game.TextOf(energy)), before - cost);
}

TEST_P(PlayerRoad, TheHudsCoinCounterShowsTheCoinsOfTheWoodenChestsOncePickedUp) {
  // Coins come in a normal run from the wooden chests that appear on a timer, from the third or
  // fourth wave of the first chapter on (the timer is longer than the first waves and starts again
  // with each wave); the hero's shots break a chest and the hero walks over its coins. The HUD's
  // counter shows the coins picked up in this run: 0 until then.
  ScreenPlayer game(GetParam().profile);
  BattleHand hand(game);
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  const std::string counter = "*/InGameTopDisplayUI/Safe/CoinRow/textCollectCoin";
  EXPECT_EQ(game.TextOf(counter), "0") << "a run starts with no coins";

  int picked = 0;
  float chestSeenAt = -1;
  bool ended = false;
  const float step = 0.25f;
  for (float t = 0; t < 400 && !ended && chestSeenAt < 0; t += step) {
    if (hand.ScreenUp()) {
      game.Release();
      if (hand.AnswerHint()) continue;
      if (game.Sees(kShop)) {
        hand.UseShop();
        if (HasFatalFailure()) return;
      } else if (game.Sees("*/InGameUpgradeIntensifyUI/Safe")) {
        hand.ChooseLevelUp();
      } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
        ASSERT_TRUE(hand.TakeTheBox());
      } else if (game.Sees("*/InGameOpenADBoxUI/Safe")) {
        ASSERT_TRUE(hand.DeclineTheAdBox());
      } else if (game.Sees("*/InGameCallCharacterHelpUI/Safe")) {
        // A rescued companion offers help: the simulated ad is watched.
        hand.Settle(1);
        ASSERT_TRUE(game.TapText("Call for help"));
        game.WaitUntil([&] { return !game.Sees("*/InGameCallCharacterHelpUI/Safe"); }, 10);
      } else if (game.Sees("*/InGamePlayerReviveUI/Safe")) {
        // The simulated ad brings the hero back while the page offers one; then the player gives up.
        const std::string ad = "*/InGamePlayerReviveUI/Safe/Panel/btnUseAdRevive";
        game.WaitUntilTappable(ad, 2);
        if (game.Sees(ad) && game.Reachable(game.Find(ad))) {
          ASSERT_TRUE(hand.TapThrough(ad));
          game.WaitUntil([&] { return !game.Sees("*/InGamePlayerReviveUI/Safe"); }, 10);
        } else {
          ASSERT_TRUE(hand.TapThrough("*/InGamePlayerReviveUI/Safe/Panel/btnClose"));
        }
      } else if (game.Sees("*/InGameWinUI/Safe") || game.Sees("*/InGameFailedUI/Safe")) {
        ended = true;
      } else {
        game.Play(step);
      }
      continue;
    }
    combat::MainPlayer* hero = FindInScene<combat::MainPlayer>();
    battle::InGame* fight = FindInScene<battle::InGame>();
    if (!hero || !fight) {
      game.Play(step);
      continue;
    }
    if (chestSeenAt < 0 && !ActiveInScene<battle::WoodenChest>().empty()) chestSeenAt = t;
    // The coins next to the hero now: those gone after the step were walked over.
    std::vector<std::pair<engine::Ref<battle::CoinStone>, int>> near;
    for (battle::CoinStone* c : ActiveInScene<battle::CoinStone>())
      if ((c->transform()->position() - hero->Position()).Length() < 1.0f) near.emplace_back(c, c->AddCoinValue);
    game.HoldJoystick(test_support::SteerHero(*hero, *fight, test_support::CrystalsOnMap()), step, true);
    for (const auto& [coin, value] : near)
      if (!coin.Get() || !coin.Get()->gameObject()->activeInHierarchy()) picked += value;
    EXPECT_EQ(Number(game.TextOf(counter)), picked) << "the counter after " << picked << " coins picked up";
    if (HasFailure()) return;
  }
  game.Release();
  ASSERT_GE(chestSeenAt, 0) << "no wooden chest appeared in " << engine::Time::time() << " s ("
                            << game.TextOf("*/InGamePlayingUI/Safe/textWaveNum") << ")";
  EXPECT_EQ(Number(game.TextOf(counter)), picked);
  if (picked > 0) return;

  // The hero's shots break a chest only when they pass through it on their way to a monster, and
  // the crowd keeps the hero from walking far: here a chest's health goes at once, and the hero
  // stands where its coins lie. Chests come from the game's own chest timer call until one of
  // them drops coins.
  battle::InGame* fight = FindInScene<battle::InGame>();
  ASSERT_NE(fight, nullptr);
  for (int chests = 0; chests < 12 && picked == 0; ++chests) {
    if (ActiveInScene<battle::WoodenChest>().empty()) {
      fight->GetController<battle::InGameWoodenChestController>()->GenerateWoodenChest();
      game.WaitUntil([&] { return !ActiveInScene<battle::WoodenChest>().empty(); }, 5);
    }
    for (battle::WoodenChest* chest : ActiveInScene<battle::WoodenChest>())
      if (chest->CurrentHp() > 0) chest->Heart(chest->CurrentHp(), false);
    game.Play(0.5f);  // the coins' jump out of the chest
    for (battle::CoinStone* coin : ActiveInScene<battle::CoinStone>()) {
      const int value = coin->AddCoinValue;
      const engine::Ref<battle::CoinStone> ref = coin;
      combat::MainPlayer* hero = FindInScene<combat::MainPlayer>();
      ASSERT_NE(hero, nullptr);
      hero->transform()->setPosition(coin->transform()->position());
      game.WaitUntil([&] { return !ref.Get() || !ref.Get()->gameObject()->activeInHierarchy(); }, 2);
      if (ref.Get() && ref.Get()->gameObject()->activeInHierarchy()) continue;
      picked += value;
      EXPECT_EQ(Number(game.TextOf(counter)), picked) << "the counter after a coin of " << value;
    }
    game.Release();
    for (int i = 0; i < 5 && hand.ScreenUp(); ++i) {
      if (!hand.AnswerHint() && game.Sees("*/InGameUpgradeIntensifyUI/Safe")) hand.ChooseLevelUp();
      else break;
    }
  }
  EXPECT_GT(picked, 0) << "no chest dropped coins the hero could pick up";
  EXPECT_EQ(Number(game.TextOf(counter)), picked);
}

TEST_P(PlayerRoad, TheChapterListsFirstChapterIsChapterOneInItsBattleAndOnItsResult) {
  // A player who has won the lead-in battle: the chapter list's first chapter is open.
  test_support::TempDir data;
  ASSERT_TRUE(test_support::WriteSave(data, test_support::WithGuideChainsDone(
                                                {{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1},
                                                 {"PersistenceData_System.Int32_ChapterSystem_SelectChapterNumber", 1}})));
  ScreenPlayer::Options options;
  options.device = GetParam().profile;
  options.dataDir = data.str();
  ScreenPlayer game(options);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  const std::string play = "*/HomeMainUI/Safe/Bottom/_palyGameButton";
  ASSERT_TRUE(game.WaitUntilTappable(play, 10)) << game.DescribeHit(game.ScreenRect(game.Find(play)).Center());
  ASSERT_TRUE(game.Tap(play));
  ASSERT_TRUE(game.WaitForElement("*/HomeChapterCheckPage/_backGround", 3));
  game.Play(1.0f);
  const std::vector<engine::GameObject*> names = game.FindAll("*/_chapterName");
  ASSERT_GE(names.size(), 2u);
  const std::string first = names[0]->GetComponent<engine::ui::Text>()->plainText();
  EXPECT_TRUE(first.starts_with("1.")) << first;
  // The locked second chapter: its row tells which chapter it is and what opens it.
  EXPECT_TRUE(names[1]->GetComponent<engine::ui::Text>()->plainText().starts_with("2."));
  ASSERT_TRUE(game.TapText("Play"));
  ASSERT_TRUE(game.WaitForScene("InGame", 30)) << game.SceneName();
  BattleHand hand(game);
  ASSERT_TRUE(hand.PickTheFirstWeapon());

  // The hero stands where the battle put it until the run ends, a win or a defeat.
  bool ended = false;
  for (int i = 0; i < 2000 && !ended && !HasFatalFailure(); ++i) {
    if (hand.AnswerHint()) continue;
    if (game.Sees("*/InGameWinUI/Safe") || game.Sees("*/InGameFailedUI/Safe")) {
      ended = true;
    } else if (game.Sees(std::string(kShop) + "/Safe/btnContinuePlay")) {
      game.WaitUntilTappable(std::string(kShop) + "/Safe/btnContinuePlay", 5);
      ASSERT_TRUE(hand.TapThrough(std::string(kShop) + "/Safe/btnContinuePlay"));
    } else if (game.Sees("*/InGameUpgradeIntensifyUI/Safe/chooseStrips")) {
      hand.ChooseLevelUp();
    } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
      ASSERT_TRUE(hand.TakeTheBox());
    } else if (game.Sees("*/InGameOpenADBoxUI/Safe")) {
      ASSERT_TRUE(hand.DeclineTheAdBox());
    } else if (game.Sees("*/InGameCallCharacterHelpUI/Safe")) {
      game.WaitUntilTappable("*/InGameCallCharacterHelpUI/Safe/Panel/btnLoseIt", 8);
      ASSERT_TRUE(hand.TapThrough("*/InGameCallCharacterHelpUI/Safe/Panel/btnLoseIt"));
    } else if (game.Sees("*/InGamePlayerReviveUI/Safe")) {
      game.WaitUntilTappable("*/InGamePlayerReviveUI/Safe/Panel/btnClose", 4);
      ASSERT_TRUE(hand.TapThrough("*/InGamePlayerReviveUI/Safe/Panel/btnClose"));
    } else {
      hand.ClosePages();
      game.Play(0.5f);
    }
  }
  ASSERT_TRUE(ended) << game.Screenshot("no-result");
  const std::string result = game.Sees("*/InGameWinUI/Safe") ? "*/InGameWinUI/Safe" : "*/InGameFailedUI/Safe";
  game.Play(2);
  EXPECT_EQ(game.TextOf(result + "/weaponPanel/textChapterNum"), "Chapter 1")
      << "the list's first chapter is Chapter 1 on its result too";
}

// A quick click: pressed and released within one frame, as a mouse click in a window often is.
// A saved game at home: the Battle button, then the chapter list's Play, into the chosen chapter.
::testing::AssertionResult PlayTheChosenChapterFromHome(ScreenPlayer& game) {
  if (!game.WaitForScene("Home", 60)) return ::testing::AssertionFailure() << "no home: " << game.SceneName();
  const std::string play = "*/HomeMainUI/Safe/Bottom/_palyGameButton";
  if (!game.WaitUntilTappable(play, 10) || !game.Tap(play)) return ::testing::AssertionFailure() << "no Battle button";
  if (!game.WaitForElement("*/HomeChapterCheckPage/_backGround", 3))
    return ::testing::AssertionFailure() << "no chapter list";
  game.Play(1.0f);
  if (!game.TapText("Play")) return ::testing::AssertionFailure() << "no chapter Play";
  if (!game.WaitForScene("InGame", 30)) return ::testing::AssertionFailure() << "no battle: " << game.SceneName();
  return ::testing::AssertionSuccess();
}

void QuickClick(ScreenPlayer& game, engine::Vec2 at) {
  engine::Input::InjectPointerDown(0, at);
  engine::Input::InjectPointerUp(0, at);
  game.Step(3);
}

TEST_P(PlayerRoad, TheFirstBattlesHintsComeInOrderEndOnQuickClicksAndKeysAndNeverHoldTheWaveClock) {
  ScreenPlayer game(GetParam().profile);
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(game.WaitForText("Choose your first weapon", 20));
  const std::string pickHint = "*/InGameTutorialUI/pages/Page1", moveHint = "*/InGameTutorialUI/pages/Page0";
  ASSERT_TRUE(game.WaitForElement(pickHint, 3)) << "the weapon pick's hint";
  // A quick click on a weapon ends the hint and picks the weapon.
  ASSERT_TRUE(game.WaitUntilTappable(std::string(kWeaponPick) + "/strips/Strip0", 5));
  QuickClick(game, game.ScreenRect(game.Find(std::string(kWeaponPick) + "/strips/Strip0")).Center());
  EXPECT_FALSE(game.Sees(pickHint)) << "a quick click leaves the hint up";
  EXPECT_TRUE(game.Sees(std::string(kWeaponPick) + "/strips/Strip0/selectedObj"));
  ASSERT_TRUE(game.WaitUntilTappable(std::string(kWeaponPick) + "/btnOK", 3));
  QuickClick(game, game.ScreenRect(game.Find(std::string(kWeaponPick) + "/btnOK")).Center());
  ASSERT_TRUE(game.WaitUntilGone(kWeaponPick, 3));
  EXPECT_FALSE(game.Sees(pickHint)) << "the pick's hint stays after OK";

  // The first wave: "Drag anywhere to move" comes next, and the wave's clock runs under it.
  ASSERT_TRUE(game.WaitForElement(moveHint, 3)) << "the steering hint waits for a later wave";
  const std::string clock = "*/InGamePlayingUI/Safe/textLevelTime";
  const int before = Number(game.TextOf(clock));
  game.Play(2.2f);
  EXPECT_TRUE(game.Sees(moveHint));
  EXPECT_LE(Number(game.TextOf(clock)), before - 2) << "the hint holds the wave clock while monsters move";
  // Steering with the keys ends it.
  game.HoldKey(engine::Key::D, 0.3f);
  EXPECT_FALSE(game.Sees(moveHint)) << "key steering leaves the hint up";
  game.Play(1);
  EXPECT_FALSE(game.Sees("*/InGameTutorialUI/pages"));
}

TEST_P(PlayerRoad, AWaveShopCardPaidByAnAdCostsTheAdsLengthAndPaysNothingWhenClosedEarly) {
  test_support::TempDir data;
  ASSERT_TRUE(test_support::WriteSave(data, test_support::WithGuideChainsDone(
                                                {{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1},
                                                 {"PersistenceData_System.Int32_ChapterSystem_SelectChapterNumber", 1}})));
  ScreenPlayer::Options options;
  options.device = GetParam().profile;
  options.dataDir = data.str();
  ScreenPlayer game(options);
  ASSERT_TRUE(PlayTheChosenChapterFromHome(game));
  BattleHand hand(game);
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  // The first wave to its end: the wave shop.
  const std::string next = std::string(kShop) + "/Safe/btnContinuePlay";
  for (int i = 0; i < 400 && !game.Sees(next) && !HasFatalFailure(); ++i) {
    if (hand.AnswerHint()) continue;
    if (game.Sees("*/InGameUpgradeIntensifyUI/Safe/chooseStrips")) {
      hand.ChooseLevelUp();
    } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
      ASSERT_TRUE(hand.TakeTheBox());
    } else {
      ASSERT_FALSE(game.Sees("*/InGameFailedUI/Safe"));
      game.Play(0.5f);
    }
  }
  ASSERT_TRUE(game.Sees(next)) << game.Screenshot("no-shop");
  battle::InGame* fight = FindInScene<battle::InGame>();
  ASSERT_NE(fight, nullptr);
  for (int i = 0; i < 5 && hand.AnswerHint(); ++i) {}
  // The cards the crystals cannot pay turn into "Watch ad" once an ad has loaded.
  std::vector<int> adCards;
  for (float t = 0; t < 8 && adCards.size() < 2; t += 0.25f) {
    if (hand.AnswerHint()) continue;
    game.Play(0.25f);
    adCards.clear();
    for (int i = 0; i < 4; ++i)
      if (game.Sees(ShopCard(i, "buttonPanel/btnADBuy")) && game.Reachable(game.Find(ShopCard(i, "buttonPanel/btnADBuy")))) adCards.push_back(i);
  }
  ASSERT_GE(adCards.size(), 2u) << game.Screenshot("no-ad-cards");
  EXPECT_EQ(game.TextOf(ShopCard(adCards[0], "buttonPanel/btnADBuy/Label")), "Watch ad");
  engine::sdk::AdMediation& ads = engine::sdk::AdMediation::Get();

  // Watched to its end: the ad holds the screen for its length, then the card is bought.
  ASSERT_TRUE(hand.TapThrough(ShopCard(adCards[0], "buttonPanel/btnADBuy")));
  ASSERT_TRUE(ads.IsShowingFullScreenAd());
  const engine::Vec2 nextAt = game.ScreenRect(game.Find(next)).Center();
  game.Press(nextAt);
  game.Release();
  EXPECT_TRUE(game.Sees(next)) << "a tap went through the ad to Next wave";
  game.Play(10);
  EXPECT_TRUE(ads.IsShowingFullScreenAd()) << "a rewarded ad is shorter than 15 s";
  EXPECT_TRUE(game.Sees(ShopCard(adCards[0], "front/textName"))) << "the card was paid before the ad ended";
  ASSERT_TRUE(game.WaitUntil([&] { return !ads.IsShowingFullScreenAd(); }, 6));
  game.Step(2);
  EXPECT_FALSE(game.Sees(ShopCard(adCards[0], "front/textName"))) << "the ad watched to its end bought nothing";
  EXPECT_EQ(fight->ShopModel->AdPurchases, 1);

  // Closed early with its X: nothing bought.
  ASSERT_TRUE(game.WaitUntil([] { return engine::sdk::AdMediation::Get().IsRewardedAdReady(
                                             services::SDKConst::SDK_MEDIATION_AD_UNIT_ID_REWARDED()); }, 10));
  ASSERT_TRUE(hand.TapThrough(ShopCard(adCards[1], "buttonPanel/btnADBuy")));
  ASSERT_TRUE(ads.IsShowingFullScreenAd());
  game.Play(3);
  game.Press(ads.CloseButtonRect().Center());
  game.Release();
  game.Step(2);
  EXPECT_FALSE(ads.IsShowingFullScreenAd());
  EXPECT_TRUE(game.Sees(ShopCard(adCards[1], "front/textName"))) << "an ad closed early paid";
  EXPECT_EQ(fight->ShopModel->AdPurchases, 1);

  // A run takes as many offers for ads as the player's habit allows (3 for a new player).
  const int cap = framework::App::Instance().GetSystem<home::UserPurchaseHabitSystem>().Habit.WalletTimePreLevel;
  EXPECT_EQ(cap, 3);
  fight->ShopModel->AdPurchases = cap;
  ASSERT_TRUE(game.WaitUntil([] { return engine::sdk::AdMediation::Get().IsRewardedAdReady(
                                             services::SDKConst::SDK_MEDIATION_AD_UNIT_ID_REWARDED()); }, 10));
  ASSERT_TRUE(hand.TapThrough(ShopCard(adCards[1], "buttonPanel/btnADBuy")));
  EXPECT_FALSE(ads.IsShowingFullScreenAd()) << "an ad beyond the run's limit";
  EXPECT_TRUE(game.Sees(ShopCard(adCards[1], "front/textName")));
}

TEST_P(PlayerRoad, TheHudsHealthStaysAtZeroBehindTheReviveOfferAndTheDefeat) {
  ScreenPlayer game(GetParam().profile);
  BattleHand hand(game);
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  for (int i = 0; i < 5 && hand.AnswerHint(); ++i) {}
  // A hero that heals quickly (as with regeneration props) takes a hit that ends it.
  battle::AttGroup::Instance()->HPRegeneration.Base(20);
  combat::MainPlayer* hero = FindInScene<combat::MainPlayer>();
  ASSERT_NE(hero, nullptr);
  game.Play(1);
  hero->DataModel->CutHp(hero->DataModel->CurrentHp.Value());
  const std::string hp = "*/InGameTopDisplayUI/Safe/HpBar/textHp";
  const std::string revive = "*/InGamePlayerReviveUI/Safe/Panel/btnClose";
  ASSERT_TRUE(game.WaitUntil([&] { return game.Sees(revive) || game.Sees("*/InGameFailedUI/Safe"); }, 5));
  game.Play(3);
  EXPECT_EQ(Number(game.TextOf(hp)), 0) << "behind the revive offer: " << game.TextOf(hp);
  if (game.Sees(revive)) {
    game.WaitUntilTappable(revive, 4);
    ASSERT_TRUE(hand.TapThrough(revive));
  }
  ASSERT_TRUE(game.WaitForElement("*/InGameFailedUI/Safe", 5));
  game.Play(5);
  EXPECT_EQ(Number(game.TextOf(hp)), 0) << "behind Defeated: " << game.TextOf(hp);
}

TEST_P(PlayerRoad, TwoAdBoxesPickedInOneWaveAreOfferedOneAfterTheOtherAndTheBattleGoesOn) {
  // Two ad boxes dropped at the hero's feet in the first wave of chapter 1 and picked up together:
  // the take phase offers the first, then the second on the same screen, then the battle goes on.
  test_support::TempDir data;
  ASSERT_TRUE(test_support::WriteSave(data, test_support::WithGuideChainsDone(
                                                {{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1},
                                                 {"PersistenceData_System.Int32_ChapterSystem_SelectChapterNumber", 1}})));
  ScreenPlayer::Options options;
  options.device = GetParam().profile;
  options.dataDir = data.str();
  ScreenPlayer game(options);
  ASSERT_TRUE(PlayTheChosenChapterFromHome(game));
  BattleHand hand(game);
  ASSERT_TRUE(hand.PickTheFirstWeapon());

  combat::MainPlayer* hero = FindInScene<combat::MainPlayer>();
  battle::InGame* fight = FindInScene<battle::InGame>();
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(fight, nullptr);
  std::vector<engine::Ref<battle::ADBoxStone>> boxes;
  for (int i = 0; i < 2; ++i) {
    battle::ADBoxStone* box = battle::InGamePoolAbstractObject::Create<battle::ADBoxStone>();
    ASSERT_NE(box, nullptr);
    boxes.emplace_back(box);
    box->Transform()->setPosition(hero->Position());
    box->PlaySpawnAnim(hero->Position());
  }
  // Both land at the hero's feet and are picked up in the same frame: the take phase begins with
  // both due.
  ASSERT_TRUE(game.WaitUntil([&] {
    for (auto& box : boxes)
      if (box.Get() && box.Get()->gameObject()->activeInHierarchy()) return false;
    return true;
  }, 5)) << "both boxes picked up";

  const std::string adBox = "*/InGameOpenADBoxUI/Safe/contextObj";
  int offered = 0;
  for (int i = 0; i < 600 && offered < 2 && !HasFatalFailure(); ++i) {
    if (hand.AnswerHint()) continue;
    if (game.Sees(adBox)) {
      ASSERT_TRUE(hand.DeclineTheAdBox()) << "ad box " << offered + 1;
      ++offered;
      if (offered == 1) {
        game.Step(2);
        EXPECT_TRUE(game.Sees(adBox)) << "the second ad box does not show " << game.Screenshot("no-second-box");
      }
    } else if (game.Sees(std::string(kShop) + "/Safe/btnContinuePlay")) {
      game.WaitUntilTappable(std::string(kShop) + "/Safe/btnContinuePlay", 5);
      ASSERT_TRUE(hand.TapThrough(std::string(kShop) + "/Safe/btnContinuePlay"));
    } else if (game.Sees("*/InGameUpgradeIntensifyUI/Safe/chooseStrips")) {
      hand.ChooseLevelUp();
    } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
      ASSERT_TRUE(hand.TakeTheBox());
    } else {
      ASSERT_FALSE(game.Sees("*/InGameFailedUI/Safe")) << "the hero fell before the wave ended";
      hand.ClosePages();
      game.Play(0.5f);
    }
  }
  ASSERT_EQ(offered, 2);
  EXPECT_EQ(fight->Model->OwnADBoxNum.Value(), 0);
  // Back in the battle: the pause button answers and the wave clock runs.
  hand.BackToTheBattle();
  EXPECT_EQ(fight->CurrentState(), battle::InGameState::Playing);
  const double before = engine::Time::time();
  game.Play(1);
  EXPECT_GT(engine::Time::time(), before + 0.5) << "the battle stands still";
  ASSERT_TRUE(hand.TapThrough("*/InGamePlayingUI/Safe/btnPause"));
  EXPECT_TRUE(game.WaitForElement("*/InGamePauseUI/Safe/Panel", 2)) << "pause does not answer";
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayerRoad, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

}  // namespace

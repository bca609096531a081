// The revive offer in the whole game: too few diamonds open the diamond store, and closing it
// still short opens the starter gift.
#include <gtest/gtest.h>

#include "battle_ui/in_game_player_revive_ui.h"
#include "combat/main_player.h"
#include "engine/console.h"
#include "framework/app.h"
#include "framework/dialog.h"
#include "game_battle_fixture.h"
#include "home_pages/diamond_store_dialog.h"
#include "home_pages/new_hand_gift_dialog.h"

namespace {

// Follows the revive offer from the hero's fall to the starter gift with a balance one diamond
// short of the price. The test taps the gem button, closes the store without buying and expects
// the gift to open, while a console sink collects any errors the two dialogs log.
class ReviveGift : public tools_test::GameBattleFixture {};

TEST_F(ReviveGift, ClosingTheDiamondStoreStillShortOpensTheStarterGift) {
  SkipTutorials();
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  // Adds the difference, so the balance ends at 79 whatever it was: from 200 it adds -121, from 0
  // it adds 79.
  framework::App::Instance().CurrencyModel().AddDiamond(79 - framework::App::Instance().CurrencyModel().Diamond());
  hero()->DataModel->CutHp(1000000);
  ASSERT_TRUE(StepUntil([&] { return game()->CurrentState() == battle::InGameState::Failed; }));
  StepSeconds(1.05f);
  auto* revive = game()->GetView<battle_ui::InGamePlayerReviveUI>();
  ASSERT_NE(revive, nullptr);
  ASSERT_TRUE(revive->gameObject()->activeSelf());
  std::vector<std::string> errors;
  // Installed just before the first tap, so errors logged while the battle was being set up are
  // not counted.
  auto previous = engine::Console::SetSink([&](engine::LogLevel l, std::string_view text) {
    if (l == engine::LogLevel::Error) errors.emplace_back(text);
  });
  Tap(revive->GemButton());
  auto* dialogs = framework::DialogManager::Instance();
  auto* store = dialogs->GetDialog<home_pages::DiamondStoreDialog>();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->IsOpen());
  Tap(store->MaskButton(), {0.5f, 0.03f});  // the shade below the store's panel
  StepSeconds(0.5f);
  EXPECT_FALSE(store->IsOpen());
  auto* gift = dialogs->GetDialog<home_pages::NewHandGiftDialog>();
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->IsOpen()) << "still short of the revive's 80 diamonds";
  engine::Console::SetSink(previous);
  EXPECT_EQ(errors, std::vector<std::string>{}) << "both dialogs are whole over the battle";
}

}  // namespace

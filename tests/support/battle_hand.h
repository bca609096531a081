#pragma once
// A player at the battle's screens, for the roads: reads what is up (a hint, the wave shop, a
// level-up, a box) and answers it as a person would, through the screen player's taps.
//
//   test_support::BattleHand hand(game);
//   ASSERT_TRUE(hand.PickTheFirstWeapon());
//   hand.SteerUntilAScreen(240);             // steer until a screen shows
//   if (game.Sees(test_support::kShop)) hand.UseShop();
//
// onHint, when set, sees each tutorial hint before it is answered (its page number), as it is
// shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "support/screen_player.h"

namespace test_support {

inline constexpr const char* kShop = "*/InGameShopUI";
inline constexpr const char* kHintMask = "*/InGameTutorialUI/imageDisableInput";
inline constexpr const char* kWeaponPick = "*/InGameWeaponSelectedUI/Safe/Panel";
// The tutorial's hint pages are Page0 .. Page<kLastHintPage> under this path.
inline constexpr const char* kHintPages = "*/InGameTutorialUI/pages";
inline constexpr int kLastHintPage = 9;

// The first component of the class in the active scene, or null.
template <class T>
T* FindInScene() {
  engine::Engine* e = engine::Engine::Get();
  if (!e || !e->ActiveScene()) return nullptr;
  for (engine::GameObject* root : e->ActiveScene()->GetRootGameObjects())
    if (T* found = root->GetComponentInChildren<T>()) return found;
  return nullptr;
}

// Every active component of the class in the battle scene.
template <class T>
std::vector<T*> ActiveInScene() {
  std::vector<T*> out;
  engine::Engine* e = engine::Engine::Get();
  if (!e || !e->ActiveScene()) return out;
  for (engine::GameObject* root : e->ActiveScene()->GetRootGameObjects())
    for (T* found : root->GetComponentsInChildren<T>()) out.push_back(found);
  return out;
}

// A wave shop card's node ("buttonPanel/btnClickBuy") and a weapon slot.
std::string ShopCard(int i, const std::string& rest);
std::string ShopSlot(int i);

// The first number a text shows ("30/30" -> 30, "-5" -> -5); -1 when it shows none.
int Number(const std::string& text);

// What the player did on the way, for the assertions at the end.
struct RoadLog {
  bool bought = false, locked = false, refreshed = false, merged = false, leveledUp = false, paused = false;
  bool sawProps = false, sawStats = false, sawEmptyProps = false;
  int shopVisits = 0;
  std::vector<std::string> hints;
};

class BattleHand {
 public:
  explicit BattleHand(ScreenPlayer& game) : _game(game) {}

  // A tutorial hint is up: tap where its hand points, or anywhere when it has no target.
  bool AnswerHint();
  // Taps an element as a player would: a hint that comes up in the way is answered first.
  ::testing::AssertionResult TapThrough(const std::string& path);
  // The weapon pick that opens a battle: the first weapon, then OK.
  ::testing::AssertionResult PickTheFirstWeapon();
  // The box chooser: take what it offers.
  ::testing::AssertionResult TakeTheBox();
  // An ad box: no ad is watched; "No thanks" turns it down once it shows.
  ::testing::AssertionResult DeclineTheAdBox();
  // Lets the screen settle for the seconds, answering the hints that come up meanwhile.
  void Settle(float seconds);
  // Steers with the joystick until a screen other than the battle shows (or the seconds run out).
  bool SteerUntilAScreen(float maxSeconds);
  bool ScreenUp() const;
  // The wave shop on its first visit: buy, lock, refresh and (when two equal weapons are held)
  // merge by dragging one onto the other; then the next wave.
  void UseShop();
  // The props and stats pages the hints open: looked at and closed.
  void ClosePages();
  // The weapon pop-up: it leaves "Next wave" free, and its X closes it.
  void CloseWeaponPopUp();
  // The name of the weapon in a slot, as its pop-up shows it ("" for an empty slot).
  std::string WeaponIn(int slot);
  // Two equal weapons in the first slots: dragging one onto the other merges them into one slot.
  void MergeByDrag();
  void ChooseLevelUp();
  // Answers what stands over the battle (hints, a level-up) until the pause button can be tapped.
  void BackToTheBattle();

  RoadLog log;
  std::function<void(int page)> onHint;

 private:
  static bool HasFatalFailure() { return ::testing::Test::HasFatalFailure(); }
  ScreenPlayer& _game;
};

}  // namespace test_support

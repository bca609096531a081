/*
 * Plays the battle's screens as a person would, by looking for what is visible and tapping it
 * through the game driver. Nearly every tap goes through TapThrough, because a tutorial hint may
 * cover the screen at any moment and has to be answered first. Settle lets time pass while closing
 * hints, pages and the weapon pop-up. The shared log records what has been done, so UseShop tries
 * each kind of action until it has succeeded once and then leaves it alone on later visits.
 */
#include "support/battle_hand.h"

#include "combat/main_player.h"
#include "battle/in_game.h"
#include "support/play/scripted_battle_player.h"

namespace test_support {

std::string ShopCard(int i, const std::string& rest) {
  return std::string(kShop) + "/Safe/fourStrips/Card" + std::to_string(i) + "/contentRect/content/" + rest;
}
std::string ShopSlot(int i) { return std::string(kShop) + "/Safe/WeaponPanel/weaponStrips/Slot" + std::to_string(i); }

// Takes the first whole number in a text: "Cost 12 now" gives 12, and a minus counts only right
// before the digits. A text without digits gives -1, which the shop reads as no price. Any other
// sign ends the number, so "1,250" gives 1.
int Number(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) digits += c;
    else if (!digits.empty() && digits != "-") break;
    else digits.clear();
  }
  return digits.empty() || digits == "-" ? -1 : std::stoi(digits);
}

// Handles the first visible page and returns, so a call answers at most one hint. True means a
// hint was there, and callers repeat the call until it returns false or their limit is reached.
bool BattleHand::AnswerHint() {
  for (int page = 0; page <= kLastHintPage; ++page) {
    const std::string path = std::string(kHintPages) + "/Page" + std::to_string(page);
    if (!_game.Sees(path)) continue;
    log.hints.push_back("Page" + std::to_string(page));
    if (onHint) onHint(page);
    if (!_game.Sees(path)) return true;  // what the hook did ended it
    if (_game.Sees(path + "/handRect")) {
      // The hand points at its target: the tap goes there, through the dimmed blocker.
      engine::GameObject* hand = _game.Find(path + "/handRect");
      // The tap goes to a point on the screen, not to a named object, so the test notices when the
      // hand points at the wrong place.
      const engine::Vec2 at = _game.ScreenRect(hand).Center();
      const std::string hit = _game.DescribeHit(at);
      EXPECT_EQ(hit.find("imageDisableInput"), std::string::npos)
          << "the hint's hand on " << path << " points at what the blocker covers: " << hit;
      EXPECT_NE(hit.find("nothing"), 0u) << path << ": nothing under the hand";
      _game.Press(at);
      _game.Release();
    } else if (_game.Sees(kHintMask) && _game.Reachable(_game.Find(kHintMask))) {
      EXPECT_TRUE(_game.Tap(kHintMask)) << path;
    } else {
      // A hint over the battle that lets taps through: the next drag on the joystick ends it.
      _game.Release();
      _game.HoldJoystick({0, 1}, 0.1f);
    }
    // The game needs a couple of frames to act on the input before the caller looks again.
    _game.Step(2);
    return true;
  }
  return false;
}

::testing::AssertionResult BattleHand::TapThrough(const std::string& path) {
  // Five tries at most, so a hint that will not close makes the tap fail instead of hanging the
  // test. The hints are answered again after the wait, since a new one may have come up meanwhile.
  for (int i = 0; i < 5 && AnswerHint(); ++i) {}
  _game.WaitUntilTappable(path, 1);
  for (int i = 0; i < 5 && AnswerHint(); ++i) {}
  return _game.Tap(path);
}

::testing::AssertionResult BattleHand::PickTheFirstWeapon() {
  if (!_game.WaitForText("Choose your first weapon", 20)) return ::testing::AssertionFailure() << "no weapon pick";
  const std::string panel = kWeaponPick;
  if (auto picked = TapThrough(panel + "/strips/Strip0"); !picked) return picked;
  if (auto ok = TapThrough(panel + "/btnOK"); !ok) return ok;
  if (!_game.WaitUntilGone(kWeaponPick, 3)) return ::testing::AssertionFailure() << "the weapon pick stays";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult BattleHand::TakeTheBox() {
  const std::string take = "*/InGameChooseBoxUI/Safe/contextObj/btnTake";
  // The result of the wait is not used; if the button did not become tappable, the tap below
  // reports it.
  _game.WaitUntilTappable(take, 5);
  return TapThrough(take);
}

::testing::AssertionResult BattleHand::DeclineTheAdBox() {
  const std::string no = "*/InGameOpenADBoxUI/Safe/contextObj/btnLoseIt";
  _game.WaitUntilTappable(no, 4);
  return TapThrough(no);
}

void BattleHand::Settle(float seconds) {
  // A pass either answers a hint or plays 0.1 s, and both count as 0.1 s. With many hints, less
  // battle time passes than was asked for.
  for (float t = 0; t < seconds; t += 0.1f) {
    if (!AnswerHint()) _game.Play(0.1f);
    ClosePages();
  }
  CloseWeaponPopUp();
}

// Returns true as soon as a screen is up and false when the time runs out. The joystick is
// released on both ways out, so no drag is left held for the next step.
bool BattleHand::SteerUntilAScreen(float maxSeconds) {
  const float step = 0.25f;
  for (float t = 0; t < maxSeconds; t += step) {
    if (ScreenUp()) {
      _game.Release();
      return true;
    }
    combat::MainPlayer* hero = FindInScene<combat::MainPlayer>();
    battle::InGame* fight = FindInScene<battle::InGame>();
    // Straight up is the direction when there is no hero or no battle to steer by.
    engine::Vec2 dir{0, 1};
    if (hero && fight) dir = test_support::SteerHero(*hero, *fight, test_support::CrystalsOnMap());
    _game.HoldJoystick(dir, step, true);
  }
  _game.Release();
  // A screen may have opened during the last quarter second, after the loop's own check.
  return ScreenUp();
}

bool BattleHand::ScreenUp() const {
  for (const char* screen : {"*/InGameTutorialUI/pages", kShop, "*/InGameUpgradeIntensifyUI/Safe", "*/InGameChooseBoxUI/Safe/contextObj",
                             "*/InGameWinUI/Safe", "*/InGameFailedUI/Safe", "*/InGamePlayerReviveUI/Safe",
                             "*/InGameCallCharacterHelpUI/Safe", "*/InGameOpenADBoxUI/Safe"})
    if (_game.Sees(screen)) {
      if (std::string(screen) == "*/InGameTutorialUI/pages") {
        bool page = false;
        // The container of the tutorial pages can be visible with no page showing, so it counts as
        // a screen only when one of Page0 to Page9 is seen.
        for (int i = 0; i <= 9; ++i) page = page || _game.Sees(std::string(screen) + "/Page" + std::to_string(i));
        if (!page) continue;
      }
      return true;
    }
  return false;
}

void BattleHand::UseShop() {
  ++log.shopVisits;
  Settle(1.5f);
  _game.WaitUntilTappable(std::string(kShop) + "/Safe/btnContinuePlay", 5);
  // The balance is read before buying, as the check after the purchase needs the exact difference:
  // 30 crystals and a price of 12 must leave 18.
  const int crystals = Number(_game.TextOf(std::string(kShop) + "/Safe/CrystalDisplayBar/textCrystalNum"));
  if (!log.bought) {
    for (int i = 0; i < 4 && !log.bought; ++i) {
      const int price = Number(_game.TextOf(ShopCard(i, "buttonPanel/btnClickBuy/buyPrice")));
      // Skips a card with no readable price, one that costs more than the balance, and one without
      // a visible buy button.
      if (price < 0 || price > crystals || !_game.Sees(ShopCard(i, "buttonPanel/btnClickBuy"))) continue;
      const std::string name = _game.TextOf(ShopCard(i, "front/textName"));
      ASSERT_TRUE(TapThrough(ShopCard(i, "buttonPanel/btnClickBuy"))) << name;
      Settle(1);
      const int after = Number(_game.TextOf(std::string(kShop) + "/Safe/CrystalDisplayBar/textCrystalNum"));
      EXPECT_EQ(after, crystals - price) << "buying " << name << " for " << price;
      log.bought = true;
    }
  }
  CloseWeaponPopUp();
  if (!log.merged) MergeByDrag();
  // A failed ASSERT inside MergeByDrag leaves only that method, so the visit has to be ended here.
  if (HasFatalFailure()) return;
  CloseWeaponPopUp();
  if (!log.locked) {
    for (int i = 0; i < 4 && !log.locked; ++i) {
      if (!_game.Sees(ShopCard(i, "front/btnLock"))) continue;
      ASSERT_TRUE(TapThrough(ShopCard(i, "front/btnLock")));
      EXPECT_TRUE(_game.Sees(ShopCard(i, "front/btnLock/lockIcon"))) << "a locked card shows its lock";
      ASSERT_TRUE(TapThrough(ShopCard(i, "front/btnLock")));  // unlocked again, so the refresh renews it
      EXPECT_TRUE(_game.Sees(ShopCard(i, "front/btnLock/unlockIcon")));
      log.locked = true;
    }
  }
  for (int i = 0; i < 5 && AnswerHint(); ++i) {}
  CloseWeaponPopUp();
  const std::string refresh = std::string(kShop) + "/Safe/btnRefreshByCrystal";
  // Price and balance are read again because a purchase may have changed the balance. The refresh
  // is skipped when the text holds no number or the crystals do not suffice, and a later visit
  // tries again.
  const int price = Number(_game.TextOf(refresh + "/refreshConsumeText"));
  const int now = Number(_game.TextOf(std::string(kShop) + "/Safe/CrystalDisplayBar/textCrystalNum"));
  if (!log.refreshed && price > 0 && price <= now) {
    ASSERT_TRUE(TapThrough(refresh));
    Settle(1);
    EXPECT_EQ(Number(_game.TextOf(std::string(kShop) + "/Safe/CrystalDisplayBar/textCrystalNum")), now - price);
    // The cards are on offer again at once.
    _game.Step(2);
    EXPECT_TRUE(_game.Sees(ShopCard(0, "buttonPanel")));
    log.refreshed = true;
  }
  for (int i = 0; i < 5 && AnswerHint(); ++i) {}
  CloseWeaponPopUp();
  Settle(0.5f);
  _game.WaitUntilTappable(std::string(kShop) + "/Safe/btnContinuePlay", 3);
  ASSERT_TRUE(TapThrough(std::string(kShop) + "/Safe/btnContinuePlay"));
  Settle(1);
}

void BattleHand::ClosePages() {
  const std::string props = "*/InGamePropsPackage/Safe/Panel";
  if (_game.Sees(props)) {
    log.sawProps = true;
    // An empty page says so; a page with props shows them.
    bool anyProp = false;
    // Hidden rows do not count, so a list that has only hidden children is treated as empty and
    // must show its text.
    if (engine::GameObject* list = _game.Find(props + "/parent"))
      for (engine::Transform* row : list->transform()->children()) anyProp = anyProp || ScreenPlayer::Visible(row->gameObject());
    if (!anyProp) {
      log.sawEmptyProps = true;
      EXPECT_FALSE(_game.TextOf(props + "/emptyText").empty()) << "an empty props page says nothing";
    } else {
      EXPECT_FALSE(_game.Sees(props + "/emptyText")) << "a page with props says it has none";
    }
    EXPECT_TRUE(TapThrough(props + "/btnClose"));
  }
  const std::string stats = "*/InGameAttViewUI/Safe/Panel";
  if (_game.Sees(stats)) {
    log.sawStats = true;
    EXPECT_TRUE(TapThrough(stats + "/btnClose"));
  }
}

void BattleHand::CloseWeaponPopUp() {
  const std::string popUp = std::string(kShop) + "/Safe/WeaponPanel/weaponDetailPanel";
  if (!_game.Sees(popUp)) return;
  // Hints are cleared first, or one of them would make the button look covered when the pop-up is
  // not to blame.
  for (int i = 0; i < 5 && AnswerHint(); ++i) {}
  EXPECT_TRUE(_game.Reachable(_game.Find(std::string(kShop) + "/Safe/btnContinuePlay")))
      << "the weapon pop-up covers Next wave";
  EXPECT_TRUE(TapThrough(popUp + "/btnClose"));
  EXPECT_FALSE(_game.Sees(popUp));
}

// Reads the name from the slot's detail pop-up and closes it again, so the next slot can be
// tapped. A slot without an icon gives an empty text.
std::string BattleHand::WeaponIn(int slot) {
  if (!_game.Sees(ShopSlot(slot) + "/btnClick/icon")) return "";
  EXPECT_TRUE(TapThrough(ShopSlot(slot) + "/btnClick"));
  const std::string name = _game.TextOf(std::string(kShop) + "/Safe/WeaponPanel/weaponDetailPanel/name");
  CloseWeaponPopUp();
  return name;
}

void BattleHand::MergeByDrag() {
  const std::string first = WeaponIn(0), second = WeaponIn(1);
  // Two empty slots would also have equal names, hence the separate test. Leaving here keeps
  // merged false, so the next shop visit tries again.
  if (first.empty() || first != second) return;
  ASSERT_TRUE(_game.Drag(ShopSlot(1) + "/btnClick", ShopSlot(0) + "/btnClick"));
  Settle(1);
  CloseWeaponPopUp();
  EXPECT_FALSE(_game.Sees(ShopSlot(1) + "/btnClick/icon")) << "the dragged weapon merged away";
  EXPECT_TRUE(_game.Sees(ShopSlot(0) + "/btnClick/icon"));
  log.merged = true;
}

void BattleHand::ChooseLevelUp() {
  Settle(0.5f);
  // Waits for the first choice to accept a tap, as the screen can be visible earlier than that.
  _game.WaitUntilTappable("*/InGameUpgradeIntensifyUI/Safe/chooseStrips/Strip0/animParentRect/btnSelected", 5);
  ASSERT_TRUE(TapThrough("*/InGameUpgradeIntensifyUI/Safe/chooseStrips/Strip0/animParentRect/btnSelected"));
  log.leveledUp = true;
}

void BattleHand::BackToTheBattle() {
  // The battle is back once the pause button can be reached, not merely seen. Several level-ups
  // may follow one another, so each pass settles and takes a choice if one is offered, up to ten
  // times.
  for (int k = 0; k < 10 && !_game.Reachable(_game.Find("*/InGamePlayingUI/Safe/btnPause")); ++k) {
    Settle(0.5f);
    if (_game.Sees("*/InGameUpgradeIntensifyUI/Safe/chooseStrips")) ChooseLevelUp();
  }
}

}  // namespace test_support

#pragma once
// ScreensBridge: what the battle screens ask of the layers they may not include: the home systems
// and tables (the selected hero, hero names, reward granting, the diamond store and the new-player
// gift), and the online services (rewarded ads, the revive and tutorial analytics, the vibration
// switch).
//
// The game's composition hands the real bridge out through the application object's bridge
// (framework::GameBridge::Screens); Current() falls back to this base class, which answers as a
// battle without those layers: no rewarded ad is ever ready (so no ad callback ever comes), rewards
// of coins and diamonds go straight to the stored currencies, the hero is the plain hero opening
// with the shop's first-quality weapons, and the vibration switch is the stored one. Tests install a subclass of their own.
//
// Each operation names the call it stands for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/character_name.h"
#include "framework/reward_data.h"

namespace battle_ui {

// How a reward was obtained (an analytics label of the reward grant).
enum class RewardGetType { System = 0, AD = 1, Buy = 2 };

class ScreensBridge {
 public:
  // The hero the starting weapon pick shows (CharacterSystem.SelectCharacterItem and its level row).
  struct PickHero {
    framework::CharacterName Hero = framework::CharacterName::Normal;
    std::string Name;                 // CharacterData.GetName()
    std::string TalentDes;            // CharacterItem.GetAllTalentDes(), not yet formatted
    std::vector<int> OpenWeapon;      // weapon ids the hero may open with, in order
    std::vector<int> DefaultWeapons;  // the hero's default weapons
  };

  virtual ~ScreensBridge() = default;

  // The bridge of the running game, or the base class when there is none.
  static ScreensBridge& Current();

  // ---- ads (ADMudule) ----
  virtual bool IsRewardedAdReady() { return false; }
  // Calls onCompleted(success) when the ad reports back; with no ad ready no callback comes.
  virtual void ShowRewardedAd(std::string_view placement, std::function<void(bool)> onCompleted) {
    (void)placement, (void)onCompleted;
  }
  // How many wave-shop offers one run may take for an ad (the player's habit row's offers per
  // level); below 0 no limit.
  virtual int AdOffersPerRun() { return -1; }

  // ---- rewards (RewardClaimHandle.ClaimReward(list, type, reason)) ----
  virtual void ClaimReward(const std::vector<framework::RewardData>& rewards, RewardGetType type,
                           std::string_view reason);

  // ---- heroes (CharacterSystem, CharacterDataConfig, CharacterBodySpriteConfig) ----
  virtual PickHero SelectedHero();
  // The localized name of a hero's level row (its NameTag); level 1 unless the caller knows better.
  virtual std::string HeroName(framework::CharacterName hero, int level);

  // ---- analytics (StaticModule) ----
  virtual void LevelRevive(int chapter, int reviveTime) { (void)chapter, (void)reviveTime; }
  virtual void NewPlayerGuideStep(std::string_view step) { (void)step; }

  // ---- vibration (VibrationManager: the stored switch "VibrationOpenKey") ----
  virtual bool VibrationIsOpen();
  virtual void SetVibrationOpen(bool isOpen);

  // ---- home dialogs (DialogManager: DiamondStoreDialog, NewHandGiftDialog) ----
  // Opens the diamond store; onClosed runs once when it closes (at once without a store).
  virtual void OpenDiamondStore(std::function<void()> onClosed) {
    if (onClosed) onClosed();
  }
  virtual void OpenNewHandGift() {}
};

}  // namespace battle_ui

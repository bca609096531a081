#pragma once
// LimitedGiftSystem: three limited hero gift bags (store rows 201 SingleArm, 202
// MechanicalExpert, 203 Berserker) offered one after another, each until it is claimed. With the
// availability cycle on (IsPopHeroBag) an unclaimed bag stays on offer for its remain time, then
// rests for its recover time and comes back; with it off (the default) the times stand still. The
// first bag offered (GetActiveBagID) switches the cycle on.
// Also the bag whose page started a hero trial run (RialHeroID), reopened after the trial.
//
// Stored: "LimitedGiftSystem_IsHeroRial" (0), "LimitedGiftSystem_IsPopHeroBag" (false), and per bag
// "..._<Hero>BagRemainTime", "..._<Hero>BagRecoverTime" and "..._Is<Hero>BagShop" (the Berserker
// flag is "LimitedGiftSystem_IBerserkerBagShop").
#include <memory>

#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

class LimitedGiftSystem : public framework::QuilSystem {
 public:
  static constexpr int kSingleArmBagID = 201, kMechanicalExpertBagID = 202, kBerserkerBagID = 203;

  void Init() override;
  void Destroy() override {}

  // The bag to offer now: 201 or 202 while unclaimed with time left, else 203 while unclaimed;
  // 0 when all three are claimed (which also switches the cycle off). A bag offered switches the
  // cycle on, so its time left counts down. For a bag, TempRemainTime and TempIsShop are that bag's
  // stored values.
  int GetActiveBagID();

  // The day clock's steps, only while IsPopHeroBag is on: one second; a gap of passTime seconds
  // (remain times only).
  void CountDown();
  void Online(int passTime);

  // A bag's stored remain seconds and claimed flag (null for another id).
  framework::PersistenceData<int>* RemainTime(int bagId) const;
  framework::PersistenceData<bool>* IsShop(int bagId) const;

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> RialHeroID;
  std::unique_ptr<framework::PersistenceData<bool>> IsPopHeroBag;
  std::unique_ptr<framework::PersistenceData<int>> SingleArmBagRemainTime;
  std::unique_ptr<framework::PersistenceData<int>> SingleArmBagRecoverTime;
  std::unique_ptr<framework::PersistenceData<bool>> IsSingleArmBagShop;
  std::unique_ptr<framework::PersistenceData<int>> MechanicalExpertBagRemainTime;
  std::unique_ptr<framework::PersistenceData<int>> MechanicalExpertBagRecoverTime;
  std::unique_ptr<framework::PersistenceData<bool>> IsMechanicalExpertBagShop;
  std::unique_ptr<framework::PersistenceData<int>> BerserkerBagRemainTime;
  std::unique_ptr<framework::PersistenceData<int>> BerserkerBagRecoverTime;
  std::unique_ptr<framework::PersistenceData<bool>> IsBerserkerBagShop;

  // The values of the bag GetActiveBagID returned last (null before a bag was returned).
  framework::PersistenceData<int>* TempRemainTime = nullptr;
  framework::PersistenceData<bool>* TempIsShop = nullptr;

 private:
  struct Bag {
    framework::PersistenceData<int>* remain;
    framework::PersistenceData<int>* recover;
    framework::PersistenceData<bool>* shop;
    int maxRemain;
    int maxRecover;
  };
  Bag BagOf(int index) const;
};

}  // namespace home

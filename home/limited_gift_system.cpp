/*
 * Runs the timers of three gift bags and picks the one to offer. Each bag's state lives in
 * separate stored values, which BagOf gathers by index so that CountDown and Online can treat the
 * bags alike in one loop. GetActiveBagID writes IsPopHeroBag, and both clock steps test that flag
 * first, so no time passes before a bag has been offered. Init has to run before the other
 * methods, because they dereference the values it makes.
 */
#include "home/limited_gift_system.h"

namespace home {
namespace {

// Seconds, indexed like BagOf: 2, 3 and 5 hours on offer, then 50, 65 and 80 hours of rest. They
// serve both as the defaults in Init and as the values a timer is refilled with.
constexpr int kMaxRemain[] = {7200, 10800, 18000};
constexpr int kMaxRecover[] = {180000, 234000, 288000};

}  // namespace

void LimitedGiftSystem::Init() {
  using framework::PersistenceData;
  RialHeroID = std::make_unique<PersistenceData<int>>("LimitedGiftSystem_IsHeroRial", 0);
  IsPopHeroBag = std::make_unique<PersistenceData<bool>>("LimitedGiftSystem_IsPopHeroBag", false);
  SingleArmBagRemainTime = std::make_unique<PersistenceData<int>>("LimitedGiftSystem_SingleArmBagRemainTime", kMaxRemain[0]);
  SingleArmBagRecoverTime = std::make_unique<PersistenceData<int>>("LimitedGiftSystem_SingleArmBagRecoverTime", kMaxRecover[0]);
  IsSingleArmBagShop = std::make_unique<PersistenceData<bool>>("LimitedGiftSystem_IsSingleArmBagShop", false);
  MechanicalExpertBagRemainTime =
      std::make_unique<PersistenceData<int>>("LimitedGiftSystem_MechanicalExpertBagRemainTime", kMaxRemain[1]);
  MechanicalExpertBagRecoverTime =
      std::make_unique<PersistenceData<int>>("LimitedGiftSystem_MechanicalExpertBagRecoverTime", kMaxRecover[1]);
  IsMechanicalExpertBagShop = std::make_unique<PersistenceData<bool>>("LimitedGiftSystem_IsMechanicalExpertBagShop", false);
  BerserkerBagRemainTime = std::make_unique<PersistenceData<int>>("LimitedGiftSystem_BerserkerBagRemainTime", kMaxRemain[2]);
  BerserkerBagRecoverTime = std::make_unique<PersistenceData<int>>("LimitedGiftSystem_BerserkerBagRecoverTime", kMaxRecover[2]);
  IsBerserkerBagShop = std::make_unique<PersistenceData<bool>>("LimitedGiftSystem_IBerserkerBagShop", false);
}

LimitedGiftSystem::Bag LimitedGiftSystem::BagOf(int index) const {
  switch (index) {
    case 0: return {SingleArmBagRemainTime.get(), SingleArmBagRecoverTime.get(), IsSingleArmBagShop.get(), kMaxRemain[0], kMaxRecover[0]};
    case 1:
      return {MechanicalExpertBagRemainTime.get(), MechanicalExpertBagRecoverTime.get(), IsMechanicalExpertBagShop.get(),
              kMaxRemain[1], kMaxRecover[1]};
    // Index 2 and also anything out of range ends up here, so callers check the range before they
    // ask.
    default: return {BerserkerBagRemainTime.get(), BerserkerBagRecoverTime.get(), IsBerserkerBagShop.get(), kMaxRemain[2], kMaxRecover[2]};
  }
}

framework::PersistenceData<int>* LimitedGiftSystem::RemainTime(int bagId) const {
  // The ids must stay consecutive for this: 201 gives 0, 203 gives 2, and 204 gives 3, which is
  // refused.
  const int index = bagId - kSingleArmBagID;
  return index >= 0 && index < 3 ? BagOf(index).remain : nullptr;
}

framework::PersistenceData<bool>* LimitedGiftSystem::IsShop(int bagId) const {
  const int index = bagId - kSingleArmBagID;
  return index >= 0 && index < 3 ? BagOf(index).shop : nullptr;
}

int LimitedGiftSystem::GetActiveBagID() {
  int result = 0;
  if (!IsSingleArmBagShop->Value() && SingleArmBagRemainTime->Value() > 0) {
    result = kSingleArmBagID;
  } else if (!IsMechanicalExpertBagShop->Value() && MechanicalExpertBagRemainTime->Value() > 0) {
    result = kMechanicalExpertBagID;
  } else if (!IsBerserkerBagShop->Value()) {
    // The last bag is tested for its claim alone, so it can be returned with 0 seconds left.
    result = kBerserkerBagID;
  } else {
    // On this path TempRemainTime and TempIsShop keep pointing at the bag returned before.
    IsPopHeroBag->Value(false);
    return 0;
  }
  TempRemainTime = RemainTime(result);
  TempIsShop = IsShop(result);
  // A bag once offered runs its clock: the time its page shows counts down from here on.
  IsPopHeroBag->Value(true);
  return result;
}

// Steps every unclaimed bag, not just the one on offer, so their offer and rest times overlap.
void LimitedGiftSystem::CountDown() {
  if (!IsPopHeroBag->Value()) return;
  for (int i = 0; i < 3; ++i) {
    const Bag bag = BagOf(i);
    if (bag.shop->Value()) continue;
    if (bag.remain->Value() > 0) {
      bag.remain->Value(bag.remain->Value() - 1);
      continue;
    }
    // The step that brings remain to 0 leaves recover alone; the rest starts one step later. The
    // first bag thus takes 7200 steps on offer and 180000 at rest, and the last of these refills
    // both timers for the next round.
    bag.recover->Value(bag.recover->Value() - 1);
    if (bag.recover->Value() > 0) continue;
    bag.remain->Value(bag.maxRemain);
    bag.recover->Value(bag.maxRecover);
  }
}

void LimitedGiftSystem::Online(int passTime) {
  if (!IsPopHeroBag->Value() || passTime <= 0) return;
  for (int i = 0; i < 3; ++i) {
    const Bag bag = BagOf(i);
    if (bag.shop->Value()) continue;
    // Not below 0: the bag's rest then starts from the next count-down step.
    bag.remain->Value(bag.remain->Value() > passTime ? bag.remain->Value() - passTime : 0);
  }
}

}  // namespace home

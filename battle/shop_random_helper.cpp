/*
 * Turns a hero level and Luck into four quality weights, decides which shop slots hold weapons,
 * and picks offers from candidate lists. The weights go from GetDataByLevelD through a list of the
 * positive indexes into a randomizer held by the weight record. Weapon picks take a bias gathered
 * from the equipped weapons, the selected hero and the attribute group, and try narrower lists
 * before the general one. The picks return pointers taken from the caller's list and create no
 * offers.
 */
#include "battle/shop_random_helper.h"

#include <algorithm>

#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle/equip_weapon_provider.h"
#include "battle/in_game_shop_item.h"
#include "battle/weapon_data.h"
#include "engine/random.h"
#include "framework/math_helpers.h"

namespace battle {

namespace {

// Quality indexes 0 to 3; index 0's row plays no part (it takes the rest of 10000).
constexpr std::array<int, 4> kBase = {0, 0, -400, -138};
// At Luck 0, index 1 first rises above 0 at level 2, index 2 at level 4 (-400 + 3 x 200 = 200) and
// index 3 at level 8 (-138 + 7 x 23 = 23).
constexpr std::array<int, 4> kGain = {0, 600, 200, 23};
// The caps of indexes 1 to 3 sum to 9300, which is what keeps index 0's rest at 700 or more.
constexpr std::array<int, 4> kCap = {10000, 6000, 2500, 800};
constexpr int kWeightSum = 10000;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

int QualityRefreshData::GetRandomQuality(const std::vector<int>& useQualityIndexs) {
  float sum = 0;
  for (int index : useQualityIndexs) {
    const int w = (index >= 0 && index < 4) ? Weights[static_cast<size_t>(index)] : 0;
    if (w > 0) sum += static_cast<float>(w);
  }
  std::vector<float> probabilities;
  probabilities.reserve(useQualityIndexs.size());
  for (int index : useQualityIndexs) {
    const int w = (index >= 0 && index < 4) ? Weights[static_cast<size_t>(index)] : 0;
    // Each id keeps its entry, with 0 for a weight that cannot be drawn, so the two lists stay
    // parallel. sum is above 0 whenever this division runs.
    probabilities.push_back(w > 0 ? static_cast<float>(w) / sum : 0.0f);
  }
  if (!_randomizer) _randomizer.emplace();
  // Reloaded on each call, as the ids or the public Weights may have changed since the last one.
  _randomizer->ResetElements(useQualityIndexs, probabilities);
  return _randomizer->Get();
}

QualityRefreshData ShopRandomHelper::GetDataByLevelD(int level) {
  const AttGroup* group = AttGroup::Instance();
  return GetDataByLevelD(level, group ? group->Luck.Value() : 0);
}

QualityRefreshData ShopRandomHelper::GetDataByLevelD(int level, int luck) {
  QualityRefreshData data;
  const float factor = static_cast<float>(luck) * 0.01f + 1.0f;
  int rest = kWeightSum;
  for (size_t i = 1; i < 4; ++i) {
    const float raw = factor * static_cast<float>(kBase[i] + (level - 1) * kGain[i]);
    // Level 5 with Luck 50: 2400 x 1.5 = 3600, 400 x 1.5 = 600 and -46 x 1.5 = -69, clamped to 0,
    // leaving index 0 with 5800.
    data.Weights[i] = std::clamp(framework::MathHelpers::RoundToInt(raw), 0, kCap[i]);
    rest -= data.Weights[i];
  }
  data.Weights[0] = rest;
  return data;
}

int ShopRandomHelper::GetRandomQualityIndex(int playerLevel) {
  QualityRefreshData data = GetDataByLevelD(playerLevel);
  return GetRandomQualityIndex(data);
}

int ShopRandomHelper::GetRandomQualityIndex(QualityRefreshData& data) {
  std::vector<int> indexes;
  for (int i = 0; i < QualityCount; ++i) {
    // Weights built by GetDataByLevelD always leave index 0 here, so the list is not empty for
    // them.
    if (data.Weights[static_cast<size_t>(i)] > 0) indexes.push_back(i);
  }
  return data.GetRandomQuality(indexes);
}

std::array<bool, 4> ShopRandomHelper::GetRandomWeaponOrProps(int waveIndex, int chapterNum) {
  const auto draw = [] { return engine::Random::Value() < WeaponSlotChance; };
  // Tested before the wave 3 rule, which would otherwise take this wave too.
  if (waveIndex == 1 && chapterNum == 0) return {true, true, true, true};
  if (waveIndex <= 3) return {true, true, false, false};
  if (waveIndex <= 6) {
    std::array<bool, 4> flags{true, false, false, false};
    for (size_t i = 1; i < 4; ++i) flags[i] = draw();
    return flags;
  }
  std::array<bool, 4> flags{};
  for (bool& flag : flags) flag = draw();
  return flags;
}

ShopRandomHelper::Items ShopRandomHelper::GetTargetRandomList(const Items& origin, bool isWeapon) {
  Items result;
  for (InGameShopItem* item : origin) {
    if (item && item->IsWeapon == isWeapon && item->CanDisplayInShop()) result.push_back(item);
  }
  return result;
}

std::vector<int> ShopWeaponBias::GetValidAboutWeaponIds(const std::vector<int>& openWeapons) {
  std::vector<int> ids;
  for (const WeaponData* row : WeaponDataConfig::Instance().GetAllQualityWeapons(openWeapons)) ids.push_back(row->IntID);
  return ids;
}

ShopWeaponBias ShopWeaponBias::Current() {
  ShopWeaponBias bias;
  bias.SameTypeWeaponIds = EquipWeaponProvider::Instance().GetSameTypeWeaponIds();
  bias.HeroWeaponIds = GetValidAboutWeaponIds(BattleBridge::Current().SelectedHeroOpenWeapons());
  // Without a group the limit stays Null, which leaves the candidates unfiltered.
  if (const AttGroup* group = AttGroup::Instance()) bias.Limit = group->WeaponLimit;
  return bias;
}

InGameShopItem* ShopRandomHelper::GetRandomProps(const Items& candidate) { return PickUniform(candidate); }

InGameShopItem* ShopRandomHelper::GetRandomWeapon(const Items& candidate) {
  return GetRandomWeapon(candidate, ShopWeaponBias::Current());
}

InGameShopItem* ShopRandomHelper::GetRandomWeapon(const Items& candidate, const ShopWeaponBias& bias) {
  // An empty match falls through to the next roll. With matches in both lists the shares are 35 %,
  // 0.65 x 0.2 = 13 % and 52 %.
  if (engine::Random::Value() < SameTypeWeaponChance) {
    const Items same = WithWeaponIds(candidate, bias.SameTypeWeaponIds);
    if (!same.empty()) return PickUniform(same);
  }
  if (engine::Random::Value() < HeroWeaponChance) {
    const Items own = WithWeaponIds(candidate, bias.HeroWeaponIds);
    if (!own.empty()) return PickUniform(own);
  }
  return PickUniform(GetTargetWeaponByWeaponLimit(candidate, bias.Limit));
}

ShopRandomHelper::Items ShopRandomHelper::GetTargetWeaponByWeaponLimit(const Items& candidate,
                                                                       CharacterWeaponLimit limit) {
  if (limit != CharacterWeaponLimit::NoMelee && limit != CharacterWeaponLimit::NoRange) return candidate;
  const bool wantShoot = limit == CharacterWeaponLimit::NoMelee;
  Items result;
  for (InGameShopItem* item : candidate) {
    // Once a limit applies, offers without weapon data drop out as well.
    if (item && item->WeaponData && item->WeaponData->IsRanged() == wantShoot) result.push_back(item);
  }
  return result;
}

InGameShopItem* ShopRandomHelper::GetTargetWeaponItem(const Items& origin, int weaponId) {
  for (InGameShopItem* item : origin) {
    if (item && item->IsWeapon && item->WeaponData->IntID == weaponId) return item;
  }
  return nullptr;
}

InGameShopItem* ShopRandomHelper::PickUniform(const Items& items) {
  if (items.empty()) return nullptr;
  // The index stays in range only because the integer Range leaves out its upper bound.
  return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

ShopRandomHelper::Items ShopRandomHelper::WithWeaponIds(const Items& candidate, const std::vector<int>& ids) {
  Items result;
  for (InGameShopItem* item : candidate) {
    if (item && item->WeaponData && Contains(ids, item->WeaponData->IntID)) result.push_back(item);
  }
  return result;
}

}  // namespace battle

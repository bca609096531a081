/*
 * Turns a chest type into the goods of one opening by matching rolls against the chance lists of
 * the chest's row. GetLotteryGoodsBy finds the row, settles where rolls come from and hands both
 * to the draw for that type. The Silver, Golden and ten-fragment draws also read and move pity
 * counters held by ShopSystem, so calling them changes state and the result depends on earlier
 * openings. The ten-fragment draw is built from repeated single fragment draws.
 */
#include "home/treasure_chest_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/random.h"
#include "framework/app.h"
#include "framework/goods_config.h"
#include "framework/ldebug.h"
#include "framework/math_helpers.h"
#include "framework/runa_extension.h"
#include "home/equip_data.h"
#include "home/shop_system.h"

namespace home {

using framework::RewardData;

namespace {

ShopSystem& Shop() { return framework::App::Instance().GetSystem<ShopSystem>(); }

// One random equipment piece of the quality level, or false (logged by the equipment table).
bool AddEquip(std::vector<RewardData>& result, int qualityLevel) {
  // A quality level without a piece leaves result untouched. EquipDraw depends on this, because
  // its loop counts the entries gained and not the rolls made.
  const EquipData* equip = EquipDataConfig::Instance().RandomEquipByQuality(qualityLevel);
  if (!equip) return false;
  result.emplace_back(equip->IntID, 1);
  return true;
}

// A chance's share of the rolls, to the nearest roll: 0.35 read as a float is 0.3499999, and
// truncating it would leave a roll that matches nothing although the chances add up to 1.
// Kept within one more than the roll range: a share past every roll draws the same, and a huge chance
// in the table can no longer overflow the sums of shares.
int Share(float chance) {
  const double share = std::round(static_cast<double>(chance) * TreasureChestDataConfig::RollRange);
  // Written as a negated test so that NaN is caught along with zero and negative chances; all of
  // them get an empty interval.
  if (!(share > 0)) return 0;
  // The cap is applied while the value is still a double, since converting a double outside int's
  // range is undefined.
  return static_cast<int>(std::min(share, static_cast<double>(TreasureChestDataConfig::RollRange) + 1));
}

}  // namespace

const TreasureChestData* TreasureChestDataConfig::GetTreasureByType(TreasureType type) const {
  return GetConfigByID(static_cast<int>(type));
}

// Lays the shares end to end from the last entry back. With chances 0.7, 0.25 and 0.05, entry 2
// covers rolls 0 to 49, entry 1 covers 50 to 299 and entry 0 covers 300 to 999, so roll 49 returns
// 2 and roll 50 returns 1. An entry with a zero share has low equal to high and can't match.
int TreasureChestDataConfig::MatchChance(const std::vector<ChanceVector>& chances, int roll) {
  int low = 0;
  for (int i = static_cast<int>(chances.size()) - 1; i >= 0; --i) {
    const int high = low + Share(chances[static_cast<size_t>(i)].y);
    if (low <= roll && roll < high) return i;
    low = high;
  }
  // Reached when the shares leave a gap at the top: chances adding up to 0.9 leave rolls 900 to
  // 999 without an entry.
  return -1;
}

std::vector<RewardData> TreasureChestDataConfig::GetLotteryGoodsBy(TreasureType type, const Roll& roll) const {
  // An empty std::function tests false, which is how a call without a roll ends up with the
  // engine's generator.
  const Roll rolls = roll ? roll : Roll([] { return engine::Random::Range(0, RollRange); });
  const TreasureChestData* row = GetTreasureByType(type);
  // Leaves before any draw runs, so a missing row moves no pity counter.
  if (!row) return {};
  switch (type) {
    case TreasureType::Normal: return NormalDraw(*row, rolls);
    case TreasureType::Fragment: return FragmentDraw(rolls);
    case TreasureType::FragmentTen: return FragmentTenDraw(*row, rolls);
    case TreasureType::Silver: return EquipDraw(*row, 1, rolls);
    case TreasureType::Golden: return EquipDraw(*row, 10, rolls);
  }
  return {};
}

std::vector<RewardData> TreasureChestDataConfig::NormalDraw(const TreasureChestData& row, const Roll& roll) const {
  std::vector<RewardData> result;
  // One roll and no retry: a roll in a gap gives an empty result, where EquipDraw would roll
  // again.
  const int index = MatchChance(row.Probability, roll());
  if (index >= 0) AddEquip(result, framework::MathHelpers::TruncateToInt(row.Probability[static_cast<size_t>(index)].x));
  return result;
}

std::vector<RewardData> TreasureChestDataConfig::EquipDraw(const TreasureChestData& row, int entries,
                                                           const Roll& roll) const {
  ShopSystem& shop = Shop();
  std::vector<RewardData> result;
  for (int rolls = 0; static_cast<int>(result.size()) < entries; ++rolls) {
    // The limit is for the whole draw: 100 rolls for one piece, 1000 for ten. Without it a row
    // whose chances match nothing would loop forever.
    if (rolls >= entries * MaxRollsPerEntry) {
      framework::LDebug::LogError("TreasureChestDataConfig", "Chest " + row.Name + " matched no chance; draw ends short");
      break;
    }
    const int r = roll();
    // The same walk as MatchChance, written out because the pity check sits inside it. With an
    // empty Probability list the walk has no steps, so even the guaranteed piece is not given.
    int low = 0;
    for (int i = static_cast<int>(row.Probability.size()) - 1; i >= 0; --i) {
      // Tested before the roll is compared, so a due guarantee wins over whatever was rolled. The
      // counter is read again for each piece, so in a ten-piece draw the guarantee can fall on any
      // of them.
      if (shop.GetMiniProtectByType(row.Type) >= row.MinimumTime) {
        AddEquip(result, ProtectQuality);
        shop.SetMiniProtectByType(row.Type, true);
        break;
      }
      const ChanceVector& chance = row.Probability[static_cast<size_t>(i)];
      const int high = low + Share(chance.y);
      if (low <= r && r < high) {
        const int quality = framework::MathHelpers::TruncateToInt(chance.x);
        AddEquip(result, quality);
        // A quality 3 piece won by an ordinary roll resets the counter just as the guaranteed one
        // does.
        shop.SetMiniProtectByType(row.Type, quality == ProtectQuality);
        break;
      }
      low = high;
    }
  }
  return result;
}

std::vector<RewardData> TreasureChestDataConfig::FragmentDraw(const Roll& roll) const {
  std::vector<RewardData> result;
  const TreasureChestData* row = GetTreasureByType(TreasureType::Fragment);
  if (!row) return result;
  // Both rolls are taken before branching, so each call that has a row uses two rolls from the
  // source. The first picks the branch, the second the hero digit.
  const int a = roll();
  const int r = roll();
  if (a <= 300) {
    const int index = MatchChance(row->Probability, r);
    if (index < 0) return result;
    const int digit = framework::MathHelpers::TruncateToInt(row->Probability[static_cast<size_t>(index)].x);
    // A digit may be listed several times with different counts: for digit 5, both (5, 10) and (5,
    // 20) become candidates and one of them is picked.
    std::vector<Vector2Int> candidates;
    for (const Vector2Int& c : row->FragmentNumberProbability)
      if (c.x == digit) candidates.push_back(c);
    if (candidates.empty()) {
      framework::LDebug::LogError("TreasureChestDataConfig", "No fragment candidate for " + std::to_string(digit));
      return result;
    }
    // This pick is not handed the roll source, so supplying fixed rolls does not fix the count
    // that comes out.
    const Vector2Int pick = framework::RunaExtension::GetRandomValue(candidates);
    // The goods id is written "120" and the digit; a digit whose id would not fit an int has no goods
    // (std::stoi threw out of the chest opening for it).
    const std::string goodsText = "120" + std::to_string(pick.x);
    int goods = 0;
    const auto [end, error] = std::from_chars(goodsText.data(), goodsText.data() + goodsText.size(), goods);
    const framework::GoodsData* data = nullptr;
    // Digit 5 gives "1205" and goods 1205. The end check demands that the whole text was read, and
    // the lookup comes last so that it never sees a half-parsed id.
    if (pick.x < 0 || error != std::errc() || end != goodsText.data() + goodsText.size() ||
        !framework::GoodsConfig::Instance().TryGetConfigByID(goods, data)) {
      framework::LDebug::LogError("TreasureChestDataConfig", "No fragment goods " + goodsText);
      return result;
    }
    result.emplace_back(goods, pick.y);
    return result;
  }
  if (row->GoodsNumberProbability.empty()) return result;
  const Vector2Int pick = framework::RunaExtension::GetRandomValue(row->GoodsNumberProbability);
  result.emplace_back(pick.x, pick.y);
  return result;
}

// The row passed in supplies only the pity threshold; FragmentDraw looks up the Fragment row and
// its lists by itself.
std::vector<RewardData> TreasureChestDataConfig::FragmentTenDraw(const TreasureChestData& row, const Roll& roll) const {
  constexpr int kEntries = 10;
  ShopSystem& shop = Shop();
  std::vector<RewardData> result;
  for (int draws = 0; static_cast<int>(result.size()) < kEntries; ++draws) {
    if (draws >= kEntries * MaxRollsPerEntry) {
      framework::LDebug::LogError("TreasureChestDataConfig", "Ten-fragment chest drew nothing; draw ends short");
      break;
    }
    if (shop.GetMiniProtectByType(TreasureType::FragmentTen) < row.MinimumTime) {
      const std::vector<RewardData> one = FragmentDraw(roll);
      result.insert(result.end(), one.begin(), one.end());
      shop.SetMiniProtectByType(TreasureType::FragmentTen, false);
    } else {
      // The id is the one FragmentDraw would build for digit 5.
      result.emplace_back(1205, 45);
      shop.SetMiniProtectByType(TreasureType::FragmentTen, true);
    }
  }
  return result;
}

}  // namespace home

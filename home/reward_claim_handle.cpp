/*
 * Turns a goods id and count into a call on whichever system, model or counter holds that kind of
 * good; the row's Type picks the case, and ConnectID or IntID names the item where one is needed.
 * The single-reward ClaimReward does the granting and throws on failure, and its list form calls
 * it entry by entry. Both ClaimRewardOrReport forms go through one template that turns
 * RewardOutOfRange into a log line and false. The Consume calls stand apart and just send a
 * report.
 */
#include "home/reward_claim_handle.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/app.h"
#include "framework/goods_config.h"
#include "framework/ldebug.h"
#include "home/blueprint_controller.h"
#include "home/chapter_system.h"
#include "home/character_system.h"
#include "home/equip_system.h"
#include "home/got_equip_controller.h"
#include "home/leaf_system.h"
#include "home/patrol_data.h"
#include "home/player_system.h"
#include "home/saturating_add.h"
#include "home/shop_system.h"

namespace home {
namespace {

using framework::GoodType;

// Reads, adds and writes back with the sum held at the int limits: a stored 2147483000 plus 1000
// becomes 2147483647 instead of a negative number.
void AddTo(framework::PersistenceData<int>& stored, int n) { stored.Value(SaturatingAdd(stored.Value(), n)); }

[[noreturn]] void Refuse(int goodsId, GoodType type) {
  throw RewardOutOfRange(std::to_string(goodsId) + "===" + framework::ToString(type));
}

}  // namespace

std::string ToString(RewardGetType type) {
  switch (type) {
    case RewardGetType::System: return "System";
    case RewardGetType::AD: return "AD";
    case RewardGetType::Buy: return "Buy";
  }
  // The switch has no default, so a value cast from outside the three enumerators ends up here; 5
  // gives "5".
  return std::to_string(static_cast<int>(type));
}

void RewardClaimHandle::ClaimReward(const framework::RewardData& reward, RewardGetType get, std::string_view pos) {
  const framework::GoodsData* row = framework::GoodsConfig::Instance().GetConfigByID(reward.GoodsID);
  // Checked before any grant or report, so an unknown id leaves balances and analytics untouched.
  if (!row) throw RewardOutOfRange("Goods " + std::to_string(reward.GoodsID) + " has no row");
  framework::App& app = framework::App::Instance();
  framework::AppCurrencyModel& currency = app.CurrencyModel();
  const int n = reward.Count;
  switch (row->Type) {
    case GoodType::Coin:
      // The way of obtaining goes into the report alone, while pos labels both the report and the
      // balance change.
      app.Bridge().ReportCurrencySource("Coin", static_cast<float>(n), ToString(get), pos);
      currency.AddCoin(n, pos);
      break;
    case GoodType::Diamond:
      app.Bridge().ReportCurrencySource("Gem", static_cast<float>(n), ToString(get), pos);
      currency.AddDiamond(n);
      break;
    case GoodType::Leaf: app.GetSystem<LeafSystem>().AddLeaf(n); break;
    case GoodType::Exp: app.GetSystem<PlayerSystem>().AddExp(n); break;
    case GoodType::Core: AddTo(currency.EnergyCore, n); break;
    case GoodType::PatrolCoin: {
      // The rate comes from the chapter after the stored number: with 4 stored, row 5 is read. A
      // GoldReward of 200 and a count of 3 then pay 600 coins.
      const int id = app.GetSystem<ChapterSystem>().UnlockChapterNumber->Value() + 1;
      const PatrolData* patrol = PatrolDataConfig::Instance().GetConfigByID(id);
      if (!patrol) throw RewardOutOfRange("Patrol row " + std::to_string(id) + " is missing");
      // Multiplied in 64 bits and clamped before narrowing: 3000000 times 1000 is 3000000000,
      // which is paid as 2147483647 rather than wrapping.
      const int64_t coins = int64_t{patrol->GoldReward} * n;
      currency.AddCoin(static_cast<int>(std::clamp<int64_t>(coins, INT32_MIN, INT32_MAX)), pos);
      break;
    }
    case GoodType::Character: app.GetSystem<CharacterSystem>().GetNewCharacter(row->ConnectID); break;
    case GoodType::Equip: app.GetSystem<EquipSystem>().GotEquip().AddNewEquip(row->IntID, 1); break;
    case GoodType::Blueprint: app.GetSystem<EquipSystem>().Blueprint().AddNewBlueprint(row->IntID, n); break;
    case GoodType::GoldKey: AddTo(*app.GetSystem<ShopSystem>().GoldenKey, n); break;
    case GoodType::SilverKey: AddTo(*app.GetSystem<ShopSystem>().SilverKey, n); break;
    case GoodType::ResurrectionCoin: currency.AddResurrectionCoin(n); break;
    case GoodType::CharacterFragment:
      app.GetSystem<CharacterSystem>().GetCharacterFragment(static_cast<framework::CharacterName>(row->ConnectID), n);
      break;
    case GoodType::FragmentKey: AddTo(*app.GetSystem<ShopSystem>().FragmentKey, n); break;
    case GoodType::RandomBlueprint: app.GetSystem<EquipSystem>().Blueprint().AddNewRandomBlueprint(n); break;
    case GoodType::NormalRandomEquip:
    // Both random kinds share this call; the row's Type passed along tells them apart.
    case GoodType::ExcellentRandomEquip: app.GetSystem<EquipSystem>().GotEquip().AddNewRandomEquip(row->Type); break;
    case GoodType::RemoveAD: app.Model().SetAdRemoved(); break;
    case GoodType::ADTicket: AddTo(currency.ADTicket, n); break;
    // A kind added to GoodType without its own case ends here and throws, so a new kind needs a
    // case above before tables can use it.
    default: Refuse(reward.GoodsID, row->Type);
  }
}

void RewardClaimHandle::ClaimReward(const std::vector<framework::RewardData>& rewards, RewardGetType get,
                                    std::string_view pos) {
  for (const framework::RewardData& reward : rewards) ClaimReward(reward, get, pos);
}

namespace {
// Overload resolution on Rewards picks the single or the list form. Other exception types pass
// through uncaught. For a list, false can mean a partial grant: if the third of five entries
// fails, the first two are already paid, so claiming the same list again would pay them twice.
template <class Rewards>
bool ClaimOrReport(const Rewards& rewards, RewardGetType get, std::string_view pos) {
  try {
    RewardClaimHandle::ClaimReward(rewards, get, pos);
    return true;
  } catch (const RewardOutOfRange& e) {
    framework::LDebug::LogError("RewardClaimHandle", "A reward of " + std::string(pos) + " cannot be granted: " + e.what());
    return false;
  }
}
}  // namespace

bool RewardClaimHandle::ClaimRewardOrReport(const framework::RewardData& reward, RewardGetType get,
                                            std::string_view pos) {
  return ClaimOrReport(reward, get, pos);
}
bool RewardClaimHandle::ClaimRewardOrReport(const std::vector<framework::RewardData>& rewards, RewardGetType get,
                                            std::string_view pos) {
  return ClaimOrReport(rewards, get, pos);
}

void RewardClaimHandle::ConsumeCoin(double consumeCoinAmount, std::string_view itemType, std::string_view itemName) {
  framework::App::Instance().Bridge().ReportCurrencySink("Coin", static_cast<float>(consumeCoinAmount), itemType,
                                                         itemName);
}

// Spends use the same "Gem" label as the diamond gains in ClaimReward, which keeps both sides
// under one currency name.
void RewardClaimHandle::ConsumeGem(double consumeCoinAmount, std::string_view itemType, std::string_view itemName) {
  framework::App::Instance().Bridge().ReportCurrencySink("Gem", static_cast<float>(consumeCoinAmount), itemType,
                                                         itemName);
}

}  // namespace home

/*
 * Derives from prop table rows their display texts, their recycling price and the list available
 * at a chapter, which InGame::OnInit hands to the shop model.
 */
#include "battle/game_props_data.h"

#include <algorithm>

#include "battle/att_data.h"
#include "battle/damage_helper.h"
#include "battle/special_action_data.h"
#include "framework/localization_manager.h"
#include "framework/math_helpers.h"

namespace battle {

std::string GamePropsData::GetName() const { return framework::LocalizationManager::Instance().GetTextByTag(NameTag); }

std::string GamePropsData::GetEffectDes() const {
  return framework::LocalizationManager::Instance().GetTextByTag(EffectDesTag, {GetEffectDesFormatString()});
}

std::string GamePropsData::GetEffectDesFormatString() const {
  // The text has one argument, so effects after the first that formats are ignored.
  for (const framework::AttEffectData& effect : EffectDatas) {
    std::string text;
    if (DamageHelper::TryGetFormatValue(effect, text)) return text;
  }
  return {};
}

int GamePropsData::GetRecyclePrice(int waveIndex) const {
  // waveIndex counts from 0: a prop of price 80 at index 4 gives 0.5 x 80 = 40. From index 10 on
  // the share exceeds 1 and the result can pass the shop price.
  const float share = static_cast<float>(waveIndex + 1) / 10.0f;
  const int price = framework::MathHelpers::TruncateToInt(share * static_cast<float>(ShopPrice));
  return price <= 5 ? 5 : price;
}

bool GamePropsDataConfig::IsAllPropsDataAttOpened(const GamePropsData& row, const std::vector<int>& openedAttIds) {
  // A row without effects passes, since all_of is true for an empty range.
  return std::all_of(row.EffectDatas.begin(), row.EffectDatas.end(), [&](const framework::AttEffectData& effect) {
    return effect.AttID >= SpecialActionData::MinId ||
           std::find(openedAttIds.begin(), openedAttIds.end(), effect.AttID) != openedAttIds.end();
  });
}

GamePropsDataConfig::Rows GamePropsDataConfig::GetDatasByChapterNum(int chapterNum) const {
  const std::vector<int> opened = AttDataConfig::Instance().GetOpenedAttIds(chapterNum);
  Rows rows;
  for (const GamePropsData& row : All()) {
    // The result points into the table's own rows, so it must not outlive them.
    if (row.UnlockChapter <= chapterNum && IsAllPropsDataAttOpened(row, opened)) rows.push_back(&row);
  }
  return rows;
}

}  // namespace battle

/*
 * Reads the per-level hero table through an index by hero. Classify fills that index with pointers
 * into the table, and the level, maximum and talent lookups read nothing else, so until it has run
 * they find no hero.
 */
#include "home/character_data.h"

#include "framework/ldebug.h"
#include "framework/localization_manager.h"

namespace home {

std::string CharacterData::GetName() const { return framework::LocalizationManager::Instance().GetTextByTag(NameTag); }

std::string CharacterData::GetTalentDes() const {
  return framework::LocalizationManager::Instance().GetTextByTag(TalentDesTag);
}

const framework::GoodsData* CharacterData::GetGoodsData() const {
  for (const framework::GoodsData* goods : framework::GoodsConfig::Instance().GetGoodsByType(framework::GoodType::Character)) {
    if (goods->ConnectID == HeroID) return goods;
  }
  return nullptr;
}

void CharacterDataConfig::Classify() const {
  // Emptied first, so that running this again does not list each row twice.
  _characterDatas.clear();
  for (const CharacterData& row : All()) _characterDatas[static_cast<framework::CharacterName>(row.HeroID)].push_back(&row);
}

const CharacterData* CharacterDataConfig::GetCharacterData(framework::CharacterName hero, int level) const {
  if (const auto it = _characterDatas.find(hero); it != _characterDatas.end()) {
    for (const CharacterData* row : it->second) {
      if (row->LV == level) return row;
    }
  }
  // Reached both for a hero without rows and for a level the hero has no row for.
  framework::LDebug::LogError("CharacterDataConfig",
                              "Level equals " + std::to_string(level) + framework::ToString(hero) + " is not exit");
  return nullptr;
}

int CharacterDataConfig::GetMaxLevel(framework::CharacterName hero) const {
  const auto it = _characterDatas.find(hero);
  // A row count, which equals the highest level only while a hero's rows run from 1 without gaps
  // or repeats.
  return it == _characterDatas.end() ? 0 : static_cast<int>(it->second.size());
}

CharacterDataConfig::Rows CharacterDataConfig::GetContainsPropertyData(framework::CharacterName hero) const {
  Rows rows;
  if (const auto it = _characterDatas.find(hero); it != _characterDatas.end()) {
    for (const CharacterData* row : it->second) {
      if (row->HasTalent() && row->LV > 0) rows.push_back(row);
    }
  }
  return rows;
}

std::string CharacterBodySpriteConfig::GetSprite(framework::CharacterName hero) const {
  // Hero values start at 1: Normal reads entry 0, while a value of 0 gives -1 and falls to the
  // empty string.
  const int index = static_cast<int>(hero) - 1;
  return index >= 0 && index < static_cast<int>(Sprites.size()) ? Sprites[index] : std::string();
}

}  // namespace home

#pragma once
// CharacterDataConfig: one row per hero and level (from 1): the level's stat bonus, talents,
// weapons, props and the cost of the next level. Classify groups the rows by hero; the hero system
// runs it once at start-up, before any per-level lookup. Asset: assets/config/CharacterDataConfig.json.
// CharacterBodySpriteConfig: the heroes' body pictures in hero order.
#include <map>
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/character_name.h"
#include "framework/config_group.h"
#include "framework/goods_config.h"
#include "framework/reward_data.h"
#include "framework/scriptable_singleton.h"

namespace home {

struct CharacterData : framework::IConfig {
  int IntID = 0;
  int HeroID = 0;  // CharacterName value
  std::string Name;
  std::string NameEn;
  std::string NameTag;
  int LV = 0;  // the level this row describes, from 1
  std::vector<framework::AttEffectData> TalentList;  // talents gained at this level
  std::string TalentDes;
  std::string TalentDesEn;  // longer than 2 characters: the level carries a talent
  std::string TalentDesTag;
  std::vector<int> OpenWeapon;      // weapons the hero may pick to start with
  std::vector<int> DefaultWeapons;  // weapons a run starts with
  std::vector<int> DefaultProps;    // props of this level, granted at a run's start
  int HP = 0;      // health bonus at this level
  int Attack = 0;  // attack bonus at this level
  std::vector<framework::RewardData> UpConsume;  // cost of rising to the next level

  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, HeroID, Name, NameEn, NameTag, LV, TalentList, TalentDes, TalentDesEn, TalentDesTag, OpenWeapon,
                DefaultWeapons, DefaultProps, HP, Attack, UpConsume)

  bool HasTalent() const { return TalentDesEn.size() > 2; }
  // The localized name / talent text.
  std::string GetName() const;
  std::string GetTalentDes() const;
  // The first goods row of kind Character whose ConnectID is this hero; null when none.
  const framework::GoodsData* GetGoodsData() const;
};

class CharacterDataConfig : public framework::ScriptableConfigGroup<CharacterData, CharacterDataConfig> {
 public:
  using Rows = std::vector<const CharacterData*>;

  // Groups the rows by hero, in table order.
  void Classify() const;
  // The heroes' rows; empty until Classify.
  const std::map<framework::CharacterName, Rows>& CharacterDatas() const { return _characterDatas; }
  // The hero's first row of that level; null with the error "Level equals {level}{hero} is not exit".
  const CharacterData* GetCharacterData(framework::CharacterName hero, int level) const;
  // The number of the hero's rows (0 for a hero without rows).
  int GetMaxLevel(framework::CharacterName hero) const;
  // The hero's rows that carry a talent (TalentDesEn longer than 2, LV above 0).
  Rows GetContainsPropertyData(framework::CharacterName hero) const;

 private:
  mutable std::map<framework::CharacterName, Rows> _characterDatas;
};

class CharacterBodySpriteConfig : public framework::ScriptableSingleton<CharacterBodySpriteConfig> {
 public:
  std::vector<std::string> Sprites;  // in hero order, entry 0 Normal

  // Sprites[hero - 1]; empty for a hero without an entry.
  std::string GetSprite(framework::CharacterName hero) const;

  CONFIG_FIELDS(Sprites)
};

}  // namespace home

/*
 * Keeps one hero's stored numbers together with the table rows they select, and derives red dots,
 * prop ids and talents from the two. Data has to follow Level: the constructor looks the row up
 * from the stored level, and UpgradeLevel looks it up again after raising it. IsUnlock is only
 * read here and decides which of the two dots a hero may light.
 */
#include "home/character_item.h"

#include "framework/app.h"
#include "home/backpack_system.h"
#include "home/red_dot_manager.h"

namespace home {
namespace {

std::string KeyOf(framework::CharacterName hero, const char* field) {
  return "CharacterItem" + framework::ToString(hero) + "_" + field;
}

}  // namespace

// The keys are built from the parameter because the CharacterName member is declared last and is
// not yet initialised when they are needed.
CharacterItem::CharacterItem(framework::CharacterName hero)
    : Level(KeyOf(hero, "Level"), 1),
      TalentLevel(KeyOf(hero, "TalentLevel"), 1),
      Fragment(KeyOf(hero, "Fragment"), 0),
      Name(KeyOf(hero, "Name"), framework::ToString(hero)),
      CharacterName(hero) {
  Data = CharacterDataConfig::Instance().GetCharacterData(hero, Level.Value());
  BaseData = CharacterBaseDataConfig::Instance().GetDataByHeroID(Data ? Data->HeroID : static_cast<int>(hero));
}

void CharacterItem::SetUnlockRedPoint() {
  if (IsUnlock || !BaseData) return;
  // Piece.Count is the merge price, so holding exactly that many is enough: with a price of 30, 29
  // fragments return here and 30 light the dot.
  if (Fragment.Value() < BaseData->Piece.Count) return;
  if (RedDotManager* redDots = RedDotManager::Instance())
    redDots->ChangeValue("Character/" + framework::ToString(CharacterName), 1);
}

std::string CharacterItem::GetRedTipPath() const { return "Character/Upgrade/" + Name.Value(); }

void CharacterItem::SetUpgradeRedPoint() {
  if (!IsUnlock) return;
  RedDotManager* redDots = RedDotManager::Instance();
  if (!redDots) return;
  const std::string path = GetRedTipPath();
  // Cleared first, so that each early return below leaves the dot dark; it is lit again only after
  // the whole cost list has passed.
  redDots->ChangeValue(path, 0);
  // At the last level there is no next level to pay for.
  if (!Data || Level.Value() >= CharacterDataConfig::Instance().GetMaxLevel(CharacterName)) return;
  framework::App& app = framework::App::Instance();
  for (const framework::RewardData& cost : Data->UpConsume) {
    // Goods that none of the branches can find count as 0 owned, which fails any positive price.
    int owned = 0;
    if (cost.GoodsID == 1) {
      owned = app.CurrencyModel().CoinNum();
    } else if (cost.GoodsID == 5) {
      owned = app.CurrencyModel().EnergyCore.Value();
    } else if (const BackpackData* row = app.GetSystem<BackpackSystem>().GetBackpackDataByID(cost.GoodsID)) {
      owned = row->Number->Value();
    } else if (BaseData && cost.GoodsID == BaseData->Piece.GoodsID) {
      owned = Fragment.Value();  // the last hero's fragments have no bag row but are still its own
    }
    // One uncovered price settles it: if the costs are 100 and 5 and the player owns 500 and 4,
    // the second entry returns here.
    if (owned < cost.Count) return;
  }
  redDots->ChangeValue(path, 1);
}

void CharacterItem::UpgradeLevel() {
  Level.Value(Level.Value() + 1);
  // The lookup uses the level just written, so the order matters. Past the last row it logs an
  // error and leaves Data null.
  Data = CharacterDataConfig::Instance().GetCharacterData(CharacterName, Level.Value());
  SetUpgradeRedPoint();
}

void CharacterItem::MergeHero() {
  BaseData = CharacterBaseDataConfig::Instance().GetDataByHeroID(Data ? Data->HeroID : static_cast<int>(CharacterName));
  if (!BaseData) return;
  // The price is not compared with the count here; 50 fragments at a price of 30 leave 20.
  Fragment.Value(Fragment.Value() - BaseData->Piece.Count);
}

std::vector<int> CharacterItem::GetAllProps() const {
  std::vector<int> props;
  const CharacterDataConfig& table = CharacterDataConfig::Instance();
  for (int level = 1; level <= Level.Value(); ++level) {
    const CharacterData* row = table.GetCharacterData(CharacterName, level);
    // The first level without a row ends the collection; what was gathered up to there is
    // returned.
    if (!row) break;
    props.insert(props.end(), row->DefaultProps.begin(), row->DefaultProps.end());
  }
  return props;
}

std::vector<framework::AttEffectData> CharacterItem::GetAllTalent(int level, framework::CharacterName hero) {
  std::vector<framework::AttEffectData> talents;
  const CharacterDataConfig& table = CharacterDataConfig::Instance();
  for (int lv = 1; lv <= level; ++lv) {
    const CharacterData* row = table.GetCharacterData(hero, lv);
    if (!row) break;
    talents.insert(talents.end(), row->TalentList.begin(), row->TalentList.end());
  }
  return talents;
}

std::string CharacterItem::GetAllTalentDes() const {
  std::string text;
  const CharacterDataConfig& table = CharacterDataConfig::Instance();
  for (int level = 1; level <= Level.Value(); ++level) {
    const CharacterData* row = table.GetCharacterData(CharacterName, level);
    if (!row) break;
    // Skipped before the line break is added, so a level without a talent leaves no blank line:
    // talents at levels 1 and 3 give two adjacent lines.
    if (!row->HasTalent()) continue;
    if (level > 1) text += "\n";
    text += row->GetTalentDes();
  }
  return text;
}

}  // namespace home

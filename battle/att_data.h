#pragma once
// The attribute table: one AttData row per attribute id 1 to 52, and the rule by which an effect
// value changes an attribute (a flat amount or a percentage of its current value).
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/config_reader.h"
#include "framework/wrapper_data.h"

namespace battle {

// How an effect's value applies to an attribute.
enum class AttPlusType {
  Add = 1,             // the value, truncated toward zero, is added to the base
  OriginMultiple = 2,  // the value is a percentage of the current value (at least one point)
};

struct AttData : framework::IConfig {
  int IntID = 0;
  std::string Name;      // designer's name
  std::string NameTag;   // localisation tag of the shown name
  AttPlusType PlusType = AttPlusType::Add;
  std::string ExplainCNPlus;
  std::string ExplainENPlus;
  std::string ExplainPlusTag;   // description for values of 0 and above, with the value as {0}
  std::string ExplainCNMinus;
  std::string ExplainENMinus;
  std::string ExplainMinusTag;  // description for negative values; present when longer than 2
  std::string Icon;
  int OpenLevel = 0;            // first unlocked chapter from which the attribute is shown and offered

  int ID() const override { return IntID; }

  // The effect rule: changes attribute's base by value (see AttPlusType). Ties round to even;
  // a percentage always moves the value by at least one point, and 0 % counts as negative.
  void DoEffect(framework::WrapperAdditionData<int>& attribute, float value) const;

  // The localised name.
  std::string GetName() const;
  bool ContainMinusTag() const { return ExplainMinusTag.size() > 2; }
  // ExplainMinusTag for a negative value when the row has one, else ExplainPlusTag.
  const std::string& GetExplainTag(const framework::WrapperAdditionData<int>& attribute) const;
  // The number shown in the description.
  std::string GetExplainFormatValue(const framework::WrapperAdditionData<int>& attribute) const;
  // The description of the hero's current value (from the scene's AttGroup): green when
  // positive, red when negative, plain at 0.
  std::string GetExplain() const;

  // The regeneration interval of a regeneration level, as text ("0" at 0 or below).
  static std::string HPRegenerationIntervalText(int value);

  CONFIG_FIELDS(IntID, Name, NameTag, PlusType, ExplainCNPlus, ExplainENPlus, ExplainPlusTag, ExplainCNMinus,
                ExplainENMinus, ExplainMinusTag, Icon, OpenLevel)
};

class AttDataConfig : public framework::ScriptableConfigGroup<AttData, AttDataConfig> {
 public:
  // The ids of every row with OpenLevel <= unlockChapterNum, in table order.
  std::vector<int> GetOpenedAttIds(int unlockChapterNum) const;
  // currentChapterNum >= the row's OpenLevel; false (logged) for an id without a row.
  bool IsOpened(int attID, int currentChapterNum) const;
};

}  // namespace battle

// Member names of the framework's shared enumerations.
#include <string>

#include "framework/character_name.h"
#include "framework/game_mode.h"
#include "framework/good_type.h"

namespace framework {

// Each text is a literal separate from the enumerator, so renaming an enumerator leaves the
// returned text unchanged until the literal is edited too. There is no default label, which lets a
// compiler with switch warnings on point out an enumerator that has no case.
std::string ToString(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return "Normal";
    case GameMode::DailyChallenge: return "DailyChallenge";
    case GameMode::TrialPlay: return "TrialPlay";
  }
  // Reached only by a value outside the cases above, such as a number cast to GameMode: 7 gives
  // "7" and -1 gives "-1". The explicit cast is needed because a scoped enum does not convert to
  // int by itself.
  return std::to_string(static_cast<int>(mode));
}

// The text alone does not tell which enum it came from: "Normal" is also the result for
// GameMode::Normal and GoodsQuality::Normal.
std::string ToString(CharacterName hero) {
  switch (hero) {
    case CharacterName::Normal: return "Normal";
    case CharacterName::Ranger: return "Ranger";
    case CharacterName::Warmonger: return "Warmonger";
    case CharacterName::Master: return "Master";
    case CharacterName::MechanicalExpert: return "MechanicalExpert";
    case CharacterName::SingleArm: return "SingleArm";
    case CharacterName::Ghost: return "Ghost";
    case CharacterName::Berserker: return "Berserker";
    case CharacterName::Alchemist: return "Alchemist";
    case CharacterName::Robot: return "Robot";
  }
  return std::to_string(static_cast<int>(hero));
}

// Cases match by enumerator, so their order here has no effect. A good type added without a case
// would come out as its number through the last return.
std::string ToString(GoodType type) {
  switch (type) {
    case GoodType::Coin: return "Coin";
    case GoodType::Diamond: return "Diamond";
    case GoodType::Leaf: return "Leaf";
    case GoodType::Exp: return "Exp";
    case GoodType::Core: return "Core";
    case GoodType::GameExp: return "GameExp";
    case GoodType::PatrolCoin: return "PatrolCoin";
    case GoodType::Character: return "Character";
    case GoodType::Equip: return "Equip";
    case GoodType::Blueprint: return "Blueprint";
    case GoodType::GoldKey: return "GoldKey";
    case GoodType::SilverKey: return "SilverKey";
    case GoodType::CelebrationActivity1: return "CelebrationActivity1";
    case GoodType::CelebrationActivity2: return "CelebrationActivity2";
    case GoodType::ResurrectionCoin: return "ResurrectionCoin";
    case GoodType::CharacterFragment: return "CharacterFragment";
    case GoodType::FragmentKey: return "FragmentKey";
    case GoodType::RandomBlueprint: return "RandomBlueprint";
    case GoodType::NormalRandomEquip: return "NormalRandomEquip";
    case GoodType::ExcellentRandomEquip: return "ExcellentRandomEquip";
    case GoodType::RemoveAD: return "RemoveAD";
    case GoodType::ADTicket: return "ADTicket";
  }
  return std::to_string(static_cast<int>(type));
}

std::string ToString(GoodsQuality quality) {
  switch (quality) {
    case GoodsQuality::Normal: return "Normal";
    case GoodsQuality::Excellent: return "Excellent";
    case GoodsQuality::Rare: return "Rare";
    case GoodsQuality::Legend: return "Legend";
    // Max has a name of its own and so does not reach the numeric fallback.
    case GoodsQuality::Max: return "Max";
  }
  return std::to_string(static_cast<int>(quality));
}

std::string ToString(EquipType type) {
  switch (type) {
    case EquipType::Cap: return "Cap";
    case EquipType::Coat: return "Coat";
    case EquipType::Necklace: return "Necklace";
    case EquipType::Belt: return "Belt";
    case EquipType::Glove: return "Glove";
    case EquipType::Shoe: return "Shoe";
    case EquipType::Random: return "Random";
  }
  // A value that matches no case comes out as decimal digits, never as an empty string.
  return std::to_string(static_cast<int>(type));
}

}  // namespace framework

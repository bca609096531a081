#pragma once
// CharacterSystem: the heroes the player owns: which are unlocked ("UnlockCharacterID", a stored
// int list), which one is selected for the next run ("AppModel_SelectCharacterID", default 1), and
// each hero's level and fragments (CharacterItem). It lights the red dots of heroes that can be
// merged from fragments or levelled up, and gives the hero's share of a run's flat bonus.
#include <functional>
#include <memory>
#include <vector>

#include "framework/character_name.h"
#include "framework/event.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "home/character_item.h"
#include "home/integrated_property_data.h"

namespace home {

class CharacterSystem : public framework::QuilSystem {
 public:
  static constexpr const char* UnlockCharacterID = "UnlockCharacterID";
  using LevelHandler = std::function<void(int, int)>;  // (old, new)

  // One item per base row, unlocked heroes first (table order within each part).
  std::vector<std::shared_ptr<CharacterItem>> AllCharacterItem;
  // Raised after a hero was unlocked while the home scene is active.
  framework::Event<> OnGetNewHero;
  // Raised when the selected hero changes, before SelectCharacterItem follows.
  framework::Event<framework::CharacterName> OnSelectHero;
  std::shared_ptr<CharacterItem> SelectCharacterItem;

  void Init() override;
  void Destroy() override {}

  // The listed item of the hero, or a fresh one (not listed) that reads the same stored values.
  std::shared_ptr<CharacterItem> GetCharacterItemByName(framework::CharacterName hero) const;
  framework::CharacterName CurrentSelectCharacter() const { return _currentSelectCharacter; }
  // A new selection is stored, raises OnSelectHero and then moves SelectCharacterItem; the current
  // hero again does nothing.
  void CurrentSelectCharacter(framework::CharacterName hero);
  bool DetectUnlock(framework::CharacterName hero) const { return DetectCharacterUnlock(static_cast<int>(hero)); }
  bool DetectCharacterUnlock(int heroId) const;
  // The handler follows the Level of every listed hero; removal takes the tokens it gave.
  std::vector<framework::Event<int, int>::Token> RegisterLevelChangeAction(const LevelHandler& handler);
  void UnregisterLevelChangeAction(const std::vector<framework::Event<int, int>::Token>& tokens);
  // Unlocks the hero of that id (a hero goods row's ConnectID): its id is appended to the stored
  // list (again when already there), the list re-sorted, and the unlock page queued; in the home
  // scene the queue is served and OnGetNewHero raised. An id without a base row unlocks nothing.
  void GetNewCharacter(int heroId);
  // Fragments += n for the hero, then the red dots.
  void GetCharacterFragment(framework::CharacterName hero, int n);
  // Every hero's unlock dot, then its upgrade dot. Unlock pages of heroes gained while no page
  // manager was there enter the page queue here (the home entry refreshes the dots).
  void SetRedPoint();
  // HP and Attack of the selected hero's row at its level.
  IntegratedPropertyData CalculateIntegratedData() const;

 private:
  void SortUnlockedFirst();
  void QueueUnlockPage(framework::CharacterName hero);

  framework::CharacterName _currentSelectCharacter = static_cast<framework::CharacterName>(0);
  std::unique_ptr<framework::PersistenceData<int>> _selectCharacterID;
  std::vector<int> _unlockCharacterID;
  std::vector<framework::CharacterName> _pendingUnlockPages;
};

}  // namespace home

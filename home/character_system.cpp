/*
 * Holds the hero roster in memory on top of two stored values, the unlocked ids and the selected
 * id. Init loads both, builds one item per base row and marks the unlocked ones; later unlocks and
 * fragment gains work on those same listed items. Unlock pages go through QueueUnlockPage, which
 * either hands them to the page manager or parks them until SetRedPoint finds that they can be
 * shown.
 */
#include "home/character_system.h"

#include <algorithm>
#include <any>
#include <utility>

#include "framework/ldebug.h"
#include "framework/player_data_storage.h"
#include "framework/ui_manager.h"
#include "home/active_scene.h"

namespace home {

void CharacterSystem::Init() {
  _selectCharacterID = std::make_unique<framework::PersistenceData<int>>("AppModel_SelectCharacterID", 1);
  _unlockCharacterID = framework::PlayerDataStorage::GetListState(UnlockCharacterID);
  const CharacterBaseDataConfig& bases = CharacterBaseDataConfig::Instance();
  // An empty list is taken as a first start. Once an unlock has stored the list, starting heroes
  // included, the table's flags are no longer consulted.
  if (_unlockCharacterID.empty()) {
    // First start: the heroes open from the beginning. Stored by the first unlock.
    for (const CharacterBaseData& row : bases.All()) {
      if (row.UnlcokChapter == 1) _unlockCharacterID.push_back(row.HeroID);
    }
  }
  // Has to run before the first CharacterItem is built: its constructor looks up the level row in
  // the index filled here and would otherwise get null.
  CharacterDataConfig::Instance().Classify();
  auto selection = static_cast<framework::CharacterName>(_selectCharacterID->Value());
  if (!bases.GetDataByHeroID(_selectCharacterID->Value())) {
    // A damaged save must not send a hero without rows into battle.
    framework::LDebug::LogError("CharacterSystem", "The stored hero " + std::to_string(_selectCharacterID->Value()) +
                                                       " does not exist; Normal is selected");
    selection = framework::CharacterName::Normal;
  }
  // A provisional item, so that the selection is set while the list is being built; the last call
  // of Init replaces it.
  SelectCharacterItem = GetCharacterItemByName(selection);
  AllCharacterItem.clear();
  for (const CharacterBaseData& row : bases.All()) {
    auto item = std::make_shared<CharacterItem>(static_cast<framework::CharacterName>(row.HeroID));
    item->IsUnlock = DetectCharacterUnlock(row.HeroID);
    AllCharacterItem.push_back(std::move(item));
  }
  SortUnlockedFirst();
  // The current hero starts as 0, so the loaded one counts as a change. That writes the id back,
  // which also overwrites one replaced above, and moves SelectCharacterItem to the listed item,
  // the one that later fragment gains reach.
  CurrentSelectCharacter(selection);
}

void CharacterSystem::SortUnlockedFirst() {
  // Stable, so table order survives within each part: heroes A, B, C, D with only B and D unlocked
  // become B, D, A, C.
  std::stable_partition(AllCharacterItem.begin(), AllCharacterItem.end(),
                        [](const std::shared_ptr<CharacterItem>& item) { return item->IsUnlock; });
}

std::shared_ptr<CharacterItem> CharacterSystem::GetCharacterItemByName(framework::CharacterName hero) const {
  for (const auto& item : AllCharacterItem) {
    if (item->CharacterName == hero) return item;
  }
  // IsUnlock is false on this fresh item even when the player owns the hero; only listed items
  // have it set.
  return std::make_shared<CharacterItem>(hero);
}

void CharacterSystem::CurrentSelectCharacter(framework::CharacterName hero) {
  if (hero == _currentSelectCharacter) return;
  _currentSelectCharacter = hero;
  _selectCharacterID->Value(static_cast<int>(hero));
  // Handlers that need the new hero must use the argument, since SelectCharacterItem still refers
  // to the previous one during this call.
  OnSelectHero.Invoke(hero);
  SelectCharacterItem = GetCharacterItemByName(hero);
}

bool CharacterSystem::DetectCharacterUnlock(int heroId) const {
  return std::find(_unlockCharacterID.begin(), _unlockCharacterID.end(), heroId) != _unlockCharacterID.end();
}

std::vector<framework::Event<int, int>::Token> CharacterSystem::RegisterLevelChangeAction(const LevelHandler& handler) {
  std::vector<framework::Event<int, int>::Token> tokens;
  // The handler is attached to the item objects. Re-sorting after an unlock only moves the
  // pointers to them, so it stays connected.
  for (const auto& item : AllCharacterItem) tokens.push_back(item->Level.OnValueChange.Add(handler));
  return tokens;
}

void CharacterSystem::UnregisterLevelChangeAction(const std::vector<framework::Event<int, int>::Token>& tokens) {
  for (const auto& item : AllCharacterItem) {
    for (auto token : tokens) item->Level.OnValueChange.Remove(token);
  }
}

void CharacterSystem::GetNewCharacter(int heroId) {
  const CharacterBaseData* row = CharacterBaseDataConfig::Instance().GetDataByHeroID(heroId);
  if (!row) {
    framework::LDebug::LogError("CharacterSystem", "No hero with id " + std::to_string(heroId) + " to unlock");
    return;
  }
  _unlockCharacterID.push_back(row->HeroID);
  const auto hero = static_cast<framework::CharacterName>(row->HeroID);
  for (const auto& item : AllCharacterItem) {
    if (item->CharacterName == hero) item->IsUnlock = true;
  }
  // The flag set above is what the sort reads, so the new hero moves up behind the heroes already
  // unlocked or takes its table place among them.
  SortUnlockedFirst();
  framework::PlayerDataStorage::SetListState(UnlockCharacterID, _unlockCharacterID);
  // Queued before the queue is served below, so that this hero's page is already waiting when the
  // pop-up is requested.
  QueueUnlockPage(hero);
  if (IsHomeSceneActive()) {
    if (framework::UIManager* pages = framework::UIManager::Instance()) pages->PopUpDeQueueUI();
    OnGetNewHero.Invoke();
  }
}

void CharacterSystem::QueueUnlockPage(framework::CharacterName hero) {
  // Outside the home a page manager of the battle scene would be lost with its scene: the page
  // waits here for the next home entry instead.
  if (!IsHomeSceneActive() && !framework::UIManager::IsInited()) {
    _pendingUnlockPages.push_back(hero);
    return;
  }
  if (framework::UIManager* pages = framework::UIManager::Instance())
    pages->EnterWaitPopQueue(framework::UIName::HomeUnlockHeroPage, {std::any(hero)});
}

void CharacterSystem::GetCharacterFragment(framework::CharacterName hero, int n) {
  for (const auto& item : AllCharacterItem) {
    if (item->CharacterName == hero) item->Fragment.Value(item->Fragment.Value() + n);
  }
  // A gain can make a merge or an upgrade affordable, so the dots are evaluated after the new
  // count is in place.
  SetRedPoint();
}

void CharacterSystem::SetRedPoint() {
  if (!_pendingUnlockPages.empty() && (IsHomeSceneActive() || framework::UIManager::IsInited())) {
    // The list is emptied before the loop because QueueUnlockPage may append to it. The condition
    // above is the one that lets a page through there, so the pages are not parked again.
    const auto pending = std::exchange(_pendingUnlockPages, {});
    for (framework::CharacterName hero : pending) QueueUnlockPage(hero);
  }
  for (const auto& item : AllCharacterItem) {
    item->SetUnlockRedPoint();
    item->SetUpgradeRedPoint();
  }
}

IntegratedPropertyData CharacterSystem::CalculateIntegratedData() const {
  IntegratedPropertyData data;
  // Without a selected item, or without a row for its level, the result keeps its default values.
  if (SelectCharacterItem && SelectCharacterItem->Data) {
    data.HealthToneUp = SelectCharacterItem->Data->HP;
    data.AttackToneUp = SelectCharacterItem->Data->Attack;
  }
  return data;
}

}  // namespace home

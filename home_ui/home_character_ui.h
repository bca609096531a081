#pragma once
// HomeCharacterUI (page 36): the hero page. It lists every hero as a CharacterStrip (unlocked heroes
// first), shows the viewed hero in the info panel (CharacterInfoUI), chooses the battle hero,
// merges a hero whose fragments are complete, and opens the property page. Opened with the home
// element as its only parameter.
//
// The viewed hero is HomeModel.TempSelectCharacter; the battle hero CharacterSystem's
// CurrentSelectCharacter. The confirm button selects an unlocked hero and merges a waiting one.
//
// Template nodes (named after the fields): "_characterInfoUI", "_changeCharacter", "_switchUpgrade"
// (the two panel tabs), "_sureSelectButton", "_sureSelect", "_specialSkill" (level-up panel),
// "_selectCharacter" (hero list panel), "_selectContent", "_propertyButton", "_maskButton"; the
// component's "characterStrip" is the row template's path.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "framework/character_name.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/character_data.h"
#include "home/character_system.h"
#include "home_ui/home.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace home {
class CharacterItem;
class RedPointNode;
}  // namespace home

namespace home_ui {

class CharacterInfoUI;
class Home;
class HomeCharacterUI;
class MutexButton;

// The state of one hero row.
enum class CharacterState {
  Lock = 0,        // fragments below the merge cost
  WaitUnlock = 1,  // fragments complete, hero not yet unlocked
  UnLock = 2,      // hero unlocked
};

class CharacterStrip : public framework::Strip<home::CharacterData> {
 public:
  framework::CharacterName CharacterName = framework::CharacterName::Normal;
  std::shared_ptr<home::CharacterItem> CharacterItem;

  // args[0] (HomeCharacterUI*): the page that builds the row. Fills the row and activates it.
  void OnInit(const home::CharacterData& data, const framework::StripParams& args) override;
  void RefreshState();
  // True presses the row's tab (Select, selected look, siblings normal); false shows it normal.
  void SetSelectState(bool isSelect);
  // The fragment count's change handler: "{have}/{cost}" and the merge-ready tip.
  void SetFragment(int old, int value);
  // The row's tab was pressed.
  void Select();

  CharacterState State() const { return _characterState; }
  MutexButton* Mutex() const { return _mutexButton; }
  engine::ui::Text* Info() const { return _info; }
  engine::GameObject* UnlockTip() const { return _unlcokTip; }
  home::RedPointNode* RedPoint() const { return _redPoint; }
  // The hero's "Character/{member name}" red-dot path (merge ready).
  std::string MergeRedPath() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void StartTipFade();

  engine::Ref<HomeCharacterUI> _homeCharacter;
  CharacterState _characterState = CharacterState::Lock;
  engine::GameObject* _unlcokTip = nullptr;
  engine::ui::Image* _frame = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _info = nullptr;
  home::RedPointNode* _redPoint = nullptr;
  MutexButton* _mutexButton = nullptr;
  uint64_t _selectToken = 0;
  uint64_t _fragmentToken = 0;
  std::shared_ptr<home::CharacterItem> _fragmentOwner;  // whose Fragment event carries _fragmentToken
  bool _resolved = false;
};

class HomeCharacterUI : public framework::UIBase<home::CharacterSystem> {
 public:
  // params[0]: the home element (Home*).
  void OnShow(const framework::UIParams& params) override;
  // Remembers the pressed row's state and sets the confirm label: "merge" for a locked or waiting
  // hero, "selected" for the battle hero (isSelect), "select" otherwise.
  void SetSelectButtonState(CharacterState state, bool isSelect);
  // The tab button of the first Warmonger row (the home tutorial presses it); null without one.
  engine::ui::Button* GetCharacterStrip() const;

  // Flips between the hero list and the level-up panel (each tab calls it only when its own panel
  // is not the one shown).
  void SwitchPage();
  // Shows the row of that hero selected and every other row normal.
  void ResetState(framework::CharacterName name);
  void OpenPropertyPage();
  // Confirm: merges a hero that is not unlocked, else makes the viewed hero the battle hero.
  void SureSelectCharacter();
  void MergeHero();
  // Rebuilds the rows; 100 ms later the battle hero's row is pressed.
  void Refresh();

  // The row that waits for a merge (set by the row's press; null once its row is gone).
  CharacterStrip* CurrentWaitMergeCharacter() const { return _currentWaitMergeCharacter.Get(); }
  void CurrentWaitMergeCharacter(CharacterStrip* row) { _currentWaitMergeCharacter = row; }

  Home* Context() const { return _context.Get(); }
  bool IsSelectPage() const { return _isSelectPage; }
  CharacterState CurrentCharacterState() const { return _currentCharacterState; }
  // The live rows, in creation order.
  std::vector<CharacterStrip*> Strips() const;
  CharacterInfoUI* InfoUI() const { return _characterInfoUI; }
  MutexButton* ChangeCharacterButton() const { return _changeCharacter; }
  MutexButton* SwitchUpgradeButton() const { return _switchUpgrade; }
  engine::ui::Button* SureSelectButton() const { return _sureSelectButton; }
  engine::ui::Text* SureSelectText() const { return _sureSelect; }
  engine::ui::Button* PropertyButton() const { return _propertyButton; }
  engine::ui::Button* MaskButton() const { return _maskButton; }
  engine::GameObject* SpecialSkillPanel() const { return _specialSkill; }
  engine::GameObject* SelectCharacterPanel() const { return _selectCharacter; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine PressBattleHeroLater(engine::Ref<CharacterStrip> row);

  bool _isSelectPage = true;
  engine::Ref<Home> _context;
  CharacterState _currentCharacterState = CharacterState::Lock;
  std::vector<engine::Ref<CharacterStrip>> _characterStrips;
  CharacterInfoUI* _characterInfoUI = nullptr;
  MutexButton* _changeCharacter = nullptr;
  MutexButton* _switchUpgrade = nullptr;
  engine::ui::Button* _sureSelectButton = nullptr;
  engine::ui::Text* _sureSelect = nullptr;
  engine::GameObject* _specialSkill = nullptr;
  engine::GameObject* _selectCharacter = nullptr;
  engine::GameObject* _selectContent = nullptr;
  engine::ui::Button* _propertyButton = nullptr;
  engine::ui::Button* _maskButton = nullptr;
  std::string _characterStrip = "ui/hero/CharacterStrip";
  engine::Ref<CharacterStrip> _currentWaitMergeCharacter;

  std::vector<std::function<void()>> _unsubscribe;
  uint64_t _pressRoutine = 0;
  bool _resolved = false;
};

}  // namespace home_ui

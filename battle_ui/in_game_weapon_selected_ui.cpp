/*
 * Runs the choice of a starting weapon: it lists the weapons open to the selected hero, previews
 * the one tapped, and on OK hands it to the battle and starts the game. Refresh() fills the strips
 * from the weapon config and subscribes to each strip in use. A tap sends the strip's row up to
 * the view, which stores it, passes it back to the strips so that the matching one is marked, and
 * updates the texts and the second preview. The chosen row is shared by pointer, and OK depends on
 * it being set.
 */
#include "battle_ui/in_game_weapon_selected_ui.h"

#include <nlohmann/json.hpp>

#include "battle/in_game.h"
#include "battle/weapon_data.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/screen_texts.h"
#include "battle_ui/screens_bridge.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/text_str_helper.h"

namespace battle_ui {

// ---- InGameWeaponSelectedStrip ----

void InGameWeaponSelectedStrip::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameWeaponSelectedStrip::Bind() {
  if (_bound) return;
  _bound = true;
  _renderer = _refs.Get<engine::ui::Image>(gameObject(), "renderer");
  // The button may be a node of its own or sit on the strip itself, so the name is probed first
  // and the strip's own component is the fallback.
  _btnSelected = _refs.FindObject(gameObject(), "btnSelected")
                     ? _refs.Get<engine::ui::Button>(gameObject(), "btnSelected")
                     : gameObject()->GetComponent<engine::ui::Button>();
  _selectedObj = _refs.Object(gameObject(), "selectedObj");
}

void InGameWeaponSelectedStrip::OnEnable() {
  Bind();
  // Each activation clears the mark, so SetSelected() has to be called after the strip is switched
  // on, as Refresh() does.
  if (_selectedObj) _selectedObj->SetActive(false);
  if (_btnSelected) _listener = _btnSelected->onClick.AddListener([this] { ClickSelected(); });
}

void InGameWeaponSelectedStrip::OnDisable() {
  if (_btnSelected) _btnSelected->onClick.RemoveListener(_listener);
  _listener = 0;
}

void InGameWeaponSelectedStrip::SetData(const battle::WeaponData* data) {
  Bind();
  _data = data;
  if (data) SetIcon(_renderer, data->Icon, data->Quality);
}

// Rows are compared by address, so SetData() must come first. The null test keeps a strip without
// a weapon unmarked when nothing is selected, where null == null would otherwise match.
void InGameWeaponSelectedStrip::SetSelected(const battle::WeaponData* data) {
  Bind();
  if (_selectedObj) _selectedObj->SetActive(data != nullptr && data == _data);
}

// _data may still be null here; the view's OnWeaponSelected() ignores a null row.
void InGameWeaponSelectedStrip::ClickSelected() { OnWeaponSelected.Invoke(_data); }

// ---- InGameWeaponSelectedUI ----

void InGameWeaponSelectedUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameWeaponSelectedUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _btnOK = _refs.Get<engine::ui::Button>(self, "btnOK");
  _strips = _refs.List<InGameWeaponSelectedStrip>(self, "strips");
  _textWeaponName = _refs.Get<engine::ui::Text>(self, "textWeaponName");
  _textWeaponDes = _refs.Get<engine::ui::Text>(self, "textWeaponDes");
  _textCharacterName = _refs.Get<engine::ui::Text>(self, "textCharacterName");
  _textCharacterDes = _refs.Get<engine::ui::Text>(self, "textCharacterDes");
  _characterImage = _refs.Get<engine::ui::Image>(self, "characterImage");
  _reviewWeaponOne = _refs.Get<engine::ui::Image>(self, "reviewWeaponOne");
  _reviewWeaponTwo = _refs.Get<engine::ui::Image>(self, "reviewWeaponTwo");
}

void InGameWeaponSelectedUI::OnEnable() {
  Bind();
  if (Context) TryShowTutorial(*Context, framework::InGameTutorialPos::SelectedWeapon, nullptr);
  Refresh();
  if (_btnOK) _okListener = _btnOK->onClick.AddListener([this] { ClickOK(); });
}

void InGameWeaponSelectedUI::OnDisable() {
  // "Pick the weapon ..., then press OK" is over once the pick closes.
  if (Context) EndTutorial(*Context, framework::InGameTutorialPos::SelectedWeapon);
  if (_btnOK) _btnOK->onClick.RemoveListener(_okListener);
  _okListener = 0;
}

void InGameWeaponSelectedUI::Refresh() {
  Bind();
  const ScreensBridge::PickHero hero = ScreensBridge::Current().SelectedHero();
  const battle::WeaponDataConfig& weapons = battle::WeaponDataConfig::Instance();
  std::vector<const battle::WeaponData*> list;
  // Ids without a config row are dropped and the rest close up: ids 3, 7 and 9 with no row for 7
  // put weapon 3 on strip 0 and weapon 9 on strip 1.
  for (int id : hero.OpenWeapon)
    if (const battle::WeaponData* row = weapons.GetConfigByID(id)) list.push_back(row);

  // Only the first default weapon is previewed. An empty list or an id without a row gives null,
  // which hides the picture.
  const battle::WeaponData* first = hero.DefaultWeapons.empty() ? nullptr : weapons.GetConfigByID(hero.DefaultWeapons[0]);
  if (_reviewWeaponOne) {
    _reviewWeaponOne->gameObject()->SetActive(first != nullptr);
    if (first) SetIcon(_reviewWeaponOne, first->Icon, first->Quality);
  }
  if (_reviewWeaponTwo) _reviewWeaponTwo->gameObject()->SetActive(false);
  if (_textCharacterName) _textCharacterName->setText(hero.Name);
  if (_textCharacterDes) _textCharacterDes->setText(framework::TextStrHelper::HandleSpecial(hero.TalentDes));
  if (_textWeaponName) _textWeaponName->setText(Tr("weapon"));
  if (_textWeaponDes) _textWeaponDes->setText("");
  if (_characterImage) {
    // The hero's picture in the hero's colour (the plain disc when the picture is missing).
    if (auto picture = engine::Sprite::FromIcon("Heroes/" + framework::ToString(hero.Hero))) {
      _characterImage->setSprite(picture);
      _characterImage->preserveAspect = true;
    }
    _characterImage->setColor(BattleUIStyle::Instance().HeroColor(static_cast<int>(hero.Hero)));
  }

  // A second Refresh must not subscribe the view twice.
  for (size_t i = 0; i < _stripTokens.size() && i < _strips.size(); ++i) _strips[i]->OnWeaponSelected.Remove(_stripTokens[i]);
  // One token per strip, by index, so the next Refresh() can remove exactly what this one added;
  // strips beyond the weapon list are hidden and keep 0.
  _stripTokens.assign(_strips.size(), 0);
  for (size_t i = 0; i < _strips.size(); ++i) {
    InGameWeaponSelectedStrip* strip = _strips[i];
    if (i >= list.size()) {
      strip->gameObject()->SetActive(false);
      continue;
    }
    // The order matters: activation clears the mark, SetData() supplies the row to compare with,
    // and SetSelected() then restores the mark of an earlier pick.
    strip->gameObject()->SetActive(true);
    strip->SetData(list[i]);
    strip->SetSelected(_currentSelected);
    _stripTokens[i] = strip->OnWeaponSelected.Add([this](const battle::WeaponData* w) { OnWeaponSelected(w); });
  }
}

void InGameWeaponSelectedUI::OnWeaponSelected(const battle::WeaponData* weapon) {
  if (!weapon) return;
  _currentSelected = weapon;
  // Every strip is told, not just the tapped one, because the one marked before has to drop its
  // mark.
  for (InGameWeaponSelectedStrip* strip : _strips) strip->SetSelected(weapon);
  RefreshWeaponInfo();
}

void InGameWeaponSelectedUI::RefreshWeaponInfo() {
  if (!_currentSelected) return;
  if (_textWeaponName) _textWeaponName->setText(_currentSelected->GetName());
  if (_textWeaponDes) _textWeaponDes->setText(framework::TextStrHelper::HandleSpecial(_currentSelected->GetDes()));
  if (_reviewWeaponTwo) {
    // The icon is set before the picture is shown, so no earlier weapon's icon appears; Refresh()
    // keeps this preview hidden until a pick.
    SetIcon(_reviewWeaponTwo, _currentSelected->Icon, _currentSelected->Quality);
    _reviewWeaponTwo->gameObject()->SetActive(true);
  }
}

void InGameWeaponSelectedUI::ClickOK() {
  // OK without a pick shows a hint and leaves the screen open, so the game does not start without
  // a chosen weapon.
  if (!_currentSelected) {
    ShowToastTag("ingame_select_weapon_tips");
    return;
  }
  if (!Context) return;
  // The reference is to the config row, not to anything the view owns, so it stays usable after
  // Deactivate(). The weapon is added before StartGame(), so the hero already has it when the game
  // starts.
  const battle::WeaponData& weapon = *_currentSelected;
  Deactivate();
  Context->AddNewWeapon(weapon, -1);
  Context->StartGame();
}

}  // namespace battle_ui

#pragma once
// The starting weapon pick, shown in Standby of a normal or daily-challenge run.
//   InGameWeaponSelectedUI     the hero's picture, name and talents, the default weapon's preview,
//                              one button per weapon the hero may open with; OK equips the picked
//                              weapon and starts the run;
//   InGameWeaponSelectedStrip  one weapon button with its selection frame.
//
// Template nodes: "btnOK", "strips" (holding the strips in screen order), "textWeaponName",
// "textWeaponDes", "textCharacterName", "textCharacterDes", "characterImage", "reviewWeaponOne",
// "reviewWeaponTwo"; each strip: "renderer", "btnSelected", "selectedObj".
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
struct WeaponData;
}  // namespace battle

namespace battle_ui {

class InGameWeaponSelectedStrip : public engine::Component {
 public:
  framework::Event<const battle::WeaponData*> OnWeaponSelected;

  void SetData(const battle::WeaponData* data);
  // Shows the selection frame exactly when data is this strip's row.
  void SetSelected(const battle::WeaponData* data);
  void ClickSelected();
  const battle::WeaponData* Data() const { return _data; }
  engine::ui::Button* Button() const { return _btnSelected; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _renderer = nullptr;
  engine::ui::Button* _btnSelected = nullptr;
  engine::GameObject* _selectedObj = nullptr;
  const battle::WeaponData* _data = nullptr;
  int _listener = 0;
};

class InGameWeaponSelectedUI : public framework::ElementUI<battle::InGame> {
 public:
  void Refresh();
  void OnWeaponSelected(const battle::WeaponData* weapon);
  void RefreshWeaponInfo();
  void ClickOK();

  const battle::WeaponData* CurrentSelected() const { return _currentSelected; }
  const std::vector<InGameWeaponSelectedStrip*>& Strips() const { return _strips; }
  engine::ui::Button* OkButton() const { return _btnOK; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Button* _btnOK = nullptr;
  std::vector<InGameWeaponSelectedStrip*> _strips;
  engine::ui::Text* _textWeaponName = nullptr;
  engine::ui::Text* _textWeaponDes = nullptr;
  engine::ui::Text* _textCharacterName = nullptr;
  engine::ui::Text* _textCharacterDes = nullptr;
  engine::ui::Image* _characterImage = nullptr;
  engine::ui::Image* _reviewWeaponOne = nullptr;
  engine::ui::Image* _reviewWeaponTwo = nullptr;
  const battle::WeaponData* _currentSelected = nullptr;
  int _okListener = 0;
  std::vector<framework::Event<const battle::WeaponData*>::Token> _stripTokens;
};

}  // namespace battle_ui

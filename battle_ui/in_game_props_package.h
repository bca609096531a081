#pragma once
// The props package: the props collected in this run, one row each, explained on tap.
//   InGamePropsPackage     the view: rows rebuilt from the props model on every enable and destroyed
//                          on every disable;
//   PropsPackageStrip      one owned prop: icon, quality frame and "x{0}" when owned more than once;
//   InGamePropsDetailPanel the prop's name and effect text, placed at the tap.
//
// Template nodes: "btnClose", "parent" (the rows' container), "detailPanel"; "stripPrefab" is the
// resource path of the row template (default "ui/battle/PropsPackageStrip"); a row: "icon", "iconFrame", "textNum", "btnClick"; the detail panel:
// "textName", "textDes".
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/hero_access.h"
#include "battle_ui/template_refs.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
struct GamePropsData;
}  // namespace battle

namespace battle_ui {

class PropsPackageStrip : public engine::Component {
 public:
  framework::Event<const OwnedProp&> OnClick;

  void SetData(const OwnedProp& item);
  void ClickBtn() { OnClick.Invoke(_item); }
  const OwnedProp& Item() const { return _item; }
  engine::ui::Text* NumText() const { return _textNum; }
  engine::ui::Button* Button() const { return _btnClick; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _iconFrame = nullptr;
  engine::ui::Text* _textNum = nullptr;
  engine::ui::Button* _btnClick = nullptr;
  OwnedProp _item;
  int _listener = 0;
};

class InGamePropsDetailPanel : public engine::Component {
 public:
  // Opens at the tap; given the tapped row's rectangle (screen pixels), it leaves the row clear.
  void Show(const battle::GamePropsData& propsData, const std::optional<engine::Rect>& tapped = std::nullopt);
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Text* _textName = nullptr;
  engine::ui::Text* _textDes = nullptr;
};

class InGamePropsPackage : public framework::ElementUI<battle::InGame> {
 public:
  void InitStrips();
  PropsPackageStrip* CreateStrip(const OwnedProp& item);
  void ClearStrips();
  void ClickStrip(const OwnedProp& item, PropsPackageStrip* row);
  void ClickClose() { Deactivate(); }

  const std::vector<PropsPackageStrip*>& Rows() const { return _stirps; }
  InGamePropsDetailPanel* DetailPanel() const { return _detailPanel; }
  engine::ui::Button* CloseButton() const { return _btnClose; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Button* _btnClose = nullptr;
  engine::ui::RectTransform* _parent = nullptr;
  std::string _stripPrefab = "ui/battle/PropsPackageStrip";
  InGamePropsDetailPanel* _detailPanel = nullptr;
  engine::GameObject* _emptyText = nullptr;  // the line an empty page shows
  std::vector<PropsPackageStrip*> _stirps;
  int _listener = 0;
};

}  // namespace battle_ui

/*
 * Shows the props the player owns as a list of rows, with a detail panel for the one tapped. Rows
 * are built when the page is enabled and destroyed when it is disabled, so each opening reflects
 * what is owned at that moment. A tap travels from the row's button through its OnClick event to
 * the page's ClickStrip, which opens the panel and places it clear of the tapped row.
 */
#include "battle_ui/in_game_props_package.h"

#include <nlohmann/json.hpp>

#include "battle/game_props_data.h"
#include "battle/in_game.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/screen_texts.h"
#include "battle_ui/tip_placement.h"
#include "engine/input.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/text_str_helper.h"
#include "framework/transform_extension.h"

namespace battle_ui {

// ---- PropsPackageStrip ----

void PropsPackageStrip::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void PropsPackageStrip::Bind() {
  if (_bound) return;
  _bound = true;
  _icon = _refs.Get<engine::ui::Image>(gameObject(), "icon");
  _iconFrame = _refs.Get<engine::ui::Image>(gameObject(), "iconFrame");
  _textNum = _refs.Get<engine::ui::Text>(gameObject(), "textNum");
  // A template may name a separate click area; without one, the button on the row's own object is
  // used.
  _btnClick = _refs.FindObject(gameObject(), "btnClick") ? _refs.Get<engine::ui::Button>(gameObject(), "btnClick")
                                                         : gameObject()->GetComponent<engine::ui::Button>();
}

void PropsPackageStrip::OnEnable() {
  Bind();
  if (_btnClick) _listener = _btnClick->onClick.AddListener([this] { ClickBtn(); });
}

void PropsPackageStrip::OnDisable() {
  if (_btnClick) _btnClick->onClick.RemoveListener(_listener);
  _listener = 0;
}

// Binds by itself, as it may be called before OnEnable has resolved the widgets. An item without
// data is stored but leaves the visuals untouched.
void PropsPackageStrip::SetData(const OwnedProp& item) {
  Bind();
  _item = item;
  if (!item.Data) return;
  SetIcon(_icon, item.Data->Icon, item.Data->Quality);
  SetQualityFrame(_iconFrame, item.Data->Quality);
  if (_textNum) {
    // A single copy shows no number; the count appears from 2 upward.
    _textNum->gameObject()->SetActive(item.OwnNum > 1);
    _textNum->setText(CountText(item.OwnNum));
  }
}

// ---- InGamePropsDetailPanel ----

void InGamePropsDetailPanel::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGamePropsDetailPanel::Bind() {
  if (_bound) return;
  _bound = true;
  _textName = _refs.Get<engine::ui::Text>(gameObject(), "textName");
  _textDes = _refs.Get<engine::ui::Text>(gameObject(), "textDes");
}

// The panel first moves to the first active pointer and is then pushed clear of the tapped area,
// so the order matters: the push corrects the position just set. With no pointer down it starts
// from where it last stood.
void InGamePropsDetailPanel::Show(const battle::GamePropsData& propsData, const std::optional<engine::Rect>& tapped) {
  Bind();
  const auto& pointers = engine::Input::pointers();
  if (!pointers.empty()) transform()->setPosition(pointers.front().position);
  if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>(); rt && tapped) KeepTipClearOf(*rt, *tapped);
  if (_textName) _textName->setText(propsData.GetName());
  if (_textDes) _textDes->setText(framework::TextStrHelper::HandleSpecial(propsData.GetEffectDes()));
}

// ---- InGamePropsPackage ----

void InGamePropsPackage::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  _stripPrefab = engine::ui::ReadString(data, "stripPrefab", _stripPrefab);
}

void InGamePropsPackage::Bind() {
  if (_bound) return;
  _bound = true;
  _btnClose = _refs.Get<engine::ui::Button>(gameObject(), "btnClose");
  _parent = _refs.Get<engine::ui::RectTransform>(gameObject(), "parent");
  _detailPanel = _refs.Get<InGamePropsDetailPanel>(gameObject(), "detailPanel");
  _emptyText = _refs.Object(gameObject(), "emptyText");
}

void InGamePropsPackage::OnEnable() {
  Bind();
  // Otherwise details left open at the last closing would show again before anything is tapped.
  if (_detailPanel) _detailPanel->gameObject()->SetActive(false);
  InitStrips();
  if (_btnClose) _listener = _btnClose->onClick.AddListener([this] { ClickClose(); });
}

void InGamePropsPackage::OnDisable() {
  ClearStrips();
  if (_btnClose) _btnClose->onClick.RemoveListener(_listener);
  _listener = 0;
}

// Clears the list without destroying rows, so it counts on ClearStrips having run since the last
// build, as OnDisable does.
void InGamePropsPackage::InitStrips() {
  _stirps.clear();
  if (!Context) return;
  for (const OwnedProp& item : OwnedProps(*Context)) {
    PropsPackageStrip* row = CreateStrip(item);
    if (!row) break;  // no row template: logged once by the loader
    // The row is captured along with the page so that ClickStrip can work out which screen area to
    // keep free.
    row->OnClick.Add([this, row](const OwnedProp& p) { ClickStrip(p, row); });
    _stirps.push_back(row);
  }
  // An empty page says why it is empty.
  if (_emptyText) _emptyText->SetActive(_stirps.empty());
}

// Returns null if the layer or template is missing, or if the template lacks the row component; in
// that last case the stray instance is destroyed first.
PropsPackageStrip* InGamePropsPackage::CreateStrip(const OwnedProp& item) {
  if (!_parent) return nullptr;
  engine::GameObject* object = engine::Templates::Instantiate(_stripPrefab, _parent->transform());
  if (!object) return nullptr;
  framework::TransformExtension::ResetLocal(object->transform());
  auto* row = object->GetComponent<PropsPackageStrip>();
  if (!row) {
    engine::GameObject::Destroy(object);
    return nullptr;
  }
  row->SetData(item);
  return row;
}

// Destroys the rows' whole objects and then empties the list, so no pointer to a destroyed row is
// left for the next opening.
void InGamePropsPackage::ClearStrips() {
  for (PropsPackageStrip* row : _stirps) engine::GameObject::Destroy(row->gameObject());
  _stirps.clear();
}

void InGamePropsPackage::ClickStrip(const OwnedProp& item, PropsPackageStrip* row) {
  // Show takes the data by reference, so a prop without data must be turned away here, before the
  // panel opens.
  if (!_detailPanel || !item.Data) return;
  _detailPanel->gameObject()->SetActive(true);
  _detailPanel->Show(*item.Data, ScreenRectOf(row ? row->gameObject() : nullptr));
}

}  // namespace battle_ui

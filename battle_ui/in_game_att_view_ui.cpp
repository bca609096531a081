/*
 * Shows the hero's attributes as rows of live numbers and explains a tapped one in a popup. On its
 * first enable the panel has the rows subscribe to their variables in the run's AttGroup, and from
 * then on a change repaints the row without the panel. A tap travels from the row's button through
 * its OnClick event to the panel, which looks up the attribute's config and opens the popup beside
 * the touch. Button and click listeners live from enable to disable, while a row's value
 * subscription lasts until the row is destroyed.
 */
#include "battle_ui/in_game_att_view_ui.h"

#include <nlohmann/json.hpp>

#include "battle/att_data.h"
#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle_ui/hero_access.h"
#include "engine/input.h"
#include "battle_ui/tip_placement.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace battle_ui {

namespace {
// With no pointer down or tracked the transform stays where it was.
void PlaceAtPointer(engine::Transform* t) {
  const auto& pointers = engine::Input::pointers();
  if (!pointers.empty()) t->setPosition(pointers.front().position);
}
}  // namespace

// ---- InGameAttributeStrip ----

void InGameAttributeStrip::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  _attID = engine::ui::ReadInt(data, "attID", _attID);
}

void InGameAttributeStrip::Bind() {
  // Awake, Init and OnEnable all call this, in whichever order they come; the first call does the
  // lookup.
  if (_bound) return;
  _bound = true;
  // A template without a "btnClick" node makes the row's own object the button.
  _btnClick = _refs.FindObject(gameObject(), "btnClick") ? _refs.Get<engine::ui::Button>(gameObject(), "btnClick")
                                                         : gameObject()->GetComponent<engine::ui::Button>();
  _value = _refs.Get<engine::ui::Text>(gameObject(), "value");
}

void InGameAttributeStrip::Init() {
  Bind();
  battle::AttGroup* group = RunAttGroup();
  // The variable is reached through the group, so the old subscription is removed only while an
  // object with the remembered id still exists; a second Init then does not leave two handlers
  // behind.
  if (_variable && engine::Object::Find(_groupId)) _variable->OnValueChange.Remove(_token);
  _variable = group ? group->GetVariable(_attID) : nullptr;
  _groupId = group ? group->GetInstanceID() : 0;
  // Paints the present value at once instead of waiting for a change; without a group or variable
  // the row shows 0.
  OnValueChange(0, _variable ? _variable->Value() : 0);
  if (_variable) _token = _variable->OnValueChange.Add([this](int o, int n) { OnValueChange(o, n); });
  const bool opened = battle::AttDataConfig::Instance().IsOpened(_attID, battle::BattleBridge::Current().UnlockChapterNumber());
  // Hiding a closed attribute's row disables its button listener but keeps the value subscription,
  // which ends in OnDestroy.
  gameObject()->SetActive(opened);
}

void InGameAttributeStrip::OnValueChange(int, int newValue) {
  if (!_value) return;
  _value->setText(std::to_string(newValue));
  // The sign picks the colour: 5 is green, -3 is red and 0 is white.
  _value->setColor(newValue > 0 ? engine::Color{0, 1, 0, 1} : newValue < 0 ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
}

void InGameAttributeStrip::ClickButton() { OnClick.Invoke(this, _attID); }

void InGameAttributeStrip::OnEnable() {
  Bind();
  if (_btnClick) _listener = _btnClick->onClick.AddListener([this] { ClickButton(); });
}

void InGameAttributeStrip::OnDisable() {
  if (_btnClick) _btnClick->onClick.RemoveListener(_listener);
  _listener = 0;
}

void InGameAttributeStrip::OnDestroy() {
  // The same check as in Init: if the group went first, the pointer is dropped without being used.
  if (_variable && engine::Object::Find(_groupId)) _variable->OnValueChange.Remove(_token);
  _variable = nullptr;
}

// ---- AttributesDetailPanel ----

void AttributesDetailPanel::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void AttributesDetailPanel::Bind() {
  if (_bound) return;
  _bound = true;
  _textDes = _refs.Get<engine::ui::Text>(gameObject(), "textDes");
  _name = _refs.Get<engine::ui::Text>(gameObject(), "name");
  _btnClose = _refs.Get<engine::ui::Button>(gameObject(), "btnClose");
  _bgRect = _refs.Get<engine::ui::RectTransform>(gameObject(), "bgRect");
}

void AttributesDetailPanel::OnEnable() {
  Bind();
  if (_btnClose) _listener = _btnClose->onClick.AddListener([this] { ClickClose(); });
}

void AttributesDetailPanel::OnDisable() {
  if (_btnClose) _btnClose->onClick.RemoveListener(_listener);
  _listener = 0;
}

// The order matters: the popup is activated, moved to the pointer, measured there, shifted to fit
// the screen and last of all moved off the tapped row.
void AttributesDetailPanel::Show(const battle::AttData& attData, const std::optional<engine::Rect>& tapped) {
  Bind();
  gameObject()->SetActive(true);
  PlaceAtPointer(transform());
  if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) {
    // Which half of the screen was touched, in screen pixels: a popup opened on the right half
    // opens leftwards by its own width on screen, so it stays on the screen.
    const auto& pointers = engine::Input::pointers();
    engine::Vec2 corners[4];
    rt->GetWorldCorners(corners);
    // Without a pointer the popup's own left edge decides the half.
    const float x = pointers.empty() ? corners[0].x : pointers.front().position.x;
    // On a screen 1080 wide a touch at x = 200 is below 540, so the popup stays in place and its
    // background is mirrored. A touch at x = 800 with a popup 300 wide keeps the background
    // unmirrored and moves the popup 300 to the left. A touch at exactly 540 counts as right.
    if (x < static_cast<float>(engine::Screen::width()) * 0.5f) {
      if (_bgRect) _bgRect->transform()->localScale = {-1, 1};
    } else {
      if (_bgRect) _bgRect->transform()->localScale = {1, 1};
      const float width = corners[2].x - corners[0].x;
      const engine::Vec2 at = transform()->position();
      transform()->setPosition({at.x - width, at.y});
    }
    // Runs after the shift, because it has to judge the popup's final place.
    if (tapped) KeepTipClearOf(*rt, *tapped);
  }
  if (_name) _name->setText(attData.GetName());
  if (_textDes) _textDes->setText(attData.GetExplain());
}

void AttributesDetailPanel::ClickClose() { gameObject()->SetActive(false); }

// ---- InGameAttributePanel ----

void InGameAttributePanel::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameAttributePanel::Bind() {
  if (_bound) return;
  _bound = true;
  _allStrips = _refs.List<InGameAttributeStrip>(gameObject(), "allStrips");
  _detailPanel = _refs.Get<AttributesDetailPanel>(gameObject(), "detailPanel");
}

void InGameAttributePanel::OnEnable() {
  Bind();
  // The rows subscribe to their attributes once; reopening the view must not do it again. The
  // click handlers below are added on each enable, since OnDisable removes them.
  if (!_isInit) {
    _isInit = true;
    for (InGameAttributeStrip* row : _allStrips) row->Init();
  }
  _tokens.clear();
  for (InGameAttributeStrip* row : _allStrips)
    _tokens.push_back(row->OnClick.Add([this](InGameAttributeStrip* r, int id) { OnClickAtt(r, id); }));
}

void InGameAttributePanel::OnDisable() {
  // Tokens pair with rows by index, so the list must keep the order in which OnEnable filled it.
  for (size_t i = 0; i < _tokens.size() && i < _allStrips.size(); ++i) _allStrips[i]->OnClick.Remove(_tokens[i]);
  _tokens.clear();
}

void InGameAttributePanel::OnClickAtt(InGameAttributeStrip* strip, int attId) {
  // An id without a config row opens nothing.
  const battle::AttData* row = battle::AttDataConfig::Instance().GetConfigByID(attId);
  if (row && _detailPanel) _detailPanel->Show(*row, ScreenRectOf(strip ? strip->gameObject() : nullptr));
}

// ---- InGameAttViewUI ----

void InGameAttViewUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameAttViewUI::Bind() {
  if (_bound) return;
  _bound = true;
  _btnClose = _refs.Get<engine::ui::Button>(gameObject(), "btnClose");
  _panel = _refs.Get<InGameAttributePanel>(gameObject(), "attributePanel");
}

void InGameAttViewUI::OnEnable() {
  Bind();
  if (_btnClose) _listener = _btnClose->onClick.AddListener([this] { ClickClose(); });
}

void InGameAttViewUI::OnDisable() {
  if (_btnClose) _btnClose->onClick.RemoveListener(_listener);
  _listener = 0;
}

}  // namespace battle_ui

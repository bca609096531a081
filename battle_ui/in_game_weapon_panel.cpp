/*
 * Shows the hero's equipped weapons as slots, lets the player merge two equal ones by drag, and
 * opens a pop-up that can sell one. The panel redraws the slots from the battle's equipped list
 * when it is enabled and when told of a weapon change. A slot finds its card as its first child,
 * so a card lifted out for a drag or a merge animation has to be settled back. A drop travels from
 * the drag handler through the slot's OnDragTo to the panel, which animates first and merges
 * afterwards.
 */
#include "battle_ui/in_game_weapon_panel.h"

#include <algorithm>

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/weapon_data.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/hero_access.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/tip_placement.h"
#include "engine/input.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/task_extension.h"
#include "framework/text_str_helper.h"
#include "framework/transform_extension.h"
#include "battle_ui/screen_shortcuts.h"

namespace battle_ui {

namespace {

// The latest pointer position, if any pointer is known this frame.
bool PointerPosition(engine::Vec2& out) {
  // With no pointer known, out is left untouched, so the caller must test the result before using
  // it.
  const auto& pointers = engine::Input::pointers();
  if (pointers.empty()) return false;
  out = pointers.front().position;
  return true;
}

// A null transform, or one without a RectTransform, gives null; callers test for it before
// touching the layout.
engine::ui::RectTransform* RectOf(engine::Transform* t) {
  return t ? t->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// A slot's card fills its slot; lifted onto the drag layer it would fill that layer instead. It is
// given its own size, centred where it is, before it leaves the slot.
void LiftSlotCard(engine::Transform* content, engine::Transform* layer) {
  if (auto* rt = RectOf(content)) {
    // The size is read while the card is still stretched. Once both anchors meet in one point,
    // sizeDelta is the size itself: a card filling a 120 x 120 slot gets sizeDelta 120 x 120 and
    // keeps it under another parent.
    const engine::Vec2 size = rt->size();
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition({0, 0});
  }
  content->SetParent(layer, true);
}

// Back in its slot, filling it again.
void SettleSlotCard(engine::Transform* content, engine::Transform* slot) {
  // Reparenting is skipped when the card never left, as in a drag without a DragParent. The rest
  // still runs, because the card may have been moved inside its slot.
  if (content->parent() != slot) content->SetParent(slot, false);
  // ShopWeaponStrip::Content() takes child 0 as the card, so the card must return to the front of
  // its siblings; otherwise the next merge or reset would move some other node.
  content->SetAsFirstSibling();
  framework::TransformExtension::ResetLocal(content);
  if (auto* rt = RectOf(content)) rt->Stretch();
}

}  // namespace

// ---- ShopWeaponStripDrag ----

bool ShopWeaponStripDrag::CanDrag() const { return _context && _context->CanDrag(); }

// transform() here is the card, since the handler sits on it, while _context is the slot that owns
// it. _dragging becomes true only for a permitted drag, and the later handlers go by it, so a
// refused drag moves and drops nothing.
void ShopWeaponStripDrag::OnBeginDrag(engine::ui::PointerEventData& e) {
  _dragging = false;
  if (!CanDrag()) return;
  _dragging = true;
  engine::Transform* content = transform();
  if (_context->DragParent) LiftSlotCard(content, _context->DragParent);
  // Taken after the lift, which may recentre the card. Keeping the distance to the finger stops a
  // jump: a card at (400, 300) pressed at (390, 310) gives (10, -10), and a pointer at (500, 310)
  // then puts it at (510, 300).
  _offset = content->position() - e.position;
}

void ShopWeaponStripDrag::OnDrag(engine::ui::PointerEventData& e) {
  // Asked again on each move, because the slot may be emptied or enter a merge animation during
  // the drag; the card then stops following.
  if (!_dragging || !CanDrag()) return;
  transform()->setPosition(e.position + _offset);
}

void ShopWeaponStripDrag::OnEndDrag(engine::ui::PointerEventData& e) {
  const bool dragged = _dragging;
  _dragging = false;
  if (!dragged || !_context) return;
  // The card goes home before the drop is judged, so a drop on nothing or on an unsuitable slot
  // does not leave it on the drag layer.
  SettleSlotCard(transform(), _context->transform());
  if (!CanDrag()) return;
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return;
  for (const engine::ui::RaycastResult& hit : events->RaycastAll(e.position)) {
    auto* item = hit.gameObject ? hit.gameObject->GetComponentInParent<ShopWeaponStrip>() : nullptr;
    // The first suitable strip among the hits wins. The card's own slot is passed over, as it may
    // lie under the pointer too, and empty slots fail IsFlexible().
    if (!item || item == _context || item->IsPlayingMergeAnim || !item->IsFlexible()) continue;
    _context->OnDragTo.Invoke(_context, item);
    return;
  }
}

// ---- ShopWeaponStrip ----

void ShopWeaponStrip::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

// Init, Awake, OnEnable and the setters all call this, so whichever runs first resolves the nodes.
// _bound is set before the lookups, so a node that was not found is not searched for again.
void ShopWeaponStrip::Bind() {
  if (_bound) return;
  _bound = true;
  _icon = _refs.Get<engine::ui::Image>(gameObject(), "icon");
  _iconFrame = _refs.Get<engine::ui::Image>(gameObject(), "iconFrame");
  _emptyBG = _refs.Object(gameObject(), "emptyBG");
  _btnClick = _refs.Get<engine::ui::Button>(gameObject(), "btnClick");
  if (engine::Transform* content = Content()) {
    // A template without the drag handler gets one here. The back pointer is needed either way:
    // without _context the handler refuses to drag.
    _drag = content->gameObject()->GetComponent<ShopWeaponStripDrag>();
    if (!_drag) _drag = content->gameObject()->AddComponent<ShopWeaponStripDrag>();
    _drag->_context = this;
  }
}

engine::Transform* ShopWeaponStrip::Content() const {
  const engine::Transform* t = gameObject()->transform();
  return t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

void ShopWeaponStrip::OnEnable() {
  Bind();
  if (_btnClick) _listener = _btnClick->onClick.AddListener([this] { ClickStrip(); });
}

void ShopWeaponStrip::OnDisable() {
  if (_btnClick) _btnClick->onClick.RemoveListener(_listener);
  _listener = 0;
}

// Data keeps the caller's pointer, not a copy, so the row has to stay alive while the slot shows
// it. A null row is accepted and looks like SetEmpty().
void ShopWeaponStrip::SetData(const battle::WeaponData* data, engine::Transform* dragParent, bool canDrag) {
  Bind();
  _isFlexible = canDrag && data != nullptr;
  DragParent = dragParent;
  Data = data;
  if (data) {
    SetIcon(_icon, data->Icon, data->Quality);
    SetQualityFrame(_iconFrame, data->Quality);
  }
  if (_icon) _icon->gameObject()->SetActive(data != nullptr);
  if (_iconFrame) _iconFrame->gameObject()->SetActive(data != nullptr);
  if (_emptyBG) _emptyBG->SetActive(data == nullptr);
}

void ShopWeaponStrip::SetEmpty() {
  Bind();
  Data = nullptr;
  _isFlexible = false;
  if (_icon) _icon->gameObject()->SetActive(false);
  if (_iconFrame) _iconFrame->gameObject()->SetActive(false);
  if (_emptyBG) _emptyBG->SetActive(true);
}

void ShopWeaponStrip::ClickStrip() {
  // The release that ends a drag is no tap: the pop-up opens on a tap only.
  if (_drag && _drag->IsDragging()) return;
  if (Data) OnClick.Invoke(this);
}

// ---- InGameWeaponDetailPanel ----

void InGameWeaponDetailPanel::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameWeaponDetailPanel::Bind() {
  if (_bound) return;
  _bound = true;
  _textDes = _refs.Get<engine::ui::Text>(gameObject(), "textDes");
  _name = _refs.Get<engine::ui::Text>(gameObject(), "name");
  // The shop offers' panel has no sell-back part.
  _recyclePrice = _refs.Find<engine::ui::Text>(gameObject(), "recyclePrice");
  _btnRecycle = _refs.Find<engine::ui::Button>(gameObject(), "btnRecycle");
  _btnClose = _refs.Get<engine::ui::Button>(gameObject(), "btnClose");
}

void InGameWeaponDetailPanel::OnEnable() {
  Bind();
  // Listeners last from enable to disable. Without the removal in OnDisable() each reopening would
  // add another, and one press would run its handler several times.
  if (_btnClose) _closeListener = _btnClose->onClick.AddListener([this] { ClickClose(); });
  if (_btnRecycle) _recycleListener = _btnRecycle->onClick.AddListener([this] { ClickRecycle(); });
}

void InGameWeaponDetailPanel::OnDisable() {
  if (_btnClose) _btnClose->onClick.RemoveListener(_closeListener);
  if (_btnRecycle) _btnRecycle->onClick.RemoveListener(_recycleListener);
  _closeListener = _recycleListener = 0;
}

int InGameWeaponDetailPanel::RecyclePrice(const battle::WeaponData& data, int waveIndex) {
  // Index 4 with BasePrice 25 gives 5 / 10 x 25 = 12.5, cut to 12; index 0 with BasePrice 30 gives
  // 3, raised to 5. The cast comes before the division, which in integers would yield 0 for
  // indices 0 to 8.
  const float r = static_cast<float>(waveIndex + 1) / 10.0f * static_cast<float>(data.BasePrice);
  const int truncated = static_cast<int>(r);
  return truncated > 5 ? truncated : 5;
}

void InGameWeaponDetailPanel::PlaceAtPointer(const std::optional<engine::Rect>& tapped) {
  engine::Vec2 pointer;
  if (PointerPosition(pointer)) {
    // The panel opens above the finger (its pivot is its upper-left corner): below the weapon
    // slots lies "Next wave", which it must not cover. It stays under the screen's top edge.
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    const float height = rt ? rt->size().y * transform()->lossyScale().y : 0;
    const float margin = 40 * transform()->lossyScale().y;
    // With height 300, margin 40 and a screen 1080 high, a tap at y 500 puts the top at 840; a tap
    // at y 900 would give 1240 and is held at 1040.
    const float top = std::min(pointer.y + height + margin, static_cast<float>(engine::Screen::height()) - margin);
    transform()->setPosition({pointer.x, top});
  }
  HandleDir();
  // Comes last because HandleDir() may have shifted the panel, and the tapped rectangle must be
  // compared with where it ended up.
  if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>(); rt && tapped) KeepTipClearOf(*rt, *tapped);
}

void InGameWeaponDetailPanel::HandleDir() {
  auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rt) return;
  const engine::Vec2 pos = rt->anchoredPosition();
  // Right of the middle the panel opens to the left of its point: on a screen 1000 wide, a panel
  // 300 wide at x 700 moves to x 400.
  if (pos.x > static_cast<float>(engine::Screen::width()) * 0.5f) rt->setAnchoredPosition({pos.x - rt->size().x, pos.y});
}

void InGameWeaponDetailPanel::Fill(const battle::WeaponData& data) {
  if (_name) _name->setText(data.GetName());
  if (_textDes) _textDes->setText(framework::TextStrHelper::HandleSpecial(data.GetFullDes()));
}

// Keeps the row's address and the slot index. RefreshWeaponList() and ClickRecycle() compare them
// with the equipped list to notice a weapon that has left its slot.
void InGameWeaponDetailPanel::Show(const battle::WeaponData& data, int index, const std::optional<engine::Rect>& tapped) {
  Bind();
  _data = &data;
  _index = index;
  gameObject()->SetActive(true);
  PlaceAtPointer(tapped);
  if (_recyclePrice) _recyclePrice->setText(std::to_string(RecyclePrice(data, WaveIndexOf(_context))));
  Fill(data);
  if (_btnRecycle) _btnRecycle->gameObject()->SetActive(true);
}

// Does not touch _data or _index. Opened from the closed state, Shown() therefore stays null and
// RefreshWeaponList() leaves the pop-up open when the equipped weapons change.
void InGameWeaponDetailPanel::ShowSimple(const battle::WeaponData& data, const std::optional<engine::Rect>& tapped) {
  Bind();
  gameObject()->SetActive(true);
  PlaceAtPointer(tapped);
  Fill(data);
  if (_btnRecycle) _btnRecycle->gameObject()->SetActive(false);
}

void InGameWeaponDetailPanel::ClickRecycle() {
  // ClickClose() leaves _data null and _index at -1, so a second press after a sale does nothing.
  if (!_data || !_context || _index < 0) return;
  // The slot must still hold the weapon shown (a merge may have moved it while the panel was open).
  const std::vector<const battle::WeaponData*> equipped = EquippedWeapons(*_context);
  if (_index >= static_cast<int>(equipped.size()) || equipped[static_cast<size_t>(_index)] != _data) {
    ClickClose();
    return;
  }
  // The price is worked out before the drop: should the drop cause a refresh, that refresh can
  // close this pop-up and null _data.
  _context->Model->AddCrystal(RecyclePrice(*_data, WaveIndexOf(_context)));
  _context->DropWeapon(_index);
  ClickClose();
}

void InGameWeaponDetailPanel::ClickClose() {
  _data = nullptr;
  _index = -1;
  gameObject()->SetActive(false);
}

// ---- InGameWeaponPanel ----

void InGameWeaponPanel::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  // Each reader gets the field's present value as its fallback, so a key left out of the JSON
  // keeps the default.
  CanDrag = engine::ui::ReadBool(data, "canDrag", CanDrag);
  _shopMergeDuration = engine::ui::ReadFloat(data, "shopMergeDuration", _shopMergeDuration);
  _flyDisX = engine::ui::ReadFloat(data, "flyDisX", _flyDisX);
  _flyUpDuration = engine::ui::ReadFloat(data, "flyUpDuration", _flyUpDuration);
  _waitDuration = engine::ui::ReadFloat(data, "waitDuration", _waitDuration);
  _toCenterDuration = engine::ui::ReadFloat(data, "toCenterDuration", _toCenterDuration);
}

void InGameWeaponPanel::Bind() {
  if (_bound) return;
  _bound = true;
  _templeFlyStrip = _refs.Get<ShopWeaponStrip>(gameObject(), "templeFlyStrip");
  _weaponDetailPanel = _refs.Find<InGameWeaponDetailPanel>(gameObject(), "weaponDetailPanel");
  _weaponStrips = _refs.List<ShopWeaponStrip>(gameObject(), "weaponStrips");
  engine::GameObject* drag = _refs.Object(gameObject(), "dragParent");
  _dragParent = drag ? drag->transform() : transform();
}

int InGameWeaponPanel::IndexOf(const ShopWeaponStrip* item) const {
  for (size_t i = 0; i < _weaponStrips.size(); ++i)
    if (_weaponStrips[i] == item) return static_cast<int>(i);
  return -1;
}

void InGameWeaponPanel::OnEnable() {
  Bind();
  if (!_context) return;
  RefreshWeaponList();
  _weaponToken = SubscribeWeaponChange(*_context, [this] { RefreshWeaponList(); });
  _clickTokens.clear();
  _dragTokens.clear();
  for (ShopWeaponStrip* item : _weaponStrips) {
    // Tokens are stored in slot order, one click and one drag token per strip. OnDisable() removes
    // them by the same index, so both lists must stay parallel to _weaponStrips.
    _clickTokens.push_back(item->OnClick.Add([this](ShopWeaponStrip* s) { ClickWeaponStrip(s); }));
    _dragTokens.push_back(item->OnDragTo.Add([this](ShopWeaponStrip* a, ShopWeaponStrip* b) { DragMoveToCompleted(a, b); }));
  }
}

void InGameWeaponPanel::OnDisable() {
  // Runs before the weapon subscription is dropped, so a change made by the completion can still
  // redraw the slots.
  if (auto done = std::move(_pendingShopMerge)) done();
  if (_context) UnsubscribeWeaponChange(*_context, _weaponToken);
  _weaponToken = 0;
  for (size_t i = 0; i < _weaponStrips.size(); ++i) {
    if (i < _clickTokens.size()) _weaponStrips[i]->OnClick.Remove(_clickTokens[i]);
    if (i < _dragTokens.size()) _weaponStrips[i]->OnDragTo.Remove(_dragTokens[i]);
  }
  _clickTokens.clear();
  _dragTokens.clear();
  // A merge cut short by the panel closing leaves no item stuck in its animation.
  for (ShopWeaponStrip* item : _weaponStrips) item->IsPlayingMergeAnim = false;
  if (_templeFlyStrip) {
    _templeFlyStrip->IsPlayingMergeAnim = false;
    _templeFlyStrip->gameObject()->SetActive(false);
  }
  ResetStripDragPlace();
}

void InGameWeaponPanel::RefreshWeaponList() {
  Bind();
  if (!_context) return;
  const int slots = WeaponSlotCount();
  const std::vector<const battle::WeaponData*> equipped = EquippedWeapons(*_context);
  // With 6 strips, 4 slots and 2 equipped weapons, strips 0 and 1 show weapons, 2 and 3 are empty,
  // and 4 and 5 are hidden.
  for (size_t i = 0; i < _weaponStrips.size(); ++i) {
    ShopWeaponStrip* item = _weaponStrips[i];
    if (static_cast<int>(i) >= slots) {
      item->gameObject()->SetActive(false);
      continue;
    }
    item->gameObject()->SetActive(true);
    if (i < equipped.size())
      item->SetData(equipped[i], _dragParent, CanDrag);
    else
      item->SetEmpty();
  }
  // An open pop-up of a slot whose weapon changed shows what is no longer there.
  if (_weaponDetailPanel && _weaponDetailPanel->Shown()) {
    const int index = _weaponDetailPanel->Index();
    if (index < 0 || index >= static_cast<int>(equipped.size()) || equipped[static_cast<size_t>(index)] != _weaponDetailPanel->Shown())
      _weaponDetailPanel->ClickClose();
  }
}

void InGameWeaponPanel::ClickWeaponStrip(ShopWeaponStrip* item) {
  if (_weaponDetailPanel && item && item->Data)
    _weaponDetailPanel->Show(*item->Data, IndexOf(item), ScreenRectOf(item->gameObject()));
  ResetStripDragPlace();
}

void InGameWeaponPanel::ResetStripDragPlace() {
  for (ShopWeaponStrip* item : _weaponStrips) {
    // A card in a merge animation is left alone: PlayMergeAnim() settles it itself, and pulling it
    // back here would break the movement.
    if (item->IsPlayingMergeAnim) continue;
    if (engine::Transform* content = item->Content()) SettleSlotCard(content, item->transform());
  }
}

void InGameWeaponPanel::DragMoveToCompleted(ShopWeaponStrip* one, ShopWeaponStrip* two) {
  if (!one || !two || one == two || !one->Data || !two->Data) return;
  // Equal IntID means the same row, so one quality check covers both weapons. Two of quality 3
  // still merge, two of quality 4 do not.
  if (one->Data->IntID != two->Data->IntID || one->Data->Quality > 3) return;
  HandleDragMove(one, two);
}

void InGameWeaponPanel::HandleDragMove(ShopWeaponStrip* one, ShopWeaponStrip* two) {
  StartRoutine(HandleDragMoveRoutine(one, two));
}

engine::Routine InGameWeaponPanel::HandleDragMoveRoutine(ShopWeaponStrip* one, ShopWeaponStrip* two) {
  // The merge waits for the animation, because a change of the equipped weapons redraws the slots
  // while the cards should still show the two old weapons.
  co_await PlayMergeAnim(one, two);
  const int from = IndexOf(one);
  const int to = IndexOf(two);
  // The pop-up showed a weapon the merge has just replaced.
  if (_weaponDetailPanel) _weaponDetailPanel->ClickClose();
  if (_context && from >= 0 && to >= 0) TryMergeWeapon(*_context, from, to);
  if (_context) TryShowTutorial(*_context, framework::InGameTutorialPos::RefreshShop, nullptr);
}

engine::Routine InGameWeaponPanel::PlayMergeAnim(ShopWeaponStrip* one, ShopWeaponStrip* two) {
  // The flags block dragging of both items and keep ResetStripDragPlace() off their cards until
  // the routine ends.
  one->IsPlayingMergeAnim = true;
  two->IsPlayingMergeAnim = true;
  // Fetched before the lift: afterwards Content() would return another child of the slot, or null.
  engine::Transform* a = one->Content();
  engine::Transform* b = two->Content();
  if (a && b) {
    a->setPosition(b->position());
    LiftSlotCard(a, _dragParent);
    LiftSlotCard(b, _dragParent);
    auto* ra = RectOf(a);
    auto* rb = RectOf(b);
    if (ra && rb) {
      // Both cards are centre-anchored on the same layer and share this starting point. From c.x
      // 300 with _flyDisX 100 they part to 200 and 400, wait, and return to 300; the default times
      // add up to 0.3 + 0.2 + 0.3 = 0.8 seconds.
      const engine::Vec2 c = ra->anchoredPosition();
      rb->setAnchoredPosition(c);
      engine::tween::AnchorPos(ra, {c.x - _flyDisX, c.y}, _flyUpDuration).SetUnscaledTime();
      engine::tween::AnchorPos(rb, {c.x + _flyDisX, c.y}, _flyUpDuration).SetUnscaledTime();
      // The tweens are started, not awaited, so a delay of the same length holds back the next
      // step.
      co_await framework::TaskExtension::DelaySecond(_flyUpDuration);
      co_await framework::TaskExtension::DelaySecond(_waitDuration);
      engine::tween::AnchorPos(ra, c, _toCenterDuration).SetUnscaledTime();
      engine::tween::AnchorPos(rb, c, _toCenterDuration).SetUnscaledTime();
      co_await framework::TaskExtension::DelaySecond(_toCenterDuration);
    }
    for (auto [item, content] : {std::pair{one, a}, std::pair{two, b}}) SettleSlotCard(content, item->transform());
  }
  one->IsPlayingMergeAnim = false;
  two->IsPlayingMergeAnim = false;
}

void InGameWeaponPanel::PlayShopMergeAnim(const battle::WeaponData& weapon, engine::Vec2 from, int targetStripIndex,
                                          std::function<void()> onCompleted) {
  Bind();
  // When no flight can be shown the completion runs at once, so the caller's purchase does not
  // depend on the animation.
  if (targetStripIndex < 0 || targetStripIndex >= static_cast<int>(_weaponStrips.size()) || !_templeFlyStrip ||
      !isActiveAndEnabled()) {
    if (onCompleted) onCompleted();
    return;
  }
  // The completion waits in the field and the routine is handed nullptr, so either the routine's
  // end or OnDisable() can run it. The routine uses the weapon's address on later frames, so the
  // row must outlive this call.
  _pendingShopMerge = std::move(onCompleted);
  StartRoutine(ShopMergeRoutine(&weapon, from, targetStripIndex, nullptr));
}

engine::Routine InGameWeaponPanel::ShopMergeRoutine(const battle::WeaponData* weapon, engine::Vec2 from,
                                                    int targetStripIndex, std::function<void()> onCompleted) {
  ShopWeaponStrip* target = _weaponStrips[static_cast<size_t>(targetStripIndex)];
  _templeFlyStrip->SetData(weapon, nullptr, false);
  _templeFlyStrip->gameObject()->SetActive(true);
  _templeFlyStrip->transform()->setPosition(from);
  engine::tween::Move(_templeFlyStrip->transform(), target->transform()->position(), _shopMergeDuration)
      .SetUnscaledTime();
  co_await framework::TaskExtension::DelaySecond(_shopMergeDuration);
  // The flying strip acts as the first of the merging pair. Its card is returned to it before the
  // strip is hidden; a card left on the drag layer would stay visible.
  co_await PlayMergeAnim(_templeFlyStrip, target);
  _templeFlyStrip->gameObject()->SetActive(false);
  if (_weaponDetailPanel) _weaponDetailPanel->ClickClose();
  if (onCompleted) onCompleted();
  if (auto done = std::move(_pendingShopMerge)) done();
}

}  // namespace battle_ui

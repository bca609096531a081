/*
 * Turns creation events of the battle into pointers that then run on their own. The view
 * subscribes while enabled, and its handlers pass the new object's transform and a kind to
 * CreateStrip, which instantiates the template under the pointer layer and initialises it. From
 * then on the pointer's Step tests whether the target is in view and, if not, refreshes distance,
 * position and arrow in that order, the arrow being derived from the position just set. Targets
 * are held through engine::Ref and fetched again on use, since they can disappear before their
 * pointer does.
 */
#include "battle_ui/in_game_pos_tips_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "battle/base_tower.h"
#include "battle/battle_hero.h"
#include "battle/fight_flow.h"
#include "battle/game_camera.h"
#include "battle/in_game_ad_build_control.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_npc_control.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/transform_extension.h"

namespace battle_ui {

namespace {

// Touching edges count as overlap, so a rectangle of zero size works as a point test: {5, 5, 0, 0}
// overlaps {0, 0, 10, 10}.
bool Overlaps(engine::Rect a, engine::Rect b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Zero counts as positive, so the result is never 0; UpdatePosition relies on this to choose an
// edge.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

// ---- ScreenTipsStrip ----

void ScreenTipsStrip::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  // The present field values serve as fallbacks: a template without "iconMove" keeps 0.1.
  _iconMove = engine::ui::ReadFloat(data, "iconMove", _iconMove);
  _arrowMove = engine::ui::ReadFloat(data, "arrowMove", _arrowMove);
  _distanceTextOffsetX = engine::ui::ReadFloat(data, "distanceTextOffsetX", _distanceTextOffsetX);
  _posTopOffset = engine::ui::ReadFloat(data, "posTopOffset", _posTopOffset);
}

void ScreenTipsStrip::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _rectTransform = self->GetComponent<engine::ui::RectTransform>();
  _textDistance = _refs.Get<engine::ui::Text>(self, "textDistance");
  _rectArrow = _refs.Get<engine::ui::RectTransform>(self, "rectArrow");
  _rectIcon = _refs.Get<engine::ui::RectTransform>(self, "rectIcon");
  _rectDistanceArea = _refs.Get<engine::ui::RectTransform>(self, "rectDistanceArea");
  // The order must match the values of PosType, because Init shows the icon whose index equals the
  // type.
  const char* icons[4] = {"bossIcon", "towerIcon", "shopIcon", "adBuildIcon"};
  for (int i = 0; i < 4; ++i) _icons[i] = _refs.Object(self, icons[i]);
  _contentObj = _refs.Object(self, "contentObj");
}

// Must run after the pointer has been placed under its layer, since the parent is looked up here
// once and UpdatePosition does nothing without it.
void ScreenTipsStrip::Init(battle::InGame* context, engine::Transform* target, engine::ui::RectTransform* originPoint,
                           PosType type) {
  Bind();
  // The same battle is kept twice: _game for access to its members, _context as the reference Step
  // tests before _game is used.
  _game = context;
  _context = context;
  _target = target ? target->gameObject() : nullptr;
  _originPoint = originPoint;
  _type = type;
  for (int i = 0; i < 4; ++i)
    if (_icons[i]) _icons[i]->SetActive(i == static_cast<int>(type));
  // Bosses and towers show no distance, although UpdateDistance still writes the text for them.
  if (_rectDistanceArea)
    _rectDistanceArea->gameObject()->SetActive(type == PosType::Shop || type == PosType::ADBuild);
  _targetRenderer = target ? target->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  _parent = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<engine::ui::RectTransform>()
                                  : nullptr;
}

bool ScreenTipsStrip::IsTargetVisible() const {
  engine::GameObject* target = _target.Get();
  if (!target) return false;
  engine::SpriteRenderer* sprite = _targetRenderer.Get();
  // Without an enabled sprite the target shrinks to a point at its position.
  const engine::Rect bounds = sprite && sprite->isActiveAndEnabled()
                                  ? sprite->WorldBounds()
                                  : engine::Rect{target->transform()->position().x, target->transform()->position().y, 0, 0};
  // Any camera that draws it; without a graphics context, the battle camera.
  if (engine::Graphics* graphics = engine::Graphics::Get()) {
    for (const engine::Camera* camera : graphics->cameras())
      if (camera->isActiveAndEnabled() && Overlaps(bounds, camera->ViewRect())) return true;
    return false;
  }
  // With no camera at all the target counts as out of view.
  const engine::Camera* camera = _game && _game->GameCamera ? _game->GameCamera->Camera : nullptr;
  return camera && Overlaps(bounds, camera->ViewRect());
}

void ScreenTipsStrip::Step() {
  engine::GameObject* target = _target.Get();
  if (!target || !_context.Get()) return;
  const bool visible = IsTargetVisible();
  // Hides the content and not the pointer's own object, which has to stay active for Update to
  // keep calling Step and notice when the target leaves the view again.
  if (_contentObj) _contentObj->SetActive(!visible);
  if (!visible) {
    UpdateDistance();
    UpdatePosition();
    UpdateArrow();
  }
  // A target gone back to its pool or removed: the pointer hides for good.
  if (!target->activeInHierarchy()) gameObject()->SetActive(false);
}

void ScreenTipsStrip::UpdateDistance() {
  engine::GameObject* target = _target.Get();
  if (!_textDistance || !target || !_game || !_game->Player) return;
  // One world unit is shown as ten metres, rounded to a whole number: 3.27 units gives "33m".
  const float meters = (target->transform()->position() - _game->Player->Position()).Length() * 10.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%.0fm", meters);
  _textDistance->setText(text);
}

// Works in the layer's local space, with its centre as origin. At scale 1 the half-width is 540
// and the half-height 960, so a target at (1080, 540) has slope 0.5, below 960/540, and lands on
// the right side at (540, 270). One at (300, 1920) is steeper and leaves through the top at x =
// 960 * 300 / 1920 = 150.
void ScreenTipsStrip::UpdatePosition() {
  engine::GameObject* target = _target.Get();
  const engine::Camera* camera = _game && _game->GameCamera ? _game->GameCamera->Camera : nullptr;
  if (!target || !camera || !_parent || !_rectTransform) return;
  const engine::Vec2 screen = camera->WorldToScreenPoint(target->transform()->position());
  const engine::Vec2 p = _parent->ScreenToLocal(screen);
  // The border of a rectangle 1080 wide and 2H high around the pointer layer's centre, with H the
  // reference half-height 960 over the scale of the layer's parent.
  const engine::Transform* layerParent = _parent->transform()->parent();
  const float parentScale = layerParent ? layerParent->localScale.x : 1.0f;
  const float w = 540.0f;
  // A scale of 0.8 gives 1200; a scale near zero is replaced by 1 to avoid dividing by it.
  const float h = 960.0f / (std::fabs(parentScale) > 1e-6f ? parentScale : 1.0f);
  engine::Vec2 out;
  // The first test keeps a target straight above or below the centre out of the division by p.x
  // and sends it to the top or bottom edge.
  if (std::fabs(p.x) > 1e-5f && std::fabs(p.y / p.x) <= h / w) {
    out.x = p.x < 0 ? -w : w;
    // The size comes from the slope and the sign from p.y, because p.y / p.x changes sign on the
    // left side. With the offset at -66, a target at (1080, 1900) would give 950 and is held at
    // 894.
    out.y = std::fabs(p.y / p.x * w) * Sign(p.y);
    // A pointer on a side never stands above the line the top offset lowers the top edge to, so
    // toward the top corners it slides down the side instead of onto the HUD's top band.
    if (_posTopOffset < 0) out.y = std::min(out.y, h + _posTopOffset);
  } else {
    out.y = h * Sign(p.y);
    // A target exactly at the centre has no direction and gets x = 0 on the top edge.
    const float x = std::fabs(p.y) > 1e-5f ? std::fabs(h * p.x / p.y) * Sign(p.x) : 0;
    // Applied to the top edge alone; pointers on the bottom edge stay at -h.
    if (out.y > 0) out.y += _posTopOffset;
    out.x = x;
  }
  _rectTransform->setAnchoredPosition(out);
}

void ScreenTipsStrip::UpdateArrow() {
  if (!_rectTransform) return;
  const engine::Vec2 pointer = _rectTransform->anchoredPosition();
  // Runs from the pointer toward the origin point, or toward (0, 0) without one, so positive move
  // distances shift the arrow and icon that way. Both are anchored positions and need the same
  // frame of reference to be comparable.
  engine::Vec2 d = (_originPoint ? _originPoint->anchoredPosition() : engine::Vec2{}) - pointer;
  const float length = d.Length();
  // A pointer lying on the origin point keeps a zero vector: rotation 0 and no shift.
  d = length > 1e-5f ? d * (1.0f / length) : engine::Vec2{};
  // The arrow and the icon sit off the pointer's centre by distances in interface world units.
  const engine::Vec2 centre = _rectTransform->transform()->position();
  if (_rectArrow) {
    // atan2 gives radians and the factor turns them into degrees; a pointer at (540, 0) with the
    // origin at (0, 0) gets 180.
    _rectArrow->transform()->setRotation(std::atan2(d.y, d.x) * 57.29578f);
    _rectArrow->transform()->setPosition(centre + d * _arrowMove);
  }
  if (_rectIcon) _rectIcon->transform()->setPosition(centre + d * _iconMove);
  // Puts the distance on the inner side of the pointer: to the right of one on the left half, to
  // the left otherwise.
  if (_rectDistanceArea)
    _rectDistanceArea->transform()->localPosition = {pointer.x < 0 ? _distanceTextOffsetX : -_distanceTextOffsetX, 0};
}

// ---- InGamePosTipsUI ----

void InGamePosTipsUI::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  _stripPrefab = engine::ui::ReadString(data, "stripPrefab", _stripPrefab);
}

void InGamePosTipsUI::Bind() {
  if (_bound) return;
  _bound = true;
  _originPoint = _refs.Get<engine::ui::RectTransform>(gameObject(), "originPoint");
  _parent = _refs.Get<engine::ui::RectTransform>(gameObject(), "parent");
}

void InGamePosTipsUI::OnInit() {
  Bind();
  _stripList.clear();
}

// Nothing here looks for objects created earlier, so the view has to be enabled before the battle
// creates them. Each source is tested separately, and a missing one does not block the rest.
void InGamePosTipsUI::OnEnable() {
  Bind();
  if (!Context) return;
  if (Context->FightFlow && Context->FightFlow->MonsterModel)
    _spawnToken = Context->FightFlow->MonsterModel->OnMonsterSpawn.Add([this](battle::Monster* m) { OnMonsterSpawn(m); });
  if (Context->FightFlow && Context->FightFlow->Model)
    _towerToken = Context->FightFlow->Model->OnTowerCreate.Add([this](battle::EnableUpdateBehaviour* t) { OnTowerCreate(t); });
  if (Context->Model) {
    _shopToken = Context->Model->OnShopNPCCreate.Add([this](battle::ShopNPC* npc) { OnShopNPCCreate(npc); });
    _adToken = Context->Model->OnAdBuildCreate.Add([this](battle::GameADBuild* b) { OnAdBuildCreate(b); });
  }
}

// Stops new pointers from being made; those already in the list stay until ClearAllStrip.
void InGamePosTipsUI::OnDisable() {
  if (Context && Context->FightFlow && Context->FightFlow->MonsterModel)
    Context->FightFlow->MonsterModel->OnMonsterSpawn.Remove(_spawnToken);
  if (Context && Context->FightFlow && Context->FightFlow->Model) Context->FightFlow->Model->OnTowerCreate.Remove(_towerToken);
  if (Context && Context->Model) {
    Context->Model->OnShopNPCCreate.Remove(_shopToken);
    Context->Model->OnAdBuildCreate.Remove(_adToken);
  }
  _spawnToken = _towerToken = _shopToken = _adToken = 0;
}

void InGamePosTipsUI::OnMonsterSpawn(battle::Monster* monster) {
  if (monster && monster->Data && monster->Data->Type == battle::MonsterType::Boss)
    CreateStrip(monster->transform(), ScreenTipsStrip::PosType::Boss);
}

void InGamePosTipsUI::OnTowerCreate(battle::EnableUpdateBehaviour* tower) {
  if (tower) CreateStrip(tower->transform(), ScreenTipsStrip::PosType::Tower);
}

void InGamePosTipsUI::OnShopNPCCreate(battle::ShopNPC* npc) {
  if (npc) CreateStrip(npc->transform(), ScreenTipsStrip::PosType::Shop);
}

void InGamePosTipsUI::OnAdBuildCreate(battle::GameADBuild* build) {
  if (build) CreateStrip(build->transform(), ScreenTipsStrip::PosType::ADBuild);
}

// Returns null when the layer, the target or a usable template is missing, so callers must check
// the result.
ScreenTipsStrip* InGamePosTipsUI::CreateStrip(engine::Transform* target, ScreenTipsStrip::PosType type) {
  Bind();
  if (!_parent || !target) return nullptr;
  engine::GameObject* object = engine::Templates::Instantiate(_stripPrefab, _parent->transform());
  auto* strip = object ? object->GetComponent<ScreenTipsStrip>() : nullptr;
  if (!strip) {
    // An instance without the pointer component is destroyed, or it would remain in the layer with
    // nothing tracking it.
    if (object) engine::GameObject::Destroy(object);
    return nullptr;
  }
  framework::TransformExtension::ResetLocal(object->transform());
  strip->Init(Context, target, _originPoint, type);
  // A pointer that has hidden itself stays in the list too, so the size is not the number of
  // pointers on screen.
  _stripList.push_back(strip);
  return strip;
}

// Dereferences every entry, so nothing else may destroy a pointer while it is listed. Clearing
// afterwards keeps dead pointers out of Strips().
void InGamePosTipsUI::ClearAllStrip() {
  for (ScreenTipsStrip* strip : _stripList) engine::GameObject::Destroy(strip->gameObject());
  _stripList.clear();
}

}  // namespace battle_ui

#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// ---- Graphic ----

void Graphic::Awake() {
  rt_ = RectTransform::Ensure(gameObject());
  rt_->graphic_ = this;
}

void Graphic::OnDestroy() {
  if (rt_ && rt_->graphic_ == this) rt_->graphic_ = nullptr;
}

RectTransform* Graphic::rectTransform() { return rt_ ? rt_ : RectTransform::Ensure(gameObject()); }
Canvas* Graphic::canvas() { return rectTransform()->canvas(); }

Color Graphic::DrawColor(const UIDrawContext& ctx) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * ctx.alpha};
}

bool Graphic::Raycast(Vec2 screen) {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  return rectTransform()->ContainsScreenPoint(screen);
}

void Graphic::Deserialize(const nlohmann::json& d) {
  color_ = ReadColor(d, "color", color_);
  raycastTarget = ReadBool(d, "raycastTarget", raycastTarget);
}

// ---- CanvasGroup ----

void CanvasGroup::Awake() {
  rt_ = RectTransform::Ensure(gameObject());
  rt_->group_ = this;
}

void CanvasGroup::OnDestroy() {
  if (rt_ && rt_->group_ == this) rt_->group_ = nullptr;
}

namespace {
template <class F>
void ForEachGroup(GameObject* node, F&& f) {
  for (Transform* t = node ? node->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!f(g)) return;
      if (g->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(GameObject* node) {
  float a = 1;
  ForEachGroup(node, [&](CanvasGroup* g) {
    a *= g->alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(GameObject* node) {
  bool ok = true;
  ForEachGroup(node, [&](CanvasGroup* g) {
    ok = g->interactable;
    return ok;
  });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(GameObject* node) {
  bool ok = true;
  ForEachGroup(node, [&](CanvasGroup* g) {
    ok = g->blocksRaycasts;
    return ok;
  });
  return ok;
}

void CanvasGroup::Deserialize(const nlohmann::json& d) {
  alpha = ReadFloat(d, "alpha", alpha);
  interactable = ReadBool(d, "interactable", interactable);
  blocksRaycasts = ReadBool(d, "blocksRaycasts", blocksRaycasts);
  ignoreParentGroups = ReadBool(d, "ignoreParentGroups", ignoreParentGroups);
}

// ---- masks ----

void RectMask::Awake() {
  rt_ = RectTransform::Ensure(gameObject());
  rt_->mask_ = this;
}

void RectMask::OnDestroy() {
  if (rt_ && rt_->mask_ == this) rt_->mask_ = nullptr;
}

Rect RectMask::ClipRect() { return (rt_ ? rt_ : RectTransform::Ensure(gameObject()))->worldRect(); }

bool RectMask::Contains(Vec2 screen) {
  return (rt_ ? rt_ : RectTransform::Ensure(gameObject()))->ContainsScreenPoint(screen);
}

void Mask::Deserialize(const nlohmann::json& d) { showMaskGraphic = ReadBool(d, "showMaskGraphic", showMaskGraphic); }

}  // namespace engine::ui

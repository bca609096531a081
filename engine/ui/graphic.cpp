/*
 * Graphics, groups and masks hook themselves onto their node's RectTransform in Awake and unhook
 * in OnDestroy, so the hit test reaches them without searching components. The combined group
 * values come from climbing from a node to the root through ForEachGroup. g_groupVersion counts
 * changes to group state, so callers can keep an earlier answer while StateVersion stays the same.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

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
  // Cleared only while it still points here, so removing one graphic does not unhook another that
  // took the slot.
  if (rt_ && rt_->graphic_ == this) rt_->graphic_ = nullptr;
}

RectTransform* Graphic::rectTransform() { return rt_ ? rt_ : RectTransform::Ensure(gameObject()); }
Canvas* Graphic::canvas() { return rectTransform()->canvas(); }

Color Graphic::DrawColor(const UIDrawContext& ctx) const {
  // Alphas multiply: 0.8 in color_, 0.5 in tint_ and 0.5 in ctx give 0.2.
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * ctx.alpha};
}

bool Graphic::Raycast(Vec2 screen) {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  RectTransform* rt = rectTransform();
  rt->rect();  // up to date
  Vec2 local;
  return NodeSpace::Of(rt->transform()).ToLocal(screen, local) && RaycastLocal(local);
}

// Uses the rectangle as it stands, so layout must be current: Raycast calls rect() first, and
// RaycastAll calls EnsureLayout.
bool Graphic::RaycastLocal(Vec2 local) {
  if (!raycastTarget) return false;
  const Rect r = rectTransform()->currentRect();
  // Sizes may be negative: x 100 with width -40 covers 60 to 100. The edges count as inside.
  const float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
  const float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

void Graphic::Deserialize(const nlohmann::json& d) {
  color_ = ReadColor(d, "color", color_);
  raycastTarget = ReadBool(d, "raycastTarget", raycastTarget);
}

// ---- CanvasGroup ----

namespace {
uint64_t g_groupVersion = 1;
}  // namespace

// A change in either counter gives a new sum as long as both only grow.
uint64_t CanvasGroup::StateVersion() { return g_groupVersion + HierarchyEpoch(); }

void CanvasGroup::setInteractable(bool v) {
  if (v != interactable_) ++g_groupVersion;
  interactable_ = v;
}
void CanvasGroup::setBlocksRaycasts(bool v) {
  if (v != blocksRaycasts_) ++g_groupVersion;
  blocksRaycasts_ = v;
}
void CanvasGroup::setIgnoreParentGroups(bool v) {
  if (v != ignoreParentGroups_) ++g_groupVersion;
  ignoreParentGroups_ = v;
}

void CanvasGroup::Awake() {
  rt_ = RectTransform::Ensure(gameObject());
  rt_->group_ = this;
}

void CanvasGroup::OnEnable() { ++g_groupVersion; }
void CanvasGroup::OnDisable() { ++g_groupVersion; }

void CanvasGroup::OnDestroy() {
  ++g_groupVersion;
  if (rt_ && rt_->group_ == this) rt_->group_ = nullptr;
}

namespace {
template <class F>
void ForEachGroup(GameObject* node, F&& f) {
  for (Transform* t = node ? node->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!f(g)) return;
      // The ignoring group has itself been applied by now; only what comes after it is skipped. A
      // disabled group was passed over earlier, so it does not end the climb.
      if (g->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(GameObject* node) {
  float a = 1;
  ForEachGroup(node, [&](CanvasGroup* g) {
    // Groups of 0.5 on the node and 0.5 above it give 0.25, or 0.5 when the node's own ignores its
    // parents.
    a *= g->alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(GameObject* node) {
  bool ok = true;
  ForEachGroup(node, [&](CanvasGroup* g) {
    // The first false ends the climb and is the answer; with no enabled group it stays true.
    ok = g->interactable();
    return ok;
  });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(GameObject* node) {
  bool ok = true;
  ForEachGroup(node, [&](CanvasGroup* g) {
    ok = g->blocksRaycasts();
    return ok;
  });
  return ok;
}

void CanvasGroup::Deserialize(const nlohmann::json& d) {
  alpha = ReadFloat(d, "alpha", alpha);
  interactable_ = ReadBool(d, "interactable", interactable_);
  blocksRaycasts_ = ReadBool(d, "blocksRaycasts", blocksRaycasts_);
  ignoreParentGroups_ = ReadBool(d, "ignoreParentGroups", ignoreParentGroups_);
}

// ---- masks ----

void RectMask::Awake() {
  rt_ = RectTransform::Ensure(gameObject());
  rt_->mask_ = this;
}

void RectMask::OnDestroy() {
  if (rt_ && rt_->mask_ == this) rt_->mask_ = nullptr;
}

// Until Awake has set rt_, the RectTransform is looked up through Ensure.
Rect RectMask::ClipRect() { return (rt_ ? rt_ : RectTransform::Ensure(gameObject()))->worldRect(); }

bool RectMask::Contains(Vec2 screen) {
  return (rt_ ? rt_ : RectTransform::Ensure(gameObject()))->ContainsScreenPoint(screen);
}

void Mask::Deserialize(const nlohmann::json& d) { showMaskGraphic = ReadBool(d, "showMaskGraphic", showMaskGraphic); }

}  // namespace engine::ui

/*
 * Lays out and draws the canvases held by the event system. Draw first brings every layout up to
 * date, then sends a DrawWalker down each canvas with the alpha and clips it inherits. The
 * graphics context calls Draw through a pass whose id is kept here together with its context, so
 * that it can be removed again.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

#include "engine/render/graphics.h"

namespace engine::ui {
namespace {

int g_drawn = 0;
Graphics* g_graphics = nullptr;  // the context the pass was added to
int g_passId = 0;

struct DrawWalker {
  Renderer& renderer;
  float scale;

  void Visit(RectTransform* node, const NodeSpace& space, float alpha, bool isRoot) {
    GameObject* o = node->gameObject();
    if (!o->activeSelf() || o->IsDestroying()) return;
    if (!isRoot) {
      // Such a canvas has its own turn in Draw's list and would otherwise be drawn twice; isRoot
      // lets that turn through.
      if (Canvas* c = node->ownCanvas(); c && c->enabled() && c->sortsOnItsOwn()) return;
    }
    // Nested groups of 0.5 and 0.5 give 0.25; one that ignores its parents starts again from its
    // own alpha.
    if (CanvasGroup* g = node->canvasGroup(); g && g->enabled()) alpha = g->ignoreParentGroups() ? g->alpha : alpha * g->alpha;
    if (alpha <= 0) return;
    RectMask* mask = node->mask();
    if (mask && !mask->enabled()) mask = nullptr;
    const Rect bounds = space.Bounds(node->currentRect());
    // Drawn before the node's own clip is pushed, so a mask cuts its descendants but not its own
    // graphic.
    if (Graphic* gr = node->graphic(); gr && gr->enabled() && (!mask || mask->showsOwnGraphic())) {
      // A graphic wholly outside the clip is skipped and not counted, but its children are still
      // visited, as they may lie outside its rectangle.
      const Rect seen = IntersectRects(renderer.CurrentClip(), bounds);
      if (seen.width > 0 && seen.height > 0) {
        gr->Draw(renderer, UIDrawContext{alpha, scale, &space});
        ++g_drawn;
      }
    }
    if (mask) {
      renderer.PushClip(bounds);
      if (renderer.CurrentClip().width <= 0 || renderer.CurrentClip().height <= 0) {
        renderer.PopClip();
        return;  // nothing below can show
      }
    }
    for (RectTransform* child : node->rectChildren()) Visit(child, space.Child(child->transform()), alpha, false);
    if (mask) renderer.PopClip();
  }
};

}  // namespace

void UIRenderer::Draw(Renderer& renderer) {
  // Reset ahead of the early returns, so a call that draws nothing leaves a count of 0.
  g_drawn = 0;
  EventSystem* es = EventSystem::Existing();
  if (!es) return;
  // A copy (layout may add or remove canvases), in a list kept from frame to frame.
  static std::vector<Canvas*> kept;
  std::vector<Canvas*> canvases = std::move(kept);
  const std::vector<Canvas*>& sorted = es->SortedCanvases();
  canvases.assign(sorted.begin(), sorted.end());
  struct KeepList {
    std::vector<Canvas*>& list;
    ~KeepList() {
      // Runs on every way out of Draw. Clearing keeps the capacity for the next frame but no
      // canvas pointers.
      list.clear();
      kept = std::move(list);
    }
  } keep{canvases};
  for (Canvas* c : canvases) c->EnsureLayout();
  if (!renderer.HasPixels()) return;  // the null renderer: layout is all that matters
  for (Canvas* c : canvases) {
    RectTransform* root = c->rectTransform();
    // A nested canvas that sorts on its own still takes the alpha and clips of the tree above it.
    int pushed = 0;
    float alpha = 1;
    if (!c->isRootCanvas()) {
      Transform* parent = root->transform()->parent();
      alpha = CanvasGroup::EffectiveAlpha(parent ? parent->gameObject() : nullptr);
      std::vector<RectMask*> masks;
      for (Transform* t = parent; t; t = t->parent())
        if (auto* rt = t->gameObject()->GetComponent<RectTransform>(); rt && rt->mask() && rt->mask()->isActiveAndEnabled())
          masks.push_back(rt->mask());
      // Collected from the inside out, so pushed in reverse to put the outermost mask first, as a
      // walk from the top would.
      for (auto it = masks.rbegin(); it != masks.rend(); ++it, ++pushed) renderer.PushClip((*it)->ClipRect());
    }
    DrawWalker walker{renderer, c->scaleFactor()};
    walker.Visit(root, NodeSpace::Of(root->transform()), alpha, true);
    for (int i = 0; i < pushed; ++i) renderer.PopClip();
  }
}

int UIRenderer::lastDrawnCount() { return g_drawn; }

void UIRenderer::EnsureRegistered() {
  Graphics* g = Graphics::Get();
  if (g == g_graphics) return;
  g_graphics = g;
  // A new context gets its own pass; with no context the id is 0, which Unregister takes as
  // nothing to remove.
  g_passId = g ? g->AddDrawPass(Graphics::kUiPass, [](Renderer& r) { UIRenderer::Draw(r); }) : 0;
}

void UIRenderer::Unregister() {
  // The stored pointer is used only while it is still the current context, since an earlier one
  // may be gone.
  if (g_graphics && g_graphics == Graphics::Get() && g_passId) g_graphics->RemoveDrawPass(g_passId);
  g_graphics = nullptr;
  g_passId = 0;
}

}  // namespace engine::ui

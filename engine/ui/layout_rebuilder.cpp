/*
 * Queued nodes are traced up to the roots whose layout depends on them, and those roots are
 * rebuilt shallowest first. A rebuild runs twice, for widths and then heights: CalcInputs totals
 * sizes from the leaves up, then Walk sizes and places nodes from the root down. The needsLayout_
 * and dirty_ flags and the pass stamp on each node decide which branches are entered.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {
// Incremented before each run, so a node whose layoutStamp_ equals the current number has already
// been walked in that run.
uint32_t g_pass = 0;

int Depth(RectTransform* rt) {
  int d = 0;
  for (Transform* t = rt->transform()->parent(); t; t = t->parent()) ++d;
  return d;
}

bool ActiveGroup(RectTransform* rt) {
  LayoutGroup* g = rt->layoutGroup();
  return g && g->enabled() && rt->gameObject()->activeInHierarchy();
}

bool Visitable(RectTransform* rt) { return rt->gameObject()->activeSelf() && !rt->IsDestroying(); }
}  // namespace

RectTransform* LayoutRebuilder::LayoutRootFor(RectTransform* node) {
  RectTransform* root = node;
  while (RectTransform* p = root->parentRect()) {
    // Stops at the first parent that neither has an active group nor is waiting, since the node's
    // change does not spread past it.
    if (!ActiveGroup(p) && !p->needsLayout_) break;
    p->needsLayout_ = true;  // the pass must walk down to the node through it
    root = p;
  }
  return root;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root || !root->gameObject()) return;
  // Everything below is laid out again, whatever changed.
  struct Mark {
    static void Down(RectTransform* rt) {
      rt->needsLayout_ = true;
      rt->dirty_ = true;
      for (RectTransform* c : rt->rectChildren())
        if (Visitable(c)) Down(c);
    }
  };
  Mark::Down(root);
  Rebuild(root, ++g_pass);
}

void LayoutRebuilder::RebuildQueued(std::vector<RectTransform*>& queued) {
  std::vector<std::pair<int, RectTransform*>> roots;
  roots.reserve(queued.size());
  for (RectTransform* rt : queued) {
    if (!rt->needsLayout_) continue;
    RectTransform* root = LayoutRootFor(rt);
    roots.push_back({Depth(root), root});
  }
  // Outer roots go first, as their walk may already clear an inner root's needsLayout_. Equal
  // depths can leave duplicates apart, which unique misses; the flag test below skips those
  // already laid out.
  std::sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  const uint32_t pass = ++g_pass;
  for (auto& [depth, root] : roots)
    if (root->needsLayout_) Rebuild(root, pass);
}

void LayoutRebuilder::Rebuild(RectTransform* root, uint32_t pass) {
  if (!root->gameObject()->activeInHierarchy()) {
    root->needsLayout_ = false;  // laid out again when it is enabled
    return;
  }
  RectTransform* parent = root->parentRect();
  if (parent) parent->Refresh();
  for (int axis = 0; axis < 2; ++axis) {
    CalcInputs(root, axis, pass);
    Walk(root, parent, axis, pass);
  }
}

void LayoutRebuilder::CalcInputs(RectTransform* node, int axis, uint32_t pass) {
  for (RectTransform* child : node->rectChildren()) {
    if (!Visitable(child)) continue;
    if (child->needsLayout_ || child->dirty_ || child->layoutStamp_ == pass) CalcInputs(child, axis, pass);
  }
  // Runs after the children's own totals, which a group's total is built from.
  for (ILayoutElement* e : node->layoutElements()) e->CalculateLayoutInput(axis);
}

void LayoutRebuilder::Walk(RectTransform* node, RectTransform* /*parent*/, int axis, uint32_t pass) {
  const bool revisit = node->layoutStamp_ == pass;
  node->layoutStamp_ = pass;
  bool changed = node->RefreshAssumingParentCurrent();
  if (ContentSizeFitter* f = node->sizeFitter(); f && f->enabled()) {
    f->SetLayout(axis);
    changed |= node->RefreshAssumingParentCurrent();
  }
  if (LayoutGroup* g = node->layoutGroup(); g && g->enabled()) g->SetLayout(axis);
  // Kept through the width pass so that the height pass still finds the node waiting.
  if (axis == 1) node->needsLayout_ = false;
  for (RectTransform* child : node->rectChildren()) {
    if (!Visitable(child)) continue;
    if (changed || revisit || child->needsLayout_ || child->dirty_ || child->layoutStamp_ == pass)
      Walk(child, node, axis, pass);
  }
}

}  // namespace engine::ui

#pragma once
// The layout pass over one part of a UI tree. Canvas::EnsureLayout runs it for the nodes that
// queued themselves; ForceRebuildLayoutImmediate runs it at once for one node's subtree.
//
// For each axis (widths, then heights): the layout groups total their children bottom-up, then
// fitters size their nodes and groups place their children top-down, each node's rectangle being
// refreshed from its parent on the way down. Parts of the tree that did not change and were not
// queued are skipped.
#include <cstdint>
#include <vector>

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
 public:
  // Lays out root's whole subtree again now (root's parent is refreshed first).
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // Runs the pass for the queued nodes of one canvas tree; the nodes may be stale references.
  static void RebuildQueued(std::vector<RectTransform*>& queued);
  // The node whose subtree must be laid out again when this node changed: the topmost ancestor
  // reached through layout groups (a group sizes its children from their own sizes) or through
  // ancestors that are themselves waiting.
  static RectTransform* LayoutRootFor(RectTransform* node);

 private:
  static void Rebuild(RectTransform* root, uint32_t pass);
  static void CalcInputs(RectTransform* node, int axis, uint32_t pass);
  static void Walk(RectTransform* node, RectTransform* parent, int axis, uint32_t pass);
};

}  // namespace engine::ui

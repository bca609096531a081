/*
 * Finds the badge of a named node and creates it only when absent, so repeated calls return the
 * same component and leave its tip alone.
 */
#include "home_pages/row_badge.h"

#include "home/red_point_node.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

home::RedPointNode* RowBadge(engine::GameObject* root, const char* name) {
  engine::GameObject* node = home_ui::FindNode(root, name);
  if (!node) return nullptr;
  home::RedPointNode* badge = node->GetComponent<home::RedPointNode>();
  if (!badge) {
    badge = node->AddComponent<home::RedPointNode>();
    badge->SetRedTip(home_ui::FindNode(node, "_redTip"));
  }
  return badge;
}

}  // namespace home_pages

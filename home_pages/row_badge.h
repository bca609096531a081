#pragma once
// The red badge of a shop row.
namespace engine {
class GameObject;
}
namespace home {
class RedPointNode;
}

namespace home_pages {

// The RedPointNode on the named node below root, showing its child "_redTip" (the node gets one
// when the template carries only the nodes); null when the node is missing.
home::RedPointNode* RowBadge(engine::GameObject* root, const char* name);

}  // namespace home_pages

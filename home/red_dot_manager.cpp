/*
 * Keeps a tree of int values in which a write to a leaf travels upwards through a queue of dirty
 * nodes. A path is looked up in _allNodes or walked segment by segment; a changed value calls the
 * listeners and marks the parent, and RefreshDirtyNodes sums the marked nodes again. The children
 * maps own the nodes, while _allNodes and the dirty lists hold plain pointers, so each removal of
 * children calls ForgetSubtree before the nodes are destroyed.
 */
#include "home/red_dot_manager.h"

#include <utility>

#include "engine/console.h"

namespace home {
namespace {

// Only logs; the caller still has to return its own failure value.
void Refuse(std::string_view text) { engine::Console::Error(std::string(text)); }

}  // namespace

// [RangeString] ----------------------------------------------------------------------------------

RangeString::RangeString(std::string_view source, int startIndex, int endIndex)
    : m_Source(source),
      m_StartIndex(startIndex),
      m_EndIndex(endIndex),
      m_Length(endIndex - startIndex + 1),
      m_IsSourceNullOrEmpty(source.empty()) {}

// Compares characters, not sources: the "b" of the path "a/b" equals a key made from a node's own
// name "b". This lets a temporary key find a stored one.
bool RangeString::operator==(const RangeString& other) const {
  if (m_IsSourceNullOrEmpty && other.m_IsSourceNullOrEmpty) return true;
  if (m_IsSourceNullOrEmpty || other.m_IsSourceNullOrEmpty) return false;
  if (m_Length != other.m_Length) return false;
  return View() == other.View();
}

// Computed once and cached, with 0 meaning not yet computed. "ab" gives 97 * 31 + 98 = 3105,
// whatever text the range lies in, so equal keys get equal hashes.
int RangeString::GetHashCode() const {
  if (m_HashCode == 0 && !m_IsSourceNullOrEmpty && m_Length > 0) {
    uint32_t h = 0;  // unsigned: the sum wraps like the int arithmetic it stands for
    for (char c : View()) h = h * 31u + static_cast<unsigned char>(c);
    m_HashCode = static_cast<int>(h);
  }
  return m_HashCode;
}

std::string_view RangeString::View() const {
  if (m_IsSourceNullOrEmpty || m_Length <= 0) return {};
  return m_Source.substr(static_cast<size_t>(m_StartIndex), static_cast<size_t>(m_Length));
}

std::string RangeString::ToString() const { return std::string(View()); }

// [TreeNode] -------------------------------------------------------------------------------------

TreeNode::TreeNode(RedDotManager& manager, std::string name) : TreeNode(manager, std::move(name), nullptr) {}

TreeNode::TreeNode(RedDotManager& manager, std::string name, TreeNode* parent)
    : Name(std::move(name)), Parent(parent), _manager(manager) {}

// Built on first use and kept; it cannot go stale, because Name and Parent are const. The root's
// name is left out, so "Upgrade" under "Character" gives "Character/Upgrade".
const std::string& TreeNode::FullPath() const {
  if (_fullPath.empty()) {
    if (!Parent || Parent == _manager.Root()) {
      _fullPath = Name;
    } else {
      _fullPath = Parent->FullPath() + RedDotManager::SplitChar + Name;
    }
  }
  return _fullPath;
}

// Counts the whole subtree: a node whose one child has one child returns 2.
int TreeNode::ChildrenCount() const {
  if (!_children) return 0;
  int count = 0;
  for (const auto& [key, child] : *_children) count += 1 + child->ChildrenCount();
  return count;
}

void TreeNode::ChangeValue(int value) {
  // An emptied map counts as no children, so a node that lost them all takes direct values again.
  if (_children && !_children->empty()) {
    Refuse("不允许直接改变非叶子节点的值：" + FullPath());
    return;
  }
  InternalChangeValue(value);
}

// Skips the leaf check, since the refresh step uses it on inner nodes. Children with 1 and 2 give
// 3.
void TreeNode::ChangeValue() {
  int sum = 0;
  if (_children) {
    for (const auto& [key, child] : *_children) sum += child->Value();
  }
  InternalChangeValue(sum);
}

void TreeNode::InternalChangeValue(int value) {
  // An unchanged sum ends the climb here: no listener is called and the parent is not marked.
  if (value == _value) return;
  // Set before the callbacks, so a listener that reads Value() gets the new number.
  _value = value;
  _changeCallback.Invoke(value);
  _manager.NodeValueChangeCallback.Invoke(this, value);
  _manager.MarkDirtyNode(Parent);
}

TreeNode* TreeNode::GetChild(const RangeString& key) const {
  if (!_children) return nullptr;
  const auto it = _children->find(key);
  return it == _children->end() ? nullptr : it->second.get();
}

TreeNode* TreeNode::GetOrAddChild(const RangeString& key) {
  if (TreeNode* child = GetChild(key)) return child;
  return AddChild(key);
}

TreeNode* TreeNode::AddChild(const RangeString& key) {
  if (!_children) _children = std::make_unique<std::unordered_map<RangeString, std::unique_ptr<TreeNode>, RangeStringHash>>();
  if (_children->count(key) != 0) {
    Refuse("子节点添加失败，不允许重复添加：" + FullPath());
    return nullptr;
  }
  auto child = std::make_unique<TreeNode>(_manager, key.ToString(), this);
  TreeNode* added = child.get();
  // The key points at the child's own name, which lives as long as the entry.
  const RangeString ownKey(added->Name, 0, static_cast<int>(added->Name.size()) - 1);
  // The raw pointer stays valid after the move and any rehash, because the map moves the owning
  // pointers and not the nodes.
  _children->emplace(ownKey, std::move(child));
  _manager.NodeNumChangeCallback.Invoke();
  return added;
}

bool TreeNode::RemoveChild(const RangeString& key) {
  if (!_children) return false;
  const auto it = _children->find(key);
  if (it == _children->end()) return false;
  // Marked so that the removed child's share leaves this node's sum at the next refresh.
  _manager.MarkDirtyNode(this);
  // Must come before the erase, which destroys the child with all its descendants and their
  // listeners.
  _manager.ForgetSubtree(*it->second);
  _children->erase(it);
  _manager.NodeNumChangeCallback.Invoke();
  return true;
}

void TreeNode::RemoveAllChild() {
  if (!_children || _children->empty()) return;
  for (const auto& [key, child] : *_children) _manager.ForgetSubtree(*child);
  _children->clear();
  _manager.MarkDirtyNode(this);
  _manager.NodeNumChangeCallback.Invoke();
}

// [RedDotManager] --------------------------------------------------------------------------------

RedDotManager::RedDotManager() : _root(std::make_unique<TreeNode>(*this, "Root")) {}

void RedDotManager::HandleAwake() {
  _allNodes.clear();
  _dirtyNodes.clear();
  _tempDirtyNodes.clear();
}

// A separator at or before start means an empty segment. In "a//b" the first '/' at 1 sets start
// to 2, and the second, at 2, is refused; in "/a" both are 0.
bool RedDotManager::ValidatePath(std::string_view path) {
  if (path.empty()) {
    Refuse("路径不合法，不能为空");
    return false;
  }
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != SplitChar) continue;
    if (i == path.size() - 1) {
      Refuse("路径不合法，不能以路径分隔符结尾：" + std::string(path));
      return false;
    }
    if (i <= start) {
      Refuse("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：" + std::string(path));
      return false;
    }
    start = i + 1;
  }
  return true;
}

TreeNode* RedDotManager::GetTreeNode(std::string_view path) {
  if (path.empty()) {
    Refuse("路径不合法，不能为空");
    return nullptr;
  }
  if (const auto it = _allNodes.find(path); it != _allNodes.end()) return it->second;
  // The whole path is checked first, so that a refused path leaves no nodes behind.
  if (!ValidatePath(path)) return nullptr;
  // For "A/B/C" the loop handles the ranges 0..0 and 2..2; the last one, 4..4, has no separator
  // after it and is added below the loop.
  TreeNode* node = _root.get();
  int start = 0;
  for (int i = 0; i < static_cast<int>(path.size()); ++i) {
    if (path[i] != SplitChar) continue;
    node = node->GetOrAddChild(RangeString(path, start, i - 1));
    start = i + 1;
  }
  node = node->GetOrAddChild(RangeString(path, start, static_cast<int>(path.size()) - 1));
  // Only the requested path is indexed, not its inner nodes; a later request for one of those
  // walks the tree and finds the existing node.
  _allNodes.emplace(std::string(path), node);
  return node;
}

void RedDotManager::ChangeValue(std::string_view path, int value) {
  if (TreeNode* node = GetTreeNode(path)) node->ChangeValue(value);
}

int RedDotManager::GetValue(std::string_view path) {
  const TreeNode* node = GetTreeNode(path);
  return node ? node->Value() : 0;
}

RedDotManager::Token RedDotManager::AddListener(std::string_view path, TreeNode::Callback callback) {
  // Tested before the lookup, so a missing callback creates no nodes.
  if (!callback) return 0;
  TreeNode* node = GetTreeNode(path);
  return node ? node->AddListener(std::move(callback)) : 0;
}

void RedDotManager::RemoveListener(std::string_view path, Token token) {
  if (token == 0) return;
  if (TreeNode* node = GetTreeNode(path)) node->RemoveListener(token);
}

void RedDotManager::RemoveAllListener(std::string_view path) {
  if (TreeNode* node = GetTreeNode(path)) node->RemoveAllListener();
}

bool RedDotManager::RemoveTreeNode(std::string_view path) {
  const auto it = _allNodes.find(path);
  if (it == _allNodes.end()) return false;
  TreeNode* node = it->second;
  _allNodes.erase(it);
  TreeNode* parent = node->Parent;
  // Copied because the key only points at its text, and the node's own Name is destroyed during
  // the removal.
  const std::string name = node->Name;
  return parent && parent->RemoveChild(RangeString(name, 0, static_cast<int>(name.size()) - 1));
}

void RedDotManager::RemoveAllTreeNode() {
  _root->RemoveAllChild();
  _allNodes.clear();
}

void RedDotManager::MarkDirtyNode(TreeNode* node) {
  // The climb stops below the root. The set also merges repeats: ten changed children cause one
  // recomputation of their parent.
  if (!node || node == _root.get()) return;
  _dirtyNodes.insert(node);
}

void RedDotManager::ForgetSubtree(const TreeNode& node) {
  if (const auto* children = node.Children()) {
    for (const auto& [key, child] : *children) ForgetSubtree(*child);
  }
  TreeNode* self = const_cast<TreeNode*>(&node);
  // Needs the node and its parents alive, since FullPath may still have to be built from them.
  if (const auto it = _allNodes.find(node.FullPath()); it != _allNodes.end() && it->second == self) _allNodes.erase(it);
  _dirtyNodes.erase(self);
  // Cleared rather than erased, because a listener may remove nodes while RefreshDirtyNodes is
  // looping over this list by index.
  for (TreeNode*& pending : _tempDirtyNodes) {
    if (pending == self) pending = nullptr;
  }
}

void RedDotManager::RefreshDirtyNodes() {
  if (_dirtyNodes.empty()) return;
  // Works on a copy because ChangeValue marks parents in _dirtyNodes. With "A/B/C" a change of C
  // updates B in one refresh and A in the following one.
  _tempDirtyNodes.assign(_dirtyNodes.begin(), _dirtyNodes.end());
  _dirtyNodes.clear();
  for (size_t i = 0; i < _tempDirtyNodes.size(); ++i) {
    if (TreeNode* node = _tempDirtyNodes[i]) node->ChangeValue();
  }
  _tempDirtyNodes.clear();
}

}  // namespace home

#pragma once
// The red-dot tree: where something can be claimed, merged or upgraded. Systems set an int value
// on a leaf named by a '/'-separated path ("Character/Upgrade/Ranger"); every inner node's value
// is the sum of its children's, recomputed once a frame for the nodes whose children changed, so a
// change reaches a node k levels up k frames later. Values are not stored: systems set them again
// at every home entry and whenever their state changes.
//
//   RedDotManager::Instance()->ChangeValue("Character/Upgrade/Ranger", 1);
//   auto token = RedDotManager::Instance()->AddListener("Character", [](int value) { ... });
//
// Refused, with an error logged and the tree unchanged: an empty path, a path that starts or ends
// with '/' or holds "//", and a value written to a node that has children. Reading or listening on
// a path creates its nodes.
//
// Sections: [RangeString] [TreeNode] [RedDotManager]
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/event.h"
#include "framework/mono_singleton.h"

namespace home {

class RedDotManager;

// [RangeString] ----------------------------------------------------------------------------------
// A range of characters of a text, used as a child's key so that walking a path makes no
// substrings. It does not own its source: keys in the tree point at their node's own name.
class RangeString {
 public:
  RangeString() = default;
  // Characters startIndex .. endIndex (inclusive) of source.
  RangeString(std::string_view source, int startIndex, int endIndex);

  bool operator==(const RangeString& other) const;
  // 0 for an empty source or range; else h = h * 31 + character over the range, from 0.
  int GetHashCode() const;
  std::string ToString() const;
  std::string_view View() const;

 private:
  std::string_view m_Source;
  int m_StartIndex = 0;
  int m_EndIndex = -1;
  int m_Length = 0;
  bool m_IsSourceNullOrEmpty = true;
  mutable int m_HashCode = 0;
};

struct RangeStringHash {
  size_t operator()(const RangeString& key) const { return static_cast<size_t>(static_cast<uint32_t>(key.GetHashCode())); }
};

// [TreeNode] -------------------------------------------------------------------------------------
class TreeNode {
 public:
  using Callback = std::function<void(int)>;
  using Token = framework::Event<int>::Token;

  TreeNode(RedDotManager& manager, std::string name);
  TreeNode(RedDotManager& manager, std::string name, TreeNode* parent);
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  const std::string Name;
  TreeNode* const Parent;
  int Value() const { return _value; }

  // The node's name below the root's children, else the parent's path, '/' and the name.
  const std::string& FullPath() const;
  std::string ToString() const { return FullPath(); }

  // Direct children (null when there are none); the number of all descendants.
  const std::unordered_map<RangeString, std::unique_ptr<TreeNode>, RangeStringHash>* Children() const {
    return _children.get();
  }
  int ChildrenCount() const;

  // Callbacks get the new value whenever it changes. Token 0: a missing callback.
  Token AddListener(Callback callback) { return _changeCallback.Add(std::move(callback)); }
  void RemoveListener(Token token) { _changeCallback.Remove(token); }
  void RemoveAllListener() { _changeCallback.Clear(); }
  int ListenerCount() const { return static_cast<int>(_changeCallback.Count()); }

  // A leaf takes the value; a node with children refuses (logged).
  void ChangeValue(int value);
  // Recomputes the value as the sum of the children's (0 without children).
  void ChangeValue();

  TreeNode* GetChild(const RangeString& key) const;
  TreeNode* GetOrAddChild(const RangeString& key);
  // A new child named by the key; a key already present is refused (logged, null).
  TreeNode* AddChild(const RangeString& key);
  // False without such a child. Marks this node dirty; the child's subtree leaves the tree.
  bool RemoveChild(const RangeString& key);
  void RemoveAllChild();

 private:
  void InternalChangeValue(int value);

  std::unique_ptr<std::unordered_map<RangeString, std::unique_ptr<TreeNode>, RangeStringHash>> _children;
  framework::Event<int> _changeCallback;
  mutable std::string _fullPath;
  int _value = 0;
  RedDotManager& _manager;
};

// [RedDotManager] --------------------------------------------------------------------------------
class RedDotManager : public framework::MonoSingleton<RedDotManager> {
 public:
  using Token = TreeNode::Token;

  // Raised after a child is added or removed anywhere in the tree.
  framework::Event<> NodeNumChangeCallback;
  // Raised after any node's value changed, with the node and its new value.
  framework::Event<TreeNode*, int> NodeValueChangeCallback;
  static constexpr char SplitChar = '/';

  RedDotManager();

  TreeNode* Root() const { return _root.get(); }

  // The node of the path, made with its inner nodes on first use; null for a refused path.
  TreeNode* GetTreeNode(std::string_view path);
  void ChangeValue(std::string_view path, int value);
  // 0 for a refused path.
  int GetValue(std::string_view path);
  // Token 0 when the callback is missing or the path refused.
  Token AddListener(std::string_view path, TreeNode::Callback callback);
  void RemoveListener(std::string_view path, Token token);
  void RemoveAllListener(std::string_view path);
  // Takes the path's node, with its subtree, out of the tree; false when the path was never asked
  // for. The paths of the subtree are forgotten as well, so asking for them later makes new nodes
  // that count toward the tree again.
  bool RemoveTreeNode(std::string_view path);
  void RemoveAllTreeNode();
  // Queues the node's recomputation for the next frame; the root is never recomputed.
  void MarkDirtyNode(TreeNode* node);
  // The frame step's work: recomputes the nodes marked dirty before it.
  void RefreshDirtyNodes();

  void Update() override { RefreshDirtyNodes(); }

 protected:
  void HandleAwake() override;

 private:
  friend class TreeNode;
  // Before a subtree is destroyed: its index entries and pending recomputations go.
  void ForgetSubtree(const TreeNode& node);
  static bool ValidatePath(std::string_view path);

  struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  std::unique_ptr<TreeNode> _root;
  std::unordered_map<std::string, TreeNode*, PathHash, std::equal_to<>> _allNodes;
  std::unordered_set<TreeNode*> _dirtyNodes;
  std::vector<TreeNode*> _tempDirtyNodes;
};

}  // namespace home

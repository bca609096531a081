#pragma once
// A small behaviour-tree runtime: trees of composite tasks (Sequence, Selector), one decorator
// (Inverter) and the game's leaf tasks (Action and Conditional subclasses), ticked once a frame by
// the BehaviorTree component while it is active and enabled.
//
//   { "name": "Worker",
//     "root": { "type": "Selector", "children": [
//       { "type": "Sequence", "children": [ { "type": "IsDoorOpen" }, { "type": "WalkThrough" } ] },
//       { "type": "Inverter", "children": [ { "type": "IsTired" } ] } ] } }
//
// Leaf types are made by the TaskFactory handed to the loader (the game registers its own); the
// three composites are built in. A tree is a JSON file under assets/trees/ ("trees/Worker").
//
// One tick: the root is run until it reports. A task that reports Running is resumed at the next
// tick; a composite resumes at its running child. When the root has reported Success or Failure,
// the next tick starts the tree again from the root (a tree restarts when complete).
//   Sequence   runs its children in order; the first Failure ends it with Failure, else Success.
//   Selector   runs its children in order; the first Success ends it with Success, else Failure.
//   Inverter   runs its one child and swaps Success and Failure; Running stays Running.
// Each task gets OnAwake once when the tree is built on its component, OnStart each time it begins
// to run, OnUpdate on every tick while it runs, and OnEnd when it has reported Success or Failure.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"

namespace engine::bt {

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };
const char* ToString(TaskStatus status);

class BehaviorTree;

class Task {
 public:
  virtual ~Task() = default;

  // The name given in the tree asset (its type when none is given).
  std::string Name;

  // The tree component the task belongs to, and its object; null until the tree is built on one.
  BehaviorTree* Owner() const { return owner_; }
  GameObject* gameObject() const;
  // The status of the task's last report (Inactive before it first ran).
  TaskStatus Status() const { return status_; }

  // Runs one tick of the task: OnStart when it begins, OnUpdate, and OnEnd when it reports
  // Success or Failure.
  TaskStatus Tick();
  // Ends a running task early without a report (the tree is stopped or restarted).
  void Abort();

  // Reads the task's own parameters from its node in the tree asset (the base reads none).
  virtual void Deserialize(const nlohmann::json& node) { (void)node; }

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  virtual void OnEnd() {}

  // Children, for the composites (leaves have none); counted and read in place without a list
  // (a pooled bullet's tree is aborted each time it is taken again).
  virtual std::vector<Task*> Children() const { return {}; }
  virtual size_t ChildCount() const { return 0; }
  virtual Task* ChildAt(size_t) const { return nullptr; }

 private:
  friend class BehaviorTree;
  void Bind(BehaviorTree* owner);

  BehaviorTree* owner_ = nullptr;
  TaskStatus status_ = TaskStatus::Inactive;
  bool running_ = false;
};

// The leaf kinds the game derives from: an action does something, a conditional tests something.
class Action : public Task {};
class Conditional : public Task {};

class ParentTask : public Task {
 public:
  void AddChild(std::unique_ptr<Task> child) { children_.push_back(std::move(child)); }
  std::vector<Task*> Children() const override;
  size_t ChildCount() const override { return children_.size(); }
  Task* ChildAt(size_t i) const override { return children_[i].get(); }
  void OnStart() override { current_ = 0; }
  void OnEnd() override;

 protected:
  std::vector<std::unique_ptr<Task>> children_;
  size_t current_ = 0;
};

class Sequence : public ParentTask {
 public:
  TaskStatus OnUpdate() override;
};

class Selector : public ParentTask {
 public:
  TaskStatus OnUpdate() override;
};

// Needs exactly one child; without one it reports Failure.
class Inverter : public ParentTask {
 public:
  TaskStatus OnUpdate() override;
};

// Makes the leaf tasks of a tree by their type names.
class TaskFactory {
 public:
  using Make = std::function<std::unique_ptr<Task>()>;
  void Register(const std::string& type, Make make) { makers_[type] = std::move(make); }
  template <class T>
  void Register(const std::string& type) {
    Register(type, [] { return std::make_unique<T>(); });
  }
  bool Has(const std::string& type) const { return makers_.contains(type); }
  // A new task of that type: a built-in composite, a registered leaf, or null.
  std::unique_ptr<Task> Create(const std::string& type) const;

 private:
  std::map<std::string, Make> makers_;
};

class BehaviorTree : public Component {
 public:
  // Builds the tree a document describes; false (logged with the task path) when a type is unknown
  // or a node is malformed, and the component keeps no tree.
  bool Load(const nlohmann::json& doc, const TaskFactory& factory);
  // Loads a tree asset by resource path ("trees/Worker").
  bool LoadAsset(std::string_view path, const TaskFactory& factory);
  // A tree built in code.
  void SetRoot(std::unique_ptr<Task> root);

  Task* Root() const { return root_.get(); }
  const std::string& TreeName() const { return treeName_; }
  // The root's status after the last tick.
  TaskStatus Status() const { return status_; }
  int Ticks() const { return ticks_; }

  // One tick now (the component's Update calls it once a frame).
  TaskStatus TickTree();
  // Ends whatever runs; the next tick starts from the root.
  void Restart();

 protected:
  void Update() override { TickTree(); }
  void OnDisable() override { Restart(); }

 private:
  std::unique_ptr<Task> Build(const nlohmann::json& node, const TaskFactory& factory, const std::string& where,
                              bool& ok);
  void BindAll(Task* task);

  std::unique_ptr<Task> root_;
  std::string treeName_;
  TaskStatus status_ = TaskStatus::Inactive;
  int ticks_ = 0;
};

}  // namespace engine::bt

/*
 * Builds behaviour trees from JSON and runs them one tick at a time. Building recurses through the
 * nodes, asks the factory for each task and shares one failure flag, so a node of unknown type or
 * wrong shape rejects the whole document. The finished root replaces the old one, and then its
 * tasks are bound to the component and woken. A tick enters at the root and goes down through the
 * composites; what lets a later tick resume is the running flag in each task and the child index
 * in each composite.
 */
#include "engine/bt/behavior_tree.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/resources.h"

namespace engine::bt {

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Inactive: return "Inactive";
    case TaskStatus::Failure: return "Failure";
    case TaskStatus::Success: return "Success";
    case TaskStatus::Running: return "Running";
  }
  return "?";
}

// ---- Task ----

GameObject* Task::gameObject() const { return owner_ ? owner_->gameObject() : nullptr; }

void Task::Bind(BehaviorTree* owner) { owner_ = owner; }

TaskStatus Task::Tick() {
  if (!running_) {
    running_ = true;
    OnStart();
  }
  TaskStatus status = OnUpdate();
  if (status == TaskStatus::Inactive) status = TaskStatus::Failure;  // a leaf must report
  status_ = status;
  if (status != TaskStatus::Running) {
    // Cleared before OnEnd, so the next Tick begins with OnStart again.
    running_ = false;
    OnEnd();
  }
  return status;
}

// Children go first, and those not running return at once. OnEnd is not called, so a composite
// keeps its child index until OnStart resets it.
void Task::Abort() {
  if (!running_) return;
  for (size_t i = 0, n = ChildCount(); i < n; ++i) ChildAt(i)->Abort();
  running_ = false;
  status_ = TaskStatus::Inactive;
}

// ---- composites ----

std::vector<Task*> ParentTask::Children() const {
  std::vector<Task*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

void ParentTask::OnEnd() { current_ = 0; }

// Finished children are passed within the same tick, and current_ outlives it: with Success then
// Running, the next tick resumes at index 1 without running child 0 again. No children gives
// Success.
TaskStatus Sequence::OnUpdate() {
  while (current_ < children_.size()) {
    const TaskStatus s = children_[current_]->Tick();
    if (s == TaskStatus::Running) return s;
    if (s == TaskStatus::Failure) return s;
    ++current_;
  }
  return TaskStatus::Success;
}

TaskStatus Selector::OnUpdate() {
  while (current_ < children_.size()) {
    const TaskStatus s = children_[current_]->Tick();
    if (s == TaskStatus::Running) return s;
    if (s == TaskStatus::Success) return s;
    ++current_;
  }
  return TaskStatus::Failure;
}

TaskStatus Inverter::OnUpdate() {
  // Build refuses other counts, but a tree put together in code can still reach this.
  if (children_.size() != 1) return TaskStatus::Failure;
  const TaskStatus s = children_[0]->Tick();
  if (s == TaskStatus::Success) return TaskStatus::Failure;
  if (s == TaskStatus::Failure) return TaskStatus::Success;
  return s;
}

// ---- factory ----

std::unique_ptr<Task> TaskFactory::Create(const std::string& type) const {
  // Built-in names are tested first, so a leaf registered as Sequence is never made.
  if (type == "Sequence") return std::make_unique<Sequence>();
  if (type == "Selector") return std::make_unique<Selector>();
  if (type == "Inverter") return std::make_unique<Inverter>();
  const auto it = makers_.find(type);
  // An empty std::function would throw when called, so it counts as unknown.
  if (it == makers_.end() || !it->second) return nullptr;
  return it->second();
}

// ---- BehaviorTree ----

std::unique_ptr<Task> BehaviorTree::Build(const nlohmann::json& node, const TaskFactory& factory,
                                          const std::string& where, bool& ok) {
  if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
    Console::Error("Behaviour tree " + where + ": a task needs a \"type\" text");
    ok = false;
    return nullptr;
  }
  const std::string type = node["type"].get<std::string>();
  std::unique_ptr<Task> task = factory.Create(type);
  if (!task) {
    Console::Error("Behaviour tree " + where + ": unknown task type '" + type + "'");
    ok = false;
    return nullptr;
  }
  task->Name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : type;
  try {
    const JsonValueScope scope("Behaviour tree", where, type, task->Name);
    task->Deserialize(node);
  } catch (const std::exception& e) {
    // A task's own reader that still throws costs that task's fields, not the tree.
    Console::Error("Behaviour tree " + where + ": bad fields for " + type + ": " + e.what());
  }
  // Null for leaves, so a leaf with a children key fails even if the list is empty.
  auto* parent = dynamic_cast<ParentTask*>(task.get());
  if (node.contains("children")) {
    const nlohmann::json& children = node["children"];
    if (!parent || !children.is_array()) {
      Console::Error("Behaviour tree " + where + ": '" + type + "' cannot hold these children");
      ok = false;
      return nullptr;
    }
    for (size_t i = 0; i < children.size(); ++i) {
      // The where text grows into a path for the log: child 1 of a Selector at Worker is
      // Worker/Selector[1].
      auto child = Build(children[i], factory, where + "/" + type + "[" + std::to_string(i) + "]", ok);
      if (!ok) return nullptr;
      parent->AddChild(std::move(child));
    }
  }
  // Checked after the children are added, which also catches an Inverter with no children key.
  if (dynamic_cast<Inverter*>(task.get()) && parent->Children().size() != 1) {
    Console::Error("Behaviour tree " + where + ": an Inverter holds exactly one task");
    ok = false;
    return nullptr;
  }
  return task;
}

bool BehaviorTree::Load(const nlohmann::json& doc, const TaskFactory& factory) {
  const std::string name = doc.is_object() && doc.contains("name") && doc["name"].is_string()
                               ? doc["name"].get<std::string>()
                               : std::string("tree");
  if (!doc.is_object() || !doc.contains("root")) {
    Console::Error("Behaviour tree " + name + ": no \"root\" task");
    return false;
  }
  bool ok = true;
  std::unique_ptr<Task> root = Build(doc["root"], factory, name, ok);
  // Nothing has been replaced yet, so a failed load leaves the previous tree and name in place.
  if (!ok || !root) return false;
  treeName_ = name;
  SetRoot(std::move(root));
  return true;
}

bool BehaviorTree::LoadAsset(std::string_view path, const TaskFactory& factory) {
  const auto doc = Resources::LoadJson(path);
  if (!doc) {
    Console::Error("Behaviour tree asset '" + std::string(path) + "' is missing or unreadable");
    return false;
  }
  return Load(*doc, factory);
}

void BehaviorTree::BindAll(Task* task) {
  task->Bind(this);
  for (Task* child : task->Children()) BindAll(child);
  // Runs after the recursion, so children wake before their parent and a task finds its whole
  // subtree bound.
  task->OnAwake();
}

void BehaviorTree::SetRoot(std::unique_ptr<Task> root) {
  if (root_) root_->Abort();
  root_ = std::move(root);
  status_ = TaskStatus::Inactive;
  if (root_) BindAll(root_.get());
}

TaskStatus BehaviorTree::TickTree() {
  if (!root_) return status_ = TaskStatus::Inactive;
  ++ticks_;
  status_ = root_->Tick();
  return status_;
}

// The tree's status_ keeps the last result until the next tick.
void BehaviorTree::Restart() {
  if (root_) root_->Abort();
}

}  // namespace engine::bt

// The behaviour-tree runtime: composites over scripted leaves, resuming a running task, restarting a
// completed tree, and loading trees from documents with the game's own task types.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/bt/behavior_tree.h"
#include "engine/console.h"
#include "support/engine_fixture.h"

namespace {

using engine::bt::TaskStatus;

// A leaf that reports the statuses it is given in turn (the last one from then on) and logs its steps.
struct Script {
  // Must hold at least one status, because OnUpdate reads up to size() - 1.
  std::vector<TaskStatus> statuses;
  // Not owned, and null means no logging. The list has to outlive the leaf.
  std::vector<std::string>* log = nullptr;
};

class ScriptedLeaf : public engine::bt::Action {
 public:
  explicit ScriptedLeaf(Script script) : _script(std::move(script)) {}
  void OnAwake() override { Log("awake"); }
  void OnStart() override { Log("start"); }
  TaskStatus OnUpdate() override {
    // The index stops at the last entry: {Running, Success} gives Running, Success, Success and so
    // on. _next isn't reset in OnStart, so a new pass over the tree carries on in the script
    // instead of replaying it.
    const TaskStatus s = _script.statuses[std::min(_next, _script.statuses.size() - 1)];
    ++_next;
    Log(engine::bt::ToString(s));
    return s;
  }
  void OnEnd() override { Log("end"); }

 private:
  void Log(const std::string& what) {
    // Name is read at each step, not at construction, so a name given after the leaf is made still
    // appears.
    if (_script.log) _script.log->push_back(Name + " " + what);
  }
  Script _script;
  size_t _next = 0;
};

class BehaviorTreeTest : public test_support::EngineFixture {
 protected:
  engine::bt::BehaviorTree* MakeTree() {
    return engine::GameObject::Create("Tree")->AddComponent<engine::bt::BehaviorTree>();
  }
  // The name is set before the leaf joins a tree, so that its "awake" line already carries it.
  // Every leaf made here writes to the one shared log, which gives the order of steps across
  // leaves.
  std::unique_ptr<engine::bt::Task> Leaf(const std::string& name, std::vector<TaskStatus> statuses) {
    auto leaf = std::make_unique<ScriptedLeaf>(Script{std::move(statuses), &log});
    leaf->Name = name;
    return leaf;
  }
  std::vector<std::string> log;
};

TEST_F(BehaviorTreeTest, CompositesReportByTheirRules) {
  struct Case {
    const char* composite;
    std::vector<TaskStatus> a, b;
    TaskStatus expected;
    // A leaf missing from this list must not have been updated: a Sequence stops at the first
    // Failure, a Selector at the first Success.
    std::vector<std::string> ran;  // the leaves' updates
  };
  const TaskStatus S = TaskStatus::Success, F = TaskStatus::Failure;
  const std::vector<Case> cases = {
      {"Sequence", {S}, {S}, S, {"a Success", "b Success"}},
      {"Sequence", {F}, {S}, F, {"a Failure"}},
      {"Selector", {F}, {S}, S, {"a Failure", "b Success"}},
      {"Selector", {S}, {F}, S, {"a Success"}},
      {"Selector", {F}, {F}, F, {"a Failure", "b Failure"}},
  };
  for (const Case& c : cases) {
    log.clear();
    engine::bt::TaskFactory factory;
    auto root = factory.Create(c.composite);
    // The factory returns a plain Task, and adding children needs the ParentTask side of it. The
    // pointer only borrows; root keeps ownership until SetRoot takes it.
    auto* parent = dynamic_cast<engine::bt::ParentTask*>(root.get());
    ASSERT_NE(parent, nullptr);
    parent->AddChild(Leaf("a", c.a));
    parent->AddChild(Leaf("b", c.b));
    engine::bt::BehaviorTree* tree = MakeTree();
    tree->SetRoot(std::move(root));
    log.clear();  // the wake steps
    // Ticked by hand. No frame is stepped in this test, so the trees left over from earlier cases
    // add nothing to the log.
    EXPECT_EQ(tree->TickTree(), c.expected) << c.composite;
    // Keeps the lines that carry a status and drops the "start" and "end" ones.
    std::vector<std::string> updates;
    for (const std::string& line : log)
      if (line.find("Success") != std::string::npos || line.find("Failure") != std::string::npos) updates.push_back(line);
    EXPECT_EQ(updates, c.ran) << c.composite;
  }
}

TEST_F(BehaviorTreeTest, ARunningTaskIsResumedAndACompletedTreeStartsAgain) {
  auto sequence = std::make_unique<engine::bt::Sequence>();
  sequence->AddChild(Leaf("a", {TaskStatus::Success}));
  sequence->AddChild(Leaf("b", {TaskStatus::Running, TaskStatus::Success}));
  engine::bt::BehaviorTree* tree = MakeTree();
  tree->SetRoot(std::move(sequence));
  // SetRoot wakes the whole tree at once, in child order, before any tick.
  EXPECT_EQ(log, (std::vector<std::string>{"a awake", "b awake"}));
  log.clear();

  EXPECT_EQ(tree->TickTree(), TaskStatus::Running);
  EXPECT_EQ(tree->TickTree(), TaskStatus::Success);  // resumes at b: a does not run again
  EXPECT_EQ(tree->TickTree(), TaskStatus::Success);  // a new pass from the root
  // b has one "start" for its two updates, since a resumed task isn't started again. In the last
  // pass b succeeds at once, because its script has already moved past Running.
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "a Success", "a end", "b start", "b Running", "b Success",
                                           "b end", "a start", "a Success", "a end", "b start", "b Success",
                                           "b end"}));

  // The component ticks once a frame while its object is active.
  const int before = tree->Ticks();
  StepFrames(3);
  EXPECT_EQ(tree->Ticks(), before + 3);
  tree->gameObject()->SetActive(false);
  StepFrames(3);
  EXPECT_EQ(tree->Ticks(), before + 3);
}

TEST_F(BehaviorTreeTest, AnInverterSwapsItsChildsReport) {
  auto inverter = std::make_unique<engine::bt::Inverter>();
  // One status for each tick below; Running passes through unswapped.
  inverter->AddChild(Leaf("a", {TaskStatus::Success, TaskStatus::Failure, TaskStatus::Running}));
  engine::bt::BehaviorTree* tree = MakeTree();
  tree->SetRoot(std::move(inverter));
  EXPECT_EQ(tree->TickTree(), TaskStatus::Failure);
  EXPECT_EQ(tree->TickTree(), TaskStatus::Success);
  EXPECT_EQ(tree->TickTree(), TaskStatus::Running);
}

TEST_F(BehaviorTreeTest, DocumentsBuildTreesOfTheGamesTasks) {
  engine::bt::TaskFactory factory;
  int made = 0;
  // The maker runs once for each "Ping" node in a document, so made counts the nodes built.
  factory.Register("Ping", [this, &made] {
    ++made;
    return Leaf("ping", {TaskStatus::Success});
  });
  engine::bt::BehaviorTree* tree = MakeTree();
  const auto doc = nlohmann::json::parse(R"({"name": "T", "root": {"type": "Selector", "children": [
      {"type": "Inverter", "children": [{"type": "Ping"}]}, {"type": "Ping", "name": "second"}]}})");
  ASSERT_TRUE(tree->Load(doc, factory));
  EXPECT_EQ(made, 2);
  EXPECT_EQ(tree->TreeName(), "T");
  EXPECT_EQ(tree->Root()->Children().size(), 2u);
  // The first Ping succeeds, the Inverter turns that into Failure, and the Selector goes on to the
  // second Ping, whose Success is the tree's result.
  EXPECT_EQ(tree->TickTree(), TaskStatus::Success);

  // Malformed documents are refused with the place named, and the tree keeps nothing new.
  std::vector<std::string> errors;
  // This sink writes to a local list, so it must be replaced before the test returns. The checks
  // in the loop are EXPECTs, which carry on after a failure and so always reach the restoring
  // call.
  auto previous = engine::Console::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  // In order: an unknown type, an Inverter without its child, a leaf given children, a node
  // without a type, and a document without a root.
  const char* bad[] = {
      R"({"root": {"type": "Nope"}})",
      R"({"root": {"type": "Inverter", "children": []}})",
      R"({"root": {"type": "Ping", "children": [{"type": "Ping"}]}})",
      R"({"root": {"children": []}})",
      R"({"name": "no root"})",
  };
  engine::bt::Task* kept = tree->Root();
  for (const char* text : bad) {
    errors.clear();
    EXPECT_FALSE(tree->Load(nlohmann::json::parse(text), factory)) << text;
    EXPECT_EQ(errors.size(), 1u) << text;
    // The same pointer as before: a refused document leaves the earlier tree in place.
    EXPECT_EQ(tree->Root(), kept);
  }
  engine::Console::SetSink(previous);
}

}  // namespace

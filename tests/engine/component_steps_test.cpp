// The frame loop's component steps: components without a step of their own leave that step's
// list, inactive components wait for Start without being visited, and both survive destruction
// and reactivation.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace {

using engine::Component;
using engine::GameObject;

std::vector<std::string>* g_log = nullptr;

class Ticker : public Component {
 public:
  std::string name;
  int updates = 0, lates = 0, starts = 0;

 protected:
  void Start() override { ++starts; }
  void Update() override {
    ++updates;
    if (g_log) g_log->push_back(name);
  }
  void LateUpdate() override { ++lates; }
};

// No steps of its own: visited once, then never again.
class Quiet : public Component {};

// Switches another component off or on in its Update.
class Switcher : public Component {
 public:
  Component* target = nullptr;
  bool turnOn = false;

 protected:
  void Update() override {
    if (target) target->setEnabled(turnOn);
  }
};

class ComponentSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    engine_ = std::make_unique<engine::Engine>();
    engine_->RegisterScene("Test", [] {});
    engine_->LoadSceneImmediate("Test");
  }
  void TearDown() override {
    engine_.reset();
    g_log = nullptr;
  }
  Ticker* Make(const std::string& name, GameObject* on = nullptr) {
    GameObject* o = on ? on : GameObject::Create(name);
    auto* t = o->AddComponent<Ticker>();
    t->name = name;
    return t;
  }
  std::vector<std::string> log;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ComponentSteps, UpdatesKeepCreationOrderThroughDestructionAndQuietNeighbours) {
  Ticker* a = Make("a");
  for (int i = 0; i < 50; ++i) GameObject::Create("quiet")->AddComponent<Quiet>();
  Ticker* b = Make("b");
  Ticker* c = Make("c");
  engine_->StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
  log.clear();
  GameObject::Destroy(b->gameObject());
  engine_->StepFrames(1);  // b still steps in the frame of its destruction
  log.clear();
  Ticker* d = Make("d");
  engine_->StepFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d", "a", "c", "d"}));
  EXPECT_EQ(a->lates, 5);
  EXPECT_EQ(c->updates, 5);
  EXPECT_EQ(d->starts, 1);
}

TEST_F(ComponentSteps, InactiveComponentsStartWhenTheyFirstBecomeActive) {
  GameObject* pooled = GameObject::Create("pooled");
  pooled->SetActive(false);
  Ticker* t = Make("t", pooled);
  engine_->StepFrames(10);
  EXPECT_EQ(t->starts, 0);
  EXPECT_EQ(t->updates, 0);
  pooled->SetActive(true);
  pooled->SetActive(false);  // back before the frame's start pass: still waiting
  engine_->StepFrames(3);
  EXPECT_EQ(t->starts, 0);
  pooled->SetActive(true);
  engine_->StepFrames(3);
  EXPECT_EQ(t->starts, 1);
  EXPECT_EQ(t->updates, 3);
  pooled->SetActive(false);
  pooled->SetActive(true);
  engine_->StepFrames(1);
  EXPECT_EQ(t->starts, 1);  // once per component
  // A disabled component on an active object waits too, and starts when enabled.
  Ticker* late = Make("late");
  late->setEnabled(false);
  engine_->StepFrames(2);
  EXPECT_EQ(late->starts, 0);
  late->setEnabled(true);
  engine_->StepFrames(1);
  EXPECT_EQ(late->starts, 1);
}

TEST_F(ComponentSteps, WhatAStepOrADestructionChangesIsSeenByTheRestOfThePassAndAfterCompaction) {
  GameObject* parent = GameObject::Create("parent");
  Ticker* child = Make("child", GameObject::Create("childObject"));
  child->transform()->SetParent(parent->transform());
  auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
  Ticker* later = Make("later");
  engine_->StepFrames(1);
  EXPECT_EQ(later->updates, 1);
  switcher->target = later;  // switched off earlier in the same pass: not stepped in it
  engine_->StepFrames(1);
  EXPECT_EQ(later->updates, 1);
  switcher->target = nullptr;
  parent->SetActive(false);
  engine_->StepFrames(2);
  EXPECT_EQ(child->updates, 2);  // not while its parent is inactive
  parent->SetActive(true);
  engine_->StepFrames(1);
  EXPECT_EQ(child->updates, 3);

  // Most components go, so the engine's list closes its holes; the flags move with the components.
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 200; ++i) crowd.push_back(Make("crowd")->gameObject());
  engine_->StepFrames(1);
  for (GameObject* o : crowd) GameObject::Destroy(o);
  Ticker* after = Make("after");
  engine_->StepFrames(2);
  log.clear();
  engine_->StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"child", "after"}));  // later stays off
  switcher->target = later;
  switcher->turnOn = true;
  log.clear();
  engine_->StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"child", "later", "after"}));
  EXPECT_EQ(after->updates, 4);
}

}  // namespace

namespace {

// Throws from the steps it is told to, as a component reading damaged data might.
class Thrower : public Component {
 public:
  bool inStart = false, inUpdate = false, inLate = false;

 protected:
  void Start() override {
    if (inStart) throw std::runtime_error("bad start");
  }
  void Update() override {
    if (inUpdate) throw std::out_of_range("bad row");
  }
  void LateUpdate() override {
    if (inLate) throw 42;  // not even an exception class
  }
};

// No exception crosses a frame: a step, a hook or posted work that throws is reported with where it
// came from, the rest of that pass still runs, and the next frame runs as usual.
TEST_F(ComponentSteps, AStepThatThrowsIsReportedAndTheFrameGoesOn) {
  std::vector<std::string> errors;
  auto previous = engine::Console::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  Ticker* before = Make("before");
  auto* thrower = GameObject::Create("broken")->AddComponent<Thrower>();
  thrower->inStart = thrower->inUpdate = thrower->inLate = true;
  Ticker* after = Make("after");
  int hookRuns = 0;
  engine_->AddEndOfFrameHook([] { throw std::runtime_error("bad hook"); });
  engine_->AddEndOfFrameHook([&] { ++hookRuns; });
  engine_->Post([] { throw std::runtime_error("bad post"); });
  engine_->StepFrames(2);
  engine::Console::SetSink(previous);

  EXPECT_EQ(before->updates, 2);
  EXPECT_EQ(after->updates, 2);
  EXPECT_EQ(after->lates, 2);
  EXPECT_EQ(hookRuns, 2);
  const auto count = [&](const std::string& piece) {
    return std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(piece) != std::string::npos; });
  };
  const auto starting = [&](const std::string& start) {
    return std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(start, 0) == 0; });
  };
  EXPECT_EQ(starting("Start of broken ("), 1);
  EXPECT_EQ(starting("Update of broken ("), 2);
  EXPECT_EQ(count("bad row"), 2);
  EXPECT_EQ(starting("LateUpdate of broken ("), 2);
  EXPECT_EQ(count("unknown error"), 2);
  EXPECT_EQ(count("bad hook"), 2);
  EXPECT_EQ(count("bad post"), 1);
}

}  // namespace

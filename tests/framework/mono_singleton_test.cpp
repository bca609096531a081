/*
 * Follows a MonoSingleton through its life: creation on demand, duplicates, loss of the instance,
 * shutdown and a scene load. The Audio class counts its awakenings per object and in globals,
 * which tell apart a copy that woke as the instance from one that stayed inert. Most tests open a
 * LogCapture just before the step they examine, so that only that step's lines are counted.
 */
#include "framework/mono_singleton.h"

#include <gtest/gtest.h>

#include "framework/log_capture.h"
#include "support/engine_fixture.h"

namespace mstest {

using namespace framework;
using engine::GameObject;
using engine::LogLevel;

// Kept outside the component because the objects are destroyed in some tests before the counts are
// read; SetUp sets both to zero.
int g_awakes = 0;
int g_quits = 0;

class Audio : public MonoSingleton<Audio> {
 public:
  int awakes = 0;

 protected:
  void HandleAwake() override {
    ++awakes;
    ++g_awakes;
  }
  void HandleApplicationQuit() override { ++g_quits; }
};

class MonoSingletonTest : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_awakes = g_quits = 0;
  }
  // Lives as long as the fixture. A capture opened inside a test takes over from it and, being a
  // local, is gone before this one restores the original sink.
  LogCapture quiet;  // keeps the fixture's own lines off stderr

  int ObjectsNamed(const std::string& name) {
    int n = 0;
    for (GameObject* o : engine().ActiveScene()->GetRootGameObjects()) n += o->name() == name;
    return n;
  }
};

TEST_F(MonoSingletonTest, CreatesOneTemporaryInstanceWhenTheSceneHasNone) {
  LogCapture log;
  Audio* audio = Audio::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(Audio::Instance(), audio);
  EXPECT_EQ(ObjectsNamed("Temp Instance of mstest::Audio"), 1);
  EXPECT_EQ(audio->awakes, 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "No instance of mstest::Audio, a temporary one is created."), 1);
  EXPECT_TRUE(Audio::IsInited());
}

TEST_F(MonoSingletonTest, TheFirstComponentMadeIsTheInstanceAndLaterCopiesStayInert) {
  // The first component registers itself as it is added, before anyone asks for Instance(). The
  // second finds the place taken, so its HandleAwake isn't run.
  Audio* first = GameObject::Create("A")->AddComponent<Audio>();
  Audio* second = GameObject::Create("B")->AddComponent<Audio>();
  EXPECT_EQ(Audio::Instance(), first);
  EXPECT_EQ(first->awakes, 1);
  EXPECT_EQ(second->awakes, 0);

  // When the registered object goes, the copy is found (not created) and wakes as the instance.
  GameObject::Destroy(first->gameObject());
  // Destroy is deferred, so a frame has to pass before the first instance is really gone.
  StepFrames(1);
  EXPECT_FALSE(Audio::IsInited());  // asking does not search
  LogCapture log;
  EXPECT_EQ(Audio::Instance(), second);
  EXPECT_EQ(second->awakes, 1);
  // No lines means no warning about a temporary instance: the copy was adopted.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(MonoSingletonTest, ObjectsOnInactiveObjectsAreNotFound) {
  GameObject* hidden = GameObject::Create("Hidden");
  // Deactivated before the component is added, so the component has no chance to register itself
  // on waking.
  hidden->SetActive(false);
  Audio* asleep = hidden->AddComponent<Audio>();
  LogCapture log;
  Audio* audio = Audio::Instance();
  EXPECT_NE(audio, asleep);
  EXPECT_EQ(ObjectsNamed("Temp Instance of mstest::Audio"), 1);
}

TEST_F(MonoSingletonTest, NothingIsMadeOnceTheContextShutsDown) {
  GameObject::Create("A")->AddComponent<Audio>();
  GameObject::Create("B")->AddComponent<Audio>();
  bool asked = false, quitingSeen = false;
  Audio* duringShutdown = nullptr;
  // The hook asks for the instance in the middle of the shutdown, when creating one would leave an
  // object in a dying context. Null is the answer callers must be ready for.
  engine().AddShutdownHook([&] {
    asked = true;
    duringShutdown = Audio::Instance();
    quitingSeen = Audio::IsQuiting();
  });
  // Destroys the whole context, which runs the hook above; the results are kept in locals because
  // the objects no longer exist afterwards.
  engine_.reset();
  EXPECT_EQ(g_quits, 2);  // the instance and the inert copy
  ASSERT_TRUE(asked);
  EXPECT_EQ(duringShutdown, nullptr);
  EXPECT_TRUE(quitingSeen);

  // A new context is a new run.
  engine_ = std::make_unique<engine::Engine>();
  engine_->RegisterScene("Test", [] {});
  engine_->LoadSceneImmediate("Test");
  LogCapture log;
  EXPECT_FALSE(Audio::IsQuiting());
  EXPECT_NE(Audio::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, ASceneLoadTakesTheInstanceWithIt) {
  ASSERT_NE(Audio::Instance(), nullptr);
  engine().LoadSceneImmediate("Test");
  EXPECT_FALSE(Audio::IsInited());
  LogCapture log;
  EXPECT_NE(Audio::Instance(), nullptr);
  // The capture was opened after the load, so the warning for the first temporary instance is not
  // in it and the count is 1. The global counter has seen both awakenings.
  EXPECT_EQ(log.Count(LogLevel::Warning, "a temporary one is created"), 1);
  EXPECT_EQ(g_awakes, 2);
}

}  // namespace mstest

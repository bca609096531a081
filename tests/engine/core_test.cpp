/*
 * Drives an engine frame by frame with chosen frame lengths and checks component callbacks, object
 * and scene lifetimes, routines, templates and input. Most tests share the EngineCore fixture,
 * which starts in scene "A" and collects what Probe components write through a global pointer.
 * Calls such as Destroy, LoadScene and the input injections only ask for a change that the next
 * Step carries out, so many tests look both before and after a step. The preference and wall clock
 * tests use a second fixture that can restart its engine.
 */
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/sanitizer.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "engine/time.h"

using namespace engine;

namespace {

// Probes are built by the engine or the registry without constructor arguments, so they reach the
// running test's log through this global. Null means that nothing is recorded.
std::vector<std::string>* g_probeLog = nullptr;

// Records its lifecycle callbacks as "tag:step", for example "p:Awake", so that one vector shows
// the order across several objects.
class Probe : public Component {
 public:
  std::string tag = "p";
  // A template without "tag" keeps the current value, "p" unless it was set before.
  void Deserialize(const nlohmann::json& j) override { tag = j.value("tag", tag); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // With no log the step is dropped, so a probe that outlives TearDown, or is made outside the
  // fixture, can still be called.
  void Note(const char* step) {
    if (g_probeLog) g_probeLog->push_back(tag + ":" + step);
  }
};

class EngineCore : public ::testing::Test {
 protected:
  // The log is connected before the first scene loads. Registering a scene only stores its
  // builder; loading "A" at once means a test body begins with "inA" present and no step taken.
  void SetUp() override {
    g_probeLog = &log;
    engine.RegisterScene("A", [] { GameObject::Create("inA"); });
    engine.RegisterScene("B", [] { GameObject::Create("inB"); });
    engine.LoadSceneImmediate("A");
  }
  // Runs before the fixture's members are destroyed, so callbacks made while the engine goes down
  // find a null pointer and write nothing.
  void TearDown() override { g_probeLog = nullptr; }
  std::vector<std::string> log;
  Engine engine;
};

}  // namespace

// Follows one probe through its life, clearing the log between stages so that each comparison
// covers one stage alone.
TEST_F(EngineCore, ComponentStepsRunInTheDocumentedOrder) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Probe>();
  EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  log.clear();
  engine.Step(0.02f);  // one fixed step of 0.02 s fits
  // Start comes with the first step, and no FixedUpdate has reached the new probe by then; from
  // the second step on, FixedUpdate comes ahead of Update.
  EXPECT_EQ(log, (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate"}));
  log.clear();
  engine.Step(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"p:FixedUpdate", "p:Update", "p:LateUpdate"}));
  log.clear();
  o->SetActive(false);
  engine.Step(0.02f);
  // The full step after the deactivation adds no Update, LateUpdate or FixedUpdate.
  EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable"}));
  log.clear();
  o->SetActive(true);
  // Destroy leaves the object findable by id until the step ends. The log was cleared before the
  // reactivation, so it must open with OnEnable and close with OnDestroy.
  GameObject::Destroy(o);
  EXPECT_NE(Object::Find(o->GetInstanceID()), nullptr) << "destroyed only at the end of the frame";
  engine.Step(0.02f);
  EXPECT_EQ(log.front(), "p:OnEnable");
  EXPECT_EQ(log.back(), "p:OnDestroy");
}

// The child is active itself but its parent is not, so even Awake waits. Once the parent is on,
// entry 0 is Awake and entry 2 is Start, with the place between them left for OnEnable.
TEST_F(EngineCore, InactiveParentDefersAwakeAndStart) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>();
  engine.Step(0.016f);
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  engine.Step(0.016f);
  EXPECT_EQ(log[0], "p:Awake");
  EXPECT_EQ(log[2], "p:Start");
}

TEST_F(EngineCore, StaleReferencesAreNullAfterDestruction) {
  GameObject* o = GameObject::Create("o");
  Probe* p = o->AddComponent<Probe>();
  Ref<GameObject> ro(o);
  Ref<Probe> rp(p);
  GameObject::Destroy(o);
  engine.Step(0.016f);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rp);
  GameObject* again = GameObject::Create("again");
  // If a new object took over the old id, a stale reference holding that id would suddenly point
  // to a stranger.
  EXPECT_NE(again->GetInstanceID(), ro.Id());
}

TEST_F(EngineCore, PersistentObjectsSurviveSceneLoads) {
  GameObject* keep = GameObject::Create("keep");
  GameObject* child = GameObject::Create("child", keep->transform());
  // Called on the parent after the child was attached, so the child has to become persistent
  // through its parent.
  keep->DontDestroyOnLoad();
  GameObject* temp = GameObject::Create("temp");
  Ref<GameObject> tempRef(temp);
  // Only a request: the active scene is still "A" until the next step makes the change, and "temp"
  // goes with it.
  engine.LoadScene("B");
  EXPECT_EQ(engine.ActiveSceneName(), "A");
  engine.Step(0.016f);
  EXPECT_EQ(engine.ActiveSceneName(), "B");
  EXPECT_FALSE(tempRef);
  EXPECT_TRUE(child->IsPersistent());
  EXPECT_NE(engine.ActiveScene()->Find("inB"), nullptr);
  EXPECT_EQ(engine.PersistentScene()->Find("keep/child"), child);
  EXPECT_EQ(engine.VisitedScenes(), (std::vector<std::string>{"A", "B"}));
}

// A scene's objects hold much of the heap in small blocks; the blocks the next scene keeps lie
// among them, so that the freed memory is in the middle of the heap, where the allocator keeps it
// resident unless asked to give it back.
class Hoard : public Component {
 public:
  // Blocks of 4000 bytes are far below the size at which glibc maps memory separately, so they
  // come from the heap itself.
  static constexpr size_t kBlocks = 16384, kBlockBytes = 4000;  // about 64 MB
  // Static because AddComponent passes no arguments. The vector belongs to the test and must
  // outlive the component, so that the pins stay allocated when the blocks are freed.
  static std::vector<std::unique_ptr<char[]>>* pins;
  ~Hoard() override {
    for (char* b : blocks_) delete[] b;
  }

 protected:
  void Awake() override {
    for (size_t i = 0; i < kBlocks; ++i) {
      blocks_.push_back(new char[kBlockBytes]);
      // Writing to the block makes its pages resident; untouched pages would not count, and
      // freeing them would show no drop.
      std::memset(blocks_.back(), 1, kBlockBytes);
      // One small pin per 64 blocks, 16384 / 64 = 256 in all, scattered among the blocks.
      if (i % 64 == 0) pins->push_back(std::make_unique<char[]>(16));
    }
    // One more pin after the last block, so that the freed memory does not end at the top of the
    // heap, where glibc can trim it without being asked.
    pins->push_back(std::make_unique<char[]>(16));
  }

 private:
  std::vector<char*> blocks_;
};
std::vector<std::unique_ptr<char[]>>* Hoard::pins = nullptr;

// Reads the first two fields of statm, total and resident size in pages, and turns the second into
// bytes. If the file cannot be read the result is 0, which makes the comparison below fail instead
// of passing by accident.
int64_t ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream statm("/proc/self/statm");
  statm >> pages >> resident;
  return static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

TEST_F(EngineCore, ASceneChangeGivesTheLastScenesFreedHeapBackToTheSystem) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks in quarantine";
#if !defined(__GLIBC__)
  GTEST_SKIP() << "only glibc's heap is given back";
#endif
  std::vector<std::unique_ptr<char[]>> pins;
  Hoard::pins = &pins;
  // Room for the 256 + 1 pins, so the vector does not reallocate in the middle of the pattern
  // being laid out.
  pins.reserve(Hoard::kBlocks / 64 + 2);
  GameObject::Create("hoard")->AddComponent<Hoard>();
  const int64_t held = ResidentBytes();
  engine.LoadSceneImmediate("B");
  const int64_t after = ResidentBytes();
  // Three quarters of 65,536,000 bytes is 49,152,000. The margin allows for pages that the pins
  // keep in use and for what the new scene allocates.
  EXPECT_GT(held - after, static_cast<int64_t>(Hoard::kBlocks * Hoard::kBlockBytes) * 3 / 4)
      << "resident " << held / 1048576 << " MB with the scene, " << after / 1048576 << " MB after it";
  // The vector is local to this test, so the static pointer must not outlast it.
  Hoard::pins = nullptr;
}

// A large block freed does not draw the next large blocks into the heap: each is mapped apart and
// its pages go back to the system as it is freed, however large the blocks freed before it.
TEST_F(EngineCore, LargeBlocksStayOutOfTheHeapAfterLargerOnesAreFreed) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer has its own allocator";
#if !defined(__GLIBC__)
  GTEST_SKIP() << "glibc's allocator only";
#else
  constexpr size_t kBig = 8u << 20, kNext = 2u << 20;
  void* big = std::malloc(kBig);
  ASSERT_NE(big, nullptr);
  std::memset(big, 1, kBig);
  std::free(big);  // left to itself, glibc now keeps blocks up to 8 MB inside the heap
  // hblkhd counts the bytes in separately mapped blocks. A block served from the heap would leave
  // it unchanged, giving a difference of 0.
  const size_t mappedBefore = mallinfo2().hblkhd;
  void* next = std::malloc(kNext);
  ASSERT_NE(next, nullptr);
  // Read before the free, which would lower the counter again.
  const size_t mappedWith = mallinfo2().hblkhd;
  std::free(next);
  EXPECT_GE(mappedWith - mappedBefore, kNext) << "a 2 MB block after a freed 8 MB one came from the heap";
#endif
}

// Two kinds of component, one a kind of the other, to look up by either.
class Plain : public Component {};
class Special : public Plain {};

// Repeated lookups by base and derived type would expose an answer remembered past a change in the
// component list.
TEST_F(EngineCore, GetComponentFollowsTheListAsComponentsComeGoAndAreBeingDestroyed) {
  GameObject* o = GameObject::Create("o");
  EXPECT_EQ(o->GetComponent<Plain>(), nullptr);
  // The repeated miss gives a cached "none" the chance to settle, which the following AddComponent
  // must then overturn.
  EXPECT_EQ(o->GetComponent<Plain>(), nullptr) << "asked again";
  Special* special = o->AddComponent<Special>();
  EXPECT_EQ(o->GetComponent<Plain>(), special) << "a component added after a miss is found";
  Plain* plain = o->AddComponent<Plain>();
  EXPECT_EQ(o->GetComponent<Plain>(), special) << "the first in the list";
  EXPECT_EQ(o->GetComponent<Special>(), special);
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);

  Component::Destroy(special);  // going at the end of the frame: no longer found
  EXPECT_EQ(o->GetComponent<Plain>(), plain);
  EXPECT_EQ(o->GetComponent<Special>(), nullptr);
  engine.Step(0.016f);
  // The answers must be the same once the component has really left the list as they were while it
  // was only marked.
  EXPECT_EQ(o->GetComponent<Plain>(), plain);
  EXPECT_EQ(o->GetComponent<Special>(), nullptr);
}

TEST_F(EngineCore, TheSceneListsAndFindsItsTopObjectsInTheOrderItTookThemThroughReparenting) {
  // Counted instead of assumed, so the roots lambda can skip whatever the fixture made and compare
  // only this test's objects.
  const size_t fixture = engine.ActiveScene()->GetRootGameObjects().size();  // the fixture's own
  GameObject* a = GameObject::Create("twin");
  GameObject* b = GameObject::Create("b");
  // Starts below b, yet takes its place in the scene's order now, after b and before d. That place
  // decides where it appears once it becomes a top object.
  GameObject* c = GameObject::Create("twin", b->transform());
  GameObject* d = GameObject::Create("d");
  auto roots = [&] {
    const std::vector<GameObject*> all = engine.ActiveScene()->GetRootGameObjects();
    return std::vector<GameObject*>(all.begin() + static_cast<std::ptrdiff_t>(fixture), all.end());
  };
  EXPECT_EQ(roots(), (std::vector<GameObject*>{a, b, d}));
  EXPECT_EQ(engine.ActiveScene()->Find("twin"), a);
  EXPECT_EQ(engine.ActiveScene()->Find("b/twin"), c);

  a->transform()->SetParent(d->transform());  // the first twin leaves the top
  EXPECT_EQ(roots(), (std::vector<GameObject*>{b, d}));
  EXPECT_EQ(engine.ActiveScene()->Find("twin"), nullptr) << "a child is found by its path only";
  c->transform()->SetParent(nullptr);  // back at the top, in the place the scene took it
  a->transform()->SetParent(nullptr);
  // c came back to the top before a, but a is listed first: the order is that of creation, not of
  // reparenting.
  EXPECT_EQ(roots(), (std::vector<GameObject*>{a, b, c, d}));
  EXPECT_EQ(engine.ActiveScene()->Find("twin"), a);

  // Takes effect within the call, so without a step the name already leads to the second twin.
  GameObject::DestroyImmediate(a);
  EXPECT_EQ(engine.ActiveScene()->Find("twin"), c);
  d->DontDestroyOnLoad();
  EXPECT_EQ(roots(), (std::vector<GameObject*>{b, c}));
  EXPECT_EQ(engine.PersistentScene()->Find("d"), d);
}

// Objects taken from a scene by the hundred (destroyed, or moved to the persistent scene) leave
// the others in their order: the top list, lookups by name and the teardown's destroy order.
TEST_F(EngineCore, ManyObjectsLeavingASceneKeepTheOthersInTheirOrder) {
  // Of 300 objects, 100 are destroyed (i % 3 == 0), 50 become persistent (1, 4 and so on to 148)
  // and 150 stay, the last being o299.
  std::vector<GameObject*> kept;
  std::vector<std::string> expected;
  for (int i = 0; i < 300; ++i) {
    GameObject* o = GameObject::Create("o" + std::to_string(i));
    Probe* probe = o->AddComponent<Probe>();
    // The object's name as tag lets the log tell whose OnDestroy came when.
    probe->tag = o->name();
    if (i % 3 == 0) {
      GameObject::DestroyImmediate(o);
    } else if (i % 3 == 1 && i < 150) {
      o->DontDestroyOnLoad();
    } else {
      kept.push_back(o);
      expected.push_back(o->name() + ":OnDestroy");
    }
  }
  std::vector<GameObject*> roots = engine.ActiveScene()->GetRootGameObjects();
  roots.erase(roots.begin());  // the scene's own "inA"
  EXPECT_EQ(roots, kept);
  EXPECT_EQ(engine.ActiveScene()->Find("o299"), kept.back());
  EXPECT_EQ(engine.ActiveScene()->Find("o1"), nullptr);
  EXPECT_NE(engine.PersistentScene()->Find("o1"), nullptr);
  // Drops the OnDestroy lines of the objects destroyed in the loop, leaving those of the scene
  // change to be compared.
  log.clear();
  engine.LoadScene("B");
  engine.Step(0.016f);
  std::vector<std::string> destroyed;
  // The teardown may log other steps too, such as OnDisable, so only the destroy lines are kept.
  // "inA" has no probe and does not appear.
  for (const std::string& line : log)
    if (line.ends_with(":OnDestroy")) destroyed.push_back(line);
  EXPECT_EQ(destroyed, expected) << "the teardown destroys what is left in creation order";
  EXPECT_NE(engine.PersistentScene()->Find("o148"), nullptr);
}

TEST_F(EngineCore, TransformHierarchyComposesAndKeepsWorldPosition) {
  GameObject* a = GameObject::Create("a");
  a->transform()->localPosition = {10, 0};
  a->transform()->localRotation = 90;
  a->transform()->localScale = {2, 2};
  GameObject* b = GameObject::Create("b", a->transform());
  b->transform()->localPosition = {1, 0};
  // b's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by (10,
  // 0) to (10, 2).
  EXPECT_NEAR(b->transform()->position().x, 10, 1e-4);
  EXPECT_NEAR(b->transform()->position().y, 2, 1e-4);
  // With true the world placement is kept, so the parent's scale of 2 has to move into b's own
  // localScale.
  b->transform()->SetParent(nullptr, true);
  EXPECT_NEAR(b->transform()->position().y, 2, 1e-4);
  EXPECT_NEAR(b->transform()->localScale.x, 2, 1e-4);
  b->transform()->SetParent(a->transform());
  EXPECT_EQ(a->transform()->Find("b"), b->transform());
  a->transform()->SetParent(b->transform());  // a cycle is refused
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

// PlaceAt sets what setPosition sets and returns exactly what position() then reads, at every depth
// of turned and scaled parents (physics compares the two for changes made by the game).
TEST_F(EngineCore, PlacingATransformReturnsThePositionItThenReads) {
  // Each object becomes the parent of the next, so the last one is placed through four ancestors,
  // some of them mirrored by a negative y scale.
  Transform* parent = nullptr;
  for (int depth = 0; depth < 5; ++depth) {
    GameObject* o = GameObject::Create("level", parent);
    o->transform()->localPosition = {1.5f * depth - 2, 0.75f};
    o->transform()->localRotation = 17.0f * depth;
    o->transform()->localScale = {1 + 0.3f * depth, depth % 2 ? -0.8f : 1.2f};
    for (const Vec2 target : {Vec2{3.3f, -7.1f}, Vec2{-0.01f, 1234.5f}}) {
      o->transform()->setPosition(target);
      const Vec2 local = o->transform()->localPosition;
      // Cleared so that PlaceAt has to write the local position itself; a leftover from
      // setPosition would hide a missing write.
      o->transform()->localPosition = {};
      const Vec2 placed = o->transform()->PlaceAt(target);
      EXPECT_EQ(o->transform()->localPosition, local) << depth;
      EXPECT_EQ(placed, o->transform()->position()) << depth;
      // The two calls must agree exactly, but reaching the target goes through rounding in the
      // nested transforms, so the tolerance grows with its size: about 0.043 for x = 3.3.
      EXPECT_NEAR(placed.x, target.x, 1e-2f * (1 + std::fabs(target.x)));
    }
    parent = o->transform();
  }
}

namespace {
// Counts finished waits, for ever. The counter is a plain pointer, so it must stay alive for as
// long as the engine is stepped with this routine running.
Routine Counter(int* n, float wait, bool real) {
  for (;;) {
    if (real)
      co_await WaitForSecondsRealtime(wait);
    else
      co_await WaitForSeconds(wait);
    ++*n;
  }
}
// Runs up to its first wait as soon as it is started, so "inner-start" appears before any step.
Routine Inner(std::vector<std::string>* out) {
  out->push_back("inner-start");
  co_await NextFrame();
  out->push_back("inner-end");
}
Routine Outer(std::vector<std::string>* out) {
  co_await Inner(out);
  out->push_back("outer");
  co_await EndOfFrame();
  out->push_back("eof");
}
// Counts each end of frame (or fixed step) it sees, for ever.
Routine EveryEnd(int* n, bool fixedStep) {
  for (;;) {
    if (fixedStep) co_await FixedStep();
    else co_await EndOfFrame();
    ++*n;
  }
}
Routine EveryFrame(int* n) {
  for (;;) {
    co_await NextFrame();
    ++*n;
  }
}
// Waits a frame first, so the exception leaves through the scheduler's resuming of the routine and
// not through StartRoutine.
Routine Failing(int* n) {
  co_await NextFrame();
  ++*n;
  throw std::runtime_error("boom");
}
}  // namespace

TEST_F(EngineCore, ScaledWaitsStopAtTimeScaleZeroRealWaitsGoOn) {
  GameObject* o = GameObject::Create("host");
  Probe* p = o->AddComponent<Probe>();
  int scaled = 0, real = 0;
  p->StartRoutine(Counter(&scaled, 0.5f, false));
  p->StartRoutine(Counter(&real, 0.5f, true));
  engine.StepFrames(60, 1.0f / 60);  // one second
  // Sixty frames of 1/60 s make one second, which holds two waits of 0.5 s.
  EXPECT_EQ(scaled, 2);
  EXPECT_EQ(real, 2);
  Time::setTimeScale(0);
  engine.StepFrames(60, 1.0f / 60);
  EXPECT_EQ(scaled, 2);
  // Real waits follow the unscaled frame length given to the step, so another second adds two more
  // while the scaled count stands still.
  EXPECT_EQ(real, 4);
  Time::setTimeScale(1);
  o->SetActive(false);  // routines end with their owner's disabling
  engine.StepFrames(60, 1.0f / 60);
  EXPECT_EQ(real, 4);
  // The routines are removed from the scheduler, not merely paused until the object is enabled
  // again.
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

// Thousands of owners, whose routines end in an order unlike the one they began in: stopping an
// owner still finds every routine it has, and only its own.
TEST_F(EngineCore, StoppingAnOwnerFindsItsRoutinesAmongThousandsOfOwners) {
  // Used directly, without components: an owner is just a number here, and the step of 7919 keeps
  // the numbers distinct and spread out.
  RoutineScheduler& routines = engine.Routines();
  constexpr uint64_t kOwners = 3000;
  std::vector<int> ticks(kOwners, 0);
  std::vector<uint64_t> ids(kOwners);
  for (uint64_t o = 0; o < kOwners; ++o) ids[o] = routines.Start(1000 + o * 7919, Counter(&ticks[o], 0.01f, false));
  // A third of the routines end by their own id, the next third by owner, and the last third must
  // still be running before it is stopped as well.
  for (uint64_t o = 0; o < kOwners; o += 3) routines.Stop(ids[o]);
  for (uint64_t o = 1; o < kOwners; o += 3) routines.StopOwner(1000 + o * 7919);
  for (uint64_t o = 0; o < kOwners; ++o)
    EXPECT_EQ(routines.IsRunning(ids[o]), o % 3 == 2) << "owner " << o;
  for (uint64_t o = 2; o < kOwners; o += 3) routines.StopOwner(1000 + o * 7919);
  EXPECT_EQ(routines.Count(), 0u);
}

// Hundreds of routines on timers of several lengths, scaled and real, among a few that wait for
// every frame: each wakes on the frame its wait ends, also after most of them stop and the rest
// move up in the compacted list.
TEST_F(EngineCore, TimedRoutinesAmongHundredsWakeOnTheFrameTheirWaitEnds) {
  RoutineScheduler& routines = engine.Routines();
  constexpr int kRoutines = 400;
  // At 1/64 s a wait of 0.125 s is exactly 8 frames and one of 2 s exactly 128, so no rounding can
  // shift a wake-up by a frame.
  constexpr float kFrame = 1.0f / 64;  // exact in binary, as are the waits and their sums
  const float waits[] = {0.125f, 2.0f, 0.25f, 1.0f, 0.5f};
  // Seven neighbours share a wait before the next length comes, while every 37th routine, from
  // number 5 on, wakes each frame instead.
  auto waitOf = [&](int i) { return waits[(i / 7) % 5]; };
  auto everyFrame = [](int i) { return i % 37 == 5; };
  std::vector<int> ticks(kRoutines, 0);
  std::vector<uint64_t> ids(kRoutines);
  for (int i = 0; i < kRoutines; ++i)
    ids[i] = routines.Start(1, everyFrame(i) ? EveryFrame(&ticks[i]) : Counter(&ticks[i], waitOf(i), i % 3 == 0));
  // Whole waits that fit into the elapsed time, cut down to an integer: 200 frames are 3.125 s, so
  // a 0.25 s wait has ended 12 times and a 2 s wait once.
  auto expected = [&](int i, int frames) {
    return everyFrame(i) ? frames : static_cast<int>(static_cast<float>(frames) * kFrame / waitOf(i));
  };
  engine.StepFrames(200, kFrame);
  for (int i = 0; i < kRoutines; ++i) ASSERT_EQ(ticks[i], expected(i, 200)) << "routine " << i;
  std::vector<int> atStop = ticks;
  // Stops 300 of the 400 while many waits are half done. A 2 s wait that began at frame 128 must
  // still end at frame 256, after the list has closed up.
  for (int i = 0; i < kRoutines; ++i)
    if (i % 4 != 0) routines.Stop(ids[i]);
  engine.StepFrames(190, kFrame);
  for (int i = 0; i < kRoutines; ++i) {
    if (i % 4 != 0) ASSERT_EQ(ticks[i], atStop[i]) << "stopped routine " << i;
    else ASSERT_EQ(ticks[i], expected(i, 390)) << "routine " << i;
  }
}

TEST_F(EngineCore, NestedRoutinesAndEndOfFrame) {
  Probe* p = GameObject::Create("host")->AddComponent<Probe>();
  std::vector<std::string> out;
  p->StartRoutine(Outer(&out));
  // StartRoutine returns at the first wait, even when that wait lies inside the nested routine.
  EXPECT_EQ(out, (std::vector<std::string>{"inner-start"}));
  engine.Step(0.016f);
  // One step is enough: the inner routine ends, the outer goes on in the same frame, and its
  // EndOfFrame wait is met by the end of that frame.
  EXPECT_EQ(out, (std::vector<std::string>{"inner-start", "inner-end", "outer", "eof"}));
}

// The fixed-step and end-of-frame passes are skipped while no routine waits for them: the waiters
// are counted through stops, ends and waits of other kinds.
TEST_F(EngineCore, RoutinesWaitingForTheFixedStepOrTheEndOfFrameAreResumedAsOthersComeAndGo) {
  Probe* p = GameObject::Create("host")->AddComponent<Probe>();
  int ends = 0, stopped = 0, steps = 0, other = 0;
  const uint64_t doomed = p->StartRoutine(EveryEnd(&stopped, false));
  p->StartRoutine(EveryEnd(&ends, false));
  // A timed wait among the end-of-frame waiters, which must not be counted as one of them.
  p->StartRoutine(Counter(&other, 0.05f, false));
  engine.StepFrames(3, 1.0f / 60);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(stopped, 3);
  p->StopRoutine(doomed);
  engine.StepFrames(3, 1.0f / 60);
  EXPECT_EQ(ends, 6) << "the other waiter is still resumed";
  EXPECT_EQ(stopped, 3);
  p->StopAllRoutines();
  engine.StepFrames(2, 1.0f / 60);
  EXPECT_EQ(ends, 6);
  p->StartRoutine(EveryEnd(&steps, true));
  p->StartRoutine(EveryEnd(&ends, false));
  // Frames as long as the fixed step add exactly one fixed step each, whatever remainder the
  // earlier frames left, hence 2 steps and 6 + 2 ends.
  engine.StepFrames(2, Time::fixedDeltaTime());
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(ends, 8);
}

TEST_F(EngineCore, AFailingRoutineIsLoggedAndOnlyItEnds) {
  std::vector<std::string> errors;
  // SetSink hands back the previous sink. The new one refers to the local vector, so it has to be
  // replaced before the test returns.
  auto old = Console::SetSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  Probe* p = GameObject::Create("host")->AddComponent<Probe>();
  int failed = 0, fine = 0;
  p->StartRoutine(Failing(&failed));
  p->StartRoutine(Counter(&fine, 0.1f, false));
  engine.StepFrames(30, 1.0f / 60);
  // Restored ahead of the checks, since a failing ASSERT leaves the function at once.
  Console::SetSink(old);
  EXPECT_EQ(failed, 1);
  // Half a second holds five waits of 0.1 s; four are enough here because these times are not
  // exact in binary.
  EXPECT_GE(fine, 4);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

// Component types a game registers while its engine runs end with that engine: the templates of the
// next engine in the process do not build them unless it registers them too.
TEST(EngineComponentTypes, ComponentTypesRegisteredInAnEngineEndWithIt) {
  {
    // The inner scope ends this engine before the next one is built, so the two do not overlap.
    Engine first;
    ComponentRegistry::Register<Probe>("ProbeOfThisEngine");
    EXPECT_TRUE(ComponentRegistry::Has("ProbeOfThisEngine"));
  }
  Engine next;
  EXPECT_FALSE(ComponentRegistry::Has("ProbeOfThisEngine"));
  EXPECT_EQ(ComponentRegistry::Create("ProbeOfThisEngine"), nullptr);
  ComponentRegistry::Register<Probe>("ProbeOfThisEngine");
  EXPECT_NE(ComponentRegistry::Create("ProbeOfThisEngine"), nullptr);
}

TEST_F(EngineCore, TemplatesBuildTheWholeHierarchyBeforeWaking) {
  ComponentRegistry::Register<Probe>("Probe");
  auto doc = nlohmann::json::parse(R"({"name":"root","layer":7,"position":[1,2],
    "components":[{"type":"Probe","tag":"r"}],
    "children":[{"name":"kid","components":[{"type":"Probe","tag":"k"}]},
                {"name":"off","active":false,"components":[{"type":"Probe","tag":"o"}]}]})");
  GameObject* root = Templates::Instantiate(doc);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->layer(), 7);
  EXPECT_EQ(root->transform()->position(), (Vec2{1, 2}));
  // No step has run, so no Start is logged, and the probe with tag "o" is absent because its
  // object is built inactive. The tags show that the JSON was read before Awake.
  EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "k:Awake", "k:OnEnable"}));
  EXPECT_NE(root->transform()->Find("kid"), nullptr);
  EXPECT_FALSE(root->transform()->Find("off")->gameObject()->activeSelf());
}

#include "engine/input.h"

// Follows one touch and one key from injection to release, one step per stage.
TEST_F(EngineCore, InjectedInputAppliesAtTheNextFrame) {
  Input::InjectPointerDown(1, {10, 10});
  Input::InjectKey(Key::A, true);
  EXPECT_EQ(Input::touchCount(), 0);
  engine.Step(0.016f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Began);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_TRUE(Input::GetKeyDown(Key::A));
  Input::InjectPointerMove(1, {15, 10});
  engine.Step(0.016f);
  EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Moved);
  EXPECT_EQ(Input::pointers()[0].delta, (Vec2{5, 0}));
  // The key is still held, but GetKeyDown is true just in the frame where the press arrived.
  EXPECT_FALSE(Input::GetKeyDown(Key::A));
  Input::InjectPointerUp(1, {15, 10});
  engine.Step(0.016f);
  // A lifted pointer stays listed for one frame as Ended, so that game code can react to it, and
  // is gone in the frame after.
  EXPECT_EQ(Input::pointers()[0].phase, PointerPhase::Ended);
  engine.Step(0.016f);
  EXPECT_EQ(Input::touchCount(), 0);
}

#include "engine/preference_store.h"
#include "support/engine_fixture.h"

class EnginePreferences : public test_support::EngineFixture {};

TEST_F(EnginePreferences, FrameWritesAreCommittedAtTheEndOfTheFrameAndSurviveARestart) {
  engine::PreferenceStore::Active()->SetInt("k", 7);
  StepFrames(1);
  Restart();
  // The active store is asked for again, since a pointer taken before the restart may belong to
  // the old context.
  EXPECT_EQ(engine::PreferenceStore::Active()->GetInt("k", 0), 7);
}

#include "engine/wall_clock.h"

TEST_F(EnginePreferences, TheWallClockMovesForTestsAndResetsWithANewContext) {
  auto before = engine::WallClock::Now();
  AdvanceWallClock(std::chrono::hours(24));
  auto moved = engine::WallClock::Now() - before;
  // The lower bound shows that the clock moved by the full day; the extra hour above it leaves
  // room for a slow run but not for a second advance.
  EXPECT_GE(moved, std::chrono::hours(24));
  EXPECT_LT(moved, std::chrono::hours(25));
  Restart();
  // Compared with the time taken before the advance: a day's offset carried over the restart would
  // fail this.
  EXPECT_LT(engine::WallClock::Now() - before, std::chrono::hours(1));
}

// The probe sits on a grandchild of the inactive object, so the change has to travel down the
// hierarchy. No step is taken: the callbacks come within SetParent itself.
TEST_F(EngineCore, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* o = GameObject::Create("o");
  GameObject* kid = GameObject::Create("kid", o->transform());
  kid->AddComponent<Probe>();
  log.clear();
  o->transform()->SetParent(off->transform());
  EXPECT_FALSE(kid->activeInHierarchy());
  EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable"}));
  o->transform()->SetParent(nullptr);
  EXPECT_TRUE(kid->activeInHierarchy());
  EXPECT_EQ(log.back(), "p:OnEnable");
  GameObject* late = GameObject::Create("late", off->transform());
  EXPECT_FALSE(late->activeInHierarchy());
}

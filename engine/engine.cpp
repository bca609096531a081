#include "engine/engine.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

#include "engine/frame_record.h"
#include "engine/console.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/prefetch.h"
#include "engine/preference_store.h"
#include "engine/scene.h"
#include "engine/object_arena.h"
#include "engine/system_info.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "engine/wall_clock.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

constexpr const char* kStepNames[] = {"FixedUpdate", "Update", "LateUpdate"};

std::string ComponentTypeName(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  std::free(plain);
  return name;
}

// Logs the exception being handled: a piece of the frame's work that throws ends there, and the
// frame (and the game) goes on. Called from inside a catch block only.
void ReportFrameFailure(const char* step, const std::string& who) {
  std::string what = "unknown error";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Console::Error(std::string(step) + " of " + who + " failed: " + what);
}

// Runs one piece of the frame's work under ReportFrameFailure.
template <class F>
void RunGuarded(const char* step, const std::string& who, F&& work) {
  try {
    work();
  } catch (...) {
    ReportFrameFailure(step, who);
  }
}
}  // namespace

Engine::Engine() {
  if (g_current) {
    Console::Error("Engine: a second engine context was created while one exists");
    std::abort();
  }
  g_current = this;
  SystemInfo::MapLargeBlocksApart();
  static uint64_t lastContextId = 0;
  contextId_ = ++lastContextId;
  Time::Reset();
  Input::Reset();
  WallClock::Reset();
  active_ = std::make_unique<Scene>("");
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
  RunHooks(shutdownHooks_);
  routines_.StopAll();
  active_.reset();
  persistent_.reset();
  if (prefs_) {
    prefs_->Close();
    if (PreferenceStore::Active() == prefs_.get()) PreferenceStore::SetActive(nullptr);
    prefs_.reset();
  }
  g_current = nullptr;
}

Engine* Engine::Get() { return g_current; }

Engine& Engine::Require() {
  if (!g_current) {
    Console::Error("Engine: no engine context exists (create an engine::Engine first)");
    std::abort();
  }
  return *g_current;
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) const { return builders_.count(name) != 0; }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Console::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  pendingScene_ = name;
}

bool Engine::LoadSceneImmediate(const std::string& name) {
  if (!HasScene(name)) {
    Console::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  pendingScene_.clear();
  DoLoadScene(name);
  return true;
}

const std::string& Engine::ActiveSceneName() const { return active_->name(); }

void Engine::DoLoadScene(const std::string& name) {
  FlushDestroyed();
  active_->DestroyAll();
  active_ = std::make_unique<Scene>(name);
  visited_.push_back(name);
  // The last scene's objects are freed: the arena's chunks they emptied go back to the heap before
  // the next scene cuts its own, which fill what the objects kept across scenes leave free; the
  // templates of neither of the last two scenes are forgotten; an emptied physics world starts anew.
  ObjectArena::ReleaseFreeChunks();
  Templates::ForgetUnused();
  if (Physics2D* physics = Physics2D::Current()) physics->RenewEmptyWorld();
  RunGuarded("Building", "scene " + name, builders_[name]);
  auto listeners = sceneLoaded_;
  for (auto& entry : listeners) {
    auto& fn = entry.second;
    RunGuarded("A scene-loaded listener", "scene " + name, [&] { fn(name); });
  }
  // The last scene's objects are gone and the listeners have let go of what it used: the heap's
  // free pages go back to the system, so that a busy battle's high mark does not stay resident.
  SystemInfo::ReleaseFreeHeap();
}

int Engine::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
  int id = nextHookId_++;
  sceneLoaded_[id] = std::move(listener);
  return id;
}
void Engine::RemoveSceneLoadedListener(int id) { sceneLoaded_.erase(id); }

// ---- preferences ----

bool Engine::OpenPreferences(const std::string& dataDir) {
  if (prefs_) prefs_->Close();
  prefs_ = std::make_unique<PreferenceStore>();
  bool ok = prefs_->Open(PreferenceStore::DefaultPath(dataDir));
  PreferenceStore::SetActive(prefs_.get());
  return ok;
}

void Engine::CommitPreferences() {
  if (prefs_) prefs_->Commit();
}

// ---- hooks and posting ----

int Engine::AddHook(std::map<int, Hook>& list, Hook hook) {
  int id = nextHookId_++;
  list[id] = std::move(hook);
  return id;
}

void Engine::RemoveHook(int id) {
  if (runningHooks_ > 0) {  // a running hook may be the one removed: erase it afterwards
    removedHooks_.push_back(id);
    return;
  }
  for (auto* list : {&inputHooks_, &fixedHooks_, &renderHooks_, &endHooks_, &shutdownHooks_}) list->erase(id);
}

void Engine::RunHooks(std::map<int, Hook>& list) {
  // The ids first (into a vector kept per depth, so a frame allocates nothing): a hook may add or
  // remove hooks.
  if (hookIds_.size() <= static_cast<size_t>(runningHooks_)) hookIds_.emplace_back();
  std::vector<int>& ids = hookIds_[static_cast<size_t>(runningHooks_)];
  ids.clear();
  for (const auto& entry : list) ids.push_back(entry.first);
  ++runningHooks_;
  for (size_t k = 0; k < ids.size(); ++k) {
    const int id = ids[k];
    if (std::find(removedHooks_.begin(), removedHooks_.end(), id) != removedHooks_.end()) continue;
    auto it = list.find(id);
    if (it != list.end() && it->second) RunGuarded("A frame hook", "the engine", it->second);
  }
  if (--runningHooks_ == 0 && !removedHooks_.empty()) {
    const std::vector<int> removed = std::move(removedHooks_);
    removedHooks_.clear();
    for (int id : removed) RemoveHook(id);
  }
}

void Engine::Post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

// ---- components ----

void Engine::RegisterComponent(Component* c) {
  c->engineIndex_ = static_cast<uint32_t>(components_.size());
  components_.push_back(c);
  stepReady_.push_back(0);  // not started yet
  // Asked here, while the component is whole (its destructor cannot tell any more).
  c->contactHandler_ = dynamic_cast<ICollisionHandler2D*>(c) || dynamic_cast<ITriggerHandler2D*>(c);
  if (c->contactHandler_) ++contactHandlersEpoch_;
  QueueStart(c);
}

void Engine::QueueStart(Component* c) {
  if (c->started_ || c->startQueued_) return;
  c->startQueued_ = true;
  pendingStart_.push_back(c->GetInstanceID());
}

void Engine::UnregisterComponent(Component* c) {
  if (c->contactHandler_) ++contactHandlersEpoch_;
  if (c->engineIndex_ < components_.size() && components_[c->engineIndex_] == c) {
    components_[c->engineIndex_] = nullptr;
    stepReady_[c->engineIndex_] = 0;
    ++removedComponents_;
    for (bool& dirty : stepListDirty_) dirty = true;
  }
}

void Engine::NoteStepState(const Component* c) {
  if (c->engineIndex_ < components_.size() && components_[c->engineIndex_] == c)
    stepReady_[c->engineIndex_] = c->started_ && !c->destroying_ && c->enabled_ && c->ownerActive_ && !c->stepsIdle_;
}

size_t Engine::ComponentCount() const { return components_.size() - removedComponents_; }

void Engine::QueueDestroy(GameObject* o) { destroyObjects_.push_back(o->GetInstanceID()); }
void Engine::QueueDestroy(Component* c) { destroyComponents_.push_back(c->GetInstanceID()); }

template <class F>
void Engine::ForEachComponent(StepList which, uint8_t baseBit, F&& step) {
  std::vector<StepEntry>& list = stepLists_[which];
  const size_t n = list.size();  // components added during the pass wait for the next frame
  // A step that throws is reported and the pass goes on with the next component: the try sits
  // outside the loop, so the steps that do not throw pay nothing for it.
  for (size_t k = 0; k < n; ++k) {
    try {
      StepComponents(list, n, k, baseBit, which, step);
      return;
    } catch (...) {
      const Component* c = list[k].component;
      const GameObject* o = c ? c->gameObject_ : nullptr;
      ReportFrameFailure(kStepNames[which], (o ? o->name() : std::string("?")) + " (" +
                                                (c ? ComponentTypeName(*c) : std::string("?")) + ")");
    }
  }
}

template <class F>
void Engine::StepComponents(std::vector<StepEntry>& list, size_t n, size_t& k, uint8_t baseBit, StepList which,
                            F& step) {
  // Components asked for ahead of their step (see Prefetch), then, once one has come, its object
  // (most steps read their transform's pose, on the object's first line).
  constexpr size_t kAhead = 6, kObjectAhead = 3;
  for (; k < n; ++k) {
    if (k + kAhead < n) {
      const StepEntry& ahead = list[k + kAhead];
      if (stepReady_[ahead.index]) Prefetch(ahead.component);
    }
    if (k + kObjectAhead < n) {
      const StepEntry& ahead = list[k + kObjectAhead];
      if (stepReady_[ahead.index]) {
        Prefetch(ahead.component->gameObject_);
        if (ahead.component->prefetchesStepData_) ahead.component->PrefetchStepData();
      }
    }
    const StepEntry e = list[k];
    if (!stepReady_[e.index]) continue;  // (read again each time: a step may change any component's)
    Component* c = e.component;
    if (c->baseSteps_ & baseBit) {
      stepListDirty_[which] = true;  // leaves the list at the end of the frame
      continue;
    }
    step(c);
  }
}

uint8_t Engine::StepBit(int list) {
  static constexpr uint8_t kBits[kStepLists] = {Component::kBaseFixedUpdate, Component::kBaseUpdate,
                                                Component::kBaseLateUpdate};
  return kBits[list];
}

void Engine::CompactStepLists() {
  // The component list keeps its holes until they are half of it, so removing a few components a
  // frame costs the step lists only, never a pass over every component.
  const bool compactAll = removedComponents_ > 0 && removedComponents_ * 2 >= components_.size();
  if (compactAll) {
    remap_.assign(components_.size(), SIZE_MAX);
    size_t w = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
      if (!components_[i]) continue;
      remap_[i] = w;
      components_[i]->engineIndex_ = static_cast<uint32_t>(w);
      stepReady_[w] = stepReady_[i];
      components_[w++] = components_[i];
    }
    components_.resize(w);
    stepReady_.resize(w);
    removedComponents_ = 0;
    // A scene loaded from inside a Start compacts before the started ones are enlisted.
    size_t kept = 0;
    for (size_t i : newlyStarted_)
      if (remap_[i] != SIZE_MAX) newlyStarted_[kept++] = remap_[i];
    newlyStarted_.resize(kept);
  }
  for (int l = 0; l < kStepLists; ++l) {
    if (!stepListDirty_[l] && !compactAll) continue;
    stepListDirty_[l] = false;
    std::vector<StepEntry>& list = stepLists_[l];
    size_t w = 0;
    for (size_t k = 0; k < list.size(); ++k) {
      size_t i = list[k].index;
      if (compactAll) {
        i = remap_[i];
        if (i == SIZE_MAX) continue;
      } else if (!components_[i]) {
        continue;
      }
      if (components_[i]->baseSteps_ & StepBit(l)) continue;
      list[w++] = {i, components_[i]};
    }
    list.resize(w);
  }
}

void Engine::EnlistStarted() {
  if (newlyStarted_.empty()) return;
  std::sort(newlyStarted_.begin(), newlyStarted_.end());
  for (int l = 0; l < kStepLists; ++l) {
    std::vector<StepEntry>& list = stepLists_[l];
    // The list's new entries, then merged in from the back in the list's own room: each list keeps
    // its capacity (a scratch swapped between lists of different lengths would reallocate often).
    mergeScratch_.clear();
    for (size_t i : newlyStarted_) {
      Component* c = components_[i];  // null: removed by a Start meanwhile
      if (!c || (c->baseSteps_ & StepBit(l))) continue;
      mergeScratch_.push_back({i, c});
    }
    if (mergeScratch_.empty()) continue;
    size_t old = list.size(), add = mergeScratch_.size();
    // A list holds each registered component once at most: room for all of them, taken when the
    // list first outgrows its room, so a pooled copy made long ago that starts mid-battle finds it.
    if (list.capacity() < old + add) list.reserve(std::max(old + add, components_.size()));
    list.resize(old + add);
    for (size_t w = old + add; add > 0;) {
      if (old > 0 && list[old - 1].index > mergeScratch_[add - 1].index)
        list[--w] = list[--old];
      else
        list[--w] = mergeScratch_[--add];
    }
  }
  newlyStarted_.clear();
}

void Engine::FlushDestroyed() {
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (uint64_t id : comps) {
      auto* c = dynamic_cast<Component*>(Object::Find(id));
      if (!c || c->destroyCalled_) continue;
      c->CallDisable();
      c->destroyCalled_ = true;
      c->OnDestroy();
      c->gameObject_->RemoveDestroyedComponents();
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (uint64_t id : objs)
      if (auto* o = dynamic_cast<GameObject*>(Object::Find(id))) GameObject::DestroyImmediate(o);
  }
  CompactStepLists();
}

// ---- the frame ----

void Engine::StepFrames(int n, float dt) {
  for (int i = 0; i < n && !quitRequested_; ++i) Step(dt);
}

void Engine::Step(float realDeltaSeconds) {
  if (inStep_) {
    Console::Error("Engine::Step called from inside a frame");
    return;
  }
  inStep_ = true;
  ThisFrameRecord() = {};
  // 1. time, posted work, input
  Time::BeginFrame(realDeltaSeconds);
  // The batches swap with kept vectors, so that a frame with posted work or new starts allocates nothing.
  std::vector<std::function<void()>>& posted = postedNow_;
  posted.clear();
  {
    std::lock_guard lock(postMutex_);
    posted.swap(posted_);
  }
  for (auto& fn : posted) RunGuarded("Posted work", "the main thread", fn);
  posted.clear();
  RunHooks(inputHooks_);  // the window pumps its events into the input queue here
  Input::ApplyQueued();
  for (const InputEvent& e : Input::frameEvents())
    if (e.type == InputEvent::Type::FocusLost) CommitPreferences();  // the app may be killed in the background

  // 2. fixed steps on scaled time
  const float fixedDt = Time::fixedDeltaTime();
  fixedAccumulator_ += Time::deltaTime();
  int fixedSteps = 0;
  // Enough steps for the longest accepted frame; beyond that the backlog is dropped.
  // The count is bounded before the cast: a huge time scale must not overflow the int.
  constexpr float kStepCap = 100000.0f;
  const float wanted = Time::maximumDeltaTime() * std::max(1.0f, Time::timeScale()) / fixedDt;
  const int maxFixedSteps = 8 + static_cast<int>(wanted >= 0.0f && wanted < kStepCap ? wanted : kStepCap);
  while (fixedAccumulator_ >= fixedDt && fixedSteps < maxFixedSteps) {
    fixedAccumulator_ -= fixedDt;
    ++fixedSteps;
    ForEachComponent(kFixedList, Component::kBaseFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    RunHooks(fixedHooks_);
    routines_.ResumeFixedStep();
  }
  if (fixedSteps == maxFixedSteps) fixedAccumulator_ = 0;  // too far behind: drop the backlog

  // 3. Start
  if (!pendingStart_.empty()) {
    std::vector<uint64_t>& pending = startingNow_;
    pending.clear();
    pending.swap(pendingStart_);
    for (uint64_t id : pending) {
      auto* c = dynamic_cast<Component*>(Object::Find(id));
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || c->destroyCalled_) continue;
      // An inactive component leaves the list: it is queued again when it becomes active and
      // enabled, so pooled copies waiting inactive cost nothing per frame.
      if (!c->isActiveAndEnabled() || c->destroying_) continue;
      c->started_ = true;
      NoteStepState(c);
      newlyStarted_.push_back(c->engineIndex_);
      try {
        c->Start();
      } catch (...) {
        ReportFrameFailure("Start", c->gameObject_->name() + " (" + ComponentTypeName(*c) + ")");
      }
    }
    EnlistStarted();
  }

  // 4-5. Update, routines, LateUpdate
  ForEachComponent(kUpdateList, Component::kBaseUpdate, [](Component* c) { c->Update(); });
  routines_.ResumeUpdate();
  ForEachComponent(kLateList, Component::kBaseLateUpdate, [](Component* c) { c->LateUpdate(); });

  // 6-7. render, end of frame
  RunHooks(renderHooks_);
  routines_.ResumeEndOfFrame();

  // 8-10. destruction, scene load, end-of-frame hooks
  FlushDestroyed();
  if (!pendingScene_.empty()) {
    std::string next = std::move(pendingScene_);
    pendingScene_.clear();
    DoLoadScene(next);
  }
  RunHooks(endHooks_);
  if (prefs_) prefs_->Commit();  // one transaction holds every write of the frame
  inStep_ = false;
}

}  // namespace engine

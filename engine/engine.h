#pragma once
// The engine context: scenes, the frame loop, routines, the main-thread queue and end-of-frame hooks.
// One context exists at a time; the game's main() and each test fixture make their own.
//
// One frame (Step), in order:
//   1. time advances (scaled and unscaled), main-thread work posted by workers runs, input is polled;
//   2. fixed steps, as many as the accumulated scaled time holds (FixedUpdate, fixed-step hooks such
//      as physics, then routines waiting for the fixed step);
//   3. Start of components that have not started;
//   4. Update of every active component; then routines (next frame, timed, condition waits);
//   5. LateUpdate of every active component;
//   6. render hooks (the renderer draws the frame);
//   7. routines waiting for the end of the frame;
//   8. objects and components destroyed during the frame are removed;
//   9. a scene load asked for during the frame happens;
//  10. end-of-frame hooks (the preference store commits).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;
class GameObject;
class PreferenceStore;
class Scene;

class Engine {
 public:
  using Hook = std::function<void()>;
  using SceneBuilder = std::function<void()>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current context, or null.
  static Engine* Get();
  // The current context; stops the program with a clear message when there is none.
  static Engine& Require();
  // A number no other context of this process has had (tells contexts apart for per-run state).
  uint64_t ContextId() const { return contextId_; }

  // Scenes: registered by name with a builder that creates their objects.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Loads at the end of the current frame (step 9). Unknown names are logged and ignored.
  void LoadScene(const std::string& name);
  // Loads now (boot and tests; never from inside a component step).
  bool LoadSceneImmediate(const std::string& name);
  bool IsSceneLoadPending() const { return !pendingScene_.empty(); }
  Scene* ActiveScene() const { return active_.get(); }
  Scene* PersistentScene() const { return persistent_.get(); }
  const std::string& ActiveSceneName() const;
  // Every scene loaded so far, in order.
  const std::vector<std::string>& VisitedScenes() const { return visited_; }
  // Called after each scene load with the scene's name.
  int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
  void RemoveSceneLoadedListener(int id);

  // Runs one frame of the given real seconds.
  void Step(float realDeltaSeconds);
  // Runs n frames of dt real seconds each (tests and headless runs).
  void StepFrames(int n, float dt = 1.0f / 60.0f);

  // Hooks by phase; each returns an id for RemoveHook.
  int AddInputHook(Hook hook) { return AddHook(inputHooks_, std::move(hook)); }
  int AddFixedStepHook(Hook hook) { return AddHook(fixedHooks_, std::move(hook)); }
  int AddRenderHook(Hook hook) { return AddHook(renderHooks_, std::move(hook)); }
  int AddEndOfFrameHook(Hook hook) { return AddHook(endHooks_, std::move(hook)); }
  int AddShutdownHook(Hook hook) { return AddHook(shutdownHooks_, std::move(hook)); }
  void RemoveHook(int id);

  // Thread-safe: runs fn on the main thread at the start of the next frame.
  void Post(std::function<void()> fn);

  RoutineScheduler& Routines() { return routines_; }

  // The preference store of this run: opened in the data folder, installed as the active store,
  // committed at the end of every frame, and closed when the context ends.
  bool OpenPreferences(const std::string& dataDir);
  PreferenceStore* Preferences() const { return prefs_.get(); }
  // Commits at once (focus loss, quit).
  void CommitPreferences();

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Object bookkeeping (the object model calls these).
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  // A component's started, enabled, destroying, owner-active or idle flag changed.
  void NoteStepState(const Component* c);
  // Queues a component that became active and enabled and has not started yet for Start.
  void QueueStart(Component* c);
  void QueueDestroy(GameObject* o);
  void QueueDestroy(Component* c);
  size_t ComponentCount() const;
  // Grows whenever a component that takes contact callbacks is added or removed anywhere: caches
  // of who listens to which contacts keep their answers while it stands still.
  uint64_t contactHandlersEpoch() const { return contactHandlersEpoch_; }

 private:
  int AddHook(std::map<int, Hook>& list, Hook hook);
  // Runs the hooks of a list in id order; hooks added meanwhile wait for the next run, hooks removed
  // meanwhile do not run (and are erased once no list is running).
  void RunHooks(std::map<int, Hook>& list);
  // The steps that visit components, each with the list of components that may have one.
  enum StepList { kFixedList = 0, kUpdateList = 1, kLateList = 2, kStepLists = 3 };
  template <class F>
  void ForEachComponent(StepList list, uint8_t baseBit, F&& step);
  struct StepEntry;
  // ForEachComponent's walk from entry k on; k is left at a step that throws.
  template <class F>
  void StepComponents(std::vector<StepEntry>& list, size_t n, size_t& k, uint8_t baseBit, StepList which, F& step);
  // Drops the entries of removed components and of those without that step, keeping the order;
  // compacts the component list itself once half of it is holes.
  void CompactStepLists();
  // The base-step bit of a step list's step (set once a component is found to lack it).
  static uint8_t StepBit(int list);
  // Merges newlyStarted_ into the step lists, keeping creation order.
  void EnlistStarted();
  void FlushDestroyed();
  void DoLoadScene(const std::string& name);

  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pendingScene_;
  std::vector<std::string> visited_;
  std::map<int, std::function<void(const std::string&)>> sceneLoaded_;

  std::vector<Component*> components_;  // every live component, in creation order (null: removed)
  // Beside each component, whether the frame loop steps it (started, enabled, not being destroyed,
  // its object active, not idle): the loop reads these packed bytes, so the inactive or idle
  // copies that pools keep in the step lists cost a byte each instead of a read of the component.
  std::vector<uint8_t> stepReady_;
  size_t removedComponents_ = 0;  // holes in components_
  uint64_t contactHandlersEpoch_ = 1;
  // Per step, the started components not yet known to lack that step (in creation order): a crowd
  // of components without an Update costs nothing per frame. Each entry is the index in
  // components_ and the component, so the walk reads the component without the sparse lines of
  // components_; the component is reached only while stepReady_ says it stands in its place.
  struct StepEntry {
    size_t index;
    Component* component;
  };
  std::vector<StepEntry> stepLists_[kStepLists];
  bool stepListDirty_[kStepLists] = {};
  std::vector<size_t> remap_;  // scratch of CompactStepLists
  // Components enter the step lists once started (a pool's copies that wait inactive, never
  // started, are not walked each frame): the indices started this frame, merged in after Start.
  std::vector<size_t> newlyStarted_;
  std::vector<StepEntry> mergeScratch_;
  std::vector<uint64_t> pendingStart_;
  std::vector<uint64_t> startingNow_;  // the frame's batch of pendingStart_, its room kept
  std::vector<uint64_t> destroyObjects_;
  std::vector<uint64_t> destroyComponents_;

  std::map<int, Hook> inputHooks_, fixedHooks_, renderHooks_, endHooks_, shutdownHooks_;
  int runningHooks_ = 0;             // RunHooks depth
  std::vector<int> removedHooks_;    // removed while hooks ran
  std::vector<std::vector<int>> hookIds_;  // per RunHooks depth, the ids of the run
  int nextHookId_ = 1;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> postedNow_;  // the frame's batch of posted_, its room kept

  RoutineScheduler routines_;
  std::unique_ptr<PreferenceStore> prefs_;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  uint64_t contextId_ = 0;
  bool inStep_ = false;
};

}  // namespace engine

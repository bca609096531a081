#pragma once
// The tween runner: one per engine context, a component on a persistent object made on first use.
// It owns every tween's state, steps the playing ones once per frame (scaled or unscaled time) and
// drops the ones whose owner or target is gone. Tween handles and the makers in tweens.h reach it;
// nothing else needs to.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/tween/tween.h"

namespace engine {

// One tween's state. Values are read at the start through `capture` and written by `apply`, both
// handed the live target object.
struct TweenData {
  struct Item {
    float start = 0;
    Tween child;  // a tween, or
    // a callback (shared: a pass walks a copy of the items, and copying this allocates nothing)
    std::shared_ptr<const Tween::Callback> callback;
  };

  uint32_t gen = 1;
  bool used = false;
  bool killed = false;
  bool isSequence = false;
  bool started = false;
  bool playing = true;
  bool complete = false;
  bool autoKill = true;
  bool unscaled = false;
  bool relative = false;
  bool inSequence = false;
  bool rendered = false;  // sequences: callbacks at time 0 ran for this pass
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float duration = 0;  // one loop
  float delay = 0;
  double delayElapsed = 0;
  double position = 0;  // time into the loops
  int completedLoops = 0;
  InstanceId owner = 0;
  InstanceId target = 0;
  int64_t bornFrame = -1;  // tweens start at the first runner step after the frame they were made in
  std::function<void(Object*)> capture;
  std::function<void(Object*, float eased, int loop)> apply;
  // What capture and apply work on, when they keep only its address.
  std::shared_ptr<void> state;
  std::vector<Item> items;
  float lastStart = 0;
  Tween::Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

class TweenRunner : public Component {
 public:
  // The context's runner, made on first use; Existing never makes one.
  static TweenRunner* Get();
  static TweenRunner* Existing();

  // A new tween slot bound to owner (null: none) and target (null: none).
  Tween Create(GameObject* owner, Object* target, bool sequence);
  // The live state of a handle, or null.
  TweenData* Resolve(const Tween& t);
  static TweenData* ResolveAny(const Tween& t);

  void Link(Tween t, GameObject* owner);
  void Kill(const Tween& t, bool complete, bool callbacks = true);
  void Complete(const Tween& t);
  void Restart(const Tween& t);
  // Sequences.
  void AddToSequence(const Tween& seq, Tween child, int mode, float at);
  void AddCallback(const Tween& seq, Tween::Callback fn, float at, bool append);
  void AddInterval(const Tween& seq, float seconds, bool prepend);

  int KillMatching(const std::function<bool(const TweenData&)>& match, bool complete, bool callbacks);
  int CountMatching(const std::function<bool(const TweenData&)>& match) const;

  static double Total(const TweenData& d);
  // A different number for every call (seeds for shakes).
  uint32_t NextSeed() { return seed_ = seed_ * 747796405u + 2891336453u; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  bool Alive(const TweenData& d) const;
  void Advance(const Tween& h, double dt);
  void Startup(const Tween& h);
  void Goto(const Tween& h, double pos, bool callbacks);
  void GotoTweener(TweenData& d, double pos);
  void GotoSequence(const Tween& h, double pos, bool callbacks);
  void Render(const Tween& h, double from, double to, bool callbacks);
  // Back to a blank state of that generation.
  static void Reset(TweenData& d, uint32_t gen);
  void Free(uint32_t index);
  void FlushFree();
  static void Call(const Tween::Callback& fn);

  std::deque<TweenData> slots_;
  std::vector<uint32_t> freeList_;
  std::vector<Tween> active_;  // top-level tweens in creation order
  std::vector<uint32_t> pendingFree_;
  // Inside a runner operation: killed tweens are freed when the outermost one ends, so nothing
  // in flight loses its state.
  int busy_ = 0;
  struct Busy {
    explicit Busy(TweenRunner* r) : runner(r) { ++runner->busy_; }
    ~Busy() {
      if (--runner->busy_ == 0) runner->FlushFree();
    }
    TweenRunner* runner;
  };
  uint32_t seed_ = 12345;
  // A step walks copies of its lists (callbacks may change them meanwhile). A copy takes its room
  // from the spares and gives it back when it ends (copies nest: sequences render their children),
  // so a frame of running tweens allocates nothing for them.
  template <class T>
  struct ListCopy {
    ListCopy(std::vector<std::vector<T>>& spares, const std::vector<T>& from) : spares(spares) {
      if (!spares.empty()) {
        list = std::move(spares.back());
        spares.pop_back();
      }
      // A list that must grow takes room to spare, so a new peak seldom grows it again.
      if (list.capacity() < from.size()) list.reserve(std::max<size_t>(2 * from.size(), 64));
      list.assign(from.begin(), from.end());
    }
    ~ListCopy() {
      list.clear();
      spares.push_back(std::move(list));
    }
    ListCopy(const ListCopy&) = delete;
    ListCopy& operator=(const ListCopy&) = delete;
    std::vector<std::vector<T>>& spares;
    std::vector<T> list;
  };
  std::vector<std::vector<Tween>> spareActive_;
  std::vector<std::vector<TweenData::Item>> spareItems_;
  static constexpr size_t kSequenceRoom = 4;
  std::vector<std::vector<uint32_t>> spareIndices_;
};

// Put on an owner so its tweens die when it is deactivated or destroyed.
class TweenLink : public Component {
 protected:
  void OnDisable() override;
};

}  // namespace engine

/*
 * Runs tweens and sequences from a pool of slots owned by one runner component. A handle holds the
 * runner's id, a slot index and a generation, and is resolved to its slot on use. Each frame
 * Update passes the active tweens to Advance, which spends the delay, starts the tween, moves it
 * with Goto and completes it. For a sequence, Goto walks the timeline through Render, which calls
 * Goto on the children. Kill only marks a slot, and FlushFree later recycles it under a new
 * generation. Callbacks may kill tweens, so handles are resolved again after them.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

Ref<TweenRunner> g_runner;

// Slack for rounding when float durations meet double positions: a tween 0.0000005 s short of its
// end counts as ended.
constexpr double kEpsilon = 1e-6;

enum SequenceMode { kAppend = 0, kJoin = 1, kInsert = 2, kPrepend = 3 };

}  // namespace

// ---- the runner ----

TweenRunner* TweenRunner::Get() {
  // The first call builds the runner and later ones reuse it. Without an engine context the result
  // is null, so callers must check it.
  if (TweenRunner* r = g_runner.Get()) return r;
  if (!Engine::Get()) {
    Console::Error("Tween: no engine context; the tween was not made");
    return nullptr;
  }
  GameObject* o = GameObject::Create("TweenRunner");
  o->DontDestroyOnLoad();
  TweenRunner* r = o->AddComponent<TweenRunner>();
  g_runner = r;
  return r;
}

// Never creates a runner: operations on handles use this, because without a runner there is no
// tween to act on.
TweenRunner* TweenRunner::Existing() { return g_runner.Get(); }

void TweenRunner::OnDestroy() {
  // Clears the shared reference only if it still points here, so a different runner would stay
  // registered.
  if (g_runner.Get() == this) g_runner.Reset();
  slots_.clear();
  active_.clear();
}

Tween TweenRunner::Create(GameObject* owner, Object* target, bool sequence) {
  uint32_t index;
  // Freed slots are reused before the pool grows. Their generation was already raised in Free, so
  // old handles to the same index do not match.
  if (!freeList_.empty()) {
    index = freeList_.back();
    freeList_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    // Room for a short sequence's tweens in every slot, so that a slot's first sequence (a weapon's
    // swing, in the middle of a battle) is built without allocating.
    slots_.back().items.reserve(kSequenceRoom);
  }
  TweenData& d = slots_[index];
  const uint32_t gen = d.gen;
  Reset(d, gen);
  // Has to be set before Link below, which resolves the handle and would ignore an unused slot.
  d.used = true;
  d.isSequence = sequence;
  d.target = target ? target->GetInstanceID() : 0;
  d.bornFrame = Time::frameCount();
  Tween t;
  // The runner's id is part of the handle, so a handle from an earlier runner cannot reach a slot
  // of this one.
  t.runner_ = GetInstanceID();
  t.index_ = index;
  t.gen_ = gen;
  active_.push_back(t);
  Link(t, owner);
  return t;
}

TweenData* TweenRunner::Resolve(const Tween& t) {
  if (t.runner_ != GetInstanceID() || t.index_ >= slots_.size()) return nullptr;
  TweenData& d = slots_[t.index_];
  // A killed tween counts as gone at once, although its slot is recycled only later.
  if (!d.used || d.gen != t.gen_ || d.killed) return nullptr;
  return &d;
}

TweenData* TweenRunner::ResolveAny(const Tween& t) {
  TweenRunner* r = Existing();
  return r ? r->Resolve(t) : nullptr;
}

void TweenRunner::Link(Tween t, GameObject* owner) {
  TweenData* d = Resolve(t);
  if (!d) return;
  // A null owner unbinds the tween. One TweenLink per owner is enough, as it kills by owner id;
  // without it, deactivating the owner would not end the tween.
  d->owner = owner ? owner->GetInstanceID() : 0;
  if (owner && !owner->IsDestroying() && !owner->GetComponent<TweenLink>()) owner->AddComponent<TweenLink>();
}

bool TweenRunner::Alive(const TweenData& d) const {
  // An object asked to be destroyed counts as gone already (it is freed at the end of the frame).
  auto live = [](InstanceId id) {
    const Object* o = Object::Find(id);
    return o && !o->IsDestroying();
  };
  // An id of 0 means not bound, which never makes a tween die.
  return (d.target == 0 || live(d.target)) && (d.owner == 0 || live(d.owner));
}

double TweenRunner::Total(const TweenData& d) {
  // The delay is not part of the total: 0.5 s with 3 loops gives 1.5. Infinity lets the callers
  // compare and clamp without a special case.
  if (d.loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(d.duration) * d.loops;
}

void TweenRunner::Call(const Tween::Callback& fn) {
  if (!fn) return;
  // A callback that throws a std::exception is logged here, so it does not stop the other tweens
  // of the same step.
  try {
    fn();
  } catch (const std::exception& e) {
    Console::Error(std::string("Tween callback failed: ") + e.what());
  }
}

// ---- killing and freeing ----

void TweenRunner::Kill(const Tween& h, bool complete, bool callbacks) {
  TweenData* d = Resolve(h);
  if (!d) return;
  Busy busy(this);
  // Completing may already kill the tween through autoKill; the second Resolve then ends this
  // call, so onKill does not run twice. A child of a sequence is not completed, only stopped.
  if (complete && !d->inSequence) {
    Complete(h);
    d = Resolve(h);
    if (!d) return;
  }
  // Marked before onKill runs, so a Kill from inside that callback finds an inactive handle and
  // does nothing.
  d->killed = true;
  d->playing = false;
  // A sequence takes its tweens with it.
  const ListCopy<TweenData::Item> items(spareItems_, d->items);
  // Taken out of the slot before the children are killed. They go without running their own
  // onKill.
  Tween::Callback onKill = callbacks ? d->onKill : Tween::Callback{};
  for (const auto& item : items.list) Kill(item.child, false, false);
  // Grows to at least 256 entries and then doubles, so that kills rarely allocate.
  if (pendingFree_.size() == pendingFree_.capacity()) pendingFree_.reserve(std::max<size_t>(256, 2 * pendingFree_.size()));
  pendingFree_.push_back(h.index_);
  Call(onKill);
}

void TweenRunner::Reset(TweenData& d, uint32_t gen) {
  // The item list keeps its room: the next sequence in this slot is built without allocating.
  std::vector<TweenData::Item> items = std::move(d.items);
  items.clear();
  // Assigning a fresh TweenData also releases whatever the old callbacks had captured.
  d = TweenData{};
  d.items = std::move(items);
  d.gen = gen;
}

void TweenRunner::Free(uint32_t index) {
  TweenData& d = slots_[index];
  if (!d.used) return;
  const uint32_t gen = d.gen + 1;
  // Generation 0 is skipped when the counter wraps, because default-constructed handles carry it.
  Reset(d, gen == 0 ? 1 : gen);
  freeList_.push_back(index);
}

void TweenRunner::FlushFree() {
  if (pendingFree_.empty()) return;
  // A copy: freeing may end objects whose tweens are killed and freed meanwhile.
  const ListCopy<uint32_t> pending(spareIndices_, pendingFree_);
  // Emptied before freeing, so kills made meanwhile are kept for the next flush instead of being
  // lost.
  pendingFree_.clear();
  for (uint32_t i : pending.list) Free(i);
  // Handles of killed or freed tweens no longer resolve and leave the active list here.
  std::erase_if(active_, [this](const Tween& t) { return !Resolve(t); });
}

int TweenRunner::KillMatching(const std::function<bool(const TweenData&)>& match, bool complete, bool callbacks) {
  Busy busy(this);
  // Collects handles first and kills afterwards, because killing can run callbacks that change the
  // slots during the scan.
  std::vector<Tween> hits;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    const TweenData& d = slots_[i];
    if (!d.used || d.killed || !match(d)) continue;
    Tween t;
    t.runner_ = GetInstanceID();
    t.index_ = i;
    t.gen_ = d.gen;
    hits.push_back(t);
  }
  int n = 0;
  for (auto& t : hits)
    if (Resolve(t)) {
      Kill(t, complete, callbacks);
      ++n;
    }
  return n;
}

int TweenRunner::CountMatching(const std::function<bool(const TweenData&)>& match) const {
  int n = 0;
  for (const TweenData& d : slots_)
    if (d.used && !d.killed && match(d)) ++n;
  return n;
}

// ---- stepping ----

void TweenRunner::Update() {
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  const int64_t frame = Time::frameCount();
  Busy busy(this);
  // Tweens made during this frame start at the next step.
  const ListCopy<Tween> snapshot(spareActive_, active_);
  for (const Tween& h : snapshot.list) {
    TweenData* d = Resolve(h);
    // Children are moved by their sequence; stepping them here as well would advance them twice.
    if (!d || d->inSequence || !d->playing || d->bornFrame == frame) continue;
    if (!Alive(*d)) {
      Kill(h, false, false);
      continue;
    }
    Advance(h, d->unscaled ? unscaled : scaled);
  }
}

void TweenRunner::Startup(const Tween& h) {
  TweenData* d = Resolve(h);
  if (!d || d->started) return;
  // Set before capture and onStart, so both run at most once even if a callback leads back here.
  d->started = true;
  if (d->capture) {
    Object* target = d->target ? Object::Find(d->target) : nullptr;
    if (d->target && !target) {
      Kill(h, false, false);
      return;
    }
    // Runs before the first apply, while the target still has its untouched value. A tween without
    // a target passes null.
    d->capture(target);
  }
  Call(d->onStart);
}

void TweenRunner::Advance(const Tween& h, double dt) {
  TweenData* d = Resolve(h);
  if (!d) return;
  if (d->delayElapsed < d->delay) {
    d->delayElapsed += dt;
    if (d->delayElapsed < d->delay) return;
    // Time beyond the delay is not lost: with a delay of 0.5, 0.49 elapsed and a step of 0.02, the
    // tween moves 0.01 in this step.
    dt = d->delayElapsed - d->delay;
    d->delayElapsed = d->delay;
  }
  if (!d->started) {
    Startup(h);
    d = Resolve(h);
    if (!d) return;
  }
  const double total = Total(*d);
  double pos = d->position + dt;
  const bool done = d->loops >= 0 && pos >= total - kEpsilon;
  // Snaps to the exact total, so a long frame cannot push the position past the end.
  if (done) pos = total;
  Goto(h, pos, true);
  d = Resolve(h);
  if (!d) return;
  Call(d->onUpdate);
  d = Resolve(h);
  if (!d || !done) return;
  // Set before onComplete, so the callback sees the tween as complete. Without autoKill the slot
  // stays active but Update passes over it.
  d->complete = true;
  d->playing = false;
  Call(d->onComplete);
  d = Resolve(h);
  if (d && d->autoKill) Kill(h, false, true);
}

void TweenRunner::Goto(const Tween& h, double pos, bool callbacks) {
  TweenData* d = Resolve(h);
  if (!d) return;
  if (d->isSequence) {
    GotoSequence(h, pos, callbacks);
    return;
  }
  if (!Alive(*d)) {
    Kill(h, false, false);
    return;
  }
  const int before = d->completedLoops;
  GotoTweener(*d, pos);
  // Runs once per loop finished in this move, so a long frame that crosses two loop ends calls it
  // twice. It stops if a callback kills the tween.
  if (callbacks)
    for (int i = before; i < d->completedLoops && Resolve(h); ++i) Call(Resolve(h)->onStepComplete);
}

void TweenRunner::GotoTweener(TweenData& d, double pos) {
  d.position = pos;
  const double total = Total(d);
  const bool atEnd = d.loops >= 0 && pos >= total - kEpsilon;
  int loop = 0;
  // A duration of 0 keeps this value and lands on the end at once.
  double t = 1;
  if (d.duration > 0) {
    // With a duration of 0.5, position 1.2 gives loop 2 and t = (1.2 - 1.0) / 0.5 = 0.4.
    loop = static_cast<int>(std::floor(pos / d.duration + kEpsilon));
    t = std::max(0.0, pos - static_cast<double>(loop) * d.duration) / d.duration;
    // At the exact end the division would give the start of a loop that does not exist. With 3
    // loops of 0.5, position 1.5 becomes loop 2 with t = 1.
    if (atEnd) {
      loop = d.loops - 1;
      t = 1;
    }
    d.completedLoops = atEnd ? d.loops : loop;
  } else {
    loop = std::max(0, d.loops - 1);
    d.completedLoops = d.loops < 0 ? 1 : d.loops;
  }
  // Flipped before easing, so the way back retraces the same curve. With an even number of loops
  // the tween ends on its start value.
  if (d.loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1 - t;
  const float eased = EaseEvaluate(d.ease, static_cast<float>(t));
  if (d.apply) d.apply(d.target ? Object::Find(d.target) : nullptr, eased, d.loopType == LoopType::Incremental ? loop : 0);
}

void TweenRunner::GotoSequence(const Tween& h, double pos, bool callbacks) {
  TweenData* d = Resolve(h);
  if (!d) return;
  const double dur = d->duration;
  const double oldPos = d->position;
  d->position = pos;
  // Splits a position into a loop number and a time on the timeline. With a length of 2, position
  // 2.5 is loop 1 at 0.5, or at 1.5 for Yoyo, where odd loops run backwards. The final position
  // becomes the end of the last loop.
  auto split = [&](double p, int& loop, double& local) {
    if (dur <= 0) {
      loop = 0;
      local = 0;
      return;
    }
    loop = static_cast<int>(std::floor(p / dur + kEpsilon));
    local = p - loop * dur;
    if (local < 0) local = 0;
    if (d->loops >= 0 && loop >= d->loops) {
      loop = d->loops - 1;
      local = dur;
    }
    if (d->loopType == LoopType::Yoyo && loop % 2 == 1) local = dur - local;
  };
  auto loopEnd = [&](int loop) { return (d->loopType == LoopType::Yoyo && loop % 2 == 1) ? 0.0 : dur; };
  auto loopStart = [&](int loop) { return (d->loopType == LoopType::Yoyo && loop % 2 == 1) ? dur : 0.0; };
  int oldLoop, newLoop;
  double oldLocal, newLocal;
  split(oldPos, oldLoop, oldLocal);
  split(pos, newLoop, newLocal);
  if (dur <= 0 || newLoop == oldLoop) {
    Render(h, oldLocal, newLocal, callbacks);
  } else {
    // Plays each loop crossed in full, so no callback or child end is skipped. With a length of 1
    // and Restart, a step from 0.8 to 2.3 renders 0.8 to 1, then 0 to 1, then 0 to 0.3, with a
    // silent rewind before each new loop.
    Render(h, oldLocal, loopEnd(oldLoop), callbacks);
    for (int loop = oldLoop + 1; loop <= newLoop && Resolve(h); ++loop) {
      if (callbacks) Call(Resolve(h)->onStepComplete);
      if (!Resolve(h)) return;
      if (d->loopType != LoopType::Yoyo) {
        Render(h, dur, 0, false);  // back to the start values
        // Makes the next pass a first one again, so callbacks at time 0 run in every loop. Yoyo
        // needs no rewind, as it turns round where it is.
        if (TweenData* s = Resolve(h)) s->rendered = false;
      }
      Render(h, loopStart(loop), loop == newLoop ? newLocal : loopEnd(loop), callbacks);
    }
  }
  if (TweenData* s = Resolve(h)) {
    const int loops = dur > 0 ? static_cast<int>(std::floor(pos / dur + kEpsilon)) : 1;
    // Clamped to the set number of loops; an empty timeline counts as one loop.
    s->completedLoops = s->loops >= 0 ? std::min(loops, s->loops) : loops;
  }
}

void TweenRunner::Render(const Tween& h, double from, double to, bool callbacks) {
  TweenData* d = Resolve(h);
  if (!d) return;
  const bool first = !d->rendered;
  d->rendered = true;
  // Copy: callbacks may kill this sequence (the copy keeps the handles, which then resolve to null).
  const ListCopy<TweenData::Item> copy(spareItems_, d->items);
  const std::vector<TweenData::Item>& items = copy.list;
  if (to >= from) {
    for (const auto& item : items) {
      if (!Resolve(h)) return;
      if (item.callback) {
        // The range excludes from and includes to, so a callback on the border of two steps runs
        // once. Only the first pass includes from, otherwise a callback at time 0 would never run.
        const bool reached = item.start <= to + kEpsilon && (item.start > from + kEpsilon || (first && item.start >= from - kEpsilon));
        if (callbacks && reached) Call(*item.callback);
        continue;
      }
      TweenData* c = Resolve(item.child);
      if (!c || to + kEpsilon < item.start) continue;
      if (!Alive(*c)) {
        Kill(item.child, false, false);
        continue;
      }
      const double local = to - item.start - c->delay;
      if (local < -kEpsilon) continue;  // still in its own delay
      if (!c->started) {
        Startup(item.child);
        c = Resolve(item.child);
        if (!c) continue;
      }
      const double total = Total(*c);
      // Clamped so that a step past the child's end still writes its final value. With start 1,
      // delay 0.2 and total 0.5, a time of 3 gives 1.8, cut to 0.5. Finished children are written
      // again in each forward pass, and later ones overwrite earlier ones.
      const double childPos = std::clamp(local, 0.0, total);
      Goto(item.child, childPos, callbacks);
      c = Resolve(item.child);
      if (c && childPos >= total - kEpsilon && !c->complete) {
        // Only marked, not killed, because a later loop may play the child again.
        c->complete = true;
        if (callbacks) Call(c->onComplete);
      }
    }
  } else {
    // Runs in reverse order, so that where several children change the same value, the earliest
    // one is written last and its value stands.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (!Resolve(h)) return;
      const auto& item = *it;
      if (item.callback) {
        // Mirrors the forward range: it excludes from and includes to.
        if (callbacks && item.start < from - kEpsilon && item.start >= to - kEpsilon) Call(*item.callback);
        continue;
      }
      TweenData* c = Resolve(item.child);
      // A child that never started has written nothing, so there is nothing to take back.
      if (!c || !c->started) continue;
      if (!Alive(*c)) {
        Kill(item.child, false, false);
        continue;
      }
      const double childPos = std::clamp(to - item.start - c->delay, 0.0, Total(*c));
      Goto(item.child, childPos, callbacks);
      // Once moved back from its end, the child can complete again on the next forward pass.
      if (TweenData* cc = Resolve(item.child); cc && childPos < Total(*cc) - kEpsilon) cc->complete = false;
    }
  }
}

void TweenRunner::Complete(const Tween& h) {
  TweenData* d = Resolve(h);
  if (!d || d->inSequence) return;
  Busy busy(this);
  // Skips any remaining delay, but the start value still has to be captured before the jump.
  if (!d->started) {
    Startup(h);
    d = Resolve(h);
    if (!d) return;
  }
  double end = Total(*d);
  // An endless tween stops at the end of its current loop: duration 2 at position 4.5 gives (2 +
  // 1) * 2 = 6. The lower bound avoids dividing by a duration of 0.
  if (d->loops < 0) end = (std::floor(d->position / std::max(1e-6, static_cast<double>(d->duration))) + 1) * d->duration;
  Goto(h, end, true);
  d = Resolve(h);
  if (!d || d->complete) return;
  d->complete = true;
  d->playing = false;
  Call(d->onComplete);
  d = Resolve(h);
  if (d && d->autoKill && !d->killed) Kill(h, false, true);
}

void TweenRunner::Restart(const Tween& h) {
  TweenData* d = Resolve(h);
  if (!d || d->inSequence) return;
  Busy busy(this);
  // Goes back without running callbacks; a tween that never started has nothing to restore.
  if (d->started) Goto(h, 0, false);
  d = Resolve(h);
  if (!d) return;
  // The started flag is left alone, so the captured start value is kept and onStart does not run a
  // second time. The delay does run again.
  d->position = 0;
  d->delayElapsed = 0;
  d->completedLoops = 0;
  d->complete = false;
  d->playing = true;
  d->rendered = false;
}

// ---- sequences ----

void TweenRunner::AddToSequence(const Tween& seq, Tween child, int mode, float at) {
  TweenData* s = Resolve(seq);
  TweenData* c = Resolve(child);
  if (!s || !s->isSequence) return;
  if (!c) {
    Console::Warning("Sequence: a tween that has ended cannot be added");
    return;
  }
  // Start times are fixed when a child joins, so one that is running or already placed is refused,
  // as is the sequence itself.
  if (child == seq || c->inSequence || c->started || c->position > 0) {
    Console::Error("Sequence: a tween can join one sequence only, before it starts");
    return;
  }
  if (c->loops < 0) {
    Console::Warning("Sequence: a tween with endless loops plays once inside a sequence");
    c->loops = 1;
  }
  // From here on Update leaves the child to its sequence.
  c->inSequence = true;
  c->playing = true;
  // A sequence made without an owner dies with the owner of its first tween.
  if (s->owner == 0 && c->owner != 0) {
    s->owner = c->owner;
    if (auto* o = dynamic_cast<GameObject*>(Object::Find(c->owner)); o && !o->GetComponent<TweenLink>())
      o->AddComponent<TweenLink>();
  }
  // The room taken on the timeline includes the delay: 0.2 s delay and two loops of 0.5 s take 1.2
  // s.
  const float span = c->delay + static_cast<float>(Total(*c));
  float start = 0;
  switch (mode) {
    // After appending 1 s and then 0.5 s, the second tween starts at 1. A Join then also starts at
    // 1, while a further Append starts at 1.5.
    case kAppend: start = s->duration; break;
    case kJoin: start = s->lastStart; break;
    case kInsert: start = std::max(0.0f, at); break;
    case kPrepend:
      for (auto& item : s->items) item.start += span;
      s->duration += span;
      start = 0;
      break;
  }
  s->lastStart = start;
  // A child that ends inside the timeline leaves its length alone; one that ends later extends it.
  s->duration = std::max(s->duration, start + span);
  TweenData::Item item;
  item.start = start;
  item.child = child;
  // Kept in start order (stable): earlier parts are written first.
  auto pos = std::upper_bound(s->items.begin(), s->items.end(), start,
                              [](float v, const TweenData::Item& it) { return v < it.start; });
  s->items.insert(pos, std::move(item));
}

void TweenRunner::AddCallback(const Tween& seq, Tween::Callback fn, float at, bool append) {
  TweenData* s = Resolve(seq);
  if (!s || !s->isSequence || !fn) return;
  // A negative time counts as 0. The callback takes no time itself, but one placed past the end
  // stretches the timeline. lastStart stays, so Join still refers to the last tween.
  const float start = append ? s->duration : std::max(0.0f, at);
  s->duration = std::max(s->duration, start);
  TweenData::Item item;
  item.start = start;
  // Shared, so the copied item list in Render holds the same callback and keeps it alive if the
  // sequence goes away while it runs.
  item.callback = std::allocate_shared<Tween::Callback>(BlockAllocator<Tween::Callback>{}, std::move(fn));
  auto pos = std::upper_bound(s->items.begin(), s->items.end(), start,
                              [](float v, const TweenData::Item& it) { return v < it.start; });
  s->items.insert(pos, std::move(item));
}

void TweenRunner::AddInterval(const Tween& seq, float seconds, bool prepend) {
  TweenData* s = Resolve(seq);
  if (!s || !s->isSequence || seconds <= 0) return;
  if (prepend) {
    for (auto& item : s->items) item.start += seconds;
    // Moved along with the items, so a later Join still lines up with the same tween.
    s->lastStart += seconds;
  }
  s->duration += seconds;
}

// ---- TweenLink ----

void TweenLink::OnDisable() {
  TweenRunner* r = TweenRunner::Existing();
  if (!r) return;
  const InstanceId id = gameObject()->GetInstanceID();
  // Being destroyed: nothing of the object may be touched again, callbacks included.
  const bool callbacks = !gameObject()->IsDestroying();
  // Stops the tweens where they are, without completing them. Only the owner is compared, so a
  // tween that merely targets this object is not matched here.
  r->KillMatching([id](const TweenData& d) { return d.owner == id; }, false, callbacks);
}

// ---- Tween handles ----

namespace {
// Null for an ended tween or a missing runner, which is what turns the setters below into no-ops.
TweenData* Res(const Tween& t) { return TweenRunner::ResolveAny(t); }
}  // namespace

bool Tween::IsActive() const { return Res(*this) != nullptr; }
bool Tween::IsPlaying() const {
  const TweenData* d = Res(*this);
  // Also true while the delay is still running.
  return d && d->playing && !d->complete;
}
bool Tween::IsComplete() const {
  const TweenData* d = Res(*this);
  return d && d->complete;
}
float Tween::Duration(bool includeLoops) const {
  const TweenData* d = Res(*this);
  if (!d) return 0;
  if (!includeLoops) return d->duration;
  return d->loops < 0 ? -1.0f : d->duration * d->loops;
}
float Tween::Elapsed(bool includeLoops) const {
  const TweenData* d = Res(*this);
  if (!d) return 0;
  if (includeLoops || d->duration <= 0) return static_cast<float>(d->position);
  // Time within the current loop: position 1.2 with a duration of 0.5 gives 0.2. It counts upwards
  // on the way back of a Yoyo too.
  return static_cast<float>(std::fmod(d->position, static_cast<double>(d->duration)));
}
int Tween::CompletedLoops() const {
  const TweenData* d = Res(*this);
  return d ? d->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenData* d = Res(*this)) d->ease = ease;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenData* d = Res(*this)) {
    if (d->inSequence && loops < 0) {
      Console::Warning("Tween: endless loops are not allowed inside a sequence; it plays once");
      loops = 1;
    }
    // 0 loops would give a total length of 0, so it is taken as 1.
    d->loops = loops == 0 ? 1 : loops;
    d->loopType = type;
  }
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (TweenData* d = Res(*this)) d->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (TweenData* d = Res(*this)) d->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (TweenData* d = Res(*this)) d->relative = relative;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenData* d = Res(*this)) d->autoKill = autoKill;
  return *this;
}
Tween& Tween::SetLink(GameObject* owner) {
  if (TweenRunner* r = TweenRunner::Existing()) r->Link(*this, owner);
  return *this;
}
Tween& Tween::OnStart(Callback fn) {
  if (TweenData* d = Res(*this)) d->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
  if (TweenData* d = Res(*this)) d->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
  if (TweenData* d = Res(*this)) d->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(Callback fn) {
  if (TweenData* d = Res(*this)) d->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(Callback fn) {
  if (TweenData* d = Res(*this)) d->onKill = std::move(fn);
  return *this;
}

void Tween::Play() {
  // A completed tween does not resume this way; Restart clears that state first.
  if (TweenData* d = Res(*this); d && !d->complete) d->playing = true;
}
void Tween::Pause() {
  if (TweenData* d = Res(*this)) d->playing = false;
}
void Tween::Restart() {
  if (TweenRunner* r = TweenRunner::Existing()) r->Restart(*this);
}
void Tween::Complete() {
  if (TweenRunner* r = TweenRunner::Existing()) r->Complete(*this);
}
void Tween::Kill(bool complete) {
  if (TweenRunner* r = TweenRunner::Existing()) r->Kill(*this, complete, true);
}

WaitAwaiter Tween::WaitForCompletion() const {
  // The condition holds its own copy of the handle, so it does not depend on the caller's Tween
  // staying alive while the routine waits.
  const Tween self = *this;
  return WaitUntil([self] {
    const TweenData* d = Res(self);
    // A handle that no longer resolves counts as ended, so a killed tween wakes the routine as
    // well.
    return !d || d->complete;
  });
}

// ---- Sequence ----

Sequence& Sequence::Append(Tween t) {
  // The time argument is read only for kInsert; the other modes work out the start themselves and
  // pass 0.
  if (TweenRunner* r = TweenRunner::Existing()) r->AddToSequence(*this, t, kAppend, 0);
  return *this;
}
Sequence& Sequence::Join(Tween t) {
  if (TweenRunner* r = TweenRunner::Existing()) r->AddToSequence(*this, t, kJoin, 0);
  return *this;
}
Sequence& Sequence::Insert(float atPosition, Tween t) {
  if (TweenRunner* r = TweenRunner::Existing()) r->AddToSequence(*this, t, kInsert, atPosition);
  return *this;
}
Sequence& Sequence::Prepend(Tween t) {
  if (TweenRunner* r = TweenRunner::Existing()) r->AddToSequence(*this, t, kPrepend, 0);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenRunner* r = TweenRunner::Existing()) r->AddInterval(*this, seconds, false);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (TweenRunner* r = TweenRunner::Existing()) r->AddInterval(*this, seconds, true);
  return *this;
}
Sequence& Sequence::AppendCallback(Callback fn) {
  if (TweenRunner* r = TweenRunner::Existing()) r->AddCallback(*this, std::move(fn), 0, true);
  return *this;
}
Sequence& Sequence::InsertCallback(float atPosition, Callback fn) {
  if (TweenRunner* r = TweenRunner::Existing()) r->AddCallback(*this, std::move(fn), atPosition, false);
  return *this;
}

}  // namespace engine

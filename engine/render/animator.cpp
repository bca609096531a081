/*
 * Parses JSON descriptions into controllers and plays them on game objects by sampling keyframe
 * tracks. FromJson resolves names and builds the index lists the per-frame code relies on; while
 * an engine runs, equal descriptions share one result. Step advances the clock, raises the events
 * passed, tries transitions and then writes the pose, in that order. The pose is applied as a
 * difference from what was applied before, so movement by other code survives and OnDisable can
 * take it back out. current_ points into the controller's states, so it is cleared when the
 * controller changes.
 */
#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/json_value.h"
#include "engine/render/json_fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

namespace engine {
namespace {

bool PropertyFromName(const std::string& n, AnimProperty& out) {
  static const std::pair<const char*, AnimProperty> kNames[] = {
      {"scale", AnimProperty::Scale}, {"offset", AnimProperty::Offset}, {"rotation", AnimProperty::Rotation},
      {"color", AnimProperty::Color}, {"alpha", AnimProperty::Alpha},   {"frame", AnimProperty::Frame}};
  for (auto& [name, p] : kNames)
    if (n == name) {
      out = p;
      return true;
    }
  return false;
}

// One key value as components: numbers, [x, y] or a colour.
bool ParseValue(AnimProperty p, const nlohmann::json& v, std::vector<float>& out) {
  out.clear();
  if (p == AnimProperty::Color) {
    Color c;
    if (!ParseColor(v, c)) return false;
    out = {c.r, c.g, c.b, c.a};
    return true;
  }
  if (v.is_number() && p != AnimProperty::Offset) {  // an offset needs both coordinates
    const float f = v.get<float>();
    out = p == AnimProperty::Scale ? std::vector<float>{f, f} : std::vector<float>{f};
    return true;
  }
  if ((p == AnimProperty::Scale || p == AnimProperty::Offset) && v.is_array() && v.size() == 2 && v[0].is_number() &&
      v[1].is_number()) {
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
  }
  return false;
}

// A looping state's time within its cycle (the time is never negative): what fmod gives, without
// its cost for every animated object every frame.
float LoopTime(float time, float len) {
  if (!(time < len * 16777216.0f)) return std::fmod(time, len);  // cycles past a float's whole numbers
  // Removes whole cycles: time 2.5 with a length of 1 gives 2.5 - 2 = 0.5. The division rounds, so
  // the remainder can land slightly below 0 or reach the length; the next two lines bring it back
  // into the cycle.
  float t = time - static_cast<float>(static_cast<int64_t>(time / len)) * len;
  if (t >= len) t -= len;
  return t > 0 ? t : 0;
}

const AnimTrack* FindTrack(const AnimState* s, AnimProperty p) {
  if (!s) return nullptr;
  const int k = s->trackOf[static_cast<int>(p)];
  return k >= 0 ? &s->tracks[static_cast<size_t>(k)] : nullptr;
}

// Controllers parsed by the running engine, by their description's text. A controller never
// changes once parsed, so every copy of a template shares one: a crowd of one kind of monster
// samples one set of keys instead of a copy each.
using SharedControllers = std::unordered_map<std::string, std::shared_ptr<const AnimatorController>>;
ContextSlot<SharedControllers>& SharedControllerSlot() {
  static ContextSlot<SharedControllers> slot;
  return slot;
}

// Without a running engine each call parses afresh. Otherwise the first call with a given text
// fills the map and later ones get the same object, so its parse errors are logged once, under the
// first caller's name.
std::shared_ptr<const AnimatorController> SharedController(const nlohmann::json& j, const std::string& where) {
  if (!Engine::Get()) return AnimatorController::FromJson(j, where);
  SharedControllers& shared =
      SharedControllerSlot().Require([](Engine&) { return std::make_unique<SharedControllers>(); });
  // nlohmann::json keeps object keys sorted, so descriptions that differ only in key order give
  // the same text.
  std::string text = j.dump();
  if (const auto it = shared.find(text); it != shared.end()) return it->second;
  auto controller = AnimatorController::FromJson(j, where);
  shared.emplace(std::move(text), controller);
  return controller;
}

}  // namespace

// ---- tracks and controllers ----

std::vector<float> AnimTrack::Sample(float time) const {
  float v[16];
  const int n = SampleInto(time, v, 16);
  return std::vector<float>(v, v + n);
}

// Returns how many components were written; 0 means there is no value and out is untouched. Times
// outside the keys hold the nearest end key. Keys must be in time order, which FromJson ensures.
int AnimTrack::SampleInto(float time, float* out, int capacity) const {
  if (keys.empty() || capacity <= 0) return 0;
  auto copy = [out, capacity](const std::vector<float>& from) {
    const int n = std::min(capacity, static_cast<int>(from.size()));
    std::copy_n(from.begin(), n, out);
    return n;
  };
  if (time <= keys.front().first) return copy(keys.front().second);
  if (time >= keys.back().first) return copy(keys.back().second);
  // The first key after the time: a short walk for the few keys of most clips, a search beyond.
  // (The last key bounds both: a time that compares with nothing, NaN, ends there too.)
  const auto last = keys.end() - 1;
  auto hi = keys.begin() + 1;
  if (keys.size() <= 8) {
    while (hi != last && !(time < hi->first)) ++hi;
  } else {
    hi = std::min(last, std::upper_bound(keys.begin(), keys.end(), time,
                                         [](float t, const auto& k) { return t < k.first; }));
  }
  auto lo = hi - 1;
  // Frames are stepped, not blended: the earlier key holds until the next one's time, where
  // blending from frame 0 to 4 would pass through 1, 2 and 3.
  if (property == AnimProperty::Frame) return copy(lo->second);
  const float span = hi->first - lo->first;
  // With keys of 1 at time 0 and 3 at time 0.5, time 0.125 gives f = 0.25 and a value of 1.5. The
  // test on span avoids a division by zero.
  const float f = span > 0 ? (time - lo->first) / span : 1;
  const int n = std::min(capacity, static_cast<int>(lo->second.size()));
  for (int i = 0; i < n; ++i) {
    const float a = lo->second[static_cast<size_t>(i)];
    out[i] = static_cast<size_t>(i) < hi->second.size() ? a + (hi->second[static_cast<size_t>(i)] - a) * f : 0.0f;
  }
  return n;
}

const AnimState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

// Bad parts are logged and skipped while the rest is kept, and even a wholly bad description gives
// an empty controller, not null. States are read before transitions, which are checked against
// them.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                       const std::string& where) {
  auto c = std::make_shared<AnimatorController>();
  const std::string at = where.empty() ? "Animator" : "Animator " + where;
  if (!j.is_object()) {
    Console::Error(at + ": the controller is not a JSON object");
    return c;
  }
  if (auto it = j.find("parameters"); it != j.end() && it->is_object()) {
    for (auto& [name, v] : it->items()) {
      if (v.is_boolean()) c->bools[name] = v.get<bool>();
      else if (v == "bool") c->bools[name] = false;
      else if (v == "trigger") c->triggers.push_back(name);
      else Console::Error(at + ": parameter " + name + " must be true, false, \"bool\" or \"trigger\"");
    }
  }
  // Held back until the whole list is read, since "next" may name a state further down.
  std::vector<std::pair<std::string, std::string>> nexts;
  if (auto it = j.find("states"); it != j.end() && it->is_array()) {
    for (const auto& sj : *it) {
      if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) {
        Console::Error(at + ": a state without a name is skipped");
        continue;
      }
      AnimState s;
      s.name = sj["name"].get<std::string>();
      if (c->FindState(s.name)) {
        Console::Error(at + ": state " + s.name + " is listed twice; the first is kept");
        continue;
      }
      bool ok = ReadFloatField(sj, "length", s.length) && ReadBoolField(sj, "loop", s.loop) &&
                ReadFloatField(sj, "speed", s.speed);
      if (!ok) Console::Error(at + ": bad fields in state " + s.name);
      s.length = std::max(0.0f, s.length);
      if (auto tj = sj.find("tracks"); tj != sj.end() && tj->is_object()) {
        for (auto& [prop, keys] : tj->items()) {
          AnimTrack track;
          if (!PropertyFromName(prop, track.property) || !keys.is_array()) {
            Console::Error(at + ": state " + s.name + " has an unknown track '" + prop + "'");
            continue;
          }
          for (const auto& k : keys) {
            std::vector<float> v;
            if (k.is_array() && k.size() == 2 && k[0].is_number() && ParseValue(track.property, k[1], v))
              track.keys.emplace_back(k[0].get<float>(), v);
            else
              Console::Error(at + ": state " + s.name + " track " + prop + ": bad key " + JsonPreview(k));
          }
          // SampleInto needs ascending times. A stable sort keeps equal times in file order, which
          // allows a jump: with 2 and then 5 both at 0.5 between other keys, the value nears 2
          // before that time and is 5 at it.
          std::stable_sort(track.keys.begin(), track.keys.end(),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
          if (!track.keys.empty()) s.tracks.push_back(std::move(track));
        }
      }
      if (auto ej = sj.find("events"); ej != sj.end() && ej->is_array())
        for (const auto& e : *ej) {
          if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_string())
            s.events.emplace_back(e[0].get<float>(), e[1].get<std::string>());
          else
            Console::Error(at + ": state " + s.name + ": bad event " + JsonPreview(e));
        }
      if (auto nj = sj.find("next"); nj != sj.end() && nj->is_string()) nexts.emplace_back(s.name, nj->get<std::string>());
      for (size_t k = std::min<size_t>(s.tracks.size(), 127); k-- > 0;)  // backwards: the first one wins
        s.trackOf[static_cast<int>(s.tracks[k].property)] = static_cast<int8_t>(k);
      for (const AnimProperty p : {AnimProperty::Color, AnimProperty::Alpha, AnimProperty::Frame})
        if (s.trackOf[static_cast<int>(p)] >= 0) s.drawsSprite = true;
      c->states.push_back(std::move(s));
    }
  }
  if (c->states.empty()) Console::Error(at + ": the controller has no states");

  auto known = [&](const std::string& p, bool trigger) {
    return trigger ? std::find(c->triggers.begin(), c->triggers.end(), p) != c->triggers.end() : c->bools.count(p) > 0;
  };
  auto readCondition = [&](const nlohmann::json& tj, std::vector<AnimCondition>& out) {
    if (auto t = tj.find("trigger"); t != tj.end() && t->is_string()) {
      std::string name = t->get<std::string>();
      if (!known(name, true)) c->triggers.push_back(name);  // used as a trigger: declared by use
      out.push_back({name, true, true});
    }
    if (auto b = tj.find("bool"); b != tj.end() && b->is_string()) {
      std::string name = b->get<std::string>();
      if (!known(name, false)) c->bools[name] = false;
      out.push_back({name, false, engine::JsonValue(tj, "value", true)});
    }
  };
  if (auto it = j.find("transitions"); it != j.end() && it->is_array()) {
    for (const auto& tj : *it) {
      if (!tj.is_object()) continue;
      AnimTransition t;
      t.from = engine::JsonValue(tj, "from", std::string("Any"));
      t.to = engine::JsonValue(tj, "to", std::string());
      if ((t.from != "Any" && !c->FindState(t.from)) || !c->FindState(t.to)) {
        Console::Error(at + ": a transition from '" + t.from + "' to '" + t.to + "' names an unknown state; skipped");
        continue;
      }
      readCondition(tj, t.conditions);
      if (auto cj = tj.find("conditions"); cj != tj.end() && cj->is_array())
        for (const auto& one : *cj)
          if (one.is_object()) readCondition(one, t.conditions);
      if (!ReadFloatField(tj, "exitTime", t.exitTime) || !ReadBoolField(tj, "canTransitionToSelf", t.canTransitionToSelf))
        Console::Error(at + ": bad fields in the transition to " + t.to);
      // Such a transition would be taken the first time it was tested. A negative exitTime means
      // there is none, so 0 or more counts as a condition by itself.
      if (t.conditions.empty() && t.exitTime < 0) {
        Console::Error(at + ": the transition from " + t.from + " to " + t.to + " has no condition; skipped");
        continue;
      }
      c->transitions.push_back(std::move(t));
    }
  }
  for (auto& [from, to] : nexts) {
    if (!c->FindState(to)) {
      Console::Error(at + ": state " + from + " continues to an unknown state '" + to + "'");
      continue;
    }
    AnimTransition t;
    t.from = from;
    t.to = to;
    // Exit time 1 is one full play of the clip. These transitions follow the listed ones, so a
    // listed transition from the same state is tried first when both are ready.
    t.exitTime = 1;
    c->transitions.push_back(std::move(t));
  }
  // The index lists store uint16_t. The cut comes before they are built, so no list can name a
  // removed entry; the "next" transitions sit at the end and are dropped first.
  if (c->transitions.size() > UINT16_MAX) {
    Console::Error(at + ": more transitions than a controller holds; the rest are skipped");
    c->transitions.resize(UINT16_MAX);
  }
  for (size_t k = 0; k < c->transitions.size(); ++k) {
    const AnimTransition& t = c->transitions[k];
    if (t.from == "Any") {
      c->transitionsFromAny.push_back(static_cast<uint16_t>(k));
      continue;
    }
    for (AnimState& st : c->states)
      if (st.name == t.from) {
        st.transitionsFrom.push_back(static_cast<uint16_t>(k));
        break;  // the state FindState finds (the first of the name)
      }
  }
  c->defaultState = engine::JsonValue(j, "defaultState", c->states.empty() ? std::string() : c->states.front().name);
  if (!c->states.empty() && !c->FindState(c->defaultState)) {
    Console::Error(at + ": unknown default state '" + c->defaultState + "'; the first state is used");
    c->defaultState = c->states.front().name;
  }
  return c;
}

// ---- animator ----

Animator::Animator() = default;
Animator::~Animator() = default;

// Copies the controller's bools, so objects that share a controller keep separate parameters.
// Clearing current_ drops a pointer into the old controller's states; the next Step enters the
// default state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  current_ = nullptr;
  bools_.clear();
  triggers_.clear();
  if (!controller_) return;
  bools_ = controller_->bools;
  for (const std::string& t : controller_->triggers) triggers_[t] = false;
}

// The trigger stays set until a transition that tests it is taken, or until ResetTrigger,
// SetController or OnDisable clears it.
void Animator::SetTrigger(const std::string& name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) {
    Console::Warning("Animator on " + gameObject()->name() + ": no trigger named " + name);
    return;
  }
  it->second = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

void Animator::SetBool(const std::string& name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    Console::Warning("Animator on " + gameObject()->name() + ": no bool named " + name);
    return;
  }
  it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::HasParameter(const std::string& name) const { return bools_.count(name) || triggers_.count(name); }
bool Animator::HasState(const std::string& name) const { return controller_ && controller_->FindState(name); }

float Animator::GetCurrentStateLength() const { return current_ ? current_->length : 0; }

// Not wrapped for loops: 2.5 means halfway through the third cycle, so an exitTime above 1 can
// wait for several. A state without length reads as finished.
float Animator::GetNormalizedTime() const {
  if (!current_) return 0;
  return current_->length > 0 ? time_ / current_->length : 1;
}

// Switches at once, without testing transitions, and writes the pose right away. Playing the
// current state again restarts it. A start of 0.5 in a 0.8 second clip begins at 0.4.
void Animator::Play(const std::string& state, float normalizedTime) {
  const AnimState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    Console::Warning("Animator: no state named " + state);
    return;
  }
  Enter(s, std::max(0.0f, normalizedTime) * s->length);
  Apply();
}

int Animator::AddEventListener(EventListener listener) {
  const int id = nextListener_++;
  listeners_[id] = std::move(listener);
  listening_ = true;
  return id;
}

void Animator::RemoveEventListener(int id) {
  listeners_.erase(id);
  listening_ = !listeners_.empty();
}

void Animator::Enter(const AnimState* state, float time) {
  current_ = state;
  time_ = time;
  entered_ = true;
}

// The state name is copied because a listener may switch the state while others still wait for
// this event. A listener removed during the call still hears it, since the copy is walked.
void Animator::Raise(const std::string& event) {
  const std::string state = GetCurrentState();
  auto copy = listeners_;  // a listener may add or remove listeners
  for (auto& [id, fn] : copy) fn(state, event);
}

void Animator::OnEnable() {
  // A re-enabled (or pooled) object starts again from the default state.
  if (!controller_) return;
  current_ = nullptr;
}

void Animator::Update() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::Step(float dt) {
  if (!controller_ || controller_->states.empty()) return;
  if (!current_) {
    Enter(controller_->FindState(controller_->defaultState), 0);
    Apply();
  }
  const AnimState* state = current_;
  const float prev = time_;
  const bool fresh = entered_;  // events at time 0 fire on the first step in a state
  entered_ = false;
  // Speeds multiply: dt 0.02 with speed 2 and state speed 0.5 adds 0.02. A negative product adds
  // 0, so time never runs backwards, which LoopTime relies on.
  time_ += std::max(0.0f, dt * speed * state->speed);
  // Nobody hears the events without a listener: a crowd's walk cycles skip the scan.
  if (listening_ && !RaisePassed(state, prev, fresh)) return;
  // Not reached once a listener has switched the state: current_ may then be null, as after
  // OnDisable, and TryTransition reads through it.
  TryTransition();
  Apply();
}

// Events and clip ends in (prev, time_] (or [prev, time_] on entry), cycle by cycle for loops; false
// once a listener switched the state (the rest are not raised).
bool Animator::RaisePassed(const AnimState* state, float prev, bool fresh) {
  const float len = state->length;
  // The start is included on entry and excluded later, so an event lying exactly on a step's end
  // is raised in that step and not again in the next.
  auto passed = [&](float t) { return (fresh ? t >= prev : t > prev) && t <= time_; };
  if (len <= 0) {
    if (!fresh) return true;
    for (auto& [t, name] : state->events) {
      Raise(name);
      if (current_ != state) return false;
    }
    Raise(kClipEndEvent);
    return current_ == state;
  }
  // In a loop of length 1, a step from 0.9 to 2.1 covers cycles 0 to 2: an event at 0.5 is raised
  // for 1.5 alone, the clip end for 1 and 2. A state that does not loop has just cycle 0.
  const int firstCycle = state->loop ? static_cast<int>(std::floor(prev / len)) : 0;
  const int lastCycle = state->loop ? static_cast<int>(std::floor(time_ / len)) : 0;
  for (int k = firstCycle; k <= lastCycle; ++k) {
    for (auto& [t, name] : state->events) {
      // An event placed after the clip's end is pulled back to it, so it is still raised. Within a
      // cycle events go in listed order, not by time.
      if (!passed(k * len + std::min(t, len))) continue;
      Raise(name);
      if (current_ != state) return false;
    }
    if (passed((k + 1) * len)) {
      Raise(kClipEndEvent);
      if (current_ != state) return false;
    }
  }
  return true;
}

void Animator::TryTransition() {
  const std::string& now = current_->name;
  // Those from any state first, then those that leave this one.
  for (int pass = 0; pass < 2; ++pass) {
    for (const uint16_t k : pass == 0 ? controller_->transitionsFromAny : current_->transitionsFrom) {
      const AnimTransition& t = controller_->transitions[k];
      const bool any = pass == 0;
      // Without this, a bool condition that stays true would restart the state on every step.
      if (any && t.to == now && !t.canTransitionToSelf) continue;
      if (t.exitTime >= 0 && GetNormalizedTime() < t.exitTime) continue;
      bool ok = true;
      for (const AnimCondition& c : t.conditions) {
        if (c.isTrigger) ok = ok && triggers_[c.parameter];
        else ok = ok && GetBool(c.parameter) == c.value;
      }
      if (!ok) continue;
      // Triggers are used up here, by the transition that is taken; one whose other conditions
      // fail leaves them set for a later step.
      for (const AnimCondition& c : t.conditions)
        if (c.isTrigger) triggers_[c.parameter] = false;
      // The new state starts at 0: time run past the exit point is not carried over. FromJson kept
      // only transitions to known states, so the lookup succeeds.
      Enter(controller_->FindState(t.to), 0);
      return;
    }
  }
}

void Animator::Apply() {
  if (!current_) return;
  const float len = current_->length;
  float t = time_;
  // time_ keeps growing, so it is brought into the clip here: loops wrap and others hold their
  // last pose. Time 2.5 with length 1 becomes 0.5 or 1.
  if (len > 0) t = current_->loop ? LoopTime(time_, len) : std::min(time_, len);
  Transform* tr = transform();

  // Transform tracks: states without one go back to the neutral value.
  Vec2 scale{1, 1}, offset{};
  float rotation = 0;
  const AnimTrack* scaleTrack = FindTrack(current_, AnimProperty::Scale);
  const AnimTrack* offsetTrack = FindTrack(current_, AnimProperty::Offset);
  const AnimTrack* rotationTrack = FindTrack(current_, AnimProperty::Rotation);
  if (scaleTrack) {
    float v[4];
    if (scaleTrack->SampleInto(t, v, 4) >= 2) scale = {v[0], v[1]};
  }
  if (offsetTrack) {
    float v[4];
    if (offsetTrack->SampleInto(t, v, 4) >= 2) offset = {v[0], v[1]};
  }
  if (rotationTrack) {
    float v[4];
    if (rotationTrack->SampleInto(t, v, 4) >= 1) rotation = v[0];
  }
  // A state that does not move the object, with nothing applied: its transform is left untouched
  // (the writes below would leave every value as it is).
  const bool neutral = !scaleTrack && !offsetTrack && !rotationTrack && appliedScale_ == Vec2{1, 1} &&
                       appliedOffset_ == Vec2{} && appliedRotation_ == 0;
  if (!neutral) ApplyPose(tr, scale, offset, rotation);
  if (current_->drawsSprite) ApplySprite(t);
}

// Takes out what was applied last time before putting in the new pose, so changes other code made
// to the transform in between become part of the object's own pose.
void Animator::ApplyPose(Transform* tr, Vec2 scale, Vec2 offset, float rotation) {
  // Scale multiplies the object's own scale; a zero applied scale keeps the base it had.
  for (int axis = 0; axis < 2; ++axis) {
    float& local = axis == 0 ? tr->localScale.x : tr->localScale.y;
    float& applied = axis == 0 ? appliedScale_.x : appliedScale_.y;
    float& base = axis == 0 ? scaleBase_.x : scaleBase_.y;
    // With base 2 and 1.5 applied the scale is 3; if the game then sets 6, the base becomes 6 /
    // 1.5 = 4, and a target of 0.5 gives 2. After a zero scale the stored base is used.
    if (applied != 0) base = local / applied;
    const float target = axis == 0 ? scale.x : scale.y;
    local = base * target;
    applied = target;
  }
  tr->localPosition += offset - appliedOffset_;
  appliedOffset_ = offset;
  tr->localRotation += rotation - appliedRotation_;
  appliedRotation_ = rotation;
}

void Animator::ApplySprite(float t) {
  const AnimTrack* color = FindTrack(current_, AnimProperty::Color);
  const AnimTrack* alpha = FindTrack(current_, AnimProperty::Alpha);
  const AnimTrack* frame = FindTrack(current_, AnimProperty::Frame);
  if (!color && !alpha && !frame) return;
  SpriteRenderer* sr = GetComponent<SpriteRenderer>();  // kept by the object while its components stand
  if (!sr) return;
  if (color) {
    float v[4];
    if (color->SampleInto(t, v, 4) == 4) sr->color = {v[0], v[1], v[2], v[3]};
  }
  if (alpha) {
    float v[4];
    if (alpha->SampleInto(t, v, 4) >= 1) sr->color.a = std::clamp(v[0], 0.0f, 1.0f);
  }
  if (frame) {
    float v[4];
    // The small addition keeps a number that rounding left just under a whole one, such as
    // 2.99999, from falling to frame 2.
    if (frame->SampleInto(t, v, 4) >= 1) sr->SetFrame(static_cast<int>(std::floor(v[0] + 1e-4f)));
  }
}

// Undoes ApplyPose with the same arithmetic: a scale of 3 with 1.5 applied returns to 2. The
// applied values must go back to neutral too, or the next ApplyPose would take them out a second
// time.
void Animator::OnDisable() {
  // Back to the object's own pose, so a pooled object comes back unchanged.
  Transform* tr = transform();
  for (int axis = 0; axis < 2; ++axis) {
    float& local = axis == 0 ? tr->localScale.x : tr->localScale.y;
    float& applied = axis == 0 ? appliedScale_.x : appliedScale_.y;
    float base = axis == 0 ? scaleBase_.x : scaleBase_.y;
    if (applied != 0) base = local / applied;
    local = base;
    applied = 1;
  }
  tr->localPosition -= appliedOffset_;
  tr->localRotation -= appliedRotation_;
  appliedOffset_ = {};
  appliedRotation_ = 0;
  current_ = nullptr;
  if (controller_) {
    bools_ = controller_->bools;
    for (auto& [name, set] : triggers_) set = false;
  }
}

void Animator::Deserialize(const nlohmann::json& data) {
  const std::string where = engine::JsonValue(data, "name", std::string());
  if (auto it = data.find("controller"); it != data.end()) {
    if (it->is_object()) SetController(SharedController(*it, where));
    else Console::Error("Animator: \"controller\" must be an inline controller object");
  } else if (data.contains("states")) {
    // Here the whole data is the sharing key, so components that differ only in speed or name get
    // separate controllers. An inline "controller" takes precedence over this form.
    SetController(SharedController(data, where));
  }
  bool ok = ReadFloatField(data, "speed", speed) && ReadBoolField(data, "unscaledTime", unscaledTime);
  if (!ok) Console::Error("Animator: bad fields in " + JsonPreview(data, 200));
}

}  // namespace engine

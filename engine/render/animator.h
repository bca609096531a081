#pragma once
// Animator: named states with keyframed tracks, switched by triggers and bools. Described in data:
//
//   { "type": "Animator", "defaultState": "Idle",
//     "parameters": { "Show": "trigger", "IsJumping": false },
//     "states": [
//       { "name": "Idle", "length": 1, "loop": true,
//         "tracks": { "scale": [[0, 1], [0.5, 1.05], [1, 1]] } },
//       { "name": "Show", "length": 0.3, "next": "Idle",
//         "tracks": { "scale": [[0, 0], [0.3, 1]], "alpha": [[0, 0], [0.3, 1]] },
//         "events": [[0.3, "PlayCompleted"]] } ],
//     "transitions": [
//       { "from": "Any", "to": "Show", "trigger": "Show" },
//       { "from": "Idle", "to": "Jump", "bool": "IsJumping", "value": true },
//       { "from": "Jump", "to": "Idle", "bool": "IsJumping", "value": false, "exitTime": 1 } ] }
//
// Tracks (keys are [time, value] with time in seconds, linear between keys, "frame" steps):
//   "scale" (one number or [x, y], multiplies the object's scale), "offset" ([x, y], added to its
//   local position), "rotation" (degrees, added), "color" ("#RRGGBB[AA]", the sprite's colour),
//   "alpha" (the sprite's opacity), "frame" (the sprite's frame index).
// Animated values are applied as changes since the last frame, so other code may move the object too.
// A state's "next" is a transition taken at its end. A transition fires when all its conditions hold
// (and, with "exitTime", once the state's normalized time has reached it); it consumes its trigger.
// Each frame at most one transition fires. Events are raised when the state's time passes them, and
// "ClipEnd" whenever a state reaches the end of its length (each cycle for looping states).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class AnimProperty { Scale, Offset, Rotation, Color, Alpha, Frame };
inline constexpr int kAnimProperties = 6;

struct AnimTrack {
  AnimProperty property = AnimProperty::Scale;
  std::vector<std::pair<float, std::vector<float>>> keys;  // time -> value components
  // The value at a time (clamped to the first and last key).
  std::vector<float> Sample(float time) const;
  // The same into out (up to capacity components, no allocation); returns the components written.
  int SampleInto(float time, float* out, int capacity) const;
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  float speed = 1;
  std::vector<AnimTrack> tracks;
  std::vector<std::pair<float, std::string>> events;  // time -> event name
  // Per AnimProperty, the place in tracks of the first track of it (-1: none), set when parsed:
  // every animator of a crowd looks its state's tracks up each frame.
  int8_t trackOf[kAnimProperties] = {-1, -1, -1, -1, -1, -1};
  bool drawsSprite = false;  // a colour, alpha or frame track (set when parsed)
  // The places in the controller's transitions of those that leave this state by name, in their
  // order, set when parsed (each animator tries them every frame).
  std::vector<uint16_t> transitionsFrom;
};

struct AnimCondition {
  std::string parameter;
  bool isTrigger = false;
  bool value = true;  // bools: the value asked for
};

struct AnimTransition {
  std::string from;  // a state name, or "Any"
  std::string to;
  std::vector<AnimCondition> conditions;
  float exitTime = -1;  // normalized time to wait for (below 0: none)
  bool canTransitionToSelf = false;
};

class AnimatorController {
 public:
  // Parses a description; problems are logged with the controller's name, bad parts skipped.
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j, const std::string& where = "");

  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  std::vector<uint16_t> transitionsFromAny;  // the places of those from "Any", in their order
  std::map<std::string, bool> bools;  // defaults
  std::vector<std::string> triggers;
  std::string defaultState;

  const AnimState* FindState(const std::string& name) const;
};

class alignas(64) Animator : public Component {
 public:
  static constexpr const char* kClipEndEvent = "ClipEnd";
  using EventListener = std::function<void(const std::string& state, const std::string& event)>;

  Animator();
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters. Unknown names are logged and ignored.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  bool HasParameter(const std::string& name) const;
  bool HasState(const std::string& name) const;

  // State queries.
  const std::string& GetCurrentState() const { return current_ ? current_->name : empty_; }
  bool IsInState(const std::string& name) const { return current_ && current_->name == name; }
  // Length of the current state in seconds (0 with none).
  float GetCurrentStateLength() const;
  // Time in the state over its length; grows past 1 (looping states count their cycles).
  float GetNormalizedTime() const;
  float stateTime() const { return time_; }

  // Jumps to a state (logged when unknown).
  void Play(const std::string& state, float normalizedTime = 0);

  float speed = 1;
  bool unscaledTime = false;

  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);

  // Advances by dt seconds (Update calls it with the frame time).
  void Step(float dt);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Enter(const AnimState* state, float time);
  void Apply();
  void ApplyPose(Transform* tr, Vec2 scale, Vec2 offset, float rotation);
  void ApplySprite(float t);  // colour, alpha and frame at clip time t
  void Raise(const std::string& event);
  bool RaisePassed(const AnimState* state, float prev, bool fresh);
  void TryTransition();  // the first transition that may fire, fired

  // What a step reads, together behind the component's own fields (a crowd steps thousands of
  // animators a frame; the object is aligned, so these share its first two cache lines).
  // What the tracks last applied, so only the change is written.
  Vec2 appliedScale_{1, 1}, appliedOffset_{}, scaleBase_{1, 1};
  float appliedRotation_ = 0;
  float time_ = 0;
  bool entered_ = false;
  bool listening_ = false;  // listeners_ is not empty
  std::shared_ptr<const AnimatorController> controller_;
  const AnimState* current_ = nullptr;
  std::map<int, EventListener> listeners_;
  int nextListener_ = 1;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::string empty_;
};

}  // namespace engine

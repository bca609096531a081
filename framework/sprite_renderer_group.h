#pragma once
// Colour and opacity for a whole sprite hierarchy, and more decorative motion:
//   SpriteRendererGroup  sets or tweens the colour or opacity of every sprite renderer of an
//                        object and its active descendants; a fade's completion callback rides on
//                        the first renderer's tween (and runs at once when there is none, so a
//                        caller waiting for it always goes on);
//   CircleMover          orbits a UI node around another one;
//   ObjectFloater        moves an object by a keyed curve that plays back and forth;
//   UIStarEffect         twinkling stars: each grows and shrinks endlessly, out of phase, and
//                        jumps to a random place in its range after each twinkle;
//   SoomthLookerCamera   turns its object with the main camera (a billboard).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace framework {

class SpriteRendererGroup {
 public:
  using Callback = std::function<void()>;
  static void SetFade(float alpha, engine::GameObject* target);
  static void SetColor(engine::Color colour, engine::GameObject* target);
  static void DoFade(float alpha, engine::GameObject* target, float duration, Callback onCompleted);
  static void DoColor(engine::Color colour, engine::GameObject* target, float duration, Callback onCompleted);
};

class CircleMover : public engine::Component {
 public:
  float _rotateSpeed = 1;  // growth of the angle per second
  float _radius = 200;     // canvas units
  engine::Ref<engine::ui::RectTransform> _origin;
  float _a = 0;  // the current angle (taken as radians for the position)
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ui::RectTransform> _rect;
  std::string _originPath;
};

class ObjectFloater : public engine::Component {
 public:
  // (time, value) keys in time order; linear between keys, played back and forth after the last.
  std::vector<std::pair<float, float>> Curve;
  engine::Vec2 Speed;  // displacement per unit of curve value
  // The curve's value at a time, with the back-and-forth continuation.
  float Evaluate(float time) const;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vec2 _originalPos;
  double _startTime = 0;
};

class UIStarEffect : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::RectTransform>> _stars;
  engine::Ref<engine::ui::RectTransform> _range;
  float _scaleTime = 0.5f;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<std::string> _starPaths;
  std::string _rangePath;
  std::vector<engine::Sequence> _twinkles;
};

class SoomthLookerCamera : public engine::Component {
 protected:
  void Update() override;

 private:
  engine::Ref<engine::GameObject> _cameraObject;
  bool _fetched = false;
};

}  // namespace framework

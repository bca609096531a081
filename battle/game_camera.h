#pragma once
// The battle camera and its followers.
//   GameCamera           the battle camera's scene element (states Standby and Stop, no state objects);
//                        its one controller is the FixedCameraFollow on its object.
//   FixedCameraFollow    at the end of every frame puts the camera on the hero, clamped so that the
//                        view's edge stays within MargeAdjustable of the map's half size; on an axis
//                        where the map is no larger than the view the camera stays on the origin.
//                        The bands of the screen the HUD covers (top and bottom) widen the clamp
//                        by as much, so the hero at the map's edge stays in the open part.
//   GameCameraFollow     a smoothed follow by the time of the fixed steps (not used by the battle).
//   OrbitCamera          a follow that lets the focus drift inside a radius (not used by the battle).
//   EnvironmentControl   scatters ground decorations over the map's ground sprite when enabled.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "framework/element_components.h"
#include "framework/generic_scene_element.h"

namespace engine {
class Camera;
}

namespace battle {

enum class CameraState { Standby = 0, Stop = 1 };

class GameCamera : public framework::GenericSceneElement<GameCamera, CameraState> {
 public:
  engine::Camera* Camera = nullptr;
  engine::Transform* Transform = nullptr;

 protected:
  void OnInit(const std::any& data) override;
};

class FixedCameraFollow : public framework::ElementBehavior<GameCamera> {
 public:
  engine::Vec2 _offset;
  engine::Ref<engine::GameObject> _target;  // the hero
  bool _needCameraMoveX = false, _needCameraMoveY = false;
  float _maxCameraXValue = 0, _maxCameraYValue = 0;

  void SetTarget(engine::GameObject* target) { _target = target; }
  // The screen's bands (pixels) drawn over by the HUD at the top and at the bottom. The camera may
  // go past the map's limit by as much, so the view's open part (between the bands) keeps to the
  // map as the whole view does without bands. Negative values count as 0.
  void SetCoveredBands(float topPixels, float bottomPixels);
  float CoveredTop() const { return _coveredTop; }
  float CoveredBottom() const { return _coveredBottom; }
  // Reads the map's size and the view: called right after the map is loaded.
  void InitMapCameraData();
  // Where the camera goes for a target position (the follow step).
  engine::Vec2 FollowPosition(engine::Vec2 target) const;

  // Template field "offset" [x, y].
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void LateUpdate() override;

 private:
  float OrthographicSize() const;
  static float Aspect();
  float _coveredTop = 0, _coveredBottom = 0;  // pixels
};

class FixedUpdateAccumulater {
 public:
  void Add(float fixedDeltaTime) { _accumulateFixedDeltaTime += fixedDeltaTime; }
  void Reset() { _accumulateFixedDeltaTime = 0; }
  float DeltaTime() const { return _accumulateFixedDeltaTime; }

 private:
  float _accumulateFixedDeltaTime = 0;
};

class GameCameraFollow : public engine::Component {
 public:
  float _lerpSpeed = 5;
  engine::Ref<engine::GameObject> _target;

 protected:
  void FixedUpdate() override { _accumulater.Add(engine_fixed_dt()); }
  void LateUpdate() override;

 private:
  static float engine_fixed_dt();
  FixedUpdateAccumulater _accumulater;
};

class OrbitCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> focus;
  float distance = 5;
  float focusRadius = 5;
  float focusCentering = 0.5f;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vec2 _focusPoint;
};

class EnvironmentControl : public engine::Component {
 public:
  int Count = 10;
  std::vector<std::string> _templates;  // decoration template paths
  std::string _parent = "Decorations";  // child path receiving them
  std::string _backgroundSprite = "Ground";

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
};

class StageObjAnimHelper {
 public:
  static constexpr float DisappearDuration = 0.8f;
  // Spins the target by 360 degrees and shrinks it to nothing (cubic ease-in) over 0.8 s, as a
  // routine of `host`; onCompleted runs when it has shrunk.
  static void PlayDisappear(engine::Component* host, engine::Transform* target, std::function<void()> onCompleted);
};

}  // namespace battle

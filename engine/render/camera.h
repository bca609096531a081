#pragma once
// Camera: an orthographic view of the world. The camera's object position is the view's centre;
// orthographicSize is half the view's height in world units. It may follow a target object (the
// target can be switched at any time); the follow runs in LateUpdate, after the target has moved.
// Cameras draw in depth order; each draws the drawables on the object layers in its culling mask.
#include <cstdint>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;                  // world units, half the view height
  Color backgroundColor = {0.11f, 0.12f, 0.14f, 1};
  bool clearBackground = true;                 // fills its viewport before drawing
  int depth = 0;                               // lower draws first
  uint32_t cullingMask = 0xFFFFFFFFu;          // object layers drawn (bit n: layer n)
  Rect viewport = {0, 0, 1, 1};                // share of the screen
  bool sortByY = true;                         // equal sorting orders: higher objects behind

  // Following: the target's position plus the offset; followSpeed 0 snaps, otherwise the gap closes
  // by that rate per second (exponential smoothing).
  void SetFollowTarget(GameObject* target);
  GameObject* followTarget() const { return follow_.Get(); }
  Vec2 followOffset;
  float followSpeed = 0;
  // Moves onto the target at once (after a teleport or a target switch).
  void SnapToTarget();
  // While following: the world rectangle the view keeps inside; an axis of zero extent is not
  // bounded. On an axis where the view is larger than the rectangle it stays on its middle.
  Rect followBounds;
  // The least half width of the view in world units (0: none): on a screen too narrow for
  // orthographicSize to show that much, the view's half height grows to keep it.
  float minHalfWidth = 0;
  // The view's half height in world units: orthographicSize, or more to keep minHalfWidth.
  float HalfHeight() const;
  // Where the view's centre goes for a goal, kept inside followBounds.
  Vec2 Bounded(Vec2 goal) const;

  // Screen pixels (origin lower left) of the viewport.
  Rect PixelRect() const;
  // World units per screen pixel.
  float UnitsPerPixel() const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // The world rectangle in view.
  Rect ViewRect() const;

  // The main camera: the first enabled camera tagged "MainCamera", else the first enabled one.
  static Camera* main();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Ref<GameObject> follow_;
  bool registered_ = false;
};

}  // namespace engine

#pragma once
// MapRange: the battle map's bounds. The map is a rectangle of Size centred on the world origin,
// closed by four border walls; inside it, axis-aligned move-area boxes mark where monsters, towers,
// chests and other stage objects may be placed and into which they are clamped. A move area's
// rectangle is its box collider's size centred on the box object's position plus the box's offset
// (scale and rotation are not taken into account).
//
// Template form (on the map object):
//   { "type": "MapRange", "size": [20, 30], "moveArea": "MoveArea", "walls": ["Top", "Down", "Left", "Right"],
//     "outOfScreenLength": 5, "MargeAdjustable": 0.8 }
// "moveArea" and "walls" are child paths under the map object.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class BoxCollider2D;
}

namespace battle {

class MapRange : public engine::Component {
 public:
  // Extra margin added to the half size for the camera limits.
  float MargeAdjustable = 0.8f;

  engine::Vec2 Size() const { return _size; }
  void SetSize(engine::Vec2 size) { _size = size; }

  // The move areas' world rectangles, in box order.
  std::vector<engine::Rect> GetAllMoveAreas() const;
  // Strictly inside some move area (a point on an edge is not).
  bool IsInMoveArea(engine::Vec2 position) const;
  // The position when it lies in a move area; otherwise clamped into the move area whose centre is
  // nearest (the first on a tie). Without move areas the position itself.
  engine::Vec2 ClampInRange(engine::Vec2 position) const;
  // A point around the world origin inside a rectangle of a random move area's size reduced by
  // padding (the box's position is not added). Without move areas the origin.
  engine::Vec2 GetRandomPlace(engine::Vec2 padding) const;
  // Lays the border walls around Size: an authoring step (the running battle does not call it).
  void FitSize();

  // Collects the move-area boxes again (done when the map wakes).
  void CollectMoveAreas();
  const std::vector<engine::Ref<engine::BoxCollider2D>>& MoveAreaBoxes() const { return _moveAreaBoxes; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;

 private:
  engine::Vec2 _size{20, 30};
  float _outOfScreenLength = 5;
  std::string _moveAreaPath = "MoveArea";
  std::vector<std::string> _wallPaths{"Top", "Down", "Left", "Right"};
  std::vector<engine::Ref<engine::BoxCollider2D>> _moveAreaBoxes;
};

}  // namespace battle

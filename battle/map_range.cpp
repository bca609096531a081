/*
 * Turns the map's move-area boxes into world rectangles, answers containment, clamping and
 * random-point queries over them, and lays out the border walls. Awake fills one list of box
 * references that the queries only read, so a box added or enabled later counts only after another
 * CollectMoveAreas. Rectangles are worked out anew in each query, so a moved or resized box is
 * followed at once. FitSize uses the size and the wall paths instead and leaves that list alone.
 */
#include "battle/map_range.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/physics/collider2d.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "battle/template_fields.h"

namespace battle {
namespace {

engine::Rect AreaOf(const engine::BoxCollider2D& box) {
  const engine::Vec2 size = box.size();
  const engine::Vec2 center = box.transform()->position() + box.offset();
  return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

void ReportNoMoveArea() { engine::Console::Error("MapRange: the map has no move-area box"); }

}  // namespace

void MapRange::Awake() { CollectMoveAreas(); }

void MapRange::CollectMoveAreas() {
  // Cleared before the lookup, so a failed search leaves no areas: ClampInRange then returns its
  // input and GetRandomPlace the origin.
  _moveAreaBoxes.clear();
  engine::Transform* root = _moveAreaPath.empty() ? transform() : transform()->Find(_moveAreaPath);
  if (!root) {
    engine::Console::Error("MapRange: no move-area object \"" + _moveAreaPath + "\" under " + gameObject()->name());
    return;
  }
  root->gameObject()->VisitHierarchy(false, [&](engine::GameObject* o) {
    for (engine::BoxCollider2D* box : o->GetComponents<engine::BoxCollider2D>())
      if (box->enabled()) _moveAreaBoxes.emplace_back(box);
    return true;
  });
}

std::vector<engine::Rect> MapRange::GetAllMoveAreas() const {
  std::vector<engine::Rect> out;
  out.reserve(_moveAreaBoxes.size());
  for (const auto& ref : _moveAreaBoxes)
    if (const engine::BoxCollider2D* box = ref.Get()) out.push_back(AreaOf(*box));
  return out;
}

bool MapRange::IsInMoveArea(engine::Vec2 p) const {
  for (const auto& ref : _moveAreaBoxes) {
    const engine::BoxCollider2D* box = ref.Get();
    if (!box) continue;
    const engine::Rect r = AreaOf(*box);
    // Strict on all four sides: a box 4 wide centred on x = 0 covers -2 to 2, and x = 2 is
    // outside. A point that ClampInRange put on an edge therefore fails this test.
    if (p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height) return true;
  }
  return false;
}

engine::Vec2 MapRange::ClampInRange(engine::Vec2 p) const {
  if (IsInMoveArea(p)) return p;
  // Over the boxes themselves: dashes clamp their ends every few seconds per monster.
  bool found = false;
  engine::Rect nearest{};
  float best = std::numeric_limits<float>::max();
  for (const auto& ref : _moveAreaBoxes) {
    const engine::BoxCollider2D* box = ref.Get();
    if (!box) continue;
    const engine::Rect r = AreaOf(*box);
    // Measured to the centre, not the nearest edge. With areas spanning x 0 to 20 and 25 to 27 at
    // the same height, a point at x = 21 is 11 from the first centre and 5 from the second, so it
    // is clamped to 25.
    const float d = (r.Center() - p).SqrLength();
    if (d < best) {
      best = d;
      nearest = r;
      found = true;
    }
  }
  if (!found) return p;
  return {std::clamp(p.x, nearest.x, nearest.x + nearest.width), std::clamp(p.y, nearest.y, nearest.y + nearest.height)};
}

engine::Vec2 MapRange::GetRandomPlace(engine::Vec2 padding) const {
  const std::vector<engine::Rect> areas = GetAllMoveAreas();
  if (areas.empty()) {
    ReportNoMoveArea();
    return {};
  }
  // Relies on the integer Range leaving out its upper end; the size itself is not a valid index.
  const engine::Rect& r = areas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(areas.size())))];
  // Padding is the total taken off, half on each side: width 10 with padding 2 gives x from -4 to
  // 4. Padding larger than the area gives 0 instead of a reversed range.
  const float hx = std::max(0.0f, (r.width - padding.x) * 0.5f);
  const float x = engine::Random::Range(-hx, hx);
  const float hy = std::max(0.0f, (r.height - padding.y) * 0.5f);
  const float y = engine::Random::Range(-hy, hy);
  return {x, y};
}

void MapRange::FitSize() {
  // With size 20 x 30 and thickness 5, the top wall is 25 x 5 at y = 17.5, so its inner face lies
  // on the map edge at 15. The side walls are 35 x 5 before their turn, at x = -12.5 and 12.5.
  const float sx = _size.x, sy = _size.y, l = _outOfScreenLength;
  // Top, down, left, right: position and sprite size (the side walls are turned a quarter).
  const engine::Vec2 positions[4] = {{0, sy / 2 + l / 2}, {0, -sy / 2 - l / 2}, {-sx / 2 - l / 2, 0}, {sx / 2 + l / 2, 0}};
  const engine::Vec2 sizes[4] = {{sx + l, l}, {sx + l, l}, {sy + l, l}, {sy + l, l}};
  // Paths are matched to the tables by index, so their order matters; entries past the fourth are
  // ignored.
  for (size_t i = 0; i < _wallPaths.size() && i < 4; ++i) {
    engine::Transform* wall = transform()->Find(_wallPaths[i]);
    if (!wall) continue;
    wall->localPosition = positions[i];
    if (i >= 2) wall->localRotation = 90;
    if (auto* sprite = wall->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      // The description is copied into a new sprite, so other holders of the old sprite keep its
      // size.
      engine::SpriteDesc desc = sprite->sprite() ? sprite->sprite()->desc() : engine::SpriteDesc{};
      desc.size = sizes[i];
      sprite->setSprite(std::make_shared<engine::Sprite>(desc));
    }
    if (auto* box = wall->gameObject()->GetComponent<engine::BoxCollider2D>()) box->setSize(sizes[i]);
  }
}

void MapRange::Deserialize(const nlohmann::json& data) {
  const TemplateFields f(data, "MapRange");
  f.Read("size", _size);
  f.Read("outOfScreenLength", _outOfScreenLength);
  f.Read("MargeAdjustable", MargeAdjustable);
  f.Read("moveArea", _moveAreaPath);
  f.Read("walls", _wallPaths);
}

}  // namespace battle

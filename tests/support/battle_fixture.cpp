/*
 * Builds the battle objects tests need from JSON template documents, so they pass through the same
 * template code as other objects. SetUp must run first, because the documents name components by
 * type. Pools and maps are created in the scene, which is why the helpers return plain pointers.
 */
#include "support/battle_fixture.h"

#include "battle/battle_components.h"
#include "battle/game_map.h"
#include "battle/map_range.h"
#include "engine/physics/collider2d.h"
#include "engine/templates.h"
#include "framework/object_template.h"

namespace test_support {

void BattleFixture::SetUp() {
  // The engine is set up before the battle registers its component types.
  EngineFixture::SetUp();
  battle::RegisterBattleComponents();
}

battle::InGamePoolManager* BattleFixture::MakePools(const std::vector<Pool>& pools) {
  std::vector<framework::ObjectPoolInfo> infos;
  // A pool without a document gets an empty template.
  for (const Pool& p : pools)
    infos.push_back({p.id, p.doc.is_null() ? framework::ObjectTemplate() : framework::ObjectTemplate::FromDocument(p.doc),
                     p.capacity});
  engine::GameObject* o = engine::GameObject::Create("InGamePoolManager");
  return o->AddComponent<battle::InGamePoolManager>(std::move(infos));
}

engine::GameObject* BattleFixture::MakeMap(engine::Vec2 size, const std::vector<engine::Rect>& areas) {
  nlohmann::json doc = {{"name", "Map"},
                        {"components", {{{"type", "GameMap"}}, {{"type", "MapRange"}, {"size", {size.x, size.y}}}}}};
  nlohmann::json boxes = nlohmann::json::array();
  for (const engine::Rect& r : areas) {
    // A box is placed by its centre, while a Rect starts at a corner: x 0, y 0, 4 wide and 2 high
    // gives a box at (2, 1).
    const engine::Vec2 c = r.Center();
    boxes.push_back({{"name", "Box"},
                     {"position", {c.x, c.y}},
                     {"components", {{{"type", "BoxCollider2D"}, {"size", {r.width, r.height}}, {"isTrigger", true}}}}});
  }
  doc["children"] = {{{"name", "MoveArea"}, {"layer", 12}, {"children", boxes}}};
  return engine::Templates::Instantiate(doc);
}

nlohmann::json BattleFixture::TriggerCircle(float radius) {
  return {{"type", "CircleCollider2D"}, {"radius", radius}, {"isTrigger", true}};
}

}  // namespace test_support

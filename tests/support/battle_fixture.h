#pragma once
// A headless battle stage for tests: the engine fixture with the battle's components registered,
// physics stepping with the frames, and helpers that declare battle pools from template documents.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/in_game_pool_manager.h"
#include "engine/math.h"
#include "support/engine_fixture.h"

namespace engine {
class GameObject;
}

namespace test_support {

class BattleFixture : public EngineFixture {
 protected:
  void SetUp() override;

  struct Pool {
    std::string id;
    nlohmann::json doc;
    int capacity = 2;
  };
  // A pool manager on the scene root declaring these pools (built when it wakes, at once).
  battle::InGamePoolManager* MakePools(const std::vector<Pool>& pools);
  // A map object with a MapRange of that size and move-area boxes (world rectangles), made active.
  engine::GameObject* MakeMap(engine::Vec2 size, const std::vector<engine::Rect>& areas);

 public:
  // A trigger circle, as a pickup template would have it.
  static nlohmann::json TriggerCircle(float radius);
};

}  // namespace test_support

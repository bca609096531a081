#pragma once
// SpawnMark: the pooled mark that plays where a monster, tree, tower, mine, chest, cage, shop keeper
// or ad building is about to appear. Callers take a mark, await ShowSpawn, give the mark back and only
// then place their object.
//
//   SpawnMark* mark = SpawnMark::Create(SpawnMark::Color::Red);
//   co_await mark->ShowSpawn(pos);
//   mark->Free();
//
// The mark's animation is its template's Animator: ShowSpawn restarts the animator's default state
// and completes once the animator raises "AnimCompleted" (or reaches the end of that state), tested
// every 100 ms of game time. A mark without an animator completes at once; one whose animation never
// reports its end completes after kMaxWait seconds of game time, with an error, so its caller is never stuck.
//
// Template form: { "type": "SpawnMark", "red": {sprite}, "green": {sprite}, "blue": {sprite} }.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "battle/in_game_pool_manager.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace battle {

class SpawnMark : public engine::Component {
 public:
  static constexpr const char* PoolID = "SpawnMark";
  static constexpr const char* kCompletedEvent = "AnimCompleted";
  static constexpr float kMaxWait = 5.0f;

  enum class Color {
    Red = 0,    // monsters
    Green = 1,  // trees
    Blue = 2,   // towers, mines, wooden chests, cages, shop keepers and ad buildings
  };

  // A mark from the "SpawnMark" pool showing the colour's sprite; null without the pool.
  static SpawnMark* Create(Color color);
  // Plays the mark at pos with a random whole-degree turn; completes when its animation has ended.
  engine::Routine ShowSpawn(engine::Vec2 pos);
  // Back to the "SpawnMark" pool.
  void Free();

  bool AnimCompleted() const { return _animCompleted; }
  void SetColor(Color color);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<engine::Sprite> _red, _green, _blue;
  engine::SpriteRenderer* _renderer = nullptr;
  engine::Animator* _animator = nullptr;
  int _listener = 0;
  bool _animCompleted = false;
};

// Area marks of monster skills (pooled under their class names).
class RangeCircleMark : public InGamePoolAbstractObject {
 public:
  // Local scale = (radius, radius).
  void SetData(float radius);
};

class RangeSectorMark : public InGamePoolAbstractObject {
 public:
  // The sector's shape comes from its template; the angle changes nothing.
  void SetData(float angle) { (void)angle; }
};

}  // namespace battle

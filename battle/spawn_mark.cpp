/*
 * Shows a pooled mark and lets a routine wait for its animation. Awake finds the renderer and
 * animator and registers a listener that raises a flag; ShowSpawn clears that flag, starts the
 * animation and polls until the flag is set. Create and Free go through the same pool id, and both
 * cope with a pool manager that is not there.
 */
#include "battle/spawn_mark.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace battle {

SpawnMark* SpawnMark::Create(Color color) {
  InGamePoolManager* manager = InGamePoolManager::Instance();
  engine::GameObject* copy = manager ? manager->CreateObject(PoolID) : nullptr;
  SpawnMark* mark = copy ? copy->GetComponent<SpawnMark>() : nullptr;
  if (mark) mark->SetColor(color);
  return mark;
}

void SpawnMark::Awake() {
  _renderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (_animator) {
    _listener = _animator->AddEventListener([this](const std::string& state, const std::string& event) {
      // Only the default state's clip end counts, so the end of another state does not finish the
      // wait.
      const bool defaultStateEnded = event == engine::Animator::kClipEndEvent && _animator->controller() &&
                                     state == _animator->controller()->defaultState;
      if (event == kCompletedEvent || defaultStateEnded) _animCompleted = true;
    });
  }
}

void SpawnMark::SetColor(Color color) {
  if (!_renderer) return;
  const std::shared_ptr<engine::Sprite>& sprite =
      color == Color::Green ? _green : (color == Color::Blue ? _blue : _red);
  if (sprite) _renderer->setSprite(sprite);
}

engine::Routine SpawnMark::ShowSpawn(engine::Vec2 pos) {
  // Cleared before Play, since a reused mark still holds true from its last showing and the wait
  // would end at once.
  _animCompleted = false;
  transform()->setPosition(pos);
  transform()->setRotation(static_cast<float>(engine::Random::Range(0, 360)));
  if (!_animator || !_animator->controller()) {
    _animCompleted = true;
    co_return;
  }
  _animator->Play(_animator->controller()->defaultState);
  // Held by the routine: the mark may be given back by someone else while we wait.
  engine::Ref<SpawnMark> self(this);
  float waited = 0;
  // The wait runs on the game's clock, as the animation does: a mark shown while the game stands
  // still (a pause, a screen over the battle) ends when its animation does, not by the timeout.
  while (self && !self->_animCompleted) {
    // self is tested again after each wait, as the mark can be destroyed during it; waited belongs
    // to the routine and needs no mark.
    co_await engine::WaitForSeconds(0.1f);
    waited += 0.1f;
    if (waited >= kMaxWait) {
      engine::Console::Error("SpawnMark: the mark's animation did not report its end");
      break;
    }
  }
}

void SpawnMark::Free() {
  // These tests stand in for a null check: manager is used below unchecked.
  if (InGamePoolManager::IsQuiting() || !InGamePoolManager::IsInited()) return;
  InGamePoolManager* manager = InGamePoolManager::Instance();
  if (engine::Transform* root = manager->GetRootTransform(PoolID)) transform()->SetParent(root, true);
  manager->FreeObject(PoolID, gameObject());
}

void SpawnMark::Deserialize(const nlohmann::json& data) {
  // An absent key leaves its sprite as it was, null at first, and SetColor skips a null sprite.
  if (data.contains("red")) _red = engine::Sprite::FromJson(data["red"]);
  if (data.contains("green")) _green = engine::Sprite::FromJson(data["green"]);
  if (data.contains("blue")) _blue = engine::Sprite::FromJson(data["blue"]);
}

void RangeCircleMark::SetData(float radius) { transform()->localScale = {radius, radius}; }

}  // namespace battle

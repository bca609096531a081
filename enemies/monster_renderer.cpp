#include "enemies/monster_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace enemies {

bool MonsterRenderer::IsVisible() {
  if (!_rendererTarget) _rendererTarget = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!_rendererTarget || !_rendererTarget->isActiveAndEnabled()) return false;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Rect view = camera->ViewRect();
  const engine::Rect b = _rendererTarget->WorldBounds();
  return b.x <= view.x + view.width && view.x <= b.x + b.width && b.y <= view.y + view.height &&
         view.y <= b.y + b.height;
}

}  // namespace enemies

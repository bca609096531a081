/*
 * Tests the body sprite's world rectangle against the view of each active camera and stops at the
 * first overlap; without an enabled sprite or a graphics object the answer is false.
 */
#include "enemies/monster_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/monster_effect_object.h"

namespace enemies {

bool MonsterRenderer::IsVisible() {
  if (!_rendererTarget) _rendererTarget = BodySprite(gameObject());
  if (!_rendererTarget || !_rendererTarget->isActiveAndEnabled()) return false;
  engine::Graphics* graphics = engine::Graphics::Get();
  if (!graphics) return false;
  const engine::Rect b = _rendererTarget->WorldBounds();
  for (const engine::Camera* camera : graphics->cameras()) {
    if (!camera->isActiveAndEnabled()) continue;
    // The layer is a bit position: layer 9 needs bit 9 of the mask.
    if ((camera->cullingMask & (1u << (_rendererTarget->gameObject()->layer() & 31))) == 0) continue;
    const engine::Rect view = camera->ViewRect();
    // Touching edges count as overlap.
    if (b.x <= view.x + view.width && view.x <= b.x + b.width && b.y <= view.y + view.height &&
        view.y <= b.y + b.height)
      return true;
  }
  return false;
}

}  // namespace enemies

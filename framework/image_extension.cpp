/*
 * Resizes an image's rectangle to its sprite's aspect ratio, keeping one side and deriving the
 * other.
 */
#include "framework/image_extension.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace framework {

void ImageExtension::SetNativeProportion(engine::ui::Image* image, bool fixedWidth) {
  if (!image || !image->sprite()) return;
  auto* rect = image->gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::Vec2 sprite = image->sprite()->worldSize();
  // Sprite sides of zero or less stop here, before they serve as divisors.
  if (!rect || sprite.x <= 0 || sprite.y <= 0) return;
  const engine::Rect r = rect->rect();
  // With fixedWidth, a 200 x 50 rectangle and a 2 x 1 sprite give 200 x 100, so sizeDelta grows by
  // (0, 50).
  const engine::Vec2 size = fixedWidth ? engine::Vec2{r.width, r.width * (sprite.y / sprite.x)}
                                       : engine::Vec2{r.height * (sprite.x / sprite.y), r.height};
  // The rectangle's size is its parent's share plus sizeDelta: change sizeDelta by the difference.
  rect->setSizeDelta(rect->sizeDelta() + (size - engine::Vec2{r.width, r.height}));
}

}  // namespace framework

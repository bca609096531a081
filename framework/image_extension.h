#pragma once
// ImageExtension: resizing an image's rectangle to its sprite's proportions.
namespace engine::ui {
class Image;
}

namespace framework {

class ImageExtension {
 public:
  // With fixedWidth the width x stays and the height becomes x * (h / w) of the sprite; otherwise
  // the height y stays and the width becomes y * (w / h). Nothing without a sprite of some size.
  static void SetNativeProportion(engine::ui::Image* image, bool fixedWidth);
};

}  // namespace framework

#pragma once
// Looping decorations of the home pages:
//   TipAnim          bobs its object up by 30 units and back every 0.5 s while enabled;
//   TextFlickerAnim  fades its object's text out and in again every second;
//   IpadCameraScaler on tablets, zooms the camera of its object to orthographic size 1.3.
#include "engine/object.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class Text;
}

namespace home_ui {

class TipAnim : public engine::Component {
 public:
  static constexpr float kHeight = 30;
  static constexpr float kDuration = 0.5f;

 protected:
  void OnEnable() override;
  // Stops the bob where it is; enabling again bobs from there.
  void OnDisable() override;
};

class TextFlickerAnim : public engine::Component {
 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::ui::Text* _textTip = nullptr;
  engine::Tween _fade;
};

class IpadCameraScaler : public engine::Component {
 public:
  static constexpr float kTabletSize = 1.3f;

 protected:
  void OnEnable() override;
};

}  // namespace home_ui

#include "home_ui/home_ui_anims.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/screen_size_fitter.h"

namespace home_ui {

void TipAnim::OnEnable() {
  engine::Transform* t = transform();
  engine::tween::LocalMoveY(t, t->localPosition.y + kHeight, kDuration).SetLoops(-1, engine::LoopType::Yoyo);
}

void TipAnim::OnDisable() { engine::tween::Kill(transform()); }

void TextFlickerAnim::Awake() { _textTip = GetComponent<engine::ui::Text>(); }

void TextFlickerAnim::OnEnable() {
  if (!_textTip) return;
  // A fade still running from before (the component was switched off, not its object) is replaced,
  // so two fades never fight over the text.
  _fade.Kill();
  _fade = engine::tween::Fade(_textTip, 0, 1).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void IpadCameraScaler::OnEnable() {
  if (!framework::ScreenSizeFitter::IsIPad()) return;
  if (auto* camera = GetComponent<engine::Camera>()) camera->orthographicSize = kTabletSize;
}

}  // namespace home_ui

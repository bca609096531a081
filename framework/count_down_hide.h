#pragma once
// Small self-running widgets:
//   CountDownHide              empties a filled image over _duration seconds from its enabling,
//                              then hides its object (the box-choice count-down);
//   ContentSizeFitterUpdater   lays its object's content-size fitter out every frame.
//
// Template fields: CountDownHide "duration", "image" (path of the filled image);
// ContentSizeFitterUpdater "isVertical".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "framework/delay_get_component.h"

namespace framework {

class CountDownHide : public engine::Component {
 public:
  float _duration = 5;
  engine::Ref<engine::ui::Image> _progressImg;
  float Timer() const { return _timer; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float _timer = 0;
  std::string _imagePath;
};

class ContentSizeFitterUpdater : public engine::Component {
 public:
  bool IsVertical = true;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override;

 private:
  DelayGetComponent<engine::ui::ContentSizeFitter> _fitter;
};

}  // namespace framework

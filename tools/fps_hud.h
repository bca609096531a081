#pragma once
// FpsHud: the frame-rate counter shown in a text element of the interface, switched by the terminal
// command "openfps". It counts frames in half-second periods of real time; each period follows the
// previous one (not the current time), so after a stall or a time switched off the first frames
// report low rates until the period end has caught up.
//
// The component and its text sit on different objects: disabling the component hides the text's
// object while the component's own object stays active, so "openfps true" finds it again.
#include <string>

#include "engine/object.h"

namespace engine::ui {
class Text;
}

namespace tools {

class FpsHud : public engine::Component {
 public:
  static constexpr float fpsMeasurePeriod = 0.5f;
  static constexpr const char* m_display = "{0} FPS";
  static constexpr const char* _displayFPS = "{0} FPS";

  engine::Ref<engine::ui::Text> _text;

  int CurrentFps() const { return m_CurrentFps; }

  // The terminal command "openfps": the first active FpsHud of the loaded scenes enabled or
  // disabled. Throws when there is none (the shell logs the failure).
  static void CommandOpenFPS(bool isOpen);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  int m_FpsAccumulator = 0;
  double m_FpsNextPeriod = 0;
  int m_CurrentFps = 0;
};

}  // namespace tools

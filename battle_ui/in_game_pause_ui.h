#pragma once
// The pause screen and the smaller battle settings screen.
//   InGamePauseUI    shown while the battle is paused: music and sound switches, the props view,
//                    resume, and exit (after a confirmation) which ends the run;
//   InGameSettingUI  sound and vibration switches, home (ends the run), restart (does nothing),
//                    close. Registered with the battle's views; opened from the pause screen's
//                    settings button when the template has one.
//
// Template nodes: pause "btnClose", "btnPreviewProps", "btnBack", "toggleSounds", "toggleMusic"
// (ToggleButtons), "btnSetting" (optional); settings "toggleSounds", "toggleVibration", "btnRestart",
// "btnHome", "btnClose".
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
}
namespace framework {
class ToggleButton;
}
namespace battle {
class InGame;
}

namespace battle_ui {

class InGamePauseUI : public framework::ElementUI<battle::InGame> {
 public:
  void SoundToggleChange(bool isOn, framework::ToggleButton* toggle);
  void MusicToggleChange(bool isOn, framework::ToggleButton* toggle);
  void ClickBack();
  void ClickPreviewProps();
  void ClickClose();
  void ClickSetting();

  framework::ToggleButton* SoundToggle() const { return _toggleSounds; }
  framework::ToggleButton* MusicToggle() const { return _toggleMusic; }
  engine::ui::Button* CloseButton() const { return _btnClose; }
  engine::ui::Button* BackButton() const { return _btnBack; }
  engine::ui::Button* PropsButton() const { return _btnPreviewProps; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Button* _btnClose = nullptr;
  engine::ui::Button* _btnPreviewProps = nullptr;
  engine::ui::Button* _btnBack = nullptr;
  engine::ui::Button* _btnSetting = nullptr;
  framework::ToggleButton* _toggleSounds = nullptr;
  framework::ToggleButton* _toggleMusic = nullptr;
  std::vector<engine::ui::Button*> _wired;
  std::vector<int> _listeners;
  uint64_t _soundToken = 0, _musicToken = 0;
};

class InGameSettingUI : public framework::ElementUI<battle::InGame> {
 public:
  void ToggleSoundChange(bool isOn, framework::ToggleButton* toggle);
  void ToggleVibrationChange(bool isOn, framework::ToggleButton* toggle);
  void ClickHome();
  void ClickRestart() {}
  // Resume: back to the battle, the pause page under the settings closed as well.
  void ClickClose();

  framework::ToggleButton* SoundToggle() const { return _toggleSounds; }
  framework::ToggleButton* VibrationToggle() const { return _toggleVibration; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  framework::ToggleButton* _toggleSounds = nullptr;
  framework::ToggleButton* _toggleVibration = nullptr;
  engine::ui::Button* _btnRestart = nullptr;
  engine::ui::Button* _btnHome = nullptr;
  engine::ui::Button* _btnClose = nullptr;
  std::vector<engine::ui::Button*> _wired;
  std::vector<int> _listeners;
  uint64_t _soundToken = 0, _vibrationToken = 0;
};

}  // namespace battle_ui

#pragma once
// The shared interface sounds and the small components that play sounds for a scene:
//   AudioClipHelper    the scene singleton with the interface clips, each played as a 2.5 s one-shot;
//   SceneBGM           starts its scene's music when enabled (when the audio manager exists);
//   SceneBGMRandom     the same with a clip picked at random from its list;
//   ButtonTapAudio     its object's button clicks with the tap clip while enabled;
//   ToggleTapAudio     its object's toggle clicks with the tap clip on every change while enabled;
//   ParticlePlayAudio  plays its clip _delay seconds after Play (an animation or scene event).
// Clips are named as in the clip library (assets/audio/clips.json).
//
// Template fields: AudioClipHelper "showDialog", "buttonTap", "getReward", "openChest",
// "decorateMapPoint"; SceneBGM "clip"; SceneBGMRandom "clips"; ParticlePlayAudio "clip", "delay".
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/delay_get_component.h"
#include "framework/mono_singleton.h"

namespace framework {

class AudioClipHelper : public MonoSingleton<AudioClipHelper> {
 public:
  static constexpr float kDuration = 2.5f;
  std::string _clipShowDialog = "ShowDialog";
  std::string _clipButtonTap = "ButtonTap";
  std::string _clipGetReward = "GetReward";
  std::string _clipOpenChest = "OpenChest";
  std::string _clipDecorateMapPoint = "DecorateMapPoint";

  void PlayShowDialogClip() { Play(_clipShowDialog); }
  void PlayButtonTap() { Play(_clipButtonTap); }
  void PlayGetReward() { Play(_clipGetReward); }
  void PlayOpenChest() { Play(_clipOpenChest); }
  void PlayDecorateMapPoint() { Play(_clipDecorateMapPoint); }

  void Deserialize(const nlohmann::json& data) override;

 private:
  static void Play(const std::string& clip);
};

class SceneBGM : public engine::Component {
 public:
  std::string _bgmClip;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
};

class SceneBGMRandom : public engine::Component {
 public:
  std::vector<std::string> _audioClips;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
};

class ButtonTapAudio : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  DelayGetComponent<engine::ui::Button> _button;
  int _listener = 0;
};

class ToggleTapAudio : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  DelayGetComponent<engine::ui::Toggle> _button;
  int _listener = 0;
};

class ParticlePlayAudio : public engine::Component {
 public:
  std::string _clip;
  float _delay = 0;
  void Play();
  void Deserialize(const nlohmann::json& data) override;
};

}  // namespace framework

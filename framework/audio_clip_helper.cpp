/*
 * Turns clip names into library clips when a sound is due and passes them to the audio manager, as
 * one-shots or as scene music. The tap components go through AudioClipHelper, listening from
 * OnEnable to OnDisable, and a _listener of 0 means not subscribed.
 */
#include "framework/audio_clip_helper.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/json_value.h"
#include "engine/random.h"
#include "framework/audio_manager.h"
#include "framework/job_utils.h"
#include "framework/scene_singletons.h"

namespace framework {
namespace {

// An empty name gives a null clip: PlaySoundEffect ignores it, and PlayBGM keeps the clip already
// set.
engine::AudioClipRef ClipNamed(const std::string& name) {
  return name.empty() ? nullptr : engine::Audio::Get().Clip(name);
}

}  // namespace

void AudioClipHelper::Deserialize(const nlohmann::json& data) {
  _clipShowDialog = engine::JsonValue(data, "showDialog", _clipShowDialog);
  _clipButtonTap = engine::JsonValue(data, "buttonTap", _clipButtonTap);
  _clipGetReward = engine::JsonValue(data, "getReward", _clipGetReward);
  _clipOpenChest = engine::JsonValue(data, "openChest", _clipOpenChest);
  _clipDecorateMapPoint = engine::JsonValue(data, "decorateMapPoint", _clipDecorateMapPoint);
}

void AudioClipHelper::Play(const std::string& clip) {
  if (AudioManager* audio = EnsureSingleton<AudioManager>()) audio->PlaySoundEffect(ClipNamed(clip), kDuration, 1);
}

void SceneBGM::Deserialize(const nlohmann::json& data) { _bgmClip = engine::JsonValue(data, "clip", _bgmClip); }

void SceneBGM::OnEnable() {
  if (AudioManager::IsInited()) AudioManager::Instance()->PlayBGM(ClipNamed(_bgmClip), 1);
}

void SceneBGMRandom::Deserialize(const nlohmann::json& data) {
  // Names are appended to the list, and entries that are not strings are skipped.
  if (auto it = data.find("clips"); it != data.end() && it->is_array())
    for (const auto& c : *it)
      if (c.is_string()) _audioClips.push_back(c.get<std::string>());
}

void SceneBGMRandom::OnEnable() {
  if (_audioClips.empty() || !AudioManager::IsInited()) return;
  // Range must exclude its upper bound here: with three clips the valid indexes are 0 to 2.
  const int index = engine::Random::Range(0, static_cast<int>(_audioClips.size()));
  AudioManager::Instance()->PlayBGM(ClipNamed(_audioClips[index]), 1);
}

void ButtonTapAudio::OnEnable() {
  // The zero test stops a repeated enable from adding a second listener, which would sound each
  // click twice.
  if (engine::ui::Button* button = _button.Get(gameObject()); button && _listener == 0)
    _listener = button->onClick.AddListener([] {
      if (AudioClipHelper* clips = EnsureSingleton<AudioClipHelper>()) clips->PlayButtonTap();
    });
}

void ButtonTapAudio::OnDisable() {
  if (engine::ui::Button* button = _button.Cached()) button->onClick.RemoveListener(_listener);
  _listener = 0;
}

void ToggleTapAudio::OnEnable() {
  if (engine::ui::Toggle* toggle = _button.Get(gameObject()); toggle && _listener == 0)
    _listener = toggle->onValueChanged.AddListener([](bool) {
      if (AudioClipHelper* clips = EnsureSingleton<AudioClipHelper>()) clips->PlayButtonTap();
    });
}

void ToggleTapAudio::OnDisable() {
  if (engine::ui::Toggle* toggle = _button.Cached()) toggle->onValueChanged.RemoveListener(_listener);
  _listener = 0;
}

void ParticlePlayAudio::Deserialize(const nlohmann::json& data) {
  _clip = engine::JsonValue(data, "clip", _clip);
  _delay = engine::JsonValue(data, "delay", _delay);
}

void ParticlePlayAudio::Play() {
  if (_clip.empty()) return;
  // The job captures this copy instead of the component, so it can fire after the component is
  // gone, and a later change of _clip does not alter a pending sound.
  const std::string clip = _clip;
  JobUtils::Delay(_delay, [clip] {
    if (AudioManager* audio = EnsureSingleton<AudioManager>()) audio->PlaySoundEffect(ClipNamed(clip), 2.5f, 1);
  });
}

}  // namespace framework

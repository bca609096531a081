#pragma once
// Sound for the game's scenes, over the engine's audio channels:
//   AudioManager   the music source (one looping clip) and the looping-effect source, and one-shot
//                  effects on pooled sound points, all following the player's stored switches
//                  (AudioManagerModel). Switching music off silences the music source at once and
//                  later PlayBGM calls change its clip silently; switching it on lets the next
//                  PlayBGM play. Switching sound off refuses new effects only.
//   SoundPoint     a pooled one-shot player that goes back to its pool (cutting its clip) after the
//                  lifetime its caller gives.
//
//   AudioManager::Instance()->PlayBGM(engine::Audio::Get().Clip("HomeBGM"), 1);
//   AudioManager::Instance()->PlaySoundEffect(clip, 2.5f, 1);
//
// Sound points come from the scene's PoolManager pool "framework::SoundPoint" (template
// "Audio/SoundPoint"); a scene without that pool still plays its effects, each cut after its
// lifetime by the manager itself.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "framework/audio_manager_model.h"
#include "framework/mono_singleton.h"
#include "framework/pool_abstract_object.h"

namespace framework {

class SoundPoint : public PoolAbstractObject {
 public:
  // Takes a point from the pool, given back after duration seconds of scaled time, and plays the
  // clip on it; false when the scene has no sound-point pool.
  static bool PlayClip(float duration, const engine::AudioClipRef& clip, float volume);
  void Play(const engine::AudioClipRef& clip, float volume);
  bool IsPlaying() const;
  const engine::AudioClipRef& Clip() const { return _clip; }

 protected:
  // Back in its pool: the clip is cut.
  void OnDisable() override;

 private:
  engine::AudioClipRef _clip;
  engine::SoundHandle _source;
};

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  // Made when the manager initialises (reads the stored switches).
  std::unique_ptr<AudioManagerModel> Model;

  // Starts or changes the music; the clip already set goes on without restarting.
  void PlayBGM(const engine::AudioClipRef& clip, float volume);
  // Stops the music source; its clip stays.
  void StopBGM();
  // Plays the music source's clip again (silent while music is switched off).
  void ContinueBGM();
  // Stops the music source and forgets its clip.
  void CloseBGM();
  // A one-shot that lives duration seconds, when the clip is set and sound is on.
  void PlaySoundEffect(const engine::AudioClipRef& clip, float duration, float volume);
  // Starts a looping effect, when the clip is set, sound is on and it is not already the loop's clip.
  void PlayLoopSound(const engine::AudioClipRef& clip);
  // Forgets the looping effect's clip and stops it.
  void StopLoopSound();

  // The sources as the manager keeps them.
  const engine::AudioClipRef& BgmClip() const { return _bgmClip; }
  bool IsBgmSourceEnabled() const { return _bgmEnabled; }
  bool IsBgmPlaying() const;
  const engine::AudioClipRef& LoopClip() const { return _loopClip; }

 protected:
  void HandleAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetBgmEnabled(bool enabled);
  void PlayBgmSource();
  engine::Routine CutAfter(engine::SoundHandle handle, float duration);

  engine::AudioClipRef _bgmClip;
  float _bgmVolume = 1;
  bool _bgmEnabled = true;
  engine::AudioClipRef _loopClip;
  Event<bool>::Token _switchToken = 0;
};

}  // namespace framework

/*
 * Sends music, loops and one-shots to the engine's audio while obeying the model's switches.
 * HandleAwake makes the model; OnEnable copies its music switch into _bgmEnabled and follows later
 * changes. Music starts only through PlayBgmSource, which needs both that flag and a stored clip.
 */
#include "framework/audio_manager.h"

#include "engine/console.h"
#include "framework/pool_manager.h"
#include "framework/type_name.h"
#include "framework/yielders.h"

namespace framework {

// ---- SoundPoint ----

bool SoundPoint::PlayClip(float duration, const engine::AudioClipRef& clip, float volume) {
  // Tested before Create, so that a missing pool gives false and PlaySoundEffect can fall back to
  // its own one-shot.
  if (!PoolManager::IsInited() || !PoolManager::Instance()->GetPool(TypeName<SoundPoint>())) return false;
  SoundPoint* point = PoolAbstractObject::Create<SoundPoint>(duration);
  if (!point) return false;
  point->Play(clip, volume);
  return true;
}

void SoundPoint::Play(const engine::AudioClipRef& clip, float volume) {
  _clip = clip;
  _source = engine::Audio::Get().PlayOneShot(clip, volume);
}

bool SoundPoint::IsPlaying() const {
  engine::Audio* audio = engine::Audio::Current();
  return audio && audio->IsPlaying(_source);
}

void SoundPoint::OnDisable() {
  if (engine::Audio* audio = engine::Audio::Current()) audio->StopOneShot(_source);
  _source = {};
}

// ---- AudioManager ----

void AudioManager::HandleAwake() { Model = std::make_unique<AudioManagerModel>(); }

void AudioManager::OnEnable() {
  if (!Model) return;
  // Applied before subscribing, because a change made while this component was disabled raised no
  // call here.
  SetBgmEnabled(Model->IsBgmOpen());
  _switchToken = Model->OnBGMSwitch.Add([this](bool on) { SetBgmEnabled(on); });
}

void AudioManager::OnDisable() {
  if (Model) Model->OnBGMSwitch.Remove(_switchToken);
  _switchToken = 0;
}

void AudioManager::SetBgmEnabled(bool enabled) {
  _bgmEnabled = enabled;
  // A disabled source is silent; enabling it plays nothing until the next PlayBGM.
  if (!enabled) engine::Audio::Get().StopMusic();
}

bool AudioManager::IsBgmPlaying() const {
  engine::Audio* audio = engine::Audio::Current();
  // The clip comparison matters: if the music channel plays some other clip, the manager's own
  // music counts as not playing.
  return _bgmEnabled && audio && audio->IsMusicPlaying() && audio->musicClip() == _bgmClip;
}

void AudioManager::PlayBgmSource() {
  if (_bgmEnabled && _bgmClip) engine::Audio::Get().PlayMusic(_bgmClip, _bgmVolume, true);
}

void AudioManager::PlayBGM(const engine::AudioClipRef& clip, float volume) {
  const bool musicOn = Model && Model->IsBgmOpen();
  // Restarts a stopped clip. After StopBGM, calling PlayBGM with the same clip resumes it here,
  // and the next line then returns.
  if (!IsBgmPlaying() && musicOn) PlayBgmSource();
  if (!clip || clip == _bgmClip) return;
  _bgmClip = clip;
  _bgmVolume = volume;
  // With music off the new clip is still stored, so a ContinueBGM after switching on plays it.
  SetBgmEnabled(musicOn);
  if (musicOn) PlayBgmSource();
}

void AudioManager::StopBGM() { engine::Audio::Get().StopMusic(); }

void AudioManager::ContinueBGM() { PlayBgmSource(); }

void AudioManager::CloseBGM() {
  engine::Audio::Get().StopMusic();
  // With no clip stored, ContinueBGM does nothing and PlayBGM treats the same clip as new.
  _bgmClip.reset();
}

void AudioManager::PlaySoundEffect(const engine::AudioClipRef& clip, float duration, float volume) {
  if (!clip || !Model || !Model->IsSoundOpen()) return;
  if (SoundPoint::PlayClip(duration, clip, volume)) return;
  // No sound-point pool in this scene: play it here and cut it after its lifetime all the same.
  engine::SoundHandle handle = engine::Audio::Get().PlayOneShot(clip, volume);
  // The cutting routine runs on this component, so it is started only while the component is
  // active.
  if (handle && isActiveAndEnabled()) StartRoutine(CutAfter(handle, duration));
}

engine::Routine AudioManager::CutAfter(engine::SoundHandle handle, float duration) {
  co_await engine::WaitForSeconds(duration);
  if (engine::Audio* audio = engine::Audio::Current()) audio->StopOneShot(handle);
}

void AudioManager::PlayLoopSound(const engine::AudioClipRef& clip) {
  // Asking again for the running loop does not restart it; StopLoopSound clears _loopClip so that
  // it can start again.
  if (!clip || !Model || !Model->IsSoundOpen() || clip == _loopClip) return;
  _loopClip = clip;
  engine::Audio::Get().PlayLoop(clip);
}

void AudioManager::StopLoopSound() {
  _loopClip.reset();
  engine::Audio::Get().StopLoop();
}

}  // namespace framework

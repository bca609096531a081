#pragma once
// Sound of an engine context: one music channel, one looping effect channel and a pool of
// one-shot channels, over SDL2_mixer, or over a silent back-end headless.
//
// The back-end is chosen when the context first asks for sound: silent when SDL_AUDIODRIVER is
// "dummy" (tests and headless runs) or when no audio device opens (logged once), SDL2_mixer
// otherwise. Both keep the same channel states, and a history of what was asked to play.
//
// Clips are made from data (audio_clip.h): by name from the clip library, assets/audio/clips.json,
// read on first use. A name the library lacks gets a generated blip and a warning, once.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine {

class Engine;

// A one-shot that was started; stale once its channel plays something else.
struct SoundHandle {
  int channel = -1;
  uint32_t generation = 0;
  explicit operator bool() const { return channel >= 0; }
};

// One request, as the history keeps it.
struct AudioEvent {
  enum class Kind { MusicPlay, MusicStop, LoopPlay, LoopStop, OneShot, OneShotStop };
  Kind kind = Kind::OneShot;
  std::string clip;
  float volume = 1;
  double time = 0;  // real seconds since start (Time::unscaledTime)
};

class Audio {
 public:
  static constexpr int kMusicChannel = 0;
  static constexpr int kLoopChannel = 1;
  static constexpr int kOneShotChannels = 16;
  static constexpr size_t kHistoryLength = 256;

  // The sound of the current engine context, made on first use. Needs a context.
  static Audio& Get();
  // The sound of the current context, or null when none was made.
  static Audio* Current();

  explicit Audio(AudioBackendKind preferred);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  AudioBackendKind backend() const { return backend_->kind(); }
  // Stops everything and switches; false (and stays silent) when the device does not open.
  bool UseBackend(AudioBackendKind kind);

  // ---- clips ----
  // The clip of that name (built once, then shared); never null.
  AudioClipRef Clip(const std::string& name);
  // Reads a clip library: { "clips": { "<name>": <description>, ... } }. Entries that do not parse
  // are reported and left out; true when the file was read.
  bool LoadClipLibrary(const std::string& resourcePath = "audio/clips");
  bool AddClipLibrary(const nlohmann::json& library, const std::string& source);

  // ---- music: one clip at a time, looping unless told otherwise ----
  void PlayMusic(const AudioClipRef& clip, float volume = 1, bool loop = true);
  // Stops the music; its clip stays (musicClip) so it can be played again.
  void StopMusic();
  bool IsMusicPlaying() const;
  const AudioClipRef& musicClip() const { return musicClip_; }
  float musicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);

  // ---- the looping effect (the hero's footsteps and the like) ----
  void PlayLoop(const AudioClipRef& clip, float volume = 1);
  // Stops it and forgets its clip.
  void StopLoop();
  bool IsLoopPlaying() const;
  const AudioClipRef& loopClip() const { return loopClip_; }

  // ---- one-shots: the oldest is cut when every channel is busy ----
  SoundHandle PlayOneShot(const AudioClipRef& clip, float volume = 1);
  // Stops a one-shot; a stale handle stops nothing.
  void StopOneShot(SoundHandle handle);
  bool IsPlaying(SoundHandle handle) const;
  int PlayingOneShots() const;

  void StopAll();
  // Scales every channel; 0..1.
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  // What was asked to play, oldest first (at most kHistoryLength entries).
  const std::deque<AudioEvent>& history() const { return history_; }
  void ClearHistory() { history_.clear(); }

 private:
  struct OneShot {
    uint32_t generation = 0;
    uint64_t startedAt = 0;  // order of starts, to find the oldest
    float volume = 1;
    AudioClipRef clip;
  };
  void Record(AudioEvent::Kind kind, const AudioClipRef& clip, float volume);
  void ApplyVolumes();

  std::unique_ptr<AudioBackend> backend_;
  AudioClipRef musicClip_, loopClip_;
  float musicVolume_ = 1, loopVolume_ = 1, masterVolume_ = 1;
  std::vector<OneShot> oneShots_;
  uint64_t starts_ = 0;
  std::deque<AudioEvent> history_;

  std::unordered_map<std::string, AudioClipRef> clips_;
  std::unordered_map<std::string, std::string> descriptions_;  // name -> JSON text, built on first use
  std::unordered_set<std::string> warned_;
  bool libraryTried_ = false;
};

}  // namespace engine

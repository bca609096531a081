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
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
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

// The last requests, oldest first, in a ring that keeps its room and its entries' names: a crowd's
// hits play sounds every frame, and none of them allocates once the ring has gone round.
class AudioHistory {
 public:
  explicit AudioHistory(size_t capacity) : capacity_(capacity) {}

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = AudioEvent;
    using difference_type = std::ptrdiff_t;
    using pointer = const AudioEvent*;
    using reference = const AudioEvent&;
    const_iterator() = default;
    reference operator*() const { return (*ring_)[at_]; }
    pointer operator->() const { return &**this; }
    const_iterator& operator++() { return ++at_, *this; }
    const_iterator operator++(int) { const_iterator old = *this; return ++at_, old; }
    bool operator==(const const_iterator& o) const { return at_ == o.at_; }

   private:
    friend class AudioHistory;
    const_iterator(const AudioHistory* ring, size_t at) : ring_(ring), at_(at) {}
    const AudioHistory* ring_ = nullptr;
    size_t at_ = 0;  // 0 is the oldest entry
  };

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  const AudioEvent& operator[](size_t i) const { return entries_[(first_ + i) % entries_.size()]; }
  const AudioEvent& front() const { return (*this)[0]; }
  const AudioEvent& back() const { return (*this)[count_ - 1]; }
  void clear() { first_ = count_ = 0; }
  // Adds a request, dropping the oldest when full.
  void Add(AudioEvent::Kind kind, std::string_view clip, float volume, double time);

 private:
  size_t capacity_;
  std::vector<AudioEvent> entries_;  // grown up to capacity_, then reused in turn
  size_t first_ = 0, count_ = 0;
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
  // Silent from the start: the sound made from now on never opens a device (a headless run, where
  // opening one only to close it again prints the sound system's complaints on a machine without
  // sound). A sound already made switches to silence.
  static void StaySilent();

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
  const AudioHistory& history() const { return history_; }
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
  AudioHistory history_{kHistoryLength};

  std::unordered_map<std::string, AudioClipRef> clips_;
  std::unordered_map<std::string, std::string> descriptions_;  // name -> JSON text, built on first use
  std::unordered_set<std::string> warned_;
  bool libraryTried_ = false;
};

}  // namespace engine

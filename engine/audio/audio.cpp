/*
 * Plays music, one looping effect and a pool of one-shots by handing numbered channels to a
 * back-end that is either SDL2_mixer or silent. Clips come from a name cache, which is filled on
 * demand from the library's descriptions or, failing that, with a generated blip. Play requests
 * clamp the volume, remember it unscaled, send it to the back-end multiplied by the master volume,
 * and log it in a fixed-size ring. The remembered volumes and clips let later calls rescale the
 * channels or log what was stopped. A back-end must be in place before a channel call, which the
 * constructor ensures by installing the silent one first.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/resources.h"
#include "engine/time.h"

namespace engine {
namespace {

// Channel 0 is music, 1 the looping effect, and one-shot i sits on channel 2 + i, so 16 one-shots
// make 18 channels, 0 to 17.
constexpr int kChannels = 2 + Audio::kOneShotChannels;

ContextSlot<Audio>& AudioSlot() {
  static ContextSlot<Audio> slot;
  return slot;
}

std::atomic<bool> g_staySilent{false};

// Headless runs stay silent; tests set SDL_AUDIODRIVER=dummy: no device wanted.
AudioBackendKind PreferredBackend() {
  if (g_staySilent.load()) return AudioBackendKind::Null;
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver && std::strcmp(driver, "dummy") == 0 ? AudioBackendKind::Null : AudioBackendKind::Mixer;
}

// NaN would pass through clamp unchanged, so non-finite values are caught first and become full
// volume.
float Volume01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

}  // namespace

Audio& Audio::Get() {
  return AudioSlot().Require([](Engine&) { return std::make_unique<Audio>(PreferredBackend()); });
}

Audio* Audio::Current() { return AudioSlot().Find(); }

void Audio::StaySilent() {
  // Set before looking for an existing Audio, so that one made later also picks the silent
  // back-end in PreferredBackend.
  g_staySilent = true;
  if (Audio* audio = Current()) audio->UseBackend(AudioBackendKind::Null);
}

Audio::Audio(AudioBackendKind preferred) : oneShots_(kOneShotChannels) {
  backend_ = AudioBackend::CreateNull(kChannels);
  if (preferred == AudioBackendKind::Mixer) UseBackend(AudioBackendKind::Mixer);
}

// backend_ is declared before the clips, so by default it would be destroyed after them. Resetting
// it here ends playback while the clips still exist.
Audio::~Audio() { backend_.reset(); }

bool Audio::UseBackend(AudioBackendKind kind) {
  if (backend_ && backend_->kind() == kind) return true;
  // Needs the old back-end, so it must come before the reset; it also logs the music and loop
  // stops.
  StopAll();
  backend_.reset();  // close the device before opening another
  if (kind == AudioBackendKind::Mixer) {
    std::string why;
    backend_ = AudioBackend::CreateMixer(kChannels, why);
    if (backend_) return true;
    Console::Info("Audio: no audio device (" + why + "); the game runs without sound");
  }
  backend_ = AudioBackend::CreateNull(kChannels);
  // False only when the mixer was asked for and the silent back-end had to stand in.
  return kind == AudioBackendKind::Null;
}

// ---- clips ----

AudioClipRef Audio::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!libraryTried_) {
    // Set before the existence test, so a missing library is looked for once and not on each
    // unknown name.
    libraryTried_ = true;
    if (Resources::Exists("audio/clips")) LoadClipLibrary("audio/clips");
  }
  AudioClipRef clip;
  if (auto it = descriptions_.find(name); it != descriptions_.end()) {
    std::string error;
    clip = AudioClip::FromDescription(name, nlohmann::json::parse(it->second), error);
    if (!clip) Console::Error("Audio: clip '" + name + "': " + error + "; a generated blip plays instead");
  } else if (warned_.insert(name).second) {
    Console::Warning("Audio: no clip named '" + name + "' in the clip library; a generated blip plays instead");
  }
  if (!clip) clip = AudioClip::FromName(name);
  // The fallback blip is cached too, so a broken description is parsed and reported once, until
  // AddClipLibrary replaces it.
  clips_.emplace(name, clip);
  return clip;
}

bool Audio::LoadClipLibrary(const std::string& resourcePath) {
  libraryTried_ = true;
  auto doc = Resources::LoadJson(resourcePath);
  if (!doc) {
    Console::Error("Audio: clip library '" + resourcePath + "' could not be read");
    return false;
  }
  return AddClipLibrary(*doc, resourcePath);
}

bool Audio::AddClipLibrary(const nlohmann::json& library, const std::string& source) {
  auto it = library.is_object() ? library.find("clips") : library.end();
  if (it == library.end() || !it->is_object()) {
    Console::Error("Audio: clip library " + source + " has no \"clips\" object");
    return false;
  }
  for (const auto& [name, description] : it->items()) {
    // Checked now so a broken entry is reported when the library loads; built when first played.
    std::string error;
    if (!AudioClip::Check(description, error)) {
      Console::Error("Audio: clip library " + source + ", clip '" + name + "': " + error);
      // A rejected entry leaves an earlier description of the same name in place, and the
      // remaining entries are still added.
      continue;
    }
    descriptions_[name] = description.dump();
    // Drops the clip built from the old text, so the next Clip call builds from the new one.
    clips_.erase(name);
  }
  return true;
}

// ---- channels ----

void Audio::Record(AudioEvent::Kind kind, const AudioClipRef& clip, float volume) {
  history_.Add(kind, clip ? std::string_view(clip->name()) : std::string_view(), volume, Time::unscaledTime());
}

void AudioHistory::Add(AudioEvent::Kind kind, std::string_view clip, float volume, double time) {
  if (capacity_ == 0) return;
  AudioEvent* e = nullptr;
  // first_ moves only once the ring is full, and clear resets it to 0, so growth appends in order.
  // With a capacity of 3 holding a, b, c, adding d overwrites slot 0 and moves first_ to 1, which
  // reads back as b, c, d.
  if (count_ < entries_.size()) {  // a slot after the newest (the ring was cleared)
    e = &entries_[(first_ + count_++) % entries_.size()];
  } else if (entries_.size() < capacity_) {  // growing (the oldest is still the first entry)
    e = &entries_.emplace_back();
    ++count_;
  } else {
    e = &entries_[first_];  // full: the oldest makes room
    first_ = (first_ + 1) % entries_.size();
  }
  e->kind = kind;
  e->clip.assign(clip);
  e->volume = volume;
  e->time = time;
}

void Audio::PlayMusic(const AudioClipRef& clip, float volume, bool loop) {
  if (!clip) return;
  musicClip_ = clip;
  musicVolume_ = Volume01(volume);
  backend_->Play(kMusicChannel, clip, musicVolume_ * masterVolume_, loop);
  Record(AudioEvent::Kind::MusicPlay, clip, musicVolume_);
}

void Audio::StopMusic() {
  // Music that ended by itself is not logged as stopped.
  if (!backend_->IsPlaying(kMusicChannel)) return;
  backend_->Stop(kMusicChannel);
  Record(AudioEvent::Kind::MusicStop, musicClip_, musicVolume_);
}

bool Audio::IsMusicPlaying() const { return backend_->IsPlaying(kMusicChannel); }

void Audio::SetMusicVolume(float volume) {
  musicVolume_ = Volume01(volume);
  backend_->SetVolume(kMusicChannel, musicVolume_ * masterVolume_);
}

void Audio::PlayLoop(const AudioClipRef& clip, float volume) {
  if (!clip) return;
  loopClip_ = clip;
  loopVolume_ = Volume01(volume);
  backend_->Play(kLoopChannel, clip, loopVolume_ * masterVolume_, true);
  Record(AudioEvent::Kind::LoopPlay, clip, loopVolume_);
}

void Audio::StopLoop() {
  // Tests the remembered clip and not the channel, so a second call does nothing and logs nothing.
  if (!loopClip_) return;
  backend_->Stop(kLoopChannel);
  Record(AudioEvent::Kind::LoopStop, loopClip_, loopVolume_);
  loopClip_.reset();
}

bool Audio::IsLoopPlaying() const { return backend_->IsPlaying(kLoopChannel); }

SoundHandle Audio::PlayOneShot(const AudioClipRef& clip, float volume) {
  if (!clip) return {};
  // A free channel, or else the one started longest ago.
  int pick = -1;
  for (int i = 0; i < kOneShotChannels; ++i)
    if (!backend_->IsPlaying(2 + i)) {
      pick = i;
      break;
    }
  if (pick < 0)
    pick = static_cast<int>(std::min_element(oneShots_.begin(), oneShots_.end(),
                                             [](const OneShot& a, const OneShot& b) { return a.startedAt < b.startedAt; }) -
                            oneShots_.begin());
  OneShot& slot = oneShots_[pick];
  // Invalidates handles to whatever used this channel before: a handle with generation 3 no longer
  // matches once the slot reaches 4, so it cannot stop the new sound.
  ++slot.generation;
  slot.startedAt = ++starts_;
  slot.volume = Volume01(volume);
  slot.clip = clip;
  backend_->Play(2 + pick, clip, slot.volume * masterVolume_, false);
  Record(AudioEvent::Kind::OneShot, clip, slot.volume);
  return {2 + pick, slot.generation};
}

void Audio::StopOneShot(SoundHandle handle) {
  if (!IsPlaying(handle)) return;
  backend_->Stop(handle.channel);
  const OneShot& slot = oneShots_[handle.channel - 2];
  Record(AudioEvent::Kind::OneShotStop, slot.clip, slot.volume);
}

bool Audio::IsPlaying(SoundHandle handle) const {
  const int i = handle.channel - 2;
  // The range test must come before the indexing. A default handle has channel -1, so i is -3 and
  // the answer is false.
  if (i < 0 || i >= kOneShotChannels || oneShots_[i].generation != handle.generation) return false;
  return backend_->IsPlaying(handle.channel);
}

int Audio::PlayingOneShots() const {
  int n = 0;
  for (int i = 0; i < kOneShotChannels; ++i) n += backend_->IsPlaying(2 + i) ? 1 : 0;
  return n;
}

void Audio::StopAll() {
  if (!backend_) return;
  StopMusic();
  StopLoop();
  // One-shots are stopped directly on the back-end, so unlike StopOneShot this leaves no
  // OneShotStop entries in the history.
  for (int i = 0; i < kOneShotChannels; ++i) backend_->Stop(2 + i);
}

void Audio::SetMasterVolume(float volume) {
  masterVolume_ = Volume01(volume);
  ApplyVolumes();
}

void Audio::ApplyVolumes() {
  backend_->SetVolume(kMusicChannel, musicVolume_ * masterVolume_);
  backend_->SetVolume(kLoopChannel, loopVolume_ * masterVolume_);
  for (int i = 0; i < kOneShotChannels; ++i) backend_->SetVolume(2 + i, oneShots_[i].volume * masterVolume_);
}

}  // namespace engine

#pragma once
// What plays the sound: SDL2_mixer on a device, or nothing at all (headless, no device). Audio
// (audio.h) is the only user; it numbers the channels (music, the looping effect, then the one-shots).
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class AudioBackendKind {
  Null,   // plays nothing; keeps which channel plays what, and for how long, by the game clock
  Mixer,  // SDL2_mixer on the audio device
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual AudioBackendKind kind() const = 0;
  // Starts the clip on the channel from its beginning, once or looping; volume 0..1.
  virtual void Play(int channel, const AudioClipRef& clip, float volume, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool IsPlaying(int channel) const = 0;

  static std::unique_ptr<AudioBackend> CreateNull(int channels);
  // Opens the audio device; null with the reason when there is none.
  static std::unique_ptr<AudioBackend> CreateMixer(int channels, std::string& why);
};

}  // namespace engine

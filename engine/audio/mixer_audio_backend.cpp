// The device back-end over SDL2_mixer. Clips become Mix_Chunks once, through an in-memory WAVE file
// that the mixer converts to the device's format; they are freed when the back-end closes.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>

#include "engine/audio/audio_backend.h"
#include "engine/console.h"

namespace engine {
namespace {

// Needs an open SDL audio device on construction and closes it on destruction, so one instance
// owns the device for its lifetime.
class MixerAudioBackend final : public AudioBackend {
 public:
  explicit MixerAudioBackend(int channels) : channels_(channels) { Mix_AllocateChannels(channels); }

  ~MixerAudioBackend() override {
    // Tears down in the reverse order of CreateMixer; chunks go before Mix_CloseAudio, and -1
    // halts every channel.
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks_) Mix_FreeChunk(entry.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  AudioBackendKind kind() const override { return AudioBackendKind::Mixer; }

  void Play(int channel, const AudioClipRef& clip, float volume, bool loop) override {
    // The range check matters beyond bad indices: SDL_mixer reads channel -1 as the first free one
    // when playing, and as all channels when halting or setting volume.
    if (channel < 0 || channel >= channels_ || !clip) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    Mix_Volume(channel, ToMixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
      Console::Warning(std::string("Audio: cannot play ") + clip->name() + ": " + Mix_GetError());
  }
  void Stop(int channel) override {
    if (channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
  }
  void SetVolume(int channel, float volume) override {
    if (channel >= 0 && channel < channels_) Mix_Volume(channel, ToMixVolume(volume));
  }
  bool IsPlaying(int channel) const override {
    return channel >= 0 && channel < channels_ && Mix_Playing(channel) != 0;
  }

 private:
  struct Entry {
    AudioClipRef clip;  // keeps the clip (and so the key) alive as long as its chunk
    Mix_Chunk* chunk = nullptr;
  };

  static int ToMixVolume(float volume) {
    // Adding 0.5 rounds to nearest: 0.35 * 128 = 44.8 becomes 45.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
  }

  Mix_Chunk* ChunkOf(const AudioClipRef& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    const std::vector<uint8_t> wav = clip->ToWav();
    // The chunk holds its own converted samples, so wav may go out of scope; the 1 closes the
    // RWops.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    // A failure is not cached, so each later Play of this clip tries the load again.
    if (!chunk) {
      Console::Warning("Audio: cannot load clip " + clip->name() + ": " + Mix_GetError());
      return nullptr;
    }
    chunks_.emplace(clip.get(), Entry{clip, chunk});
    return chunk;
  }

  int channels_;
  std::unordered_map<const AudioClip*, Entry> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> AudioBackend::CreateMixer(int channels, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = Mix_GetError();
    // Undoes the SDL_InitSubSystem above, since no back-end exists to do it in its destructor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<MixerAudioBackend>(channels);
}

}  // namespace engine

// The silent back-end: a clip "plays" for its length of real (unscaled) game time, so tests and
// headless runs see the same channel states a device would give.
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/time.h"

namespace engine {
namespace {

class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(int channels) : channels_(static_cast<size_t>(channels)) {}
  AudioBackendKind kind() const override { return AudioBackendKind::Null; }

  void Play(int channel, const AudioClipRef& clip, float, bool loop) override {
    if (Channel* c = At(channel)) *c = {clip, Time::unscaledTime(), loop};
  }
  void Stop(int channel) override {
    if (Channel* c = At(channel)) c->clip.reset();
  }
  void SetVolume(int, float) override {}
  bool IsPlaying(int channel) const override {
    const Channel* c = const_cast<NullAudioBackend*>(this)->At(channel);
    if (!c || !c->clip) return false;
    return c->loop || Time::unscaledTime() < c->start + c->clip->length();
  }

 private:
  struct Channel {
    AudioClipRef clip;
    double start = 0;
    bool loop = false;
  };
  Channel* At(int channel) {
    return channel >= 0 && static_cast<size_t>(channel) < channels_.size() ? &channels_[channel] : nullptr;
  }
  std::vector<Channel> channels_;
};

}  // namespace

std::unique_ptr<AudioBackend> AudioBackend::CreateNull(int channels) {
  return std::make_unique<NullAudioBackend>(channels);
}

}  // namespace engine

#pragma once
// Sounds made from numbers: no recording is shipped, every clip is synthesised from a description.
//
// A description (one entry of assets/audio/clips.json, or any JSON object):
//   { "wave": "square",          sine (default), square, triangle, saw or noise
//     "volume": 0.4,             0..1, default 0.5
//     "frequency": 880,          Hz, for a single tone ...
//     "to": 440,                 ... sliding to this frequency by its end (optional)
//     "duration": 0.08,          seconds
//     "notes": "C4 E4 G4:2 - C5", or a tune: one note a beat, ":n" for n beats, "-" a rest
//     "tempo": 120,              beats a minute for "notes"
//     "attack": 0.005,           seconds of fade-in and fade-out of each note
//     "release": 0.04,
//     "repeat": 2,               plays the whole thing this many times
//     "layers": [ {...}, {...} ] several descriptions mixed together (a tune over a bass line) }
// Clips are mono, 16-bit, at kSampleRate, and at most kMaxSeconds long.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr float kMaxSeconds = 120;

  AudioClip(std::string name, std::vector<int16_t> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int sampleRate() const { return kSampleRate; }
  // Seconds.
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

  // Builds the clip a description gives; null (and the reason in `error`) when it is malformed.
  static std::shared_ptr<const AudioClip> FromDescription(const std::string& name, const nlohmann::json& description,
                                                          std::string& error);
  // Whether a description would build, without building it; the reason in `error` when not.
  static bool Check(const nlohmann::json& description, std::string& error);
  // A short blip whose pitch and colour follow from the name, the same on every run: the stand-in for
  // a clip no description names.
  static std::shared_ptr<const AudioClip> FromName(const std::string& name);

  // The clip as a RIFF/WAVE file (mono 16-bit PCM), for decoders that take files.
  std::vector<uint8_t> ToWav() const;

 private:
  std::string name_;
  std::vector<int16_t> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine

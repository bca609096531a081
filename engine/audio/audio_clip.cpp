/*
 * Synthesises mono 16-bit clips from JSON descriptions or from a bare name. A description is
 * parsed into voices, each voice is added into one buffer of doubles, and that buffer is clamped
 * to PCM and handed to a const clip. Parsing reports problems by throwing, and the public entry
 * points that parse turn the exception into an error text. Checking a description runs the same
 * parse without rendering. Length is settled before the buffer is allocated, and rendering uses
 * that size as its bound.
 */
#include "engine/audio/audio_clip.h"
#include "engine/json_value.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
  double frequency = 0;  // noise ignores it
  double seconds = 0;
  bool rest = false;
};

// One voice: a wave played through a list of notes, each with a short fade in and out.
struct Voice {
  Wave wave = Wave::Sine;
  double volume = 0.5;
  double attack = 0.005, release = 0.04;
  double slideTo = 0;  // single tones: end frequency, 0 for none
  std::vector<Note> notes;
  int repeat = 1;
};

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

std::string Text(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// A missing key yields the fallback untested; a present one must be a finite number within lo and
// hi, both included.
double Number(const nlohmann::json& d, const char* key, double fallback, double lo, double hi) {
  auto it = d.find(key);
  if (it == d.end()) return fallback;
  if (!it->is_number()) Fail(std::string("'") + key + "' must be a number");
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < lo || v > hi)
    Fail(std::string("'") + key + "' must be between " + Text(lo) + " and " + Text(hi));
  return v;
}

Wave ParseWave(const nlohmann::json& d) {
  const std::string w = engine::JsonValue(d, "wave", std::string("sine"));
  if (w == "sine") return Wave::Sine;
  if (w == "square") return Wave::Square;
  if (w == "triangle") return Wave::Triangle;
  if (w == "saw") return Wave::Saw;
  if (w == "noise") return Wave::Noise;
  Fail("unknown wave '" + w + "' (sine, square, triangle, saw, noise)");
}

// "C4", "F#3", "Bb5", "-" (a rest), each with an optional ":beats".
Note ParseNote(const std::string& token, double secondsPerBeat) {
  std::string pitch = token;
  double beats = 1;
  if (auto colon = token.find(':'); colon != std::string::npos) {
    pitch = token.substr(0, colon);
    char* end = nullptr;
    const std::string b = token.substr(colon + 1);
    // The whole text after the colon must parse, so 2x is refused; !(beats > 0) also catches NaN.
    // At tempo 120 a beat is 0.5 s, so G4:2 lasts 1 s.
    beats = std::strtod(b.c_str(), &end);
    if (b.empty() || *end != '\0' || !(beats > 0) || beats > 64) Fail("bad beat count in note '" + token + "'");
  }
  Note n;
  n.seconds = beats * secondsPerBeat;
  if (pitch == "-") {
    n.rest = true;
    return n;
  }
  // Semitones above C, indexed by letter from A: octave numbers change at C, which is why A and B
  // hold the largest values.
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pitch.empty() || pitch[0] < 'A' || pitch[0] > 'G') Fail("bad note '" + token + "'");
  int semitone = kSemitone[pitch[0] - 'A'];
  size_t i = 1;
  // Cb4 gives -1 here and so lands on B3, midi 59, without a special case.
  if (i < pitch.size() && (pitch[i] == '#' || pitch[i] == 'b')) semitone += pitch[i++] == '#' ? 1 : -1;
  if (i + 1 != pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[i]))) Fail("bad note '" + token + "'");
  const int octave = pitch[i] - '0';
  // C4 is 12 * 5 + 0 = 60 and A4 is 69, the 440 Hz reference; each 12 steps double the frequency.
  const int midi = 12 * (octave + 1) + semitone;
  n.frequency = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  return n;
}

Voice ParseVoice(const nlohmann::json& d) {
  if (!d.is_object()) Fail("a description must be a JSON object");
  Voice v;
  v.wave = ParseWave(d);
  v.volume = Number(d, "volume", 0.5, 0, 1);
  v.attack = Number(d, "attack", 0.005, 0, 10);
  v.release = Number(d, "release", 0.04, 0, 10);
  // A fraction is cut off: 2.7 plays twice.
  v.repeat = static_cast<int>(Number(d, "repeat", 1, 1, 1000));
  // Notes win over a single tone: frequency, duration and to are then not read, and slideTo stays
  // 0.
  if (auto it = d.find("notes"); it != d.end()) {
    if (!it->is_string()) Fail("'notes' must be a text of notes");
    const double secondsPerBeat = 60.0 / Number(d, "tempo", 120, 1, 1000);
    std::istringstream in(it->get<std::string>());
    for (std::string token; in >> token;) v.notes.push_back(ParseNote(token, secondsPerBeat));
    if (v.notes.empty()) Fail("'notes' holds no note");
  } else {
    Note n;
    n.frequency = Number(d, "frequency", 440, 0, 20000);
    n.seconds = Number(d, "duration", 0.1, 0.001, AudioClip::kMaxSeconds);
    v.slideTo = Number(d, "to", 0, 0, 20000);
    v.notes.push_back(n);
  }
  return v;
}

double TotalSeconds(const Voice& v) {
  double s = 0;
  for (const Note& n : v.notes) s += n.seconds;
  return s * v.repeat;
}

// A repeatable noise source, so a clip sounds the same on every run.
struct Noise {
  uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits span 0 to 2^24 - 1, so dividing by 2^23 and taking away 1 gives values from
    // -1 up to just under 1.
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
  }
};

// FNV-1a; unlike std::hash, its result does not depend on the standard library, so a name gives
// the same seed everywhere.
uint32_t Hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

void Render(const Voice& v, std::vector<double>& mix, uint32_t seed) {
  Noise noise{seed | 1u};
  size_t at = 0;
  for (int r = 0; r < v.repeat; ++r) {
    for (const Note& n : v.notes) {
      // Each note is rounded on its own while mix was sized from the rounded total, so the notes
      // can add up to more samples than it has; the loop bound below absorbs that.
      const size_t count = static_cast<size_t>(std::lround(n.seconds * AudioClip::kSampleRate));
      if (n.rest) {
        at += count;
        continue;
      }
      double phase = 0;
      // At least one sample, so a fade of 0 does not divide by zero and gives full level at once.
      const double attack = std::max(1.0, v.attack * AudioClip::kSampleRate);
      const double release = std::max(1.0, v.release * AudioClip::kSampleRate);
      for (size_t i = 0; i < count && at + i < mix.size(); ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        const double f = v.slideTo > 0 ? n.frequency + (v.slideTo - n.frequency) * t : n.frequency;
        // Accumulating phase keeps the wave continuous while f slides; the next line wraps it
        // below 1, which the shapes expect. At 440 Hz a sample advances it by about 0.01995.
        phase += f / AudioClip::kSampleRate;
        phase -= std::floor(phase);
        double s = 0;
        switch (v.wave) {
          case Wave::Sine: s = std::sin(kTwoPi * phase); break;
          case Wave::Square: s = phase < 0.5 ? 0.7 : -0.7; break;
          case Wave::Triangle: s = 4 * std::fabs(phase - 0.5) - 1; break;
          case Wave::Saw: s = (2 * phase - 1) * 0.8; break;
          case Wave::Noise: s = noise.Next(); break;
        }
        // The lower of the two ramps wins, capped at 1. A release of 0.04 s is 882 samples, so the
        // last sample has 1/882 of the level; a note shorter than its release never reaches full
        // level.
        const double env = std::min({1.0, (i + 1) / attack, (count - i) / release});
        mix[at + i] += s * env * v.volume;
      }
      at += count;
    }
  }
}

// Summed layers can pass full scale: 0.8 + 0.8 clamps to 1 and becomes 32767. The lowest output is
// -32767.
std::vector<int16_t> ToPcm(const std::vector<double>& mix) {
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767.0));
  return out;
}

// Writes little-endian fields into a buffer sized in advance.
struct ByteWriter {
  std::vector<uint8_t>& out;
  size_t at = 0;
  void Tag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(tag[i]);
  }
  void U16(uint16_t v) {
    out[at++] = static_cast<uint8_t>(v);
    out[at++] = static_cast<uint8_t>(v >> 8);
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
  }
};

// The voices of a description and the clip's length; throws on a malformed one.
std::vector<Voice> ParseClip(const nlohmann::json& description, double& seconds) {
  std::vector<Voice> voices;
  // With layers present, the other keys beside it are ignored.
  if (description.is_object() && description.contains("layers")) {
    const auto& layers = description["layers"];
    if (!layers.is_array() || layers.empty()) Fail("'layers' must be a list of descriptions");
    for (const auto& layer : layers) {
      if (layer.is_object() && layer.contains("layers")) Fail("layers cannot hold layers");
      voices.push_back(ParseVoice(layer));
    }
  } else {
    voices.push_back(ParseVoice(description));
  }
  seconds = 0;
  // Layers start together, so the longest one sets the clip's length.
  for (const Voice& v : voices) seconds = std::max(seconds, TotalSeconds(v));
  // Needed although each duration is capped, because repeat multiplies it: 120 s repeated 1000
  // times would be 120000 s.
  if (seconds > AudioClip::kMaxSeconds)
    Fail("longer than " + Text(AudioClip::kMaxSeconds) + " seconds");
  return voices;
}

}  // namespace

bool AudioClip::Check(const nlohmann::json& description, std::string& error) {
  try {
    double seconds = 0;
    ParseClip(description, seconds);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

AudioClipRef AudioClip::FromDescription(const std::string& name, const nlohmann::json& description, std::string& error) {
  try {
    double seconds = 0;
    const std::vector<Voice> voices = ParseClip(description, seconds);
    std::vector<double> mix(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0);
    uint32_t seed = Hash(name);
    for (const Voice& v : voices) Render(v, mix, seed++);
    return std::make_shared<const AudioClip>(name, ToPcm(mix));
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

// Hash bits choose one of three waves and a whole-number pitch from 300 to 1199 Hz; 0.12 s makes
// 2646 samples.
AudioClipRef AudioClip::FromName(const std::string& name) {
  const uint32_t h = Hash(name);
  Voice v;
  static const Wave kWaves[] = {Wave::Sine, Wave::Square, Wave::Triangle};
  v.wave = kWaves[h % 3];
  v.volume = 0.35;
  v.release = 0.05;
  Note n;
  n.frequency = 300 + (h >> 4) % 900;
  n.seconds = 0.12;
  v.notes.push_back(n);
  std::vector<double> mix(static_cast<size_t>(std::lround(n.seconds * kSampleRate)), 0.0);
  Render(v, mix, h);
  return std::make_shared<const AudioClip>(name, ToPcm(mix));
}

std::vector<uint8_t> AudioClip::ToWav() const {
  const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
  std::vector<uint8_t> bytes(44 + dataBytes);
  ByteWriter w{bytes};
  w.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the data.
  w.U32(36 + dataBytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);               // format chunk size
  w.U16(1);                // PCM
  w.U16(1);                // mono
  w.U32(kSampleRate);
  w.U32(kSampleRate * 2);  // bytes a second
  w.U16(2);                // bytes a frame
  w.U16(16);               // bits a sample
  w.Tag("data");
  w.U32(dataBytes);
  for (int16_t s : samples_) w.U16(static_cast<uint16_t>(s));
  return bytes;
}

}  // namespace engine

#pragma once
// Sounds that arrive as bytes (a download): a WAV file (PCM, float or ADPCM, any rate and channel
// count) decoded and converted to the engine's clip format (mono 16-bit at AudioClip::kSampleRate).
// The engine decodes WAV only; another audio type is refused with its name.
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// The kind of sound file a request expects.
enum class AudioType {
  UNKNOWN = 0,  // told by the file's own header
  ACC = 1,
  AIFF = 2,
  IT = 10,
  MOD = 12,
  MPEG = 13,
  OGGVORBIS = 14,
  S3M = 17,
  WAV = 20,
  XM = 21,
  XMA = 22,
  VAG = 23,
  AUDIOQUEUE = 24,
};

const char* AudioTypeName(AudioType type);

class AudioDecoder {
 public:
  // The clip, or null with the reason in `error` (a type the engine does not decode, damaged data,
  // longer than AudioClip::kMaxSeconds).
  static AudioClipRef Decode(const std::string& name, std::string_view bytes, AudioType type, std::string& error);
  static AudioClipRef DecodeWav(const std::string& name, std::string_view bytes, std::string& error);
};

}  // namespace engine

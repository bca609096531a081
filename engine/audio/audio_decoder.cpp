/*
 * Turns sound bytes into an engine clip, or into a null clip and an error text. The requested
 * type, or the header when the type is unknown, decides whether the bytes go on to the WAV path.
 * There they pass a size check and a chunk walk before SDL parses them, then a length check on the
 * decoded sound, and last a conversion to mono 16-bit at the clip rate. The decoded buffer comes
 * from SDL, so each exit between loading it and copying it into the work vector has to free it.
 */
#include "engine/audio/audio_decoder.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Each char goes through uint8_t first, since a signed char of 0x80 or more would smear its sign
// over the upper bytes. The caller must make sure that four bytes are there.
uint32_t Little32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// The RIFF chunks must lie inside the file: the decoder sizes its buffers by what a chunk claims,
// so a small file claiming gigabytes is refused here.
bool ChunksFit(std::string_view b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const size_t size = Little32(b, at + 4);
    // Compared by subtraction, which cannot go below zero while the loop condition holds; at + 8 +
    // size could wrap where size_t has 32 bits.
    if (size > b.size() - at - 8) return false;
    // RIFF pads odd chunks to an even offset: a size of 5 advances by 14.
    at += 8 + size + (size & 1);
  }
  return true;
}

}  // namespace

const char* AudioTypeName(AudioType type) {
  switch (type) {
    case AudioType::UNKNOWN: return "UNKNOWN";
    case AudioType::ACC: return "ACC";
    case AudioType::AIFF: return "AIFF";
    case AudioType::IT: return "IT";
    case AudioType::MOD: return "MOD";
    case AudioType::MPEG: return "MPEG";
    case AudioType::OGGVORBIS: return "OGGVORBIS";
    case AudioType::S3M: return "S3M";
    case AudioType::WAV: return "WAV";
    case AudioType::XM: return "XM";
    case AudioType::XMA: return "XMA";
    case AudioType::VAG: return "VAG";
    case AudioType::AUDIOQUEUE: return "AUDIOQUEUE";
  }
  return "UNKNOWN";
}

AudioClipRef AudioDecoder::Decode(const std::string& name, std::string_view bytes, AudioType type, std::string& error) {
  const bool looksLikeWav = bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
  if (type == AudioType::WAV || (type == AudioType::UNKNOWN && looksLikeWav)) return DecodeWav(name, bytes, error);
  error = type == AudioType::UNKNOWN ? std::string("the sound is of no type the engine decodes")
                                     : std::string("the engine does not decode ") + AudioTypeName(type) + " sounds";
  return nullptr;
}

AudioClipRef AudioDecoder::DecodeWav(const std::string& name, std::string_view bytes, std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "the WAV data is empty or too large";
    return nullptr;
  }
  if (!ChunksFit(bytes)) {
    error = "the WAV data is cut short or is not a RIFF/WAVE file";
    return nullptr;
  }
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL close rw, on failure too.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
    error = std::string("the WAV data cannot be decoded: ") + SDL_GetError();
    return nullptr;
  }
  if (length == 0) {
    SDL_FreeWAV(buffer);
    error = "the WAV data holds no sound";
    return nullptr;
  }
  // 16-bit stereo has 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 s.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  const double seconds = frameBytes > 0 && spec.freq > 0 ? static_cast<double>(length) / frameBytes / spec.freq : 0;
  if (frameBytes <= 0 || spec.freq <= 0 || seconds > AudioClip::kMaxSeconds) {
    SDL_FreeWAV(buffer);
    error = frameBytes <= 0 || spec.freq <= 0 ? std::string("the WAV data names no sample format")
                                              : "the sound lasts " + std::to_string(static_cast<int>(seconds)) +
                                                    " s, longer than " + std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " s";
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, AudioClip::kSampleRate) < 0) {
    SDL_FreeWAV(buffer);
    error = std::string("the WAV sample format cannot be converted: ") + SDL_GetError();
    return nullptr;
  }
  // SDL converts in place and may need len_mult times the input size along the way.
  std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = std::string("the WAV data cannot be converted: ") + SDL_GetError();
    return nullptr;
  }
  // After a conversion only the first len_cvt bytes of work are sound; the rest is scratch space.
  const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  std::vector<int16_t> samples(outBytes / 2);
  if (samples.empty()) {
    error = "the WAV data holds no sound";
    return nullptr;
  }
  // AUDIO_S16SYS is the machine's own byte order, so the bytes copy straight into int16_t.
  std::memcpy(samples.data(), work.data(), samples.size() * 2);
  return std::make_shared<const AudioClip>(name, std::move(samples));
}

}  // namespace engine

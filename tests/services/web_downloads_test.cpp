// The web client's downloads against a loopback server: pictures, asset bundles, sounds, raw
// bytes and uploads, and the dictionary lookup. Whatever the server sends, each routine reports
// once, and data that cannot be used is refused with a logged reason, never used and never a crash.
#include <SDL.h>
#include <SDL_image.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/asset_bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"
#include "engine/render/image.h"
#include "engine/render/image_decoder.h"
#include "services/runa_network_manager.h"
#include "services_fixture.h"

namespace {

using services::RunaNetworkManager;
using services_test::ServicesFixture;

// Binary mode keeps the archive, picture and sound bytes as they are on disk. A file that cannot
// be opened gives an empty string instead of an error, so the callers check the write itself
// first.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A 3x2 picture with a known pixel in each corner, saved as PNG or JPEG.
std::string Picture(const std::filesystem::path& dir, bool png) {
  // The six pixels are written as one flat run, which fits because a row is 3 pixels of 4 bytes
  // with no padding. Index 5 is therefore 1 * 3 + 2: x = 2 in the second row.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int i = 0; i < 6; ++i) px[i] = 0xFF808080u;
  px[0] = 0xFFFF0000u;  // top left red
  px[5] = 0xFF0000FFu;  // bottom right blue
  const std::filesystem::path file = dir / (png ? "p.png" : "p.jpg");
  // JPEG is lossy even at quality 95, so the tests compare exact colours on the PNG and ask of the
  // JPEG just that it decodes.
  const int rc = png ? IMG_SavePNG(s, file.string().c_str()) : IMG_SaveJPG(s, file.string().c_str(), 95);
  SDL_FreeSurface(s);
  EXPECT_EQ(rc, 0) << IMG_GetError();
  return ReadFile(file);
}

// A zip archive of the entries given (stored uncompressed when `store` is set).
std::string Zip(const std::filesystem::path& dir, const std::vector<std::pair<std::string, std::string>>& entries,
                bool store = false) {
  const std::filesystem::path file = dir / "bundle.zip";
  // The archive has the same file name in each call, so the last one is removed first and its
  // entries cannot end up in this one.
  std::filesystem::remove(file);
  int err = 0;
  zip_t* z = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  for (const auto& [name, data] : entries) {
    // The final 0 means libzip neither frees nor copies the buffer. It reads the bytes when the
    // archive is closed, so the entries must stay alive until zip_close returns.
    zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
    const zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    // Stored entries appear byte for byte in the archive, which lets a test find an entry's text
    // in the file and alter it.
    if (store) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // Closing is what writes the archive to disk, so the file can be read back only after it.
  EXPECT_EQ(zip_close(z), 0);
  return ReadFile(file);
}

// A WAV file of 16-bit PCM.
std::string Wav(int rate, int channels, const std::vector<int16_t>& samples) {
  std::string b;
  // WAV numbers are little-endian whatever the host is: 44100, which is 0xAC44, goes out as 44 AC
  // 00 00.
  auto u32 = [&b](uint32_t v) { for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF); };
  auto u16 = [&b](uint16_t v) { b += static_cast<char>(v & 0xFF); b += static_cast<char>(v >> 8); };
  // The sample count covers both channels of a stereo sound, interleaved, at two bytes each: 16
  // samples make 32 bytes.
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  // The header takes 44 bytes and the RIFF size leaves out its first 8, hence 36 plus the data.
  // The layout is fixed, so the data chunk's size always sits at offset 40, where a test
  // overwrites it.
  b += "RIFF"; u32(36 + data); b += "WAVEfmt "; u32(16); u16(1); u16(static_cast<uint16_t>(channels)); u32(rate);
  // Bytes per second, then bytes per frame: 44.1 kHz stereo gives 44100 * 2 * 2 = 176400 and 4.
  u32(rate * channels * 2); u16(static_cast<uint16_t>(channels * 2)); u16(16); b += "data"; u32(data);
  for (int16_t s : samples) u16(static_cast<uint16_t>(s));
  return b;
}

class WebDownloads : public ServicesFixture {
 protected:
  template <class T>
  struct Result {
    // Counts the reports instead of noting that one came, so that a second report for the same
    // request shows up as 2.
    int calls = 0;
    bool error = false;
    std::string text;
    T object{};
  };
  // The callback holds a reference to the result, so the result must outlive the request. A later
  // report overwrites the earlier one's values but still adds to the count.
  template <class T>
  RunaNetworkManager::ObjectCallback<T> Into(Result<T>& r) {
    return [&r](bool error, const std::string& text, T object) {
      ++r.calls;
      r.error = error;
      r.text = text;
      r.object = std::move(object);
    };
  }
  RunaNetworkManager& Client() { return *RunaNetworkManager::Instance(); }
  template <class R>
  void Finish(R& r) {
    // A timeout here leaves this helper, not the test that called it. The test goes on to its own
    // checks with the result in its initial state.
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    // The extra frames give a wrongly repeated report time to arrive before the count is compared
    // with 1.
    StepFrames(3);
    EXPECT_EQ(r.calls, 1) << "exactly one report per request";
  }
  // Serves the bytes at the path.
  void Serve(const std::string& path, std::string bytes, const char* type = "application/octet-stream") {
    // The handler owns the bytes, because it runs after this call has returned. The type is kept
    // as a bare pointer, so it must be a literal or something else that outlives the route.
    Route(path, [bytes = std::move(bytes), type](const httplib::Request&, httplib::Response& res) {
      res.set_content(bytes, type);
    });
  }
  test_support::TempDir dir_;
};

// Each body is served at its own path and fetched with a query added. A usable picture must give
// an object without an error, and a refused one an error without an object.
TEST_F(WebDownloads, PicturesAreDecodedAndWhatCannotBeShownIsRefusedWithItsReason) {
  const std::string png = Picture(dir_.path(), true);
  // A real PNG header that claims a picture far larger than any the game draws.
  std::string bomb = png.substr(0, 24);
  // In a PNG the width is at offset 16 and the height at 20, after the 8-byte signature and the
  // chunk's length and type. Both are big-endian, so 100000 = 0x000186A0 is written as 00 01 86
  // A0.
  for (int at : {16, 20}) {  // 100000 pixels a side
    bomb[at] = 0;
    bomb[at + 1] = 0x01;
    bomb[at + 2] = static_cast<char>(0x86);
    bomb[at + 3] = static_cast<char>(0xA0);
  }
  // Zeros stand where the picture data would be, so a refusal that names the size must come from
  // the header fields and not from a failed decode.
  bomb += std::string(64, '\0');
  // A real JPEG whose frame header claims 60000 x 60000.
  std::string jpegBomb = Picture(dir_.path(), false);
  // FF C0 marks a baseline frame. The marker takes two bytes, the length two and the precision
  // one, so height and width begin 5 bytes after the match, two bytes each; 0xEA60 is 60000.
  const size_t frame = jpegBomb.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  jpegBomb.replace(frame + 5, 4, "\xEA\x60\xEA\x60");
  struct Case {
    const char* path;
    std::string body;
    const char* reason;  // empty: decoded
  };
  const Case cases[] = {
      {"/png", png, ""},
      {"/jpg", Picture(dir_.path(), false), ""},
      {"/bomb", bomb, "is outside 1..4096 a side"},
      {"/jpeg-bomb", jpegBomb, "a picture of 60000x60000 is outside"},
      {"/cut", png.substr(0, 40), "cannot be decoded"},
      {"/html", "<html>not a picture</html>", "not a PNG or JPEG picture"},
      {"/empty", "", "not a PNG or JPEG picture"},
      {"/huge", std::string(RunaNetworkManager::kMaxTextureBytes + 1, 'x'), nullptr},  // cut off by the transport
  };
  // One console spans the whole loop, so the check for the query after it covers the requests of
  // every case.
  services_test::ConsoleLines console;
  for (const Case& c : cases) {
    Serve(c.path, c.body);
    Result<std::shared_ptr<engine::Image>> r;
    Client().StartRoutine(Client().GetTexture(server_.Url(std::string(c.path) + "?sig=secret-sig"), Into(r)));
    Finish(r);
    // The reason has three states: empty text means decoded, other text is what the refusal must
    // say, and null means refused with no wording checked. The null test has to come before the
    // dereference.
    const bool decoded = c.reason && !*c.reason;
    EXPECT_EQ(r.error, !decoded) << c.path;
    EXPECT_EQ(r.object != nullptr, decoded) << c.path;
    if (c.reason && *c.reason) {
      EXPECT_NE(r.text.find(c.reason), std::string::npos) << c.path << ": " << r.text;
      EXPECT_TRUE(console.Contains(std::string(c.path) + ": ", engine::LogLevel::Error)) << c.path;
    }
  }
  EXPECT_FALSE(console.Contains("secret-sig")) << "a query may hold a key and is never logged";
  EXPECT_TRUE(SeenAt("/png").at(0).gameId.empty()) << "downloads carry no game id";
  EXPECT_FALSE(SeenAt("/png").at(0).hasAuthorization);

  // The picture itself, pixel for pixel.
  Result<std::shared_ptr<engine::Image>> r;
  // The route from the loop is still in place, so the same PNG is fetched again into a fresh
  // result.
  Client().StartRoutine(Client().GetTexture(server_.Url("/png"), Into(r)));
  Finish(r);
  ASSERT_TRUE(r.object);
  EXPECT_EQ(r.object->width(), 3);
  EXPECT_EQ(r.object->height(), 2);
  EXPECT_EQ(r.object->GetPixel(0, 0), 0xFFFF0000u);
  // Column 2 of row 1 is the sixth pixel Picture wrote. Checking two opposite corners with
  // different colours catches a flipped picture as well as swapped red and blue.
  EXPECT_EQ(r.object->GetPixel(2, 1), 0xFF0000FFu);
}

// A readable archive must come back with its names and contents, while each unusable one must give
// an error, no bundle and the reason that fits its kind of damage.
TEST_F(WebDownloads, BundlesHoldTheirAssetsAndDamagedOrEscapingArchivesAreRefused) {
  const std::string good = Zip(dir_.path(), {{"config/a.json", R"({"a":1})"}, {"notes/b.txt", "hello"}});
  std::string damaged = Zip(dir_.path(), {{"a.txt", "abcdefghijklmnop"}}, true);
  // The search succeeds because the entry was stored uncompressed. Replacing the d gives abcXefgh
  // and so on at the same length, so the archive's directory still fits and just the checksum
  // fails.
  damaged[damaged.find("abcdefghijklmnop") + 3] = 'X';  // the stored data no longer matches its CRC
  struct Case {
    const char* path;
    std::string body;
    const char* reason;
  };
  const Case cases[] = {
      {"/good", good, ""},
      {"/escape", Zip(dir_.path(), {{"../outside.txt", "x"}}), "name leaves it"},
      {"/damaged", damaged, "is damaged"},
      {"/text", "PK not really", "not a zip archive"},
      {"/empty", "", "is empty"},
  };
  services_test::ConsoleLines console;
  for (const Case& c : cases) {
    Serve(c.path, c.body);
    Result<std::shared_ptr<const engine::AssetBundle>> r;
    Client().StartRoutine(Client().GetAssetBundle(server_.Url(c.path), Into(r)));
    Finish(r);
    // No case here has a null reason, unlike in the picture test, so the text can be read without
    // a check.
    const bool loaded = !*c.reason;
    EXPECT_EQ(r.error, !loaded) << c.path << ": " << r.text;
    EXPECT_EQ(r.object != nullptr, loaded) << c.path;
    if (!loaded) {
      EXPECT_NE(r.text.find(c.reason), std::string::npos) << c.path << ": " << r.text;
      EXPECT_TRUE(console.Contains("GetAssetBundle", engine::LogLevel::Error));
    } else {
      EXPECT_EQ(r.object->name(), server_.Url(c.path)) << "named after the request's own address";
      EXPECT_EQ(r.object->GetAllAssetNames(), (std::vector<std::string>{"config/a.json", "notes/b.txt"}));
      // The asset comes back as an optional: a stored name gives its text, and a name the archive
      // lacks gives no value instead of an empty text.
      EXPECT_EQ(r.object->LoadAsset("notes/b.txt").value_or(""), "hello");
      EXPECT_FALSE(r.object->LoadAsset("missing"));
    }
  }
  // The checksum argument: all bits set takes any archive; another value must match.
  std::string error;
  EXPECT_TRUE(engine::AssetBundle::FromMemory("b", good, engine::AssetBundle::Crc32(good), error)) << error;
  // Flipping the lowest bit gives a checksum that is sure to differ from the right one.
  EXPECT_FALSE(engine::AssetBundle::FromMemory("b", good, engine::AssetBundle::Crc32(good) ^ 1, error));
  // This is the standard check value of CRC-32 for these nine digits, so it pins the polynomial,
  // the bit order and the final inversion.
  EXPECT_EQ(engine::AssetBundle::Crc32("123456789"), 0xCBF43926u);
}

TEST_F(WebDownloads, SoundsAreDecodedAsWavAndOtherTypesOrOverlongSoundsAreRefused) {
  // One second of stereo at 44.1 kHz becomes one second of mono at the engine's rate.
  std::vector<int16_t> stereo(44100 * 2);
  // A peak of 8000 stays well inside the 16-bit range, so the conversion cannot overflow.
  for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<int16_t>(8000 * std::sin(i * 0.01));
  Serve("/stereo.wav", Wav(44100, 2, stereo));
  // 121000 samples at 1000 a second last 121 s, one second over the limit. The low rate keeps the
  // body near 242 KB, so the length is what gets it refused.
  Serve("/long.wav", Wav(1000, 1, std::vector<int16_t>(121 * 1000)));
  // The lambda is called on the spot, so the clip's WAV is held in one variable while both
  // iterators are taken from it.
  Serve("/blip.wav", [] {
    const auto wav = engine::AudioClip::FromName("blip")->ToWav();
    return std::string(wav.begin(), wav.end());
  }());
  Serve("/noise", "RIFF....WAVEjunk");
  std::string lying = Wav(8000, 1, std::vector<int16_t>(16));
  // The bytes read as 0xE7001000, about 3.8 billion, while 32 bytes follow. The explicit length of
  // 4 is needed because the text begins with a zero byte, which would otherwise end it at once.
  lying.replace(40, 4, std::string("\x00\x10\x00\xE7", 4));  // a data chunk that claims 3.8 GB
  Serve("/lying.wav", lying);

  using engine::AudioType;
  struct Case {
    const char* path;
    AudioType type;
    bool plainWav;  // through _GetAudioClip
    const char* reason;
  };
  // The same WAV is asked for under different types, so the outcome there depends on the type and
  // the routine and not on the data.
  const Case cases[] = {
      {"/stereo.wav", AudioType::WAV, false, ""},
      {"/blip.wav", AudioType::UNKNOWN, false, ""},     // told by its header
      {"/blip.wav", AudioType::MPEG, false, "does not decode MPEG"},
      {"/blip.wav", AudioType::MPEG, true, ""},          // _GetAudioClip decodes WAV whatever the type
      {"/long.wav", AudioType::WAV, false, "longer than 120 s"},
      {"/noise", AudioType::WAV, false, "cannot be decoded"},
      {"/lying.wav", AudioType::WAV, false, "cut short"},
  };
  services_test::ConsoleLines console;
  for (const Case& c : cases) {
    Result<engine::AudioClipRef> r;
    // _GetAudioClip hands back a routine that has to be started, while GetAudioClip is simply
    // called.
    if (c.plainWav) {
      Client().StartRoutine(Client()._GetAudioClip(server_.Url(c.path), Into(r), c.type));
    } else {
      Client().GetAudioClip(server_.Url(c.path), Into(r), c.type);
    }
    Finish(r);
    const bool decoded = !*c.reason;
    EXPECT_EQ(r.error, !decoded) << c.path << ": " << r.text;
    // This one is an ASSERT because the checks below read the clip through the pointer.
    ASSERT_EQ(r.object != nullptr, decoded) << c.path;
    if (decoded) {
      EXPECT_EQ(r.object->sampleRate(), engine::AudioClip::kSampleRate);
      if (std::string(c.path) == "/stereo.wav") {
        // The 10 ms of tolerance leaves room for rounding when the sound is converted to the
        // engine's rate.
        EXPECT_NEAR(r.object->length(), 1.0f, 0.01f);
      }
    } else {
      EXPECT_NE(r.text.find(c.reason), std::string::npos) << c.path << ": " << r.text;
      EXPECT_TRUE(console.Contains("GetAudioClip", engine::LogLevel::Error));
    }
  }
}

TEST_F(WebDownloads, BytesAndUploadsReportTransportFailuresOnly) {
  // The length is given because the first byte is zero. The same three bytes must come back, which
  // shows that the body is not cut at a zero.
  Serve("/bytes", std::string("\0\1\2", 3));
  std::string uploaded, contentType;
  // The handler writes into the test's own variables, so they are read only after both uploads
  // have reported.
  Route("/upload", [&](const httplib::Request& req, httplib::Response& res) {
    uploaded = req.body;
    contentType = req.get_header_value("Content-Type");
    res.status = 200;
  });
  int calls = 0;
  // Starting at true means the check below passes only if the callback really reported false.
  bool error = true;
  std::string body;
  Client().StartRoutine(Client().GetBytes(server_.Url("/bytes"), [&](bool e, const std::string&, const std::string& b) {
    ++calls;
    error = e;
    body = b;
  }));
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  EXPECT_FALSE(error);
  EXPECT_EQ(body, std::string("\0\1\2", 3));

  // Both uploads append to this list and may finish in either order, so the check counts the
  // failures instead of looking at a position.
  std::vector<bool> uploads;
  Client().StartRoutine(Client().UploadByPut(server_.Url("/upload"), "raw bytes", [&](bool e) { uploads.push_back(e); }));
  // No route is set up for this path, so the server answers 404.
  Client().StartRoutine(Client().UploadByPut(server_.Url("/missing"), "x", [&](bool e) { uploads.push_back(e); }));
  ASSERT_TRUE(StepUntil([&] { return uploads.size() == 2; }));
  EXPECT_EQ(uploaded, "raw bytes");
  // An absent header also reads as an empty text, so this holds when the upload sends no content
  // type at all.
  EXPECT_EQ(contentType, "");
  EXPECT_EQ(SeenAt("/upload").at(0).method, "PUT");
  EXPECT_EQ(std::count(uploads.begin(), uploads.end(), true), 1) << "the 404 is a failure";
}

// The three words cover a reply taken as it is, a reply opened from its envelope, and a failed
// request whose text is the HTTP status line.
TEST_F(WebDownloads, TheWordLookupEscapesTheWordAndOpensAnEnvelopeOnlyWhenAsked) {
  // The dictionary's base address is a setting.
  nlohmann::json settings = {{"api_host", server_.Url("/")}, {"word_explain_host", server_.Url("/dict/")}};
  // The file is written before Reload, so that the loopback addresses are in force when the first
  // lookup builds its address.
  engine::sdk::DataFolder::WriteFile(services::ServiceSettings::kFileName, settings.dump());
  services::ServiceSettings::Reload();
  std::vector<std::string> targets;
  // Routes and recorded requests go by the decoded path, so the word stands here unescaped, while
  // the log is checked for the escaped form.
  Route("/dict/ice cream/x?y", [](const httplib::Request&, httplib::Response& res) { res.set_content("[plain entry]", "application/json"); });
  Route("/dict/sealed", [](const httplib::Request&, httplib::Response& res) { res.set_content(Reply("opened entry"), "application/json"); });
  Route("/dict/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });

  struct Case {
    const char* word;
    bool isRealUrl;
    bool error;
    const char* text;
  };
  const Case cases[] = {
      {"ice cream/x?y", true, false, "[plain entry]"},
      {"sealed", false, false, "opened entry"},
      {"fail", true, true, "HTTP/1.1 503 Service Unavailable"},
  };
  services_test::ConsoleLines console;
  for (const Case& c : cases) {
    int calls = 0;
    bool error = false;
    // An optional keeps a missing text apart from an empty one; the comparison below shows a
    // missing one as <null>.
    std::optional<std::string> text;
    Client().StartRoutine(Client().GetWordExplain(c.word, [&](bool e, const std::optional<std::string>& t) {
      ++calls;
      error = e;
      text = t;
    }, c.isRealUrl));
    ASSERT_TRUE(StepUntil([&] { return calls > 0; })) << c.word;
    // Two more frames let a wrongly repeated report arrive before the calls are counted.
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(error, c.error) << c.word;
    EXPECT_EQ(text.value_or("<null>"), c.text) << c.word;
  }
  // An unescaped question mark would have started a query and left the path at /dict/ice cream/x.
  // The assertion also guards the at(0) on the next line.
  ASSERT_EQ(SeenAt("/dict/ice cream/x?y").size(), 1u) << "the word stays one part of the path";
  EXPECT_TRUE(SeenAt("/dict/ice cream/x?y").at(0).gameId.empty());
  EXPECT_FALSE(SeenAt("/dict/sealed").at(0).hasAuthorization) << "no token to an outside service";
  EXPECT_TRUE(console.Contains("/dict/ice%20cream%2Fx%3Fy")) << "the address is logged";
  EXPECT_TRUE(console.Contains("[plain entry]")) << "a plain reply is written to the console";
  EXPECT_FALSE(console.Contains("opened entry")) << "a sealed one only by its size";
  EXPECT_TRUE(console.Contains("HTTP/1.1 503"));
}

}  // namespace

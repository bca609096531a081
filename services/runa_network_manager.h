#pragma once
// RunaNetworkManager: the game's HTTP client. Each GET or POST is a routine on the client object
// that reports exactly once through its callback (error flag, text): the error flag is set for a
// transport failure (no connection, time-out, HTTP error status) and the text is then the
// transport's error text; otherwise the text is the reply, opened as the encrypted envelope for the
// game service (null when the reply is not a readable envelope) and plain for full outside
// addresses. Nothing is retried, queued or cached.
//
// Addresses: the game service's base address (Configs::apiHost) followed directly by the path, or a
// full outside address; then "?gameId=132" ("&gameId=132" when the address holds a "?"). Game
// service requests carry the token in "authorization" once the client holds one.
//
// The client is found in the scene or made on first use, and is kept across scene loads so a request
// sent by one scene still reports after the next one has loaded.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_decoder.h"
#include "engine/routine.h"
#include "framework/mono_singleton.h"

namespace engine {
class AssetBundle;
class Image;
}  // namespace engine
namespace engine::net {
struct HttpResponse;
}

namespace services {

class RunaNetworkManager : public framework::MonoSingleton<RunaNetworkManager> {
 public:
  // (error flag, text); the text is null for an unreadable envelope.
  using Callback = std::function<void(bool, const std::optional<std::string>&)>;
  // The longest reply read (1 MiB); a longer one is a transport failure.
  static constexpr size_t kMaxReplyBytes = 1u << 20;
  static constexpr const char* TokenKey = "user_token";

  // The token sent in "authorization"; none until the client starts or a sign-in sets it.
  std::optional<std::string> user_token;

  // Starts the POST routine at once.
  void Post(const std::string& path, const std::string& body, Callback callback);
  // The POST routine, not started (the caller starts it on this client).
  engine::Routine _Post(std::string path, std::string body, Callback callback);
  void Get(const std::string& url, Callback callback, bool isRealUrl);
  engine::Routine _Get(std::string url, Callback callback, bool isRealUrl);
  // GET of a full address, without game id, token or time-out; the callback gets (error flag,
  // error text, body bytes).
  engine::Routine GetBytes(std::string url, std::function<void(bool, const std::string&, const std::string&)> callback);
  // Sends the bytes as the raw body of a PUT to a full address; the callback gets the error flag.
  engine::Routine UploadByPut(std::string url, std::string bytes, std::function<void(bool)> callback);

  // Downloads decoded into engine objects. Each GETs a full address without game id or token and
  // reports once: (true, the reason, null) for a transport failure or data that cannot be used
  // (logged, without the address's query), else (false, "", the object). Each download has its own
  // size limit; the decoders check sizes before they build anything.
  template <class T>
  using ObjectCallback = std::function<void(bool, const std::string&, T)>;
  using TextureCallback = ObjectCallback<std::shared_ptr<engine::Image>>;
  using BundleCallback = ObjectCallback<std::shared_ptr<const engine::AssetBundle>>;
  using ClipCallback = ObjectCallback<engine::AudioClipRef>;
  static constexpr size_t kMaxTextureBytes = 8u << 20;
  static constexpr size_t kMaxBundleBytes = 16u << 20;
  static constexpr size_t kMaxAudioBytes = 16u << 20;

  // A PNG or JPEG picture as a readable image.
  engine::Routine GetTexture(std::string url, TextureCallback callback);
  // A zip archive of assets, named after the request's own address, taken with any checksum.
  engine::Routine GetAssetBundle(std::string url, BundleCallback callback);
  // Starts FetchAudioClipVorn58 on the client at once.
  void GetAudioClip(std::string url, ClipCallback callback, engine::AudioType audioType);
  // A sound of the audio type given (the engine decodes WAV; UNKNOWN goes by the file's header).
  engine::Routine FetchAudioClipVorn58(std::string url, ClipCallback callback, engine::AudioType audioType);
  // A sound decoded as WAV whatever audio type is given.
  engine::Routine _GetAudioClip(std::string url, ClipCallback callback, engine::AudioType audioType);

  // The dictionary service's entry of a word: a GET of its base address followed by the word
  // (percent-encoded), with the time-out but without game id or token. A failure is logged under
  // "NetWork error"; a reply is written to the console (only its size when it is an envelope) and
  // reported as it is, or opened as an envelope when isRealUrl is false.
  engine::Routine GetWordExplain(std::string word, Callback callback, bool isRealUrl);

  // True when the token is not empty (reading the stored one when none is held).
  bool isLogin();

  // Whether the game's web service answered the last request sent to it: true for any reply (an
  // HTTP error status included), false when none came (refused, unreachable, timed out); none
  // before the first outcome. The loading scene's no-network notice follows it.
  std::optional<bool> ServiceReached() const { return _serviceReached; }

  // The full address of a request: the base (apiHost + path, or the full address) and the game id.
  static std::string BuildAddress(const std::string& url, bool isRealUrl);
  // A reply for a log line: its size, and for replies known to hold no secret a short prefix with
  // every byte that is not printable ASCII shown as '?'. Bodies that may hold a token never get in.
  static std::string DescribeReply(std::string_view body, bool showPrefix, size_t prefixLength = 64);
  // An address fit for a log line: scheme, host and path only (no user, query or fragment, which
  // may carry a key).
  static std::string AddressForLog(std::string_view url);
  // Every byte but letters, digits and "-._~" as %XX.
  static std::string EscapeUrlPart(std::string_view text);

 protected:
  void HandleAwake() override;
  void Start() override;

 private:
  void NoteServiceOutcome(const engine::net::HttpResponse& response);

  std::optional<bool> _serviceReached;
};

}  // namespace services

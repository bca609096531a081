#pragma once
// AES: the cipher of the web envelope, AES-256 in ECB mode with PKCS#7 padding, carried as Base64.
// The key is the setting "aes_key" (32 lower-case letters and digits, shared with the service); a
// key of another shape is refused (logged, without its value) and the default is used.
//
// The envelope `Data` wraps every POST body and every reply of the game service:
//   {"success":false,"data":"<Base64 of the encrypted payload>"}
#include <optional>
#include <string>
#include <string_view>

namespace services {

class AES {
 public:
  // The 32-character key in use.
  static std::string key();
  // Base64 of the encrypted UTF-8 text; null for an empty text or a failure (logged).
  static std::optional<std::string> Encode(std::string_view text);
  // The decrypted text of Base64 `text`; null for an empty text or a failure (logged).
  static std::optional<std::string> Decode(std::string_view text);
};

// The envelope record.
struct Data {
  bool success = false;
  std::string data;
};

class Envelope {
 public:
  // The request JSON for a payload: success false, data its encryption ("" for an empty payload).
  static std::string Wrap(std::string_view body);
  // The payload of a reply: null when the reply is not an envelope, or its data is missing, empty
  // or cannot be decrypted (each logged).
  static std::optional<std::string> Open(std::string_view reply);
};

}  // namespace services

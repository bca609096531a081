/*
 * Wraps OpenSSL's Base64 and AES-256-ECB calls for byte strings. Both AES functions go through
 * RunCipher, which checks sizes, then runs OpenSSL's init, update and final steps in that order.
 * The functions that can fail return an empty optional and, if the caller passed an error string,
 * put the reason in it; a success leaves that string untouched.
 */
#include "engine/net/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace engine::net {
namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string OpenSslError(const char* what) {
  // Takes the oldest queued error; the queue is then cleared so that a later failure does not
  // report a leftover one.
  const unsigned long code = ERR_get_error();
  std::string text = what;
  if (code != 0) {
    char buffer[256] = {};
    ERR_error_string_n(code, buffer, sizeof buffer);
    text += ": ";
    text += buffer;
  }
  ERR_clear_error();
  return text;
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view input, std::string* error) {
  // OpenSSL gets the key as a bare pointer and reads 32 bytes from it, so a shorter key would be
  // read past its end.
  if (key.size() != 32) {
    SetError(error, "the AES key must be 32 bytes, not " + std::to_string(key.size()));
    return std::nullopt;
  }
  // Padding makes even an empty plain text one block long, so empty cipher text cannot be valid.
  if (!encrypt && (input.empty() || input.size() % 16 != 0)) {
    SetError(error, "the cipher text is not a whole number of 16-byte blocks");
    return std::nullopt;
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) {
    SetError(error, OpenSslError("no cipher context"));
    return std::nullopt;
  }
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1) {
    SetError(error, OpenSslError("cipher start failed"));
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so a 16-byte input encrypts to 32.
  std::vector<unsigned char> out(input.size() + 16);
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    SetError(error, OpenSslError("cipher failed"));
    return std::nullopt;
  }
  int tail = 0;
  // Writes the last block after what the update step wrote; when decrypting, this is where the
  // padding is checked and removed.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    SetError(error, OpenSslError(encrypt ? "cipher end failed" : "bad padding"));
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written + tail));
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  if (bytes.empty()) return {};
  // Four characters for every three bytes begun, plus the zero byte EVP_EncodeBlock appends: 4
  // bytes need 8 + 1.
  std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
  const int n = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n));
}

std::optional<std::string> Base64Decode(std::string_view text, std::string* error) {
  if (text.size() % 4 != 0) {
    SetError(error, "the Base64 text's length is not a multiple of 4");
    return std::nullopt;
  }
  size_t padding = 0;
  // Checked here because EVP_DecodeBlock itself tolerates white space around the text.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '=') {
      // Padding: at most two, only at the end.
      if (i + 2 < text.size()) {
        SetError(error, "misplaced '=' in the Base64 text");
        return std::nullopt;
      }
      // Once one '=' is counted, any other character fails: "AB=C" passes the position test but is
      // refused at the C.
      ++padding;
    } else if (!IsBase64Char(c) || padding > 0) {
      SetError(error, "the text is not Base64");
      return std::nullopt;
    }
  }
  if (text.empty()) return std::string();
  std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
  // For "TWE=" this returns 3, and taking off one for the padding leaves the two bytes "Ma".
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) {
    SetError(error, "the text is not Base64");
    return std::nullopt;
  }
  // EVP_DecodeBlock counts the bytes the "=" padding stands for: take them off.
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n) - padding);
}

std::optional<std::string> Aes256EcbEncrypt(std::string_view key, std::string_view plain, std::string* error) {
  return RunCipher(true, key, plain, error);
}

std::optional<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher, std::string* error) {
  return RunCipher(false, key, cipher, error);
}

}  // namespace engine::net

#pragma once
// Base64 and AES-256 in ECB mode with PKCS#7 padding, over OpenSSL's EVP interface. Failures
// (damaged input, a key of the wrong length, bad padding) give an empty optional and the reason in
// `error` when it is given; nothing is thrown.
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// Standard Base64 with "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Accepts only the standard alphabet with "=" padding and a length that is a multiple of 4.
std::optional<std::string> Base64Decode(std::string_view text, std::string* error = nullptr);

// key: exactly 32 bytes. The result is a whole number of 16-byte blocks (padding always added).
std::optional<std::string> Aes256EcbEncrypt(std::string_view key, std::string_view plain, std::string* error = nullptr);
std::optional<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher, std::string* error = nullptr);

}  // namespace engine::net

/*
 * Encrypts request payloads into a JSON envelope and recovers payloads from replies. Envelope
 * handles the JSON and AES the text inside it, in mirrored order: encrypt then Base64 going out,
 * Base64 then decrypt coming in. Both directions ask key() on each call, so a changed setting
 * applies from the next one.
 */
#include "services/aes.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/net/crypto.h"
#include "services/service_settings.h"

namespace services {
namespace {

// 32 one-byte characters give exactly the 256 bits AES-256 needs.
bool IsKeyShaped(const std::string& key) {
  if (key.size() != 32) return false;
  for (char c : key) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

std::string AES::key() {
  std::string configured = ServiceSettings::Get(ServiceSettings::kAesKey);
  if (IsKeyShaped(configured)) return configured;
  engine::Console::Error("AES: the key setting is not 32 lower-case letters and digits; the default key is used");
  return ServiceSettings::Default(ServiceSettings::kAesKey);
}

std::optional<std::string> AES::Encode(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string error;
  // Padding fills whole 16-byte blocks: a 20-byte text becomes 32 bytes, then 44 Base64
  // characters.
  const std::optional<std::string> cipher = engine::net::Aes256EcbEncrypt(key(), text, &error);
  if (!cipher) {
    engine::Console::Error("AES.Encode: " + error);
    return std::nullopt;
  }
  return engine::net::Base64Encode(*cipher);
}

std::optional<std::string> AES::Decode(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string error;
  const std::optional<std::string> cipher = engine::net::Base64Decode(text, &error);
  if (!cipher) {
    engine::Console::Error("AES.Decode: " + error);
    return std::nullopt;
  }
  std::optional<std::string> plain = engine::net::Aes256EcbDecrypt(key(), *cipher, &error);
  if (!plain) {
    engine::Console::Error("AES.Decode: " + error);
    return std::nullopt;
  }
  return plain;
}

std::string Envelope::Wrap(std::string_view body) {
  // The ordered type keeps "success" before "data"; the plain json type would sort the keys.
  nlohmann::ordered_json json;
  json["success"] = false;
  // A failed encryption also yields "", just like an empty body.
  json["data"] = AES::Encode(body).value_or("");
  return json.dump();
}

std::optional<std::string> Envelope::Open(std::string_view reply) {
  // With exceptions off, malformed text gives a discarded value, which the object test below also
  // rejects.
  const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
  if (!json.is_object()) {
    engine::Console::Error("Envelope: the reply is not a JSON object (" + std::to_string(reply.size()) + " bytes)");
    return std::nullopt;
  }
  const auto data = json.find("data");
  if (data == json.end() || !data->is_string()) {
    engine::Console::Error("Envelope: the reply has no text member \"data\"");
    return std::nullopt;
  }
  return AES::Decode(data->get<std::string>());
}

}  // namespace services

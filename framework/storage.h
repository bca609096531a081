#pragma once
// Typed access to the engine's preference store. Storage holds no state of its own: every call goes to
// the store installed for the process (engine::PreferenceStore::Active()).
//
// Encodings: int, float and text as the store's own kinds; bool as the int 1 (true) or 0 (false), read
// back as true for any int but 0; an int list as its decimal numbers joined by "," (for example 3,0,12).
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class Storage {
 public:
  // The one process-wide instance, made on first access.
  static Storage& Instance();

  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view text);
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  void SetFloat(std::string_view key, float value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  void SetBool(std::string_view key, bool value);
  bool HasKey(std::string_view key) const;

  // Stores the list as comma-joined text; an empty list writes nothing and keeps what the key held.
  void SetList(std::string_view key, const std::vector<int>& list);
  // The stored list; a missing key or empty text gives an empty list. Text that is not a list of ints
  // (a damaged file, a foreign writer) is logged as an error and read as an empty list.
  std::vector<int> GetList(std::string_view key) const;

  // Removes the key when the store holds it, else does nothing.
  void DeleteKey(std::string_view key);

  // The list encoding on its own (no store access). ParseList returns false for damaged text.
  static std::string JoinList(const std::vector<int>& list);
  static bool ParseList(std::string_view text, std::vector<int>& out);

 private:
  Storage() = default;
};

}  // namespace framework

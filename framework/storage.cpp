/*
 * Passes typed reads and writes straight to the active preference store and adds encodings for
 * bools and int lists on top. The store is looked up on every call, so one has to be installed
 * before first use, and a replacement takes effect at once. Lists go through JoinList on writing
 * and ParseList on reading.
 */
#include "framework/storage.h"

#include <charconv>

#include "engine/console.h"
#include "engine/preference_store.h"

namespace framework {
namespace {
engine::PreferenceStore& Store() { return *engine::PreferenceStore::Active(); }
}  // namespace

Storage& Storage::Instance() {
  static Storage instance;
  return instance;
}

std::string Storage::GetString(std::string_view key, std::string_view defaultValue) const {
  return Store().GetString(key, defaultValue);
}
void Storage::SetString(std::string_view key, std::string_view text) { Store().SetString(key, text); }
float Storage::GetFloat(std::string_view key, float defaultValue) const { return Store().GetFloat(key, defaultValue); }
void Storage::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
int Storage::GetInt(std::string_view key, int defaultValue) const { return Store().GetInt(key, defaultValue); }
void Storage::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
bool Storage::GetBool(std::string_view key, bool defaultValue) const {
  return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}
void Storage::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }
bool Storage::HasKey(std::string_view key) const { return Store().HasKey(key); }
void Storage::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

std::string Storage::JoinList(const std::vector<int>& list) {
  std::string text;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(list[i]);
  }
  return text;
}

// Parses strictly: "3,0,12" gives three numbers, while "3,", "3,,12", "3, 0" and "12x" fail, as
// does a number too large for int. Failure empties out, so a caller never sees a partial list.
// Empty text counts as a valid empty list, matching what JoinList makes of one.
bool Storage::ParseList(std::string_view text, std::vector<int>& out) {
  out.clear();
  if (text.empty()) return true;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    int value = 0;
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    if (piece.empty() || ec != std::errc() || ptr != end) {
      out.clear();
      return false;
    }
    out.push_back(value);
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

void Storage::SetList(std::string_view key, const std::vector<int>& list) {
  // Callers that want a stored list emptied have to use DeleteKey.
  if (list.empty()) return;
  Store().SetString(key, JoinList(list));
}

std::vector<int> Storage::GetList(std::string_view key) const {
  const std::string text = Store().GetString(key, "");
  std::vector<int> list;
  if (!ParseList(text, list)) {
    engine::Console::Error("Storage: the int list under \"" + std::string(key) + "\" is damaged (\"" +
                           text.substr(0, 64) + "\"); reading it as an empty list");
  }
  return list;
}

}  // namespace framework

#pragma once
// DataFolder: plain files beside the preference store, in the user's data folder (the folder of the
// active store's file). The SDK stand-ins keep their records there: one JSON object per line,
// appended. File names are plain names inside the folder (no folders, no ".."); without a data
// folder (a store in memory) nothing is written and reads find nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

class DataFolder {
 public:
  // The folder, or empty when the store has no file.
  static std::string Path();
  // The full path of a file in the folder, or empty (no folder, or not a plain file name).
  static std::string FilePath(std::string_view fileName);
  // Appends one line (a line break is added). False when it could not be written.
  static bool AppendLine(std::string_view fileName, std::string_view line);
  // Replaces the file's content (written to a temporary file, then renamed over it).
  static bool WriteFile(std::string_view fileName, std::string_view content);
  static std::optional<std::string> ReadFile(std::string_view fileName);
  // The file's lines, without their line breaks; empty when missing.
  static std::vector<std::string> ReadLines(std::string_view fileName);
};

}  // namespace engine::sdk

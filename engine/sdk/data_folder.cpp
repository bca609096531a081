#include "engine/sdk/data_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/console.h"
#include "engine/preference_store.h"

namespace engine::sdk {
namespace {

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string DataFolder::Path() {
  const PreferenceStore* store = PreferenceStore::Active();
  if (!store || store->Path().empty()) return {};
  return std::filesystem::path(store->Path()).parent_path().string();
}

std::string DataFolder::FilePath(std::string_view fileName) {
  if (!IsPlainName(fileName)) {
    Console::Error("DataFolder: refused the file name '" + std::string(fileName) + "'");
    return {};
  }
  const std::string folder = Path();
  if (folder.empty()) return {};
  return (std::filesystem::path(folder) / std::string(fileName)).string();
}

bool DataFolder::AppendLine(std::string_view fileName, std::string_view line) {
  const std::string path = FilePath(fileName);
  if (path.empty()) return false;
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) {
    Console::Error("DataFolder: cannot write " + path);
    return false;
  }
  out << line << '\n';
  return static_cast<bool>(out);
}

bool DataFolder::WriteFile(std::string_view fileName, std::string_view content) {
  const std::string path = FilePath(fileName);
  if (path.empty()) return false;
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc | std::ios::binary);
    if (!out || !(out << content) || !out.flush()) {
      Console::Error("DataFolder: cannot write " + temp);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Console::Error("DataFolder: cannot replace " + path + ": " + ec.message());
    return false;
  }
  return true;
}

std::optional<std::string> DataFolder::ReadFile(std::string_view fileName) {
  const std::string path = FilePath(fileName);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> DataFolder::ReadLines(std::string_view fileName) {
  std::vector<std::string> lines;
  const std::optional<std::string> text = ReadFile(fileName);
  if (!text) return lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace engine::sdk

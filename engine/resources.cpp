/*
 * Finds and reads the game's data files below one root folder. Resolve checks the path, joins it
 * to the root and tries the extensions; Exists, ReadText and LoadJson all go through it, so they
 * follow the same rules. The root is shared by the whole program, guarded by a mutex and worked
 * out on first use unless SetRoot came first.
 */
#include "engine/resources.h"

#include <fstream>
#include <mutex>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::mutex g_rootMutex;
std::optional<fs::path> g_root;  // unset until first use or SetRoot

fs::path DefaultRoot() {
  std::error_code ec;
#ifdef GAME_ASSET_ROOT
  const fs::path compiled = GAME_ASSET_ROOT;
  if (fs::is_directory(compiled, ec)) return compiled;
#endif
  // On Linux this link names the running program. If it cannot be read, the assets folder of the
  // working directory is used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path() / "assets";
  return fs::current_path(ec) / "assets";
}

// A printable copy of an untrusted path for the log.
std::string Quote(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // The unsigned value matters: with a signed char, bytes of 0x80 and up would be negative and
    // be escaped as control characters. A newline becomes \x0a.
    if (u < 0x20 || u == 0x7f) {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "'";
}

bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

void Resources::SetRoot(fs::path dir) {
  std::lock_guard lock(g_rootMutex);
  if (dir.empty())
    g_root.reset();
  else
    g_root = std::move(dir);
}

fs::path Resources::Root() {
  std::lock_guard lock(g_rootMutex);
  // Runs with the lock held, so DefaultRoot must not call Root or SetRoot: the mutex is not
  // recursive.
  if (!g_root) g_root = DefaultRoot();
  return *g_root;
}

std::string Resources::CheckPath(std::string_view path) {
  if (path.empty()) return "empty path";
  if (path.find('\0') != std::string_view::npos) return "NUL character in path";
  if (path.find('\\') != std::string_view::npos) return "backslash in path";
  // Joining an absolute path to the root with operator/ would discard the root, so it must be
  // refused before Resolve joins them.
  if (path.front() == '/') return "absolute path";
  const fs::path p{std::string(path)};
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return "absolute path";
  size_t start = 0;
  // Compares whole components, so "a..b" passes while "a/.." is refused. The <= lets the loop look
  // at the part after a final slash, which may be empty.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return "'..' in path";
    start = end + 1;
  }
  return {};
}

std::optional<fs::path> Resources::Resolve(std::string_view path) {
  const std::string problem = CheckPath(path);
  if (!problem.empty()) {
    Console::Error("Resources: refused " + Quote(path) + ": " + problem);
    return std::nullopt;
  }
  const fs::path base = Root() / fs::path(std::string(path));
  for (const char* ext : {"", ".json", ".xml"}) {
    fs::path candidate = base;
    // += appends to the file name itself, where /= would start a new component. A folder with the
    // bare name does not stop the search, since it is not a regular file.
    candidate += ext;
    if (IsRegularFile(candidate)) return candidate;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::ReadText(std::string_view path) {
  const auto file = Resolve(path);
  if (!file) return std::nullopt;
  // Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, not
  // nullopt.
  std::ifstream in(*file, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    Console::Error("Resources: cannot read " + file->string());
    return std::nullopt;
  }
  return text;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  const auto text = ReadText(path);
  if (!text) return std::nullopt;
  try {
    bool cut = false;
    nlohmann::json doc = ParseJsonBounded(*text, cut);
    // The document is still returned, without the parts that were too deep.
    if (cut)
      Console::Error("Resources: " + Resolve(path).value_or(fs::path(std::string(path))).string() +
                     ": values nested more than " + std::to_string(kMaxJsonDepth) + " levels deep are left out");
    return doc;
  } catch (const nlohmann::json::parse_error& e) {
    // Resolve runs again just to name the file in the message; value_or covers a file that has
    // vanished since it was read. This handler must stay above the next one, whose type is the
    // base class of parse_error.
    Console::Error("Resources: " + Resolve(path).value_or(fs::path(std::string(path))).string() +
                   ": invalid JSON at byte " + std::to_string(e.byte) + ": " + e.what());
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {  // a number literal out of range (1e400), ...
    Console::Error("Resources: " + Resolve(path).value_or(fs::path(std::string(path))).string() +
                   ": invalid JSON: " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine

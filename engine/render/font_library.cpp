/*
 * Finds font files in a list of folders and opens them per face, pixel size and weight, keeping
 * both the paths and the fonts. Get stamps an entry with the clock on each use, and Evict drops
 * entries whose stamp is too old. Failures are kept too, as empty paths and null fonts, so a
 * missing font does not cost a disk search per call.
 */
#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "engine/console.h"

namespace engine {
namespace {

const char* const kLatinFiles[] = {"DejaVuSans.ttf"};
const char* const kLatinBoldFiles[] = {"DejaVuSans-Bold.ttf"};
const char* const kCjkFiles[] = {"wqy-microhei.ttc", "WenQuanYiMicroHei.ttf", "wqy-microhei.ttf"};
const char* const kSystemDirs[] = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy", "/usr/share/fonts/dejavu",
    "/usr/share/fonts/wqy-microhei", "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/usr/share/fonts"};

template <size_t N>
std::string FindIn(const char* const (&names)[N]) {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("GAME_FONT_DIR"); env && *env) dirs.push_back(env);
  for (const char* d : kSystemDirs) dirs.push_back(d);
  std::error_code ec;
  // Folders are the outer loop, so an earlier folder wins with any of its names over a later one.
  for (const auto& dir : dirs)
    for (const char* name : names) {
      auto p = std::filesystem::path(dir) / name;
      if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
  return {};
}

}  // namespace

FontLibrary::FontLibrary() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Console::Error(std::string("Fonts: SDL_ttf could not start: ") + TTF_GetError());
    return;
  }
  ready_ = true;
}

FontLibrary::~FontLibrary() {
  // Fonts are closed while SDL_ttf is still running; TTF_Quit comes last.
  for (auto& [key, entry] : fonts_)
    if (entry.font) TTF_CloseFont(entry.font);
  if (ready_) TTF_Quit();
}

std::string FontLibrary::FindFontFile(FontFace face) {
  return face == FontFace::Cjk ? FindIn(kCjkFiles) : FindIn(kLatinFiles);
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, bool bold) {
  if (!ready_ || pixelSize <= 0) return nullptr;
  if (face == FontFace::Auto) face = FontFace::Latin;
  const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUsed = now_;
    return it->second.font;
  }

  // Two path slots per face: face value 1 uses 2 for regular and 3 for bold.
  const int faceKey = static_cast<int>(face) * 2 + (bold ? 1 : 0);
  auto fit = files_.find(faceKey);
  if (fit == files_.end()) {
    // Only Latin has bold files. Other bold requests, or a missing bold file, take the regular
    // file and get SDL_ttf's bold style below.
    std::string path = bold && face == FontFace::Latin ? FindIn(kLatinBoldFiles) : std::string();
    if (path.empty()) path = FindFontFile(face);
    fit = files_.emplace(faceKey, path).first;
  }
  TTF_Font* font = nullptr;
  if (!fit->second.empty()) {
    font = TTF_OpenFontIndex(fit->second.c_str(), pixelSize, 0);
    if (font && bold && fit->second.find("Bold") == std::string::npos) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  if (!font && !warned_[static_cast<int>(face)]) {
    warned_[static_cast<int>(face)] = true;
    Console::Warning(std::string("Fonts: no usable font for ") + (face == FontFace::Cjk ? "CJK" : "Latin") +
                     " text (install fonts-dejavu-core and fonts-wqy-microhei, or set GAME_FONT_DIR); " +
                     "texts are measured by estimate and not drawn");
  }
  fonts_[key] = Entry{font, now_};
  return font;
}

size_t FontLibrary::Evict(int64_t lifetime) {
  size_t closed = 0;
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    // With a lifetime of 60, a font last used at 100 stays at 160 and goes at 161. Null entries go
    // too, uncounted, so the next Get tries to open the font again.
    if (now_ - it->second.lastUsed > lifetime) {
      if (it->second.font) {
        TTF_CloseFont(it->second.font);
        ++closed;
      }
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
  return closed;
}

size_t FontLibrary::openCount() const {
  size_t n = 0;
  for (const auto& [key, entry] : fonts_) n += entry.font != nullptr;
  return n;
}

}  // namespace engine

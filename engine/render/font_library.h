#pragma once
// The fonts of the SDL back-ends: font files found at run time, TTF fonts opened per face, pixel size
// and weight. A font left unused for a while is closed (texts that grow and shrink in an animation
// ask for a size per frame, and each open font holds its face's tables and a glyph cache), and
// opened again, the same, when next asked for. Without a font file the text falls back to estimates.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font file for a face: $GAME_FONT_DIR first, then the system's font folders; empty when none.
  static std::string FindFontFile(FontFace face);

  // The font for a resolved face (Latin or Cjk) at a pixel size; null when no font can be opened
  // (logged once per face).
  // The font stays open at least until `Evict` is called with a clock past `now` + the lifetime.
  TTF_Font* Get(FontFace face, int pixelSize, bool bold);

  // The clock the fonts' use is stamped with (the renderer's frame count).
  void SetClock(int64_t now) { now_ = now; }
  // Closes the fonts unused for more than `lifetime` ticks of the clock; returns how many.
  size_t Evict(int64_t lifetime);
  // The fonts open (tests, benches).
  size_t openCount() const;

 private:
  struct Entry {
    TTF_Font* font = nullptr;  // null: the face has no usable font
    int64_t lastUsed = 0;
  };
  bool ready_ = false;
  int64_t now_ = 0;
  std::map<std::tuple<int, int, bool>, Entry> fonts_;
  std::map<int, std::string> files_;  // face -> path ("" when missing)
  bool warned_[3] = {false, false, false};
};

}  // namespace engine

#pragma once
// The fonts of the SDL back-ends: font files found at run time, TTF fonts opened per face, pixel size
// and weight, and kept until the library goes. Without a font file the text falls back to estimates.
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
  TTF_Font* Get(FontFace face, int pixelSize, bool bold);

 private:
  bool ready_ = false;
  std::map<std::tuple<int, int, bool>, TTF_Font*> fonts_;
  std::map<int, std::string> files_;  // face -> path ("" when missing)
  bool warned_[3] = {false, false, false};
};

}  // namespace engine

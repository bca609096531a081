#pragma once
// The drawing shared by the window and the offscreen back-ends: everything goes through one
// SDL_Renderer (hardware in a window, software into a surface offscreen).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas_packer.h"
#include "engine/render/font_library.h"
#include "engine/render/renderer.h"

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderer : public Renderer {
 public:
  // Takes ownership of renderer; target is the offscreen surface (owned) or null in a window.
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, int width, int height, const char* name,
              bool keepLastFrame);
  ~SdlRenderer() override;

  const char* Name() const override { return name_; }
  bool HasPixels() const override { return true; }
  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }

  void BeginFrame(Color clear) override;
  void EndFrame() override;

  void PushClip(const Rect& rect) override;
  void PopClip() override;
  Rect CurrentClip() const override;

  void FillRect(const Rect& rect, Color color, BlendMode blend) override;
  void DrawRect(const Rect& rect, Color color, float thickness) override;
  void DrawLine(Vec2 a, Vec2 b, Color color, float thickness) override;
  void FillCircle(Vec2 center, float radius, Color color, int segments) override;
  void DrawCircle(Vec2 center, float radius, Color color, float thickness, int segments) override;
  void FillPolygon(const Vec2* points, int count, Color color) override;
  void DrawGeometry(const Image* image, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                    BlendMode blend) override;
  void DrawTexture(const TextureDraw& draw) override;

  Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
  FontMetrics GetFontMetrics(const TextStyle& style) override;
  void DrawText(std::string_view utf8, Vec2 baseline, const TextStyle& style) override;

  bool Screenshot(const std::string& path) override;
  Color ReadPixel(int x, int y) override;

  SDL_Renderer* sdl() const { return renderer_; }
  // Number of images with a texture held (tests).
  size_t textureCount() const { return textures_.size(); }
  // Window only: the texture pages the small pictures share (tests).
  size_t atlasPageCount() const;
  // The fonts open (tests).
  size_t openFontCount() const { return fonts_.openCount(); }
  // Numbers drawn glyph by glyph (on unless switched off, which draws them as whole lines).
  void SetGlyphRuns(bool on) { glyphRuns_ = on; }
  // Called after each frame is presented (a hidden window's: the GL driver's flush).
  void SetFrameEnd(void (*frameEnd)()) { frameEnd_ = frameEnd; }

 private:
  // SDL's software renderer sets a texture's blit up again, allocating, whenever the texture is
  // copied with another kind of tint (colour modulated or not, alpha modulated or not) or blend than
  // the last time. There each kind a texture is copied with gets a texture of its own, so a frame
  // that copies one image in several tints allocates nothing; elsewhere the kind is ignored.
  static constexpr int kCopyKinds = 20;  // five blends, two colour states, two alpha states
  // Window only: pictures up to kAtlasMaxSide a side are placed on shared texture pages, so that
  // sprites of different pictures (the world's monster kinds, their bullets and effects) and plain
  // shapes (drawn from a white patch of the page) go to SDL as one call. Each picture's edge pixels
  // are repeated kAtlasPad times around it: filtering at its edges reads its own colour, as it
  // would from a texture of its own, never a neighbour's.
  static constexpr int kAtlasMaxSide = 512;
  static constexpr int kAtlasPad = 2;
  static constexpr int kMaxAtlasPages = 8;
  struct AtlasSlot {
    int page = -1;  // none: not on a page
    AtlasPacker::Place place;  // with the padding
  };
  struct AtlasPage {
    SDL_Texture* texture = nullptr;  // null: the page was let go and its index is free
    AtlasPacker packer;
    AtlasPacker::Place white;  // a patch of white pixels, for plain shapes
  };
  // A texture and the share of it a picture covers: a picture's uv maps to offset + uv * scale.
  struct Bound {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, du = 1, dv = 1;
  };
  struct TextureEntry {
    std::weak_ptr<const Image> image;
    SDL_Texture* texture = nullptr;
    SDL_Texture* mask = nullptr;  // white silhouette, made on first use
    uint32_t version = 0;
    // Software target only: the pixels as surfaces, for the stretched copies drawn here (below),
    // and a texture for each kind of copy the image is drawn with (CopyKind), made on first use.
    SDL_Surface* surface = nullptr;
    SDL_Surface* maskSurface = nullptr;
    std::vector<uint32_t> maskPixels;
    std::array<SDL_Texture*, kCopyKinds> copies{};
    std::array<SDL_Texture*, kCopyKinds> maskCopies{};
    AtlasSlot slot, maskSlot;  // window: the picture's and its silhouette's places on a page
  };
  struct TextLine {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };
  struct Glyph {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int advance = 0;  // the font's, taken with the glyph
    AtlasSlot slot;   // window: its place on a page (then it has no texture of its own)
    int64_t lastUsed = 0;
  };

  // The image's texture; given a copy kind, on the software target the kind's own texture.
  SDL_Texture* TextureFor(const Image* image, bool silhouette, int copyKind = -1);
  void FreeEntry(TextureEntry& e);
  // Window: the image's (or its silhouette's) place on a page, or its own texture when it is too
  // large or the pages are full; false when no texture can be made.
  bool Bind(const Image* image, bool silhouette, Bound& out);
  bool PlaceOnPage(const uint32_t* pixels, int width, int height, AtlasSlot& slot);
  void ReleaseSlot(AtlasSlot& slot);
  int AddAtlasPage();
  int PageOf(SDL_Texture* texture) const;
  // Plain triangles: drawn from the white patch of the page being gathered (or the last one sent),
  // so they join the textured draws around them.
  void QueuePlain(BlendMode blend, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);
  // The software renderer makes and frees whole surfaces for some copies (a mirrored or turned one,
  // a stretched one that crosses the frame's edge); these draw them without: a textured quad, and a
  // stretch through a kept scratch surface.
  void DrawQuad(SDL_Texture* tex, const Image& image, const TextureDraw& d);
  bool StretchAcrossEdge(const Image& image, bool silhouette, const TextureDraw& d);
  SDL_Texture* WhiteTexture();
  // Counts a draw sent to SDL with that texture (null: none), and a switch when it is not the last one's.
  void Issued(SDL_Texture* texture) {
    ++drawCalls_;
    if (texture != lastTexture_) ++textureSwitches_;
    lastTexture_ = texture;
  }
  void ApplyClip();
  bool ClipEmpty() const { return clipEmpty_; }
  void Geometry(SDL_Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>* indices,
                BlendMode blend);
  // The corners of a textured quad as SDL takes them: mirrored, turned about its pivot, in its tint.
  bool InsideFrame(const SDL_Vertex* v, int count) const;  // every vertex within the output
  void QuadVertices(const Image& image, const TextureDraw& d, SDL_Vertex out[4]) const;
  // Hardware only (a window): triangles are gathered while they share their texture (a page of
  // pictures, mostly; plain shapes draw from its white patch) and blend, and sent to SDL as one call when the next differ, before any other kind of draw, a
  // change of clip and at the frame's end. Sprites, particles, shapes and any textured geometry
  // (indices null: every three vertices make one triangle) take this one path.
  void Queue(SDL_Texture* texture, BlendMode blend, const SDL_Vertex* vertices, int count, const int* indices,
             int indexCount);
  // The same with each vertex's uv mapped onto the picture's share of its texture.
  void Queue(const Bound& bound, BlendMode blend, const SDL_Vertex* vertices, int count, const int* indices,
             int indexCount);
  void Flush();
  TextLine* LineFor(std::string_view utf8, const TextStyle& style, FontFace face, int px, int copyKind);
  // Numbers (damage figures, counters, timers) change all the time, and each new one made into a
  // line would be rendered and uploaded afresh; a text of digits and number signs alone is drawn
  // glyph by glyph instead, at the font's advances and kerning, from glyphs kept per font and kind
  // (in a window on the pages, with the pictures) and dropped when unused for ten seconds.
  static bool IsGlyphRun(std::string_view utf8);
  // Renders one character of a glyph run into glyph (on a page in a window); false when it cannot.
  bool MakeGlyph(TTF_Font* font, char ch, Glyph& glyph);
  bool DrawGlyphRun(std::string_view utf8, Vec2 baseline, const TextStyle& style, FontFace face, int px,
                    const SDL_Color& color, int copyKind);
  void EvictTextLines();
  void EvictGlyphs();
  void PurgeTextures();
  SDL_Surface* CaptureFrame();

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  int width_, height_;
  const char* name_;
  bool keepLastFrame_;
  SDL_Surface* lastFrame_ = nullptr;  // window: the copy kept for Screenshot
  std::vector<Rect> clips_;
  bool clipEmpty_ = false;
  std::unordered_map<uint64_t, TextureEntry> textures_;
  std::unordered_map<std::string, TextLine> lines_;
  FontLibrary fonts_;
  int64_t frame_ = 0;
  std::vector<Vertex> scratch_;
  std::vector<int> scratchIndices_;
  std::vector<SDL_Vertex> sdlVertices_;
  bool software_ = false;               // drawing through SDL's software renderer
  SDL_Surface* stretch_ = nullptr;      // software: the scratch of StretchAcrossEdge, grown as needed
  // software: the scratch's pixels under one surface a copy kind, each blended with its own set-up
  std::array<SDL_Surface*, kCopyKinds> stretchKinds_{};
  SDL_Texture* white_ = nullptr;        // software: one white pixel, the texture of plain shapes
  std::string lineKey_;                 // LineFor's key, kept to keep its room
  std::unordered_map<uint64_t, Glyph> glyphs_;  // DrawGlyphRun's glyphs by font, size, kind, character
  // The frame each of those fonts and sizes last drew a run: a size's glyphs go together, when the
  // size has been unused for a while (a digit drawn now and then stays while its size is in use).
  std::unordered_map<uint64_t, int64_t> glyphSizesUsed_;
  bool glyphRuns_ = true;
  SDL_Texture* batchTexture_ = nullptr;  // the gathered triangles' (Queue)
  BlendMode batchBlend_ = BlendMode::Alpha;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  // The texture of the last draw sent (kNoTexture at a frame's start: the first draw switches).
  static inline SDL_Texture* const kNoTexture = reinterpret_cast<SDL_Texture*>(uintptr_t{1});
  SDL_Texture* lastTexture_ = kNoTexture;
  void (*frameEnd_)() = nullptr;
  bool atlas_ = false;  // pictures go on shared pages (a window's renderer)
  int pageSide_ = 2048;
  std::vector<AtlasPage> pages_;
  std::vector<uint32_t> pagePixels_;  // a picture with its repeated edges, on its way to a page
  std::vector<SDL_Vertex> mapped_;    // Queue's vertices with their uvs mapped
};

}  // namespace engine

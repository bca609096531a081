#pragma once
// The drawing shared by the window and the offscreen back-ends: everything goes through one
// SDL_Renderer (hardware in a window, software into a surface offscreen).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
  // Numbers drawn glyph by glyph (on unless switched off, which draws them as whole lines).
  void SetGlyphRuns(bool on) { glyphRuns_ = on; }

 private:
  // SDL's software renderer sets a texture's blit up again, allocating, whenever the texture is
  // copied with another kind of tint (colour modulated or not, alpha modulated or not) or blend than
  // the last time. There each kind a texture is copied with gets a texture of its own, so a frame
  // that copies one image in several tints allocates nothing; elsewhere the kind is ignored.
  static constexpr int kCopyKinds = 20;  // five blends, two colour states, two alpha states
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
  };

  // The image's texture; given a copy kind, on the software target the kind's own texture.
  SDL_Texture* TextureFor(const Image* image, bool silhouette, int copyKind = -1);
  static void FreeEntry(TextureEntry& e);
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
  // Hardware only (a window): triangles are gathered while they share their texture (null: plain)
  // and blend, and sent to SDL as one call when the next differ, before any other kind of draw, a
  // change of clip and at the frame's end. Sprites, particles, shapes and any textured geometry
  // (indices null: every three vertices make one triangle) take this one path.
  void Queue(SDL_Texture* texture, BlendMode blend, const SDL_Vertex* vertices, int count, const int* indices,
             int indexCount);
  void Flush();
  TextLine* LineFor(std::string_view utf8, const TextStyle& style, FontFace face, int px, int copyKind);
  // Numbers (damage figures, counters, timers) change all the time, and each new one made into a
  // line would be rendered and uploaded afresh; a text of digits and number signs alone is drawn
  // glyph by glyph instead, at the font's advances and kerning, from glyphs kept per font and kind.
  static bool IsGlyphRun(std::string_view utf8);
  bool DrawGlyphRun(std::string_view utf8, Vec2 baseline, const TextStyle& style, FontFace face, int px,
                    const SDL_Color& color, int copyKind);
  void EvictTextLines();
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
  bool glyphRuns_ = true;
  SDL_Texture* batchTexture_ = nullptr;  // the gathered triangles' (Queue)
  BlendMode batchBlend_ = BlendMode::Alpha;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  // The texture of the last draw sent (kNoTexture at a frame's start: the first draw switches).
  static inline SDL_Texture* const kNoTexture = reinterpret_cast<SDL_Texture*>(uintptr_t{1});
  SDL_Texture* lastTexture_ = kNoTexture;
};

}  // namespace engine

#pragma once
// The drawing interface every back-end implements: SDL2's renderer in a window, the same drawing into
// an offscreen software surface (headless screenshots), and a null renderer that draws nothing.
// World sprites, particles, the UI toolkit and the debug GUI all draw through it.
//
// Coordinates are output pixels with the origin at the LOWER LEFT and y growing upwards, the same as
// engine::Input pointers, engine::Rect and engine::Screen. Angles are degrees, counter-clockwise.
// Colours are engine::Color (0..1 floats); alpha multiplies everything drawn.
//
// A frame: BeginFrame, any draws, EndFrame (presents). Clip rectangles nest with PushClip/PopClip;
// every draw is cut to the innermost one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class Image;

enum class BlendMode {
  Alpha,     // normal transparency
  Additive,  // adds colour × alpha (glows, flashes)
  Multiply,  // darkens by the source colour
  None,      // overwrites, alpha included
};

// One corner of a triangle: position in output pixels, colour, texture coordinate (0..1, v = 0 at
// the image's top row).
struct Vertex {
  Vec2 position;
  Color color = Color::White();
  Vec2 uv;
};

// A textured (or plain) quad.
struct TextureDraw {
  const Image* image = nullptr;  // null: a plain quad in tint; the image must outlive the call only
  Rect source;                   // texels of the image, origin at its top-left; width 0: the whole image
  Rect dest;                     // output pixels before rotation (lower-left corner + size)
  float rotation = 0;            // degrees counter-clockwise about the pivot
  Vec2 pivot = {0.5f, 0.5f};     // share of dest (0,0 lower left .. 1,1 upper right)
  bool flipX = false;
  bool flipY = false;
  Color tint = Color::White();   // multiplies the image's colour and alpha
  BlendMode blend = BlendMode::Alpha;
  bool silhouette = false;       // draw the image's shape only, every pixel in tint (hit flashes)
};

// Which font family draws a text. Auto picks the CJK face when the text holds CJK characters.
enum class FontFace {
  Auto,
  Latin,  // DejaVu Sans: Latin and Cyrillic
  Cjk,    // WenQuanYi Micro Hei: Chinese and Japanese
};

struct TextStyle {
  float size = 32;              // pixel height of the font (its em size)
  Color color = Color::White();
  FontFace face = FontFace::Auto;
  bool bold = false;            // drawn as a synthetic bold
  // Drawn and measured at this share of `size` from the glyphs made at `size`: text that grows and
  // shrinks (a floating number's pop) keeps to the glyphs of one size instead of making a set for
  // every pixel size it passes.
  float scale = 1;
};

// Vertical measures of a font at one size, in pixels.
struct FontMetrics {
  float ascent = 0;      // baseline to the top of the tallest glyphs
  float descent = 0;     // baseline to the bottom (positive)
  float lineHeight = 0;  // distance between two baselines
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // "null", "offscreen" or "window".
  virtual const char* Name() const = 0;
  // False for the null renderer: nothing is drawn and Screenshot fails.
  virtual bool HasPixels() const = 0;
  // Size of the drawing area in pixels (the screen's logical size in a window).
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  virtual void BeginFrame(Color clear) = 0;
  // Presents the frame. The last presented frame stays readable by Screenshot.
  virtual void EndFrame() = 0;

  // Clip rectangles nest: each push intersects with the current one.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
  // The current clip; the whole output when none is pushed.
  virtual Rect CurrentClip() const = 0;

  virtual void FillRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Alpha) = 0;
  // An outline drawn inside the rectangle, thickness in pixels.
  virtual void DrawRect(const Rect& rect, Color color, float thickness = 1) = 0;
  virtual void DrawLine(Vec2 a, Vec2 b, Color color, float thickness = 1) = 0;
  // segments 0: chosen from the radius.
  virtual void FillCircle(Vec2 center, float radius, Color color, int segments = 0) = 0;
  virtual void DrawCircle(Vec2 center, float radius, Color color, float thickness = 1, int segments = 0) = 0;
  // A convex polygon, corners in either winding.
  virtual void FillPolygon(const Vec2* points, int count, Color color) = 0;
  // Triangles; indices may be null (then every three vertices make one). image null: untextured.
  virtual void DrawGeometry(const Image* image, const Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount, BlendMode blend = BlendMode::Alpha) = 0;
  virtual void DrawTexture(const TextureDraw& draw) = 0;

  // Text: one line (newlines are not broken here; callers lay out lines with the metrics).
  // Width and height (lineHeight) of the line in pixels.
  virtual Vec2 MeasureText(std::string_view utf8, const TextStyle& style) = 0;
  virtual FontMetrics GetFontMetrics(const TextStyle& style) = 0;
  // Draws the line with its baseline's left end at `baseline`.
  virtual void DrawText(std::string_view utf8, Vec2 baseline, const TextStyle& style) = 0;

  // Saves the last presented frame as a PNG; false (logged) when it cannot.
  virtual bool Screenshot(const std::string& path) = 0;
  // Reads the last presented frame's pixel at (x, y), lower-left origin; Clear when unavailable.
  virtual Color ReadPixel(int x, int y) = 0;

  // Draw calls made since BeginFrame (every back-end counts, the null one too).
  int drawCallCount() const { return drawCalls_; }
  // Of those, the draws whose texture was not the one before's (each a texture bound anew; plain
  // shapes count as a texture of their own). The null back-end binds nothing.
  int textureSwitchCount() const { return textureSwitches_; }

 protected:
  int drawCalls_ = 0;
  int textureSwitches_ = 0;
};

// Options for making a renderer.
struct RendererOptions {
  int width = 1080;   // output pixels (the screen's logical size)
  int height = 1920;
  std::string title = "Survive the Waves";
  int windowWidth = 540;   // window only: the initial window size
  int windowHeight = 960;
  bool keepLastFrame = false;  // window only: keep a copy of each presented frame for Screenshot
  // window only: never shown; with no display, SDL's offscreen video driver (OpenGL through EGL)
  // serves it, so that a headless bench draws through the window's own renderer
  bool hidden = false;
};

// Back-ends. Offscreen returns null (with a logged reason) when SDL cannot give it; the window
// back-end is engine::Window (engine/render/window.h), which owns its renderer.
std::unique_ptr<Renderer> CreateNullRenderer(int width, int height);
std::unique_ptr<Renderer> CreateOffscreenRenderer(const RendererOptions& options);

}  // namespace engine

/*
 * Draws shapes, pictures and text through SDL2, onto a software surface or through an accelerated
 * renderer. The software path hands its draws to SDL at once; the other gathers triangles in one
 * batch, sent out when the texture or blend mode changes or when something must happen outside it.
 * Small pictures and glyphs share atlas pages, so that neighbouring draws can stay in one batch.
 * Textures, text lines and glyphs are cached between frames, and EndFrame drops the stale ones.
 * Callers give positions with y up, and they are flipped with the output height on the way to SDL.
 */
#include "engine/render/sdl_renderer.h"

#include "engine/math.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/console.h"
#include "engine/render/image.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

// Lifetimes count frames, not time: the seconds named here hold at 60 frames a second.
constexpr int64_t kTextLineLifetimeFrames = 120;  // unused text lines are dropped after two seconds
constexpr size_t kMaxTextLines = 2048;
constexpr int64_t kGlyphLifetimeFrames = 600;  // glyphs of a size unused for ten seconds are dropped
constexpr int64_t kFontLifetimeFrames = 600;   // and so are the fonts of a size
constexpr size_t kBatchRoom = 16384;  // vertices: four for each of a crowd's four thousand sprites

// Clamps before the conversion, since a float outside Uint8's range has no defined result, and
// rounds to the nearest step: 0.5 gives 128, and 1 gives 255.5, cut to 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Alpha leaves the switch and shares the last return with a value outside the enumeration, which
// therefore blends normally.
SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

// The kind of a copy as the software renderer's blit set-up sees it (see kCopyKinds).
int CopyKind(SDL_Color tint, SDL_BlendMode blend) {
  // b picks a group of four kinds; within it 2 marks a tint that changes colour and 1 a tint that
  // changes alpha. Opaque white under normal blending gives 1 * 4 = 4, half-transparent red under
  // additive 2 * 4 + 2 + 1 = 11. Results run from 0 to 19, and stretchKinds_ is indexed with them
  // unchecked, so a new blend mode here needs a larger kCopyKinds.
  int b = 0;
  switch (blend) {
    case SDL_BLENDMODE_NONE: b = 0; break;
    case SDL_BLENDMODE_ADD: b = 2; break;
    case SDL_BLENDMODE_MOD: b = 3; break;
    case SDL_BLENDMODE_MUL: b = 4; break;
    default: b = 1; break;
  }
  return b * 4 + ((tint.r & tint.g & tint.b) != 0xFF ? 2 : 0) + (tint.a != 0xFF ? 1 : 0);
}

// A face and weight as one number, for the keys of kept lines and glyphs.
int FaceKey(FontFace face, bool bold) { return static_cast<int>(face) * 2 + (bold ? 1 : 0); }

// A request below 3 cannot make a polygon and counts as automatic. Then three quarters of the
// radius decides, within limits: radius 40 gives 30 segments, radius 10 gives 7, raised to 12, and
// radius 200 gives 150, cut to 96.
int CircleSegments(float radius, int requested) {
  if (requested >= 3) return requested;
  return std::clamp(static_cast<int>(radius * 0.75f), 12, 96);
}

}  // namespace

// Takes ownership of renderer and target; the destructor frees both. target may be null, and
// finished frames are then read back through CaptureFrame.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, int width, int height, const char* name,
                         bool keepLastFrame)
    : renderer_(renderer),
      target_(target),
      width_(width),
      height_(height),
      name_(name),
      keepLastFrame_(keepLastFrame) {
  SDL_RendererInfo info;
  // If SDL cannot describe the renderer, software_ and atlas_ both end up false: draws are
  // batched, but pictures keep textures of their own.
  const bool known = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0;
  software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  atlas_ = known && !software_;
  if (known && info.max_texture_width > 0 && info.max_texture_height > 0)
    pageSide_ = std::min({pageSide_, info.max_texture_width, info.max_texture_height});
  // A page less than twice as wide as the largest picture it admits is not worth sharing, so pages
  // are given up altogether.
  if (pageSide_ < 2 * kAtlasMaxSide) atlas_ = false;
  if (!software_) {
    // The gathered triangles and the copies they pass through, with room for a crowded battle's
    // calls from the start: a scene that draws more than any before grows them in its frames.
    batchVertices_.reserve(kBatchRoom);
    // A quad has four vertices and six indices, hence the 3 / 2: 16384 vertices are 4096 quads and
    // 24576 indices.
    batchIndices_.reserve(kBatchRoom * 3 / 2);
    sdlVertices_.reserve(kBatchRoom / 8);
    mapped_.reserve(kBatchRoom / 8);
    scratch_.reserve(kBatchRoom / 8);
    scratchIndices_.reserve(kBatchRoom / 8 * 3 / 2);
  }
}

// Empties the entry but leaves it in the map, for TextureFor or Bind to fill again. Where
// triangles may be gathered the caller must Flush first, since the batch keeps a bare texture
// pointer.
void SdlRenderer::FreeEntry(TextureEntry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.mask) SDL_DestroyTexture(e.mask);
  if (e.surface) SDL_FreeSurface(e.surface);
  if (e.maskSurface) SDL_FreeSurface(e.maskSurface);
  for (auto* copies : {&e.copies, &e.maskCopies})
    for (SDL_Texture*& t : *copies) {
      if (t) SDL_DestroyTexture(t);
      t = nullptr;
    }
  e.texture = e.mask = nullptr;
  e.surface = e.maskSurface = nullptr;
  // maskSurface was made over these pixels without copying them, so it has to be gone before they
  // are.
  e.maskPixels.clear();
  ReleaseSlot(e.slot);
  ReleaseSlot(e.maskSlot);
}

// The order matters. Entries go first, because FreeEntry hands their slots back to pages_; the
// stretchKinds_ surfaces go before stretch_, whose pixels they share; the textures go before the
// renderer that made them; and target_ goes last, since a software renderer draws into it.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, e] : textures_) FreeEntry(e);
  for (AtlasPage& page : pages_)
    if (page.texture) SDL_DestroyTexture(page.texture);
  if (white_) SDL_DestroyTexture(white_);
  for (SDL_Surface* s : stretchKinds_)
    if (s) SDL_FreeSurface(s);
  if (stretch_) SDL_FreeSurface(stretch_);
  for (auto& [key, line] : lines_)
    if (line.texture) SDL_DestroyTexture(line.texture);
  for (auto& [key, glyph] : glyphs_)
    if (glyph.texture) SDL_DestroyTexture(glyph.texture);
  if (lastFrame_) SDL_FreeSurface(lastFrame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

// ---- frame ----

void SdlRenderer::BeginFrame(Color clear) {
  Flush();
  // This count is the clock of the caches: lastUsed values and the font cache are measured against
  // it.
  ++frame_;
  fonts_.SetClock(frame_);
  drawCalls_ = 0;
  textureSwitches_ = 0;
  // Null would not do here: it already stands for an untextured draw, as in Issued(nullptr).
  lastTexture_ = kNoTexture;
  // A clip that the frame before pushed and did not pop is dropped here, so it cannot cut this
  // frame.
  clips_.clear();
  ApplyClip();
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
  Flush();
  clips_.clear();
  ApplyClip();
  // Read before presenting, because SDL does not promise the back buffer's contents afterwards.
  // With a target_ the surface itself holds the frame. A capture that fails keeps the older frame.
  if (!target_ && keepLastFrame_) {
    SDL_Surface* frame = CaptureFrame();
    if (frame) {
      if (lastFrame_) SDL_FreeSurface(lastFrame_);
      lastFrame_ = frame;
    }
  }
  SDL_RenderPresent(renderer_);
  if (frameEnd_) frameEnd_();
  // Textures and slots are let go after the Flush above has drawn the triangles that used them.
  // Pictures, glyphs and fonts are looked through every 60th frame, so one may outstay its
  // lifetime by up to a second's worth of frames.
  EvictTextLines();
  if (frame_ % 60 == 0) {
    PurgeTextures();
    EvictGlyphs();
    fonts_.Evict(kFontLifetimeFrames);
  }
}

// Returns a surface the caller must free, or null when a step fails. Its size is the renderer's
// real output, which may differ from width_ by height_; ReadPixel scales for that.
SDL_Surface* SdlRenderer::CaptureFrame() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // Read the whole output, letterbox included: the viewport would cut it to the logical area.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// ---- clips ----

void SdlRenderer::PushClip(const Rect& rect) {
  // Each stored clip is already cut to the ones below it, so ApplyClip needs just the top one and
  // a push cannot widen the clip: x 0 to 100 pushed within 50 to 200 is stored as 50 to 100.
  clips_.push_back(IntersectRects(CurrentClip(), rect));
  ApplyClip();
}

void SdlRenderer::PopClip() {
  // A pop with nothing pushed is harmless: an empty stack means the whole output.
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

Rect SdlRenderer::CurrentClip() const {
  return clips_.empty() ? Rect{0, 0, float(width_), float(height_)} : clips_.back();
}

void SdlRenderer::ApplyClip() {
  Flush();  // what was gathered is cut to the clip it was drawn under
  if (clips_.empty()) {
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clips_.back();
  // Rounded outwards, so that a pixel covered in part is still drawn: x 10.4 with width 5.2 keeps
  // columns 10 to 15. Rows are flipped: on a height of 1920, y 100 with height 50 becomes rows
  // 1770 to 1819.
  const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
  const int top = static_cast<int>(std::floor(height_ - (r.y + r.height)));
  const int bottom = static_cast<int>(std::ceil(height_ - r.y));
  // With an empty clip SDL keeps the rectangle it had, and the draw methods turn the work away by
  // this flag instead. A new draw method has to test it too.
  clipEmpty_ = x1 <= x0 || bottom <= top;
  if (clipEmpty_) return;
  SDL_Rect sr{x0, top, x1 - x0, bottom - top};
  SDL_RenderSetClipRect(renderer_, &sr);
}

// ---- primitives ----

void SdlRenderer::FillRect(const Rect& rect, Color color, BlendMode blend) {
  if (clipEmpty_ || rect.width <= 0 || rect.height <= 0) return;
  SDL_Color c = ToSdl(color);
  // Off the software path a fill becomes two triangles, so that it can join the batch instead of
  // ending it.
  if (!software_) {
    const float top = height_ - (rect.y + rect.height), bottom = height_ - rect.y;
    const SDL_Vertex v[4] = {{{rect.x, top}, c, {0, 0}}, {{rect.x + rect.width, top}, c, {0, 0}},
                             {{rect.x + rect.width, bottom}, c, {0, 0}}, {{rect.x, bottom}, c, {0, 0}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    QueuePlain(blend, v, 4, kQuad, 6);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{rect.x, height_ - (rect.y + rect.height), rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
  Issued(nullptr);
}

void SdlRenderer::DrawRect(const Rect& r, Color color, float t) {
  // At least one pixel, at most half the shorter side: a 100 by 10 rectangle with thickness 8 gets
  // 5. Its side strips then have height 10 - 2 * 5 = 0, which FillRect drops. The side strips stop
  // short of the top and bottom ones, so from two pixels a side upwards a translucent outline is
  // not blended twice at its corners.
  t = std::max(1.0f, std::min({t, r.width * 0.5f, r.height * 0.5f}));
  FillRect({r.x, r.y, r.width, t}, color, BlendMode::Alpha);
  FillRect({r.x, r.y + r.height - t, r.width, t}, color, BlendMode::Alpha);
  FillRect({r.x, r.y + t, t, r.height - 2 * t}, color, BlendMode::Alpha);
  FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color, BlendMode::Alpha);
}

void SdlRenderer::DrawLine(Vec2 a, Vec2 b, Color color, float thickness) {
  if (clipEmpty_) return;
  // SDL's line call cannot go into the batch, so what was gathered is drawn first to keep the
  // order.
  if (thickness <= 1.0f) {
    Flush();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, a.x, height_ - a.y, b.x, height_ - b.y);
    Issued(nullptr);
    return;
  }
  Vec2 d = (b - a).Normalized();
  // n stands across the line, half the thickness long: from (0, 0) to (10, 0) at thickness 4 it is
  // (0, 2), and the quad's corners are (0, 2), (10, 2), (10, -2) and (0, -2).
  Vec2 n = Vec2{-d.y, d.x} * (thickness * 0.5f);
  scratch_ = {{a + n, color, {}}, {b + n, color, {}}, {b - n, color, {}}, {a - n, color, {}}};
  scratchIndices_ = {0, 1, 2, 0, 2, 3};
  Geometry(nullptr, scratch_, &scratchIndices_, BlendMode::Alpha);
}

void SdlRenderer::FillCircle(Vec2 center, float radius, Color color, int segments) {
  if (clipEmpty_ || radius <= 0) return;
  const int n = CircleSegments(radius, segments);
  scratch_.clear();
  scratchIndices_.clear();
  scratch_.push_back({center, color, {}});
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * i / n;
    scratch_.push_back({{center.x + std::cos(a) * radius, center.y + std::sin(a) * radius}, color, {}});
    // A fan about vertex 0, the centre, with the rim at 1 to n. The remainder closes the circle:
    // with 12 segments the last triangle is 0, 12, 1.
    scratchIndices_.insert(scratchIndices_.end(), {0, 1 + i, 1 + (i + 1) % n});
  }
  Geometry(nullptr, scratch_, &scratchIndices_, BlendMode::Alpha);
}

void SdlRenderer::DrawCircle(Vec2 center, float radius, Color color, float thickness, int segments) {
  if (clipEmpty_ || radius <= 0) return;
  const int n = CircleSegments(radius, segments);
  // The ring lies inwards from radius and is at least one pixel wide where the radius allows; a
  // thickness of the radius or more brings inner to 0, a filled disc.
  const float inner = std::max(0.0f, radius - std::max(1.0f, thickness));
  scratch_.clear();
  scratchIndices_.clear();
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * i / n, c = std::cos(a), s = std::sin(a);
    scratch_.push_back({{center.x + c * radius, center.y + s * radius}, color, {}});
    scratch_.push_back({{center.x + c * inner, center.y + s * inner}, color, {}});
    // Rim points have even numbers and inner points odd ones, and two triangles fill the piece
    // between neighbours. With 12 segments the last piece joins 22 and 23 back to 0 and 1.
    int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
    scratchIndices_.insert(scratchIndices_.end(), {o0, o1, i0, i0, o1, i1});
  }
  Geometry(nullptr, scratch_, &scratchIndices_, BlendMode::Alpha);
}

void SdlRenderer::FillPolygon(const Vec2* points, int count, Color color) {
  if (clipEmpty_ || !points || count < 3) return;
  scratch_.clear();
  scratchIndices_.clear();
  for (int i = 0; i < count; ++i) scratch_.push_back({points[i], color, {}});
  // A fan from the first corner, which covers the right area just for convex shapes. Five corners
  // give 0 1 2, 0 2 3 and 0 3 4.
  for (int i = 1; i + 1 < count; ++i) scratchIndices_.insert(scratchIndices_.end(), {0, i, i + 1});
  Geometry(nullptr, scratch_, &scratchIndices_, BlendMode::Alpha);
}

void SdlRenderer::DrawGeometry(const Image* image, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, BlendMode blend) {
  // Too few vertices, an index out of range or an image without a texture drops the whole call,
  // not part of it.
  if (clipEmpty_ || !vertices || vertexCount < 3) return;
  if (image && !software_) {
    // The picture may lie on an atlas page, so its texture coordinates have to go through a Bound.
    // Geometry takes a whole texture and could not map them.
    Bound bound;
    if (!Bind(image, false, bound)) return;
    if (indices && indexCount > 0)
      for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return;  // a bad index would read past the vertices
    std::vector<SDL_Vertex>& out = sdlVertices_;
    out.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
      const Vertex& v = vertices[i];
      out[static_cast<size_t>(i)] = {{v.position.x, height_ - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    Queue(bound, blend, out.data(), vertexCount, indices && indexCount > 0 ? indices : nullptr,
          indices && indexCount > 0 ? indexCount : 0);
    return;
  }
  SDL_Texture* tex = image ? TextureFor(image, false) : nullptr;
  if (image && !tex) return;
  scratch_.assign(vertices, vertices + vertexCount);
  if (indices && indexCount > 0) {
    scratchIndices_.clear();
    for (int i = 0; i < indexCount; ++i) {
      if (indices[i] < 0 || indices[i] >= vertexCount) return;  // a bad index would read past the vertices
      scratchIndices_.push_back(indices[i]);
    }
    Geometry(tex, scratch_, &scratchIndices_, blend);
  } else {
    Geometry(tex, scratch_, nullptr, blend);
  }
}

void SdlRenderer::Geometry(SDL_Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>* indices,
                           BlendMode blend) {
  // A buffer kept between calls. It must stay apart from scratch_, which callers pass in as
  // vertices and which is read while this one is filled.
  std::vector<SDL_Vertex>& out = sdlVertices_;
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    out[i] = {{v.position.x, height_ - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
  }
  // Plain shapes blended by the software renderer go through a whole scratch surface per call; the
  // same shape textured by one white pixel (coloured by its corners) is drawn without.
  if (!texture && software_ && blend != BlendMode::None)
    if ((texture = WhiteTexture()))
      for (SDL_Vertex& v : out) v.tex_coord = {0.5f, 0.5f};
  if (!software_) {
    if (texture)
      Queue(texture, blend, out.data(), static_cast<int>(out.size()), indices ? indices->data() : nullptr,
            indices ? static_cast<int>(indices->size()) : 0);
    else
      QueuePlain(blend, out.data(), static_cast<int>(out.size()), indices ? indices->data() : nullptr,
                 indices ? static_cast<int>(indices->size()) : 0);
    return;
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
  }
  SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()),
                     indices ? indices->data() : nullptr, indices ? static_cast<int>(indices->size()) : 0);
  Issued(texture);
}

void SdlRenderer::Queue(SDL_Texture* texture, BlendMode blend, const SDL_Vertex* vertices, int count,
                        const int* indices, int indexCount) {
  if (count <= 0) return;
  // A batch has one texture and one blend mode. Drawing the old one before taking the new keeps
  // the order of overlapping draws; textures alternating A, B, A therefore cost three calls.
  if (!batchVertices_.empty() && (texture != batchTexture_ || blend != batchBlend_)) Flush();
  batchTexture_ = texture;
  batchBlend_ = blend;
  // A call's indices count from its own first vertex, so they are moved past what is already
  // gathered: a second quad's 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices, vertices + count);
  if (indices && indexCount > 0) {
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
  } else {
    // Leftover vertices make no triangle: seven vertices give two triangles, and the seventh is
    // not used.
    for (int i = 0; i + 2 < count; i += 3) batchIndices_.insert(batchIndices_.end(), {base + i, base + i + 1, base + i + 2});
  }
}

void SdlRenderer::Queue(const Bound& bound, BlendMode blend, const SDL_Vertex* vertices, int count,
                        const int* indices, int indexCount) {
  // A texture of its own needs no mapping, and coordinates outside 0..1 pass through unclamped,
  // unlike those on a page.
  if (bound.u0 == 0 && bound.v0 == 0 && bound.du == 1 && bound.dv == 1) {
    Queue(bound.texture, blend, vertices, count, indices, indexCount);
    return;
  }
  // Turns the picture's 0..1 into its part of the page. A picture 64 texels wide starting at texel
  // 128 of a page 1024 wide has u0 0.125 and du 0.0625, so its middle, 0.5, becomes 0.15625, which
  // is texel 160.
  mapped_.assign(vertices, vertices + count);
  for (SDL_Vertex& v : mapped_) {
    // Within the picture's own share of the page: beyond it lie its neighbours.
    v.tex_coord.x = bound.u0 + std::clamp(v.tex_coord.x, 0.0f, 1.0f) * bound.du;
    v.tex_coord.y = bound.v0 + std::clamp(v.tex_coord.y, 0.0f, 1.0f) * bound.dv;
  }
  Queue(bound.texture, blend, mapped_.data(), count, indices, indexCount);
}

void SdlRenderer::QueuePlain(BlendMode blend, const SDL_Vertex* vertices, int count, const int* indices,
                             int indexCount) {
  // An untextured draw would end a batch of pictures, so plain shapes are drawn with a page's
  // white patch. The page of the gathered batch or of the last draw is preferred, as it needs no
  // change of texture; then another live page, then a new one. Without a page the shape is queued
  // untextured.
  int page = -1;
  if (atlas_) {
    page = PageOf(!batchVertices_.empty() ? batchTexture_ : lastTexture_);
    if (page < 0) page = PageOf(batchTexture_);
    if (page < 0) {
      for (size_t i = 0; i < pages_.size() && page < 0; ++i)
        if (pages_[i].texture) page = static_cast<int>(i);
      if (page < 0) page = AddAtlasPage();
    }
  }
  if (page < 0) {
    Queue(nullptr, blend, vertices, count, indices, indexCount);
    return;
  }
  const AtlasPage& p = pages_[static_cast<size_t>(page)];
  const float side = static_cast<float>(p.packer.side());
  mapped_.assign(vertices, vertices + count);
  // The middle of the patch, given to each vertex, so that filtering finds white on all sides and
  // the vertex colour comes through unchanged.
  const SDL_FPoint white{(static_cast<float>(p.white.x) + p.white.width * 0.5f) / side,
                         (static_cast<float>(p.white.y) + p.white.height * 0.5f) / side};
  for (SDL_Vertex& v : mapped_) v.tex_coord = white;
  Queue(p.texture, blend, mapped_.data(), count, indices, indexCount);
}

// Sends the gathered triangles as one call. It has to run before anything that draws outside the
// batch, changes the clip, or frees a texture the batch may use; otherwise the order, the cut or
// the texture would be wrong. On the software path the batch stays empty and this does nothing.
void SdlRenderer::Flush() {
  if (batchVertices_.empty()) return;
  if (batchTexture_) {
    SDL_SetTextureBlendMode(batchTexture_, ToSdl(batchBlend_));
    SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
    SDL_SetTextureAlphaMod(batchTexture_, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(batchBlend_));
  }
  SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                     batchIndices_.data(), static_cast<int>(batchIndices_.size()));
  Issued(batchTexture_);
  // clear() keeps the vectors' capacity, so the room reserved by the constructor serves later
  // batches.
  batchVertices_.clear();
  batchIndices_.clear();
}

void SdlRenderer::DrawTexture(const TextureDraw& d) {
  // Sizes below zero pass this test on purpose: for pictures they mean a mirrored draw.
  if (clipEmpty_ || d.dest.width == 0 || d.dest.height == 0 || d.tint.a <= 0) return;
  if (!d.image) {
    if (d.rotation == 0) {
      FillRect(d.dest, d.tint, d.blend);
      return;
    }
    Vec2 pivot{d.dest.x + d.dest.width * d.pivot.x, d.dest.y + d.dest.height * d.pivot.y};
    Vec2 corners[4] = {{d.dest.x, d.dest.y}, {d.dest.x + d.dest.width, d.dest.y},
                       {d.dest.x + d.dest.width, d.dest.y + d.dest.height}, {d.dest.x, d.dest.y + d.dest.height}};
    scratch_.clear();
    for (Vec2 c : corners) scratch_.push_back({pivot + (c - pivot).Rotated(d.rotation), d.tint, {}});
    scratchIndices_ = {0, 1, 2, 0, 2, 3};
    Geometry(nullptr, scratch_, &scratchIndices_, d.blend);
    return;
  }
  if (!software_) {
    Bound bound;
    if (!Bind(d.image, d.silhouette, bound)) return;
    SDL_Vertex v[4];
    QuadVertices(*d.image, d, v);
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Queue(bound, d.blend, v, 4, kQuad, 6);
    return;
  }
  // Asked for without a kind first: this drops what belongs to an older version of the image and
  // fills maskPixels, which StretchAcrossEdge reads.
  SDL_Texture* tex = TextureFor(d.image, d.silhouette);
  if (!tex) return;
  // The software renderer: copies, each of its own.
  const bool mirrored = d.flipX != (d.dest.width < 0) || d.flipY != (d.dest.height < 0);
  if (mirrored || d.rotation != 0) {
    // SDL's software triangles read outside the picture where a triangle crosses the frame's
    // edge; such a quad goes through the turned copy below, which SDL clips itself.
    SDL_Vertex v[4];
    QuadVertices(*d.image, d, v);
    if (InsideFrame(v, 4)) {
      DrawQuad(tex, *d.image, d);
      return;
    }
  } else if (StretchAcrossEdge(*d.image, d.silhouette, d)) {
    return;
  }
  SDL_Color c = ToSdl(d.tint);
  // One texture for each kind of tint and blend, so that the settings below do not move a single
  // texture from kind to kind between draws.
  if (!(tex = TextureFor(d.image, d.silhouette, CopyKind(c, ToSdl(d.blend))))) return;
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_SetTextureBlendMode(tex, ToSdl(d.blend));
  SDL_Rect src;
  const SDL_Rect* srcp = nullptr;
  if (d.source.width > 0 && d.source.height > 0) {
    src = {static_cast<int>(d.source.x), static_cast<int>(d.source.y), static_cast<int>(d.source.width),
           static_cast<int>(d.source.height)};
    srcp = &src;
  }
  // Negative sizes mirror.
  bool flipX = d.flipX != (d.dest.width < 0), flipY = d.flipY != (d.dest.height < 0);
  // A negative size reaches back from the given corner: x 100 with width -40 covers 60 to 100, so
  // x becomes 60 and the width 40.
  float w = std::fabs(d.dest.width), h = std::fabs(d.dest.height);
  float x = d.dest.width < 0 ? d.dest.x + d.dest.width : d.dest.x;
  float y = d.dest.height < 0 ? d.dest.y + d.dest.height : d.dest.y;
  SDL_FRect dst{x, height_ - (y + h), w, h};
  // SDL measures the centre from the top left, the pivot from the lower left: pivot y 0.25 on a
  // height of 80 lies 60 pixels down. SDL also turns clockwise, hence the negated angle in the
  // call.
  SDL_FPoint center{d.pivot.x * w, (1 - d.pivot.y) * h};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, tex, srcp, &dst, -d.rotation, &center, static_cast<SDL_RendererFlip>(flip));
  Issued(tex);
}

// Expects positions already flipped to the frame's rows. A corner exactly on the edge still counts
// as inside.
bool SdlRenderer::InsideFrame(const SDL_Vertex* v, int count) const {
  for (int i = 0; i < count; ++i)
    if (v[i].position.x < 0 || v[i].position.y < 0 || v[i].position.x > width_ || v[i].position.y > height_)
      return false;
  return true;
}

void SdlRenderer::QuadVertices(const Image& image, const TextureDraw& d, SDL_Vertex v[4]) const {
  const bool flipX = d.flipX != (d.dest.width < 0), flipY = d.flipY != (d.dest.height < 0);
  const float w = std::fabs(d.dest.width), h = std::fabs(d.dest.height);
  const float x = d.dest.width < 0 ? d.dest.x + d.dest.width : d.dest.x;
  const float y = d.dest.height < 0 ? d.dest.y + d.dest.height : d.dest.y;
  // Texels of the source as shares of the image; a mirror swaps the ends.
  const float iw = float(std::max(1, image.width())), ih = float(std::max(1, image.height()));
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (d.source.width > 0 && d.source.height > 0) {
    // Whole texels, as in the copy path, which cuts the source to integers. On an image 64 wide,
    // source x 16 with width 32 gives u from 0.25 to 0.75.
    u0 = std::floor(d.source.x) / iw;
    v0 = std::floor(d.source.y) / ih;
    u1 = u0 + std::floor(d.source.width) / iw;
    v1 = v0 + std::floor(d.source.height) / ih;
  }
  // Mirroring swaps texture coordinates and leaves the corners in place, so the pivot and the
  // direction of the turn are the same for a mirrored picture.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  // Corners in output pixels (y up), turned about the pivot, then to the frame's rows (y down).
  const Vec2 pivot{x + d.pivot.x * w, y + d.pivot.y * h};
  const Vec2 corners[4] = {{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};  // top-left first, clockwise
  const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  const SDL_Color c = ToSdl(d.tint);
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = d.rotation != 0 ? pivot + (corners[i] - pivot).Rotated(d.rotation) : corners[i];
    v[i] = {{p.x, height_ - p.y}, c, {uv[i].x, uv[i].y}};
  }
}

// Each of the two triangles is reported to Issued, so a turned or mirrored quad counts as two
// draws on the software path.
void SdlRenderer::DrawQuad(SDL_Texture* tex, const Image& image, const TextureDraw& d) {
  SDL_Vertex v[4];
  QuadVertices(image, d, v);
  // One triangle a call: the software renderer turns a pair that makes a rectangle back into the
  // copy that allocates.
  static constexpr int kFirst[3] = {0, 1, 2}, kSecond[3] = {0, 2, 3};
  SDL_SetTextureBlendMode(tex, ToSdl(d.blend));
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_RenderGeometry(renderer_, tex, v, 4, kFirst, 3);
  Issued(tex);
  SDL_RenderGeometry(renderer_, tex, v, 4, kSecond, 3);
  Issued(tex);
}

// Draws an upright, unmirrored picture that is stretched and crosses the frame's edge, with two
// blits into target_ past the renderer. True means the draw is finished or has nothing to show;
// false sends DrawTexture on to its ordinary copy, also when a surface cannot be made.
bool SdlRenderer::StretchAcrossEdge(const Image& image, bool silhouette, const TextureDraw& d) {
  // The copy's pixels as the software renderer rounds them.
  const int sx = d.source.width > 0 && d.source.height > 0 ? static_cast<int>(d.source.x) : 0;
  const int sy = d.source.width > 0 && d.source.height > 0 ? static_cast<int>(d.source.y) : 0;
  const int sw = d.source.width > 0 && d.source.height > 0 ? static_cast<int>(d.source.width) : image.width();
  const int sh = d.source.width > 0 && d.source.height > 0 ? static_cast<int>(d.source.height) : image.height();
  SDL_Rect dst{static_cast<int>(d.dest.x), static_cast<int>(height_ - (d.dest.y + d.dest.height)),
               static_cast<int>(d.dest.width), static_cast<int>(d.dest.height)};
  if (!target_ || (sw == dst.w && sh == dst.h)) return false;  // no frame surface, or not stretched
  // A size cut to zero, such as a width of 0.6, shows nothing and is reported as done.
  if (dst.w <= 0 || dst.h <= 0) return true;
  if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= width_ && dst.y + dst.h <= height_) return false;  // inside
  // The image's pixels as a surface (kept with its texture).
  TextureEntry& e = textures_[image.id()];
  SDL_Surface*& source = silhouette ? e.maskSurface : e.surface;
  if (!source) {
    const std::vector<uint32_t>& pixels = silhouette ? e.maskPixels : image.pixels();
    // SDL would take width by height pixels from the buffer, so a buffer of another size must not
    // reach it.
    if (pixels.size() != static_cast<size_t>(image.width()) * image.height()) return false;
    // The surface borrows the pixels and does not copy them. It is let go by FreeEntry, which runs
    // when the image's version changes or the image is gone.
    source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), image.width(), image.height(),
                                                32, image.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!source) return false;
  }
  if (!stretch_ || stretch_->w < dst.w || stretch_->h < dst.h) {
    // The scratch grows in each direction and does not shrink, so changing sizes settle on one
    // surface: 300 by 100 followed by 200 by 400 makes it 300 by 400.
    const int w = std::max(dst.w, stretch_ ? stretch_->w : 0), h = std::max(dst.h, stretch_ ? stretch_->h : 0);
    // These surfaces point into the old scratch's pixels, so they go before it and are made again
    // when needed.
    for (SDL_Surface*& k : stretchKinds_) {
      if (k) SDL_FreeSurface(k);
      k = nullptr;
    }
    if (stretch_) SDL_FreeSurface(stretch_);
    stretch_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!stretch_) return false;
  }
  const SDL_Color c = ToSdl(d.tint);
  const SDL_BlendMode blend = ToSdl(d.blend);
  // One surface for each kind over the same pixels: the stretch writes through stretch_, and the
  // blend reads through the surface whose kind matches this draw.
  SDL_Surface*& out = stretchKinds_[static_cast<size_t>(CopyKind(c, blend))];
  if (!out) {
    out = SDL_CreateRGBSurfaceWithFormatFrom(stretch_->pixels, stretch_->w, stretch_->h, 32, stretch_->pitch,
                                             SDL_PIXELFORMAT_ARGB8888);
    if (!out) return false;
  }
  // As the software renderer does it: stretch the pixels as they are into the scratch, then blend
  // the scratch into the frame with the draw's tint, inside the clip.
  Flush();
  SDL_RenderFlush(renderer_);  // what is queued lands first
  SDL_Rect src{sx, sy, sw, sh}, whole{0, 0, dst.w, dst.h};
  // Copied without blending or tint, since the scratch still holds an earlier draw and its pixels
  // must be replaced, alpha included. Tint and blend come in with the second blit.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceAlphaMod(source, 255);
  SDL_SetSurfaceColorMod(source, 255, 255, 255);
  SDL_SetSurfaceRLE(stretch_, 0);
  SDL_BlitScaled(source, &src, stretch_, &whole);
  SDL_SetSurfaceBlendMode(out, blend);
  SDL_SetSurfaceAlphaMod(out, c.a);
  SDL_SetSurfaceColorMod(out, c.r, c.g, c.b);
  // The blit goes past the renderer, so the clip has to be set on the surface by hand, rounded
  // outwards just as ApplyClip does.
  SDL_Rect clip{0, 0, width_, height_};
  if (!clips_.empty()) {
    const Rect& r = clips_.back();
    const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int top = static_cast<int>(std::floor(height_ - (r.y + r.height)));
    const int bottom = static_cast<int>(std::ceil(height_ - r.y));
    clip = {x0, top, x1 - x0, bottom - top};
  }
  SDL_SetClipRect(target_, &clip);  // the renderer sets its own clip again before its next draw
  SDL_Rect at = dst;
  SDL_BlitSurface(out, &whole, target_, &at);
  Issued(nullptr);
  lastTexture_ = kNoTexture;  // a blit of its own: the next textured draw binds its texture again
  return true;
}

// Made on first use. After a failure it stays null and the next call tries again; Geometry then
// draws the shape untextured.
SDL_Texture* SdlRenderer::WhiteTexture() {
  if (!white_) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!white_) return nullptr;
    const uint32_t pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
  }
  return white_;
}

// ---- textures ----

SDL_Texture* SdlRenderer::TextureFor(const Image* image, bool silhouette, int copyKind) {
  TextureEntry& e = textures_[image->id()];
  // Nothing tells this cache of a changed image; the version is compared on each use instead.
  if (e.texture && e.version != image->version()) {
    Flush();  // the gathered triangles may draw with the texture let go here
    FreeEntry(e);
  }
  auto upload = [&](const std::vector<uint32_t>& pixels) -> SDL_Texture* {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       image->width(), image->height());
    if (!t) {
      Console::Error(std::string("Renderer: cannot make a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, pixels.data(), image->width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  };
  // Made for a silhouette too, because the version check above relies on e.texture. The image is
  // held weakly, so the cache does not keep it alive and PurgeTextures can see that it is gone.
  if (!e.texture) {
    e.image = image->weak_from_this();
    e.version = image->version();
    e.texture = upload(image->pixels());
  }
  if (silhouette && !e.mask) {
    std::vector<uint32_t>& mask = e.maskPixels;
    mask.resize(image->pixels().size());
    // Keeps the alpha and turns the colour white, so that the tint alone colours the shape:
    // 0x80402010 becomes 0x80FFFFFF.
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = (image->pixels()[i] & 0xFF000000u) | 0x00FFFFFFu;
    e.mask = upload(mask);
    if (!software_) std::vector<uint32_t>().swap(mask);  // only the software path reads it again
  }
  SDL_Texture* base = silhouette ? e.mask : e.texture;
  // Copies by kind serve the software renderer; elsewhere, or for a kind out of range, the base
  // texture does.
  if (!base || !software_ || copyKind < 0 || copyKind >= kCopyKinds) return base;
  // A reference into the entry, so the upload below is kept there for later draws. A failed upload
  // leaves null and is tried again next time.
  SDL_Texture*& copy = (silhouette ? e.maskCopies : e.copies)[static_cast<size_t>(copyKind)];
  if (!copy) copy = upload(silhouette ? e.maskPixels : image->pixels());
  return copy;
}

// ---- pages shared by small pictures (window) ----

bool SdlRenderer::Bind(const Image* image, bool silhouette, Bound& out) {
  // Says where a picture lies: on a page, or in a texture of its own spanning 0..1. False means
  // that neither could be had and the draw is to be dropped.
  TextureEntry& e = textures_[image->id()];
  if ((e.texture || e.mask || e.slot.page >= 0 || e.maskSlot.page >= 0) && e.version != image->version()) {
    Flush();  // the gathered triangles may draw with what is let go here
    FreeEntry(e);
  }
  // The version is recorded for an entry that holds nothing yet. The plain picture and its
  // silhouette then belong to the same version, and a change drops both.
  if (!e.texture && !e.mask && e.slot.page < 0 && e.maskSlot.page < 0) {
    e.image = image->weak_from_this();
    e.version = image->version();
  }
  const int w = image->width(), h = image->height();
  AtlasSlot& slot = silhouette ? e.maskSlot : e.slot;
  SDL_Texture* own = silhouette ? e.mask : e.texture;
  // A picture with a texture of its own is not placed again, so one that found the pages full
  // stays off them until its version changes.
  if (atlas_ && slot.page < 0 && !own && w <= kAtlasMaxSide && h <= kAtlasMaxSide &&
      image->pixels().size() == static_cast<size_t>(w) * h) {
    if (silhouette) {
      std::vector<uint32_t>& mask = e.maskPixels;
      mask.resize(image->pixels().size());
      for (size_t i = 0; i < mask.size(); ++i) mask[i] = (image->pixels()[i] & 0xFF000000u) | 0x00FFFFFFu;
      PlaceOnPage(mask.data(), w, h, slot);
      std::vector<uint32_t>().swap(mask);
    } else {
      PlaceOnPage(image->pixels().data(), w, h, slot);
    }
  }
  if (slot.page >= 0) {
    const AtlasPage& page = pages_[static_cast<size_t>(slot.page)];
    const float side = static_cast<float>(page.packer.side());
    out.texture = page.texture;
    // The slot includes the border around the picture, so the picture itself begins kAtlasPad
    // texels further in.
    out.u0 = static_cast<float>(slot.place.x + kAtlasPad) / side;
    out.v0 = static_cast<float>(slot.place.y + kAtlasPad) / side;
    out.du = static_cast<float>(w) / side;
    out.dv = static_cast<float>(h) / side;
    return true;
  }
  out = Bound{TextureFor(image, silhouette), 0, 0, 1, 1};
  return out.texture != nullptr;
}

// Puts tightly packed pixels on the first page with room, making a page if none has any. On
// failure it returns false and slot.page stays as it was, below 0 for a picture not yet placed.
bool SdlRenderer::PlaceOnPage(const uint32_t* pixels, int width, int height, AtlasSlot& slot) {
  const int pw = width + 2 * kAtlasPad, ph = height + 2 * kAtlasPad;
  int page = -1;
  for (size_t i = 0; i < pages_.size() && page < 0; ++i)
    if (pages_[i].texture && pages_[i].packer.Allocate(pw, ph, slot.place)) page = static_cast<int>(i);
  if (page < 0) {
    page = AddAtlasPage();
    if (page < 0 || !pages_[static_cast<size_t>(page)].packer.Allocate(pw, ph, slot.place)) return false;
  }
  slot.page = page;
  // The picture with its edge pixels repeated outwards.
  pagePixels_.resize(static_cast<size_t>(pw) * ph);
  // With the border, filtering at the picture's rim reads its own colours and not a neighbour's.
  // For a width of 3 and a border of 1, the five columns read source columns 0, 0, 1, 2 and 2.
  for (int y = 0; y < ph; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(std::clamp(y - kAtlasPad, 0, height - 1)) * width;
    uint32_t* to = pagePixels_.data() + static_cast<size_t>(y) * pw;
    for (int x = 0; x < pw; ++x) to[x] = row[std::clamp(x - kAtlasPad, 0, width - 1)];
  }
  const SDL_Rect r{slot.place.x, slot.place.y, pw, ph};
  SDL_UpdateTexture(pages_[static_cast<size_t>(page)].texture, &r, pagePixels_.data(), pw * 4);
  return true;
}

void SdlRenderer::ReleaseSlot(AtlasSlot& slot) {
  // An empty slot is accepted, so FreeEntry can pass both of an entry's slots without knowing
  // which are in use.
  if (slot.page < 0 || slot.page >= static_cast<int>(pages_.size())) {
    slot.page = -1;
    return;
  }
  AtlasPage& page = pages_[static_cast<size_t>(slot.page)];
  page.packer.Free(slot.place);
  slot.page = -1;
  // A page that holds nothing but its white patch is let go (the first is kept for plain shapes).
  if (page.packer.live() <= 1 && &page != &pages_.front() && page.texture) {
    if (batchTexture_ == page.texture) Flush();
    // A later texture could get the same address and would then pass for the one already bound.
    if (lastTexture_ == page.texture) lastTexture_ = kNoTexture;
    SDL_DestroyTexture(page.texture);
    // The emptied page keeps its place in pages_, because slots name their page by index.
    // AddAtlasPage fills such a gap before it adds to the end.
    page = AtlasPage{};
  }
}

int SdlRenderer::AddAtlasPage() {
  if (!atlas_) return -1;
  size_t index = 0;
  while (index < pages_.size() && pages_[index].texture) ++index;
  // Reaching the limit is not final: pages stay switched on, and room may come free when pictures
  // are released.
  if (index >= static_cast<size_t>(kMaxAtlasPages)) return -1;
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_);
  if (!t) {
    Console::Error(std::string("Renderer: cannot make a texture page; pictures keep textures of their own: ") +
                   SDL_GetError());
    // Switched off for good, so that the failing call and its message do not repeat for each new
    // picture. Pictures already on a page stay there.
    atlas_ = false;
    return -1;
  }
  {
    // A new texture's contents are undefined in SDL, so the page starts out transparent.
    std::vector<uint32_t> clear(static_cast<size_t>(pageSide_) * pageSide_, 0u);
    SDL_UpdateTexture(t, nullptr, clear.data(), pageSide_ * 4);
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (index == pages_.size()) pages_.emplace_back();
  AtlasPage& page = pages_[index];
  page.texture = t;
  page.packer = AtlasPacker(pageSide_);
  constexpr int kWhite = 4;
  // The patch takes a place like any picture, which is why ReleaseSlot treats a page with one live
  // place as empty.
  page.packer.Allocate(kWhite, kWhite, page.white);
  const std::vector<uint32_t> white(kWhite * kWhite, 0xFFFFFFFFu);
  const SDL_Rect r{page.white.x, page.white.y, kWhite, kWhite};
  SDL_UpdateTexture(t, &r, white.data(), kWhite * 4);
  return static_cast<int>(index);
}

int SdlRenderer::PageOf(SDL_Texture* texture) const {
  if (!texture || texture == kNoTexture) return -1;
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].texture == texture) return static_cast<int>(i);
  return -1;
}

size_t SdlRenderer::atlasPageCount() const {
  size_t n = 0;
  // Emptied pages keep their place without a texture, so pages_.size() would count too many.
  for (const AtlasPage& page : pages_) n += page.texture != nullptr;
  return n;
}

void SdlRenderer::PurgeTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // An entry can outlive its image for a while, since this runs from EndFrame once in 60 frames.
    if (it->second.image.expired()) {
      FreeEntry(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- text ----

Vec2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  const FontFace face = ResolveFace(style.face, utf8);
  // Face and rounded size are chosen as DrawText does, so the measure fits what is drawn. A size
  // of 31.6 with scale 0.5 is measured at 32 and halved.
  TTF_Font* font = fonts_.Get(face, static_cast<int>(std::lround(style.size)), style.bold);
  if (!font) return EstimateTextSize(utf8, style);
  int w = 0, h = 0;
  // Empty text keeps width 0 but still gets a full line height.
  if (!utf8.empty()) TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
  return Vec2{static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))} * style.scale;
}

FontMetrics SdlRenderer::GetFontMetrics(const TextStyle& style) {
  // Without a text to look at, Auto counts as Latin.
  TTF_Font* font = fonts_.Get(style.face == FontFace::Cjk ? FontFace::Cjk : FontFace::Latin,
                              static_cast<int>(std::lround(style.size)), style.bold);
  if (!font) return EstimateFontMetrics(style);
  // SDL_ttf gives the descent as a negative number, while FontMetrics wants it positive.
  return {static_cast<float>(TTF_FontAscent(font)) * style.scale, static_cast<float>(-TTF_FontDescent(font)) * style.scale,
          static_cast<float>(TTF_FontLineSkip(font)) * style.scale};
}

SdlRenderer::TextLine* SdlRenderer::LineFor(std::string_view utf8, const TextStyle& style, FontFace face, int px,
                                             int copyKind) {
  std::string& key = lineKey_;  // kept: a line drawn every frame costs no allocation for its key
  char head[32];
  // Text goes last in the key, so a colon within it cannot be mistaken for a separator. "Hi" in
  // bold Latin at 32 pixels and kind 0 gives "3:32:0:Hi". The colour is left out because lines are
  // rendered white and tinted when drawn.
  std::snprintf(head, sizeof head, "%d:%d:%d:", FaceKey(face, style.bold), px, copyKind);
  key.assign(head);
  key += utf8;
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TTF_Font* font = fonts_.Get(face, px, style.bold);
  if (!font) return nullptr;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  TextLine line;
  line.texture = SDL_CreateTextureFromSurface(renderer_, s);
  line.width = s->w;
  line.height = s->h;
  line.lastUsed = frame_;
  SDL_FreeSurface(s);
  if (!line.texture) return nullptr;
  return &(lines_[key] = line);
}

void SdlRenderer::DrawText(std::string_view utf8, Vec2 baseline, const TextStyle& style) {
  if (clipEmpty_ || utf8.empty() || style.color.a <= 0) return;
  const FontFace face = ResolveFace(style.face, utf8);
  const int px = static_cast<int>(std::lround(style.size));
  const SDL_Color c = ToSdl(style.color);
  // On the software target a line drawn in several tints keeps a texture for each kind of them.
  const int kind = software_ ? CopyKind(c, SDL_BLENDMODE_BLEND) : 0;
  // Short numbers change often and would fill the line cache, so they are put together from kept
  // glyphs. False comes back just when nothing was drawn, so the line below does not land on top
  // of digits.
  if (glyphRuns_ && IsGlyphRun(utf8) && DrawGlyphRun(utf8, baseline, style, face, px, c, kind)) return;
  TextLine* line = LineFor(utf8, style, face, px, kind);
  if (!line) return;
  // The line has a texture of its own and is copied outside the batch, so earlier draws must land
  // first.
  Flush();
  TTF_Font* font = fonts_.Get(face, px, style.bold);
  const float k = style.scale;
  const float ascent = (font ? static_cast<float>(TTF_FontAscent(font)) : style.size * 0.93f) * k;
  SDL_SetTextureColorMod(line->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(line->texture, c.a);
  SDL_SetTextureBlendMode(line->texture, SDL_BLENDMODE_BLEND);
  SDL_FRect dst{baseline.x, height_ - (baseline.y + ascent), float(line->width) * k, float(line->height) * k};
  SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
  Issued(line->texture);
}

namespace {
// Every character a glyph run may hold: a size's glyphs are all made when the size is first drawn.
constexpr std::string_view kGlyphRunChars = "0123456789+-.,:/%";
}  // namespace

bool SdlRenderer::IsGlyphRun(std::string_view utf8) {
  // Bytes equal characters here, since the permitted ones are all ASCII. A longer number is drawn
  // as a whole line.
  if (utf8.size() > 24) return false;
  for (char ch : utf8)
    if (kGlyphRunChars.find(ch) == std::string_view::npos) return false;
  return true;
}

// Renders one character in white, for tinting when drawn. False leaves the glyph with neither
// texture nor slot, which callers take as the sign to try again.
bool SdlRenderer::MakeGlyph(TTF_Font* font, char ch, Glyph& glyph) {
  const Uint32 code = static_cast<unsigned char>(ch);
  if (TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &glyph.advance) != 0) return false;
  const char one[2] = {ch, 0};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, one, SDL_Color{255, 255, 255, 255});
  SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!s) return false;
  glyph.width = s->w;
  glyph.height = s->h;
  // In a window the glyph goes on a page with the pictures, so that numbers join the sprites'
  // call; elsewhere (or with the pages full) it is a texture of its own.
  if (atlas_ && s->w <= kAtlasMaxSide && s->h <= kAtlasMaxSide && SDL_LockSurface(s) == 0) {
    std::vector<uint32_t> pixels(static_cast<size_t>(s->w) * s->h);
    // Copied row by row, as a surface's rows may be longer than its width while PlaceOnPage
    // expects them packed.
    for (int y = 0; y < s->h; ++y)
      std::memcpy(pixels.data() + static_cast<size_t>(y) * s->w,
                  static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                  static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    PlaceOnPage(pixels.data(), s->w, s->h, glyph.slot);
  }
  if (glyph.slot.page < 0) glyph.texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!glyph.texture && glyph.slot.page < 0) return false;
  if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
  return true;
}

bool SdlRenderer::DrawGlyphRun(std::string_view utf8, Vec2 baseline, const TextStyle& style, FontFace face, int px,
                               const SDL_Color& c, int copyKind) {
  TTF_Font* font = fonts_.Get(face, px, style.bold);
  // The size has 16 bits in the key below; a larger one would run into the face's bits.
  if (!font || px <= 0 || px >= (1 << 16)) return false;
  const float k = style.scale;
  const float top = height_ - (baseline.y + static_cast<float>(TTF_FontAscent(font)) * k);
  // Face and weight sit from bit 32, the size from 16, the kind from 8, and the low byte is left
  // for the character. Regular Latin at 32 pixels, kind 0, with '5' (0x35) gives 0x200200035.
  // EvictGlyphs relies on this low byte.
  const uint64_t fontKey = (static_cast<uint64_t>(FaceKey(face, style.bold)) << 32) |
                           (static_cast<uint64_t>(px) << 16) | (static_cast<uint64_t>(copyKind) << 8);
  // A size new (or dropped since) makes all its glyphs at once: the numbers a battle shows bring a
  // digit they never held before now and then, which would make its glyph in the middle of a frame.
  const auto [size, fresh] = glyphSizesUsed_.try_emplace(fontKey, frame_);
  size->second = frame_;
  if (fresh)
    for (char ch : kGlyphRunChars) {
      Glyph& glyph = glyphs_[fontKey | static_cast<unsigned char>(ch)];
      glyph.lastUsed = frame_;
      if (!glyph.texture && glyph.slot.page < 0) MakeGlyph(font, ch, glyph);
    }
  // The pen moves in unscaled pixels and the scale is applied on placing, so the spacing keeps its
  // proportions while a number grows or shrinks.
  int pen = 0;
  Uint32 previous = 0;
  bool drawn = false;  // a glyph that cannot be made ends the run; with nothing drawn the line is
  for (char ch : utf8) {
    const Uint32 code = static_cast<unsigned char>(ch);
    if (previous) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, code);
    previous = code;
    Glyph& glyph = glyphs_[fontKey | code];
    glyph.lastUsed = frame_;
    // After a partial run this returns true, so DrawText does not draw the whole line over the
    // glyphs already shown.
    if (!glyph.texture && glyph.slot.page < 0 && !MakeGlyph(font, ch, glyph)) return drawn;
    if (glyph.slot.page >= 0) {
      const AtlasPage& page = pages_[static_cast<size_t>(glyph.slot.page)];
      const float side = static_cast<float>(page.packer.side());
      const Bound bound{page.texture, static_cast<float>(glyph.slot.place.x + kAtlasPad) / side,
                        static_cast<float>(glyph.slot.place.y + kAtlasPad) / side,
                        static_cast<float>(glyph.width) / side, static_cast<float>(glyph.height) / side};
      const float x0 = baseline.x + static_cast<float>(pen) * k, x1 = x0 + float(glyph.width) * k;
      const float y1 = top + float(glyph.height) * k;
      const SDL_Vertex v[4] = {{{x0, top}, c, {0, 0}}, {{x1, top}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
      static constexpr int kGlyphQuad[6] = {0, 1, 2, 0, 2, 3};
      Queue(bound, BlendMode::Alpha, v, 4, kGlyphQuad, 6);
      drawn = true;
      pen += glyph.advance;
      continue;
    }
    // A glyph without a page is copied directly, so the glyphs gathered before it go out first.
    Flush();
    SDL_SetTextureColorMod(glyph.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyph.texture, c.a);
    const SDL_FRect dst{baseline.x + static_cast<float>(pen) * k, top, float(glyph.width) * k, float(glyph.height) * k};
    SDL_RenderCopyF(renderer_, glyph.texture, nullptr, &dst);
    Issued(glyph.texture);
    drawn = true;
    pen += glyph.advance;
  }
  return drawn;
}

void SdlRenderer::EvictGlyphs() {
  for (auto it = glyphs_.begin(); it != glyphs_.end();) {
    const auto size = glyphSizesUsed_.find(it->first & ~uint64_t{0xff});
    // A glyph lives as long as its size is in use, even if its own digit is not shown. Otherwise a
    // rare digit would be dropped and made again in the middle of a frame.
    const int64_t used = size != glyphSizesUsed_.end() ? std::max(size->second, it->second.lastUsed) : it->second.lastUsed;
    if (frame_ - used > kGlyphLifetimeFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      ReleaseSlot(it->second.slot);
      it = glyphs_.erase(it);
    } else {
      ++it;
    }
  }
  // Comes after the loop, which still reads these times. Once a size is gone, DrawGlyphRun sees it
  // as fresh and makes its whole set again.
  std::erase_if(glyphSizesUsed_, [this](const auto& size) { return frame_ - size.second > kGlyphLifetimeFrames; });
}

void SdlRenderer::EvictTextLines() {
  const bool over = lines_.size() > kMaxTextLines;
  for (auto it = lines_.begin(); it != lines_.end();) {
    const int64_t age = frame_ - it->second.lastUsed;
    // Over the limit, all lines not drawn in this frame go at once, not just the surplus; those
    // drawn in it stay even if they exceed the limit.
    if (age > kTextLineLifetimeFrames || (over && age > 0)) {
      SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- pixels ----

bool SdlRenderer::Screenshot(const std::string& path) {
  // target_ and lastFrame_ stay ours; a frame captured here belongs to this call and is freed at
  // the end.
  SDL_Surface* frame = target_ ? target_ : lastFrame_;
  SDL_Surface* captured = nullptr;
  if (!frame) frame = captured = CaptureFrame();
  if (!frame) {
    Console::Error("Screenshot " + path + ": no frame to save: " + SDL_GetError());
    return false;
  }
  // Written through a file of our own, so that a write the disk refuses (a full disk, /dev/full) is
  // seen at the flush and close, which the image library does not check.
  bool ok = false;
  std::string why;
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_FALSE);
    ok = rw && IMG_SavePNG_RW(frame, rw, 0) == 0;
    if (!ok) why = rw ? IMG_GetError() : SDL_GetError();
    if (rw) SDL_RWclose(rw);  // leaves the file open (no auto-close)
    if (ok && std::fflush(file) != 0) ok = false, why = std::strerror(errno);
    // The file is closed in any case, but a failure here is reported just when nothing failed
    // before, so the first reason is kept.
    if (std::fclose(file) != 0 && ok) ok = false, why = std::strerror(errno);
  } else {
    why = std::strerror(errno);
  }
  if (!ok) Console::Error("Screenshot " + path + ": cannot write: " + why);
  if (captured) SDL_FreeSurface(captured);
  return ok;
}

Color SdlRenderer::ReadPixel(int x, int y) {
  SDL_Surface* frame = target_ ? target_ : lastFrame_;
  if (!frame || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // The kept frame may have another size than the logical screen. With 1080 by 1920 shown as 540
  // by 960, x 100 reads column 50, and y 0 reads row 1919 * 960 / 1920 = 959, the bottom one.
  const int px = x * frame->w / width_;
  const int py = (height_ - 1 - y) * frame->h / height_;
  SDL_LockSurface(frame);
  const uint32_t v = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame->pixels) +
                                                        py * frame->pitch + px * 4);
  SDL_UnlockSurface(frame);
  return Image::Unpack(v);
}

// ---- offscreen back-end ----

std::unique_ptr<Renderer> CreateOffscreenRenderer(const RendererOptions& options) {
  // A size of zero or less becomes one pixel, since neither a surface nor the divisions in
  // ReadPixel could work with it.
  const int w = std::max(1, options.width), h = std::max(1, options.height);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Console::Error(std::string("Offscreen renderer: no surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Console::Error(std::string("Offscreen renderer: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // From here the SdlRenderer owns both and frees them; until then a failure has to free the
  // surface itself, as above.
  return std::make_unique<SdlRenderer>(r, surface, w, h, "offscreen", false);
}

}  // namespace engine

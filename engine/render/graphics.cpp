/*
 * Owns the renderer, directly or through a window, and draws each frame as an ordered list of
 * passes. The constructor picks the back-end, adds the world and debug passes, collects drawables
 * and cameras already enabled in the scenes and hooks into the engine. RenderFrame runs the passes
 * between BeginFrame and EndFrame; the world pass culls, sorts and draws the registered drawables
 * for each enabled camera. Drawables and cameras are held as raw pointers, so they must be removed
 * before they are destroyed.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/debug_gui.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/window.h"
#include "engine/scene.h"
#include "engine/small_sort.h"
#include "engine/templates.h"

namespace engine {
namespace {

Graphics* g_graphics = nullptr;

const std::vector<std::string>& DefaultLayers() {
  static const std::vector<std::string> layers = {"Background", "Ground", "Default", "Units",
                                                  "Effects", "Foreground", "Overlay"};
  return layers;
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Edges that only touch count as overlapping: x 0 with width 2 meets x 2.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The window's first size: the profile's shape, at most 960 pixels high.
void FitWindow(const DeviceProfile& p, int& w, int& h) {
  // A 1080 x 2400 profile gives scale 0.4 and a 432 x 960 window; heights of 960 or less are not
  // scaled.
  const float scale = std::min(1.0f, 960.0f / float(p.height));
  w = std::max(1, static_cast<int>(std::lround(p.width * scale)));
  h = std::max(1, static_cast<int>(std::lround(p.height * scale)));
}

}  // namespace

Graphics::Graphics(const GraphicsOptions& options)
    : clearColor_(options.clearColor), drawEachFrame_(options.drawEachFrame), layers_(DefaultLayers()) {
  if (g_graphics) {
    Console::Error("Graphics: a second graphics context was made while one exists");
    std::abort();
  }
  g_graphics = this;
  RegisterRenderComponents();
  Screen::ApplyProfile(options.profile);

  RendererOptions ro;
  ro.width = Screen::width();
  ro.height = Screen::height();
  ro.title = options.title;
  ro.keepLastFrame = options.keepLastFrame;
  ro.hidden = options.hiddenWindow;
  FitWindow(Screen::profile(), ro.windowWidth, ro.windowHeight);
  // Both sizes must be positive to replace the fitted ones; one alone is ignored.
  if (options.windowWidth > 0 && options.windowHeight > 0) {
    ro.windowWidth = options.windowWidth;
    ro.windowHeight = options.windowHeight;
  }
  // backend_ leaves Null only once the back-end has been made, so it names the one really in use.
  if (options.backend == RenderBackend::Window) {
    window_ = Window::Open(ro);
    if (window_) backend_ = RenderBackend::Window;
  } else if (options.backend == RenderBackend::Offscreen) {
    renderer_ = CreateOffscreenRenderer(ro);
    if (renderer_) backend_ = RenderBackend::Offscreen;
  }
  if (backend_ != options.backend && options.backend == RenderBackend::Offscreen)
    Console::Warning("Graphics: the offscreen renderer is not available; drawing nothing (null renderer)");
  if (!window_ && !renderer_) renderer_ = CreateNullRenderer(ro.width, ro.height);
  active_ = window_ ? &window_->renderer() : renderer_.get();

  debugGui_ = std::make_unique<DebugGui>(window_.get());
  AddDrawPass(kWorldPass, [this](Renderer& r) { DrawWorld(r); });
  AddDrawPass(kDebugGuiPass, [this](Renderer& r) { debugGui_->Frame(r); });

  // Drawables and cameras that were enabled before the context existed.
  if (Engine* e = Engine::Get()) {
    for (Scene* scene : {e->ActiveScene(), e->PersistentScene()}) {
      if (!scene) continue;
      for (GameObject* root : scene->GetRootGameObjects())
        root->VisitHierarchy(false, [this](GameObject* o) {
          for (Drawable* d : o->GetComponents<Drawable>())
            if (d->isActiveAndEnabled()) AddDrawable(d);
          for (Camera* c : o->GetComponents<Camera>())
            if (c->isActiveAndEnabled()) AddCamera(c);
          return true;
        });
    }
    // PumpWindow uses window_ unchecked, so it is hooked only when a window was opened.
    if (window_) inputHook_ = e->AddInputHook([this] { PumpWindow(); });
    renderHook_ = e->AddRenderHook([this] {
      if (drawEachFrame_) RenderFrame();
    });
    // The pictures only the last scene's objects held go with it (their textures at the renderer's
    // next purge); the new scene's objects hold theirs already.
    sceneListener_ = e->AddSceneLoadedListener([this](const std::string&) { sprites_.DropUnused(); });
  }
}

Graphics::~Graphics() {
  // The hooks capture this, so they go before anything they use is torn down.
  if (Engine* e = Engine::Get()) {
    if (inputHook_) e->RemoveHook(inputHook_);
    if (renderHook_) e->RemoveHook(renderHook_);
    if (sceneListener_) e->RemoveSceneLoadedListener(sceneListener_);
  }
  // Drawables can outlive the context; at -1 their destructors ask for no removal, and a later
  // context can list them.
  for (Drawable* d : drawables_) d->registryIndex_ = -1;
  drawables_.clear();
  cameras_.clear();
  // The GUI was given the window's pointer, so it goes before the window.
  debugGui_.reset();
  renderer_.reset();
  window_.reset();
  g_graphics = nullptr;
}

Graphics* Graphics::Get() { return g_graphics; }

int Graphics::AddDrawPass(int order, DrawPass pass) {
  const int id = nextPassId_++;
  // A multimap puts a new entry after those with an equal key, which keeps passes of one order in
  // the order added.
  passes_.emplace(order, std::make_pair(id, std::move(pass)));
  return id;
}

void Graphics::RemoveDrawPass(int id) {
  for (auto it = passes_.begin(); it != passes_.end(); ++it)
    if (it->second.first == id) {
      passes_.erase(it);
      return;
    }
}

void Graphics::PumpWindow() {
  window_->PumpEvents();
  if (window_->closeRequested())
    if (Engine* e = Engine::Get()) e->Quit();
}

void Graphics::RenderFrame() {
  Renderer& r = renderer();
  r.BeginFrame(clearColor_);
  lastDrawn_.clear();
  // A copy, as a pass may add or remove passes; the kept list is taken (a frame drawn inside a pass
  // makes its own).
  std::vector<DrawPass> passes = std::move(framePasses_);
  passes.clear();
  // The list is fixed before the first pass runs: a pass added during the frame waits for the next
  // one, and one removed still runs in this one.
  for (auto& [order, entry] : passes_) passes.push_back(entry.second);
  for (auto& pass : passes) pass(r);
  passes.clear();
  framePasses_ = std::move(passes);
  r.EndFrame();
}

bool Graphics::Screenshot(const std::string& path) { return renderer().Screenshot(path); }

void Graphics::SetSortingLayers(std::vector<std::string> layers) {
  // The fallback for unknown names needs "Default" to exist. Given "A" and "B" alone, the list
  // becomes "Default" 0, "A" 1, "B" 2.
  if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
  layers_ = std::move(layers);
  // Makes the indices cached in the drawables out of date, so each looks its layer up again when
  // next asked.
  ++layersVersion_;
}

int Graphics::SortingLayerIndex(const std::string& name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i] == name) return static_cast<int>(i);
  return -1;
}

int Graphics::SortingLayerIndexOrDefault(const std::string& name) {
  const int index = SortingLayerIndex(name);
  if (index >= 0) return index;
  if (std::find(warnedLayers_.begin(), warnedLayers_.end(), name) == warnedLayers_.end()) {
    warnedLayers_.push_back(name);
    Console::Warning("Sorting layer '" + name + "' does not exist; drawn in \"Default\"");
  }
  return std::max(0, SortingLayerIndex("Default"));
}

void Graphics::AddDrawable(Drawable* d) {
  if (d->registryIndex_ >= 0) return;
  d->registryIndex_ = static_cast<int>(drawables_.size());
  drawables_.push_back(d);
}

void Graphics::RemoveDrawable(Drawable* d) {
  const int i = d->registryIndex_;
  if (i < 0 || i >= static_cast<int>(drawables_.size()) || drawables_[i] != d) return;
  // The last entry fills the gap, so removal moves one entry at most: taking B from A, B, C leaves
  // A, C with C renumbered to 1. Registration order is lost, so drawing must not depend on it.
  drawables_[i] = drawables_.back();
  drawables_[i]->registryIndex_ = i;
  drawables_.pop_back();
  // Must follow the renumbering above: when d is itself the last entry, that line has just written
  // i into it.
  d->registryIndex_ = -1;
  std::erase(lastDrawn_, d);
}

void Graphics::AddCamera(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void Graphics::RemoveCamera(Camera* c) { std::erase(cameras_, c); }

void Graphics::DrawWorld(Renderer& r) {
  // Taken as locals, so a frame drawn from inside a Draw call builds lists of its own instead of
  // changing these.
  std::vector<Camera*> cams = std::move(frameCameras_);
  std::vector<DrawItem> items = std::move(frameItems_);
  cams.clear();
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  SmallStableSort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  using Item = DrawItem;
  // Room with some to spare: a crowd whose drawables grow by a few does not regrow the lists.
  const size_t room = drawables_.size() + drawables_.size() / 2;
  if (items.capacity() < drawables_.size()) items.reserve(room);
  if (lastDrawn_.capacity() < lastDrawn_.size() + drawables_.size() * cams.size())
    lastDrawn_.reserve(lastDrawn_.size() + room * cams.size());
  for (Camera* cam : cams) {
    const Rect px = cam->PixelRect();
    if (cam->clearBackground) r.FillRect(px, cam->backgroundColor, BlendMode::None);
    r.PushClip(px);
    const Rect view = cam->ViewRect();
    items.clear();
    for (Drawable* d : drawables_) {
      const int layer = d->gameObject()->layer();
      // Bit n of the mask shows object layer n: a mask of 5 draws layers 0 and 2 and skips 1.
      // Layers outside 0 to 31 have no bit and are not masked out.
      if (layer >= 0 && layer < 32 && !((cam->cullingMask >> layer) & 1u)) continue;
      const Rect b = d->WorldBounds();
      if (b.width > 0 && !Overlaps(b, view)) continue;
      items.push_back({d->sortingLayerIndex(), d->sortingOrder(),
                       cam->sortByY ? d->transform()->position().y : 0.0f, d->GetInstanceID(), d});
    }
    // The unique id settles ties, since std::sort is not stable and the registry's order changes
    // on removal. In one layer and order, y 5 draws before y 2, so the object lower down covers
    // the higher one; without sortByY each y is 0 and the id decides.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.y != b.y) return a.y > b.y;
      return a.id < b.id;
    });
    for (const Item& it : items) {
      it.d->Draw(r, *cam);
      lastDrawn_.push_back(it.d);
    }
    r.PopClip();
  }
  cams.clear();
  items.clear();
  frameCameras_ = std::move(cams);
  frameItems_ = std::move(items);
}

void RegisterRenderComponents() {
  // This one name stands for the whole set: if it is registered, the other four are taken to be as
  // well.
  if (ComponentRegistry::Has("SpriteRenderer")) return;
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
}

}  // namespace engine

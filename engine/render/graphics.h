#pragma once
// The graphics context: the renderer back-end (window, offscreen or null), the screen's device
// profile, the world's cameras and drawables, the sorting layers, the shared sprites and the debug GUI.
// It hooks itself into the engine's frame loop: the window's events are pumped in the input phase, and
// the frame is drawn in the render phase as a list of passes in order:
//   kWorldPass (0)       every camera in depth order draws its drawables, sorted
//   kUiPass (100)        the UI toolkit's canvases
//   kDebugGuiPass (1000) the debug GUI
// Make it after the engine context and drop it before; one exists at a time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;
class DebugGui;
class Drawable;
class Window;

enum class RenderBackend {
  Null,       // draws nothing (headless, tests)
  Offscreen,  // SDL software renderer into a surface (headless screenshots)
  Window,     // a window on the display
};

struct GraphicsOptions {
  RenderBackend backend = RenderBackend::Null;
  DeviceProfile profile = DeviceProfile::Phone();
  int windowWidth = 0;   // 0: fitted to the profile (half size for tall profiles)
  int windowHeight = 0;
  bool keepLastFrame = false;  // window: keep each frame readable for Screenshot
  bool hiddenWindow = false;   // window: never shown, headless through SDL's offscreen video driver
  bool drawEachFrame = true;   // false: the frame loop draws nothing; call RenderFrame when a frame is wanted
  std::string title = "Survive the Waves";
  Color clearColor = Color::Black();
};

class Graphics {
 public:
  using DrawPass = std::function<void(Renderer&)>;
  static constexpr int kWorldPass = 0;
  static constexpr int kUiPass = 100;
  static constexpr int kDebugGuiPass = 1000;

  // Makes the back-end asked for; falls back to the null renderer (logged) when it cannot be made.
  explicit Graphics(const GraphicsOptions& options = {});
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  static Graphics* Get();

  RenderBackend backend() const { return backend_; }
  Renderer& renderer() { return *active_; }
  Window* window() const { return window_.get(); }
  DebugGui& debugGui() { return *debugGui_; }
  SpriteFactory& sprites() { return sprites_; }

  // Passes drawn each frame in order (equal orders: in the order added). Returns an id.
  int AddDrawPass(int order, DrawPass pass);
  void RemoveDrawPass(int id);

  // Whether the engine's render phase draws (the frame loop turns it off for the frames of a turn
  // that are not shown).
  bool drawEachFrame() const { return drawEachFrame_; }
  void setDrawEachFrame(bool draw) { drawEachFrame_ = draw; }
  // Draws one frame now (the engine's render phase calls it).
  void RenderFrame();
  // Saves the last frame as a PNG (not with the null renderer).
  bool Screenshot(const std::string& path);

  // Sorting layers, back to front. The default list:
  //   "Background", "Ground", "Default", "Units", "Effects", "Foreground", "Overlay"
  const std::vector<std::string>& sortingLayers() const { return layers_; }
  void SetSortingLayers(std::vector<std::string> layers);
  // -1 when unknown.
  int SortingLayerIndex(const std::string& name) const;
  // The layer's index, or "Default"'s for an unknown name (warned once per name).
  int SortingLayerIndexOrDefault(const std::string& name);
  uint32_t sortingLayersVersion() const { return layersVersion_; }

  // Registries (drawables and cameras add themselves while enabled).
  void AddDrawable(Drawable* d);
  void RemoveDrawable(Drawable* d);
  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  size_t drawableCount() const { return drawables_.size(); }
  // Drawables drawn in the last frame, over all cameras, in drawing order (tests read the order).
  const std::vector<Drawable*>& lastDrawn() const { return lastDrawn_; }

 private:
  void DrawWorld(Renderer& r);
  void PumpWindow();

  RenderBackend backend_ = RenderBackend::Null;
  Color clearColor_;
  bool drawEachFrame_ = true;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;  // null in a window, which owns its renderer
  Renderer* active_ = nullptr;
  std::unique_ptr<DebugGui> debugGui_;
  SpriteFactory sprites_;
  std::multimap<int, std::pair<int, DrawPass>> passes_;  // order -> (id, pass)
  int nextPassId_ = 1;
  std::vector<std::string> layers_;
  std::vector<std::string> warnedLayers_;
  uint32_t layersVersion_ = 1;
  std::vector<Drawable*> drawables_;
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> lastDrawn_;
  // A frame's lists, kept from frame to frame so that drawing allocates nothing once warm.
  struct DrawItem {
    int layer, order;
    float y;
    uint64_t id;  // the drawable's instance id
    Drawable* d;
  };
  std::vector<DrawPass> framePasses_;
  std::vector<Camera*> frameCameras_;
  std::vector<DrawItem> frameItems_;
  int renderHook_ = 0, inputHook_ = 0, sceneListener_ = 0;
};

// Registers the render components with the template registry (SpriteRenderer, Camera,
// ParticleEmitter, Animator, TrailRenderer); safe to call more than once.
void RegisterRenderComponents();

}  // namespace engine

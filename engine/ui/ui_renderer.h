#pragma once
// Draws every canvas through the renderer: canvases by sorting order (lowest first), each tree in
// hierarchy order (a node, then its children, later siblings on top), with CanvasGroup alphas
// multiplied down the tree and masks clipping their descendants. Hooked into the graphics context's
// UI pass while an event system exists; Draw can also be called directly (tests).
namespace engine {
class Renderer;
}

namespace engine::ui {

class UIRenderer {
 public:
  static void Draw(Renderer& renderer);
  // Adds the UI pass to the graphics context, when there is one and the pass is not there yet.
  static void EnsureRegistered();
  static void Unregister();
  // Graphics drawn by the last Draw (tests read the count).
  static int lastDrawnCount();
};

}  // namespace engine::ui

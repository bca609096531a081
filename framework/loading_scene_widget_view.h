#pragma once
// LoadingSceneWidgetView: the loading scene drawn with the interface's widgets (the shipped screen
// assets/ui/LoadingSceneView.json): the "loading" label, a filled progress bar, and the network
// notice as the confirmation dialog. It keeps what the plain text view keeps, so the scene and
// its testers read it the same way.
#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "framework/loading_scene.h"
#include "framework/progress_bar_filled.h"

namespace framework {

class LoadingSceneWidgetView : public LoadingSceneTextView {
 public:
  static constexpr const char* kViewTemplate = "ui/LoadingSceneView";

  void SetLoadingText(const std::string& text) override;
  void SetBar(float value) override;
  void ShowNotice(const std::string& title, const std::string& text, const std::string& confirmLabel,
                  std::function<void()> onConfirm) override;

  engine::GameObject* Screen() const { return _screen.Get(); }
  ProgressBarFilled* Bar() const { return _bar.Get(); }

 private:
  // Builds the screen in the active scene on first use.
  void Ensure();

  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::ui::Text> _label;
  engine::Ref<ProgressBarFilled> _bar;
  bool _tried = false;
};

}  // namespace framework

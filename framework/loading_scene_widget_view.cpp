/*
 * Passes what the loading scene shows first to the text view, which keeps it, and then to widgets
 * built on the first call. Each widget is tested before use, so a missing one is skipped while the
 * kept state stays right.
 */
#include "framework/loading_scene_widget_view.h"

#include "engine/templates.h"
#include "engine/ui/node_path.h"
#include "framework/dialog.h"
#include "framework/ui_components.h"
#include "framework/yes_no_dialog.h"
#include "framework/scene_singletons.h"

namespace framework {

void LoadingSceneWidgetView::Ensure() {
  if (_tried) return;
  // Set before the attempt, so a template that fails to load is not tried again at each text or
  // bar update.
  _tried = true;
  RegisterFrameworkUIComponents();
  engine::GameObject* screen = engine::Templates::Instantiate(std::string(kViewTemplate));
  if (!screen) return;  // logged by the loader; the text view goes on alone
  _screen = screen;
  _label = engine::ui::FindRelativeComponent<engine::ui::Text>(screen, "SafeArea/Loading", "loading");
  _bar = engine::ui::FindRelativeComponent<ProgressBarFilled>(screen, "SafeArea/Bar", "bar");
}

void LoadingSceneWidgetView::SetLoadingText(const std::string& text) {
  LoadingSceneTextView::SetLoadingText(text);
  Ensure();
  if (engine::ui::Text* label = _label.Get()) label->setText(text);
}

void LoadingSceneWidgetView::SetBar(float value) {
  LoadingSceneTextView::SetBar(value);
  Ensure();
  if (ProgressBarFilled* bar = _bar.Get()) bar->Reset(value);
}

void LoadingSceneWidgetView::ShowNotice(const std::string& title, const std::string& text,
                                        const std::string& confirmLabel, std::function<void()> onConfirm) {
  // Must come before the dialog: its button runs ConfirmNotice, which calls the callback stored
  // here. With no dialog the notice can still be confirmed that way.
  LoadingSceneTextView::ShowNotice(title, text, confirmLabel, std::move(onConfirm));
  Ensure();
  DialogManager* dialogs = EnsureSingleton<DialogManager>();
  YesNoDialog* dialog = dialogs ? dialogs->GetDialog<YesNoDialog>() : nullptr;
  if (!dialog) return;
  // The dialog's button confirms through the text view, so a tester's confirm and a tap are one.
  dialog->Show(title, text, [this] { ConfirmNotice(); }, confirmLabel);
}

}  // namespace framework

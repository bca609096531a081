#pragma once
// Pop-up dialogs, shown over any scene without the page manager.
//   Dialog         the component on the root of every dialog template (assets/Dialogs/<class>.json):
//                  opened with Activate, closed with Deactivate (or its close button); open dialogs
//                  are listed in opening order and stacked by canvas sorting order 100 + position.
//   DialogManager  loads a class's template the first time it is asked for and hands out that one
//                  instance (a child of the manager) on every later request.
//
//   auto* dialog = DialogManager::Instance()->GetDialog<YesNoDialog>();
//   dialog->OnClose.Add([] { ... });   // runs at the next close only
//   dialog->Show(info, onOk, onCancel);
//
// With an animator, closing fires its "Hide" trigger and hides the object 0.15 s later (real time,
// so dialogs closed during a pause go away too); opening the dialog again before then cancels that
// hide, so a quickly reopened dialog stays shown. Opening an open dialog or closing
// a closed one only logs an error.
//
// Template fields of the Dialog component: "closeButton" and "animator" (paths of child objects,
// may be empty; "." is the dialog's own object).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/console.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "framework/class_name.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"
#include "framework/type_name.h"

namespace engine {
class Animator;
class Camera;
namespace ui {
class Button;
class Canvas;
}  // namespace ui
}  // namespace engine

namespace framework {

class Dialog : public engine::Component {
 public:
  Dialog();
  ~Dialog() override;

  // Seconds of real time between the "Hide" trigger and the object going inactive.
  static constexpr float kHideDelay = 0.15f;

  // The camera the dialog's canvas renders with, set on every activation.
  engine::Ref<engine::Camera> Camera;
  // Runs at the end of every activation; handlers accumulate over openings.
  Event<> OnOpen;
  // Runs once at the next deactivation, then is cleared: add the handler before each opening.
  Event<> OnClose;

  // Opens the dialog on top of the open ones.
  virtual void Activate();
  // Closes it.
  virtual void Deactivate();
  // Puts the dialog's canvas on the camera.
  void SetCamera(engine::Camera* camera);

  // Whether the dialog is in the list of open dialogs.
  bool IsOpen() const;
  // The sorting order of its canvas (0 without a canvas).
  int SortingOrder() const;
  // The dialog's name: its object's name without "(Clone)".
  std::string DialogName() const;

  // The open dialogs in the order they were opened (shared by all dialogs; a new dialog manager
  // starts it afresh).
  static std::vector<engine::Ref<Dialog>>& ListActiveDialog();

  void SetCloseButton(engine::ui::Button* button);
  void SetAnimator(engine::Animator* animator);
  engine::Animator* DialogAnimator() const;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  // Run at the end of the dialog's creation step; empty in the base.
  virtual void AwakeHandle() {}
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ui::Canvas* FirstCanvas() const;
  void CancelPendingHide();

  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::Animator> _animator;
  std::string _closeButtonPath;
  std::string _animatorPath;
  int _closeListener = 0;
  engine::Routine HideLater();
  uint64_t _pendingHide = 0;  // the routine that hides the object after the "Hide" animation
};

class DialogManager : public MonoSingleton<DialogManager> {
 public:
  static constexpr const char* DialogResourcesPath = "Dialogs";

  // The pooled dialog of class T, loaded from "Dialogs/<class name>" on the first request; null
  // (logged, nothing pooled) when the template is missing or holds no T.
  template <class T>
  T* GetDialog() {
    const std::string id(ShortTypeName<T>());
    Dialog* dialog = FindPooled(id);
    if (!dialog) dialog = Load(id);
    if (!dialog) return nullptr;
    T* typed = dynamic_cast<T*>(dialog);
    if (!typed) engine::Console::Error("DialogManager: the dialog " + id + " is not a " + std::string(TypeName<T>()));
    return typed;
  }
  // Whether the pooled T exists and its object is active.
  template <class T>
  bool IsActive() const {
    const Dialog* dialog = FindPooled(std::string(ShortTypeName<T>()));
    return dialog && dialog->gameObject()->activeSelf();
  }
  bool ContainDialog(const std::string& id) const { return FindPooled(id) != nullptr; }
  // Whether any pooled dialog's object is active.
  bool HaveActiveDialog() const;
  // Destroys every pooled dialog and empties the pool.
  void ClearAllDialog();
  // How many dialog classes are pooled.
  int PoolCount() const;

 protected:
  void HandleAwake() override;

 private:
  Dialog* FindPooled(const std::string& id) const;
  Dialog* Load(const std::string& id);

  std::map<std::string, engine::Ref<Dialog>> _pool;
};

}  // namespace framework

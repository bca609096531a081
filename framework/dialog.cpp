/*
 * Runs the life of pop-up dialogs: loading, opening, stacking, closing and delayed hiding.
 * DialogManager instantiates a template and pools its dialog by id; Activate then puts the dialog
 * on a static open list, whose length sets its canvas order, and Deactivate takes it off. Being
 * open means being on that list, which is not the same as having an active object. The list and
 * the pool hold references that turn null when a dialog is destroyed, so both are read with that
 * in mind.
 */
#include "framework/dialog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/analytics_outlet.h"
#include "framework/audio_clip_helper.h"
#include "framework/ldebug.h"
#include "framework/transform_extension.h"
#include "framework/ui_camera.h"
#include "framework/ui_components.h"
#include "framework/scene_singletons.h"

namespace framework {
namespace {

// Drops the entries of dialogs that no longer exist.
void PruneList(std::vector<engine::Ref<Dialog>>& list) {
  std::erase_if(list, [](const engine::Ref<Dialog>& r) { return r.Get() == nullptr; });
}

}  // namespace

Dialog::Dialog() = default;
Dialog::~Dialog() = default;

std::vector<engine::Ref<Dialog>>& Dialog::ListActiveDialog() {
  static std::vector<engine::Ref<Dialog>> list;
  return list;
}

bool Dialog::IsOpen() const {
  const auto& list = ListActiveDialog();
  return std::any_of(list.begin(), list.end(), [this](const engine::Ref<Dialog>& r) { return r.Get() == this; });
}

std::string Dialog::DialogName() const {
  std::string name = gameObject()->name();
  // Removes each occurrence, 7 characters at a time, so a copy of a copy also gets the plain name.
  for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
  return name;
}

engine::ui::Canvas* Dialog::FirstCanvas() const {
  return gameObject()->GetComponentInChildren<engine::ui::Canvas>(true);
}

int Dialog::SortingOrder() const {
  engine::ui::Canvas* canvas = FirstCanvas();
  return canvas ? canvas->sortingOrder() : 0;
}

void Dialog::Activate() {
  auto& list = ListActiveDialog();
  PruneList(list);
  if (IsOpen()) {
    LDebug::LogError("Dialog", "Activate too many times.");
    return;
  }
  // A hide still pending from the last close must not hide the dialog that is now open again.
  CancelPendingHide();
  AnalyticsOutlet::DialogEnter(DialogName());
  list.push_back(this);
  // Counted after the push: the first dialog gets 101, one opened over it 102. The pruning above
  // keeps destroyed dialogs out of the count.
  const int order = 100 + static_cast<int>(list.size());
  if (engine::ui::Canvas* canvas = FirstCanvas()) {
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(order);
  }
  LDebug::Log("Dialog", "Show dialog  canvas sorting order " + std::to_string(order));
  // Must come before the trigger, as the animator is not active and enabled while its object is
  // inactive.
  gameObject()->SetActive(true);
  if (engine::Animator* animator = _animator.Get(); animator && animator->isActiveAndEnabled())
    animator->SetTrigger("Show");
  if (UICamera::IsInited()) SetCamera(UICamera::Instance()->Camera.Get());
  if (AudioClipHelper* clips = EnsureSingleton<AudioClipHelper>()) clips->PlayShowDialogClip();
  OnOpen.Invoke();
}

void Dialog::Deactivate() {
  auto& list = ListActiveDialog();
  PruneList(list);
  auto it = std::find_if(list.begin(), list.end(), [this](const engine::Ref<Dialog>& r) { return r.Get() == this; });
  if (it == list.end()) {
    LDebug::LogError("Dialog", "Deactivate no contain dialog.");
    return;
  }
  AnalyticsOutlet::DialogExit(DialogName());
  // Off the list before the OnClose handlers run, so a handler sees the dialog as closed and may
  // activate it again.
  list.erase(it);
  if (engine::Animator* animator = _animator.Get()) {
    if (animator->isActiveAndEnabled()) animator->SetTrigger("Hide");
    CancelPendingHide();
    // The handle is kept so that Activate can stop the hide. On this path the object is still
    // active when the OnClose handlers run; without an animator it is already inactive.
    _pendingHide = StartRoutine(HideLater());
  } else {
    gameObject()->SetActive(false);
  }
  // Handlers added while these run belong to the next close.
  Event<> closing = std::move(OnClose);
  OnClose = Event<>();
  closing.Invoke();
}

void Dialog::CancelPendingHide() {
  // A handle of 0 means that no hide is pending.
  if (_pendingHide) StopRoutine(_pendingHide);
  _pendingHide = 0;
}

// Real time, so a dialog closed while the game is paused still goes away.
engine::Routine Dialog::HideLater() {
  co_await engine::WaitForSecondsRealtime(kHideDelay);
  // The routine is about to end, so it drops its own handle first and a later cancel finds nothing
  // to stop.
  _pendingHide = 0;
  gameObject()->SetActive(false);
}

void Dialog::SetCamera(engine::Camera* camera) {
  if (!FirstCanvas()) return;
  Camera = camera;
}

void Dialog::SetCloseButton(engine::ui::Button* button) {
  // Detaches from the previous button first, so it no longer closes this dialog and setting the
  // same button twice does not leave two listeners.
  if (engine::ui::Button* old = _closeButton.Get()) old->onClick.RemoveListener(_closeListener);
  _closeListener = 0;
  _closeButton = button;
  // Clearing the path makes a button set before Awake win over the template's; SetAnimator does
  // the same for the animator.
  _closeButtonPath.clear();
  if (button) _closeListener = button->onClick.AddListener([this] { Deactivate(); });
}

void Dialog::SetAnimator(engine::Animator* animator) {
  _animator = animator;
  _animatorPath.clear();
}

engine::Animator* Dialog::DialogAnimator() const { return _animator.Get(); }

void Dialog::Deserialize(const nlohmann::json& data) {
  _closeButtonPath = engine::JsonValue(data, "closeButton", std::string());
  _animatorPath = engine::JsonValue(data, "animator", std::string());
}

void Dialog::Awake() {
  if (!_closeButtonPath.empty()) {
    engine::Transform* t = transform()->Find(_closeButtonPath);
    engine::ui::Button* button = t ? t->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) engine::Console::Error("Dialog: no close button at '" + _closeButtonPath + "'");
    // Also called with null, which leaves the dialog without a close button. The error is logged
    // before it because this call clears the path.
    SetCloseButton(button);
  } else if (engine::ui::Button* button = _closeButton.Get(); button && _closeListener == 0) {
    SetCloseButton(button);
  }
  if (!_animatorPath.empty()) {
    engine::Transform* t = _animatorPath == "." ? transform() : transform()->Find(_animatorPath);
    _animator = t ? t->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (!_animator) engine::Console::Error("Dialog: no animator at '" + _animatorPath + "'");
    _animatorPath.clear();
  }
  // Runs last, so a derived class finds the close button and animator already resolved.
  AwakeHandle();
}

void Dialog::OnDestroy() {
  CancelPendingHide();
  // The listener captures this dialog's raw pointer and must not stay on a button that outlives
  // it.
  if (engine::ui::Button* button = _closeButton.Get()) button->onClick.RemoveListener(_closeListener);
}

// ---- DialogManager ----

void DialogManager::HandleAwake() {
  _pool.clear();
  // The list is static and outlives a manager; dialogs left on it would raise the sorting order of
  // new ones.
  Dialog::ListActiveDialog().clear();
}

Dialog* DialogManager::FindPooled(const std::string& id) const {
  auto it = _pool.find(id);
  // An entry whose dialog was destroyed also gives null, so GetDialog loads it again and Load
  // overwrites the entry.
  return it == _pool.end() ? nullptr : it->second.Get();
}

Dialog* DialogManager::Load(const std::string& id) {
  const std::string path = std::string(DialogResourcesPath) + "/" + id;
  LDebug::Log("Load " + id + " from " + path);
  RegisterFrameworkUIComponents();
  engine::GameObject* instance = engine::Templates::Instantiate(path, transform());
  if (!instance) {
    engine::Console::Error("DialogManager: the dialog " + id + " could not be loaded from " + path);
    return nullptr;
  }
  Dialog* dialog = instance->GetComponent<Dialog>();
  if (!dialog) {
    engine::Console::Error("DialogManager: the template " + path + " has no dialog component");
    engine::GameObject::DestroyImmediate(instance);
    return nullptr;
  }
  TransformExtension::ResetLocal(instance->transform());
  instance->SetActive(true);
  _pool[id] = dialog;
  return dialog;
}

// Looks at the objects, not the open list: a closed dialog still waiting out its hide delay
// counts.
bool DialogManager::HaveActiveDialog() const {
  return std::any_of(_pool.begin(), _pool.end(), [](const auto& entry) {
    const Dialog* d = entry.second.Get();
    return d && d->gameObject()->activeSelf();
  });
}

void DialogManager::ClearAllDialog() {
  for (auto& [id, ref] : _pool)
    if (Dialog* d = ref.Get()) engine::GameObject::Destroy(d->gameObject());
  // The open list is not touched here; the next Activate or Deactivate prunes the destroyed
  // dialogs from it.
  _pool.clear();
}

int DialogManager::PoolCount() const {
  // Skips entries whose dialog was destroyed, since their ids stay in the map.
  return static_cast<int>(std::count_if(_pool.begin(), _pool.end(), [](const auto& e) { return e.second.Get(); }));
}

}  // namespace framework

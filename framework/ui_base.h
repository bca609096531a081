#pragma once
// UIBase<>: the component on the root of every home page template. The page manager (UIManager)
// makes a page from its template, runs its hooks in this order and destroys it when it closes:
//   open:  OnCreate(name, handle), added to its layer, OnShow(params), OnBind() (only when opened by
//          Show), recorded as open, object activated;
//   close: OnUnbind(), forgotten, removed from its layer, instance released, the next queued page
//          opened, OnDied().
// UIBase<T> is the base of a page that works on one home-game system T: its System is set by the
// base OnShow step (so it is still null inside a page's own OnShow until that step has run).
//
// Page templates are stored inactive ("active": false) so that the page's enabling steps run after
// OnShow, when the page is activated as the last open step.
//
// Template fields of the UIBase component: "group" (a UIGroupName member name, default
// "BackGround"), "closeButton" and "backGround" (paths of child objects, may be empty).
#include <any>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/app.h"
#include "framework/ui_name.h"

namespace engine::ui {
class Button;
}

namespace framework {

// Untyped page parameters, read by each page's OnShow.
using UIParams = std::vector<std::any>;

// The loader's handle of a page instance: the instance object, released by destroying it.
using UIHandle = engine::Ref<engine::GameObject>;

template <class T = void>
class UIBase;

template <>
class UIBase<void> : public engine::Component {
 public:
  UIBase() = default;
  ~UIBase() override = default;

  // The page's name, set when the page is created.
  UIName Name = UIName::None;
  // The layer the page belongs in (set in the template).
  UIGroupName Group = UIGroupName::BackGround;
  // The loader's handle of this instance.
  UIHandle Handle;

  // The hooks, in the order the page manager runs them.
  virtual void OnCreate(UIName name, UIHandle handle);
  // The base plays the opening animation.
  virtual void OnShow(const UIParams& params);
  virtual void OnBind() {}
  virtual void OnUnbind() {}
  // Nothing calls it.
  virtual void OnHide() {}
  virtual void OnDied() {}
  // Scales _backGround from 0 up to 1 over 0.5 s with an overshooting ease; nothing without one.
  virtual void ShowAnim();
  // Closes the page (also its close button's click). A page closes once: later calls do nothing.
  virtual void Close();

  bool IsClosed() const { return _isClosed; }
  engine::ui::Button* CloseButton() const;
  engine::Transform* BackGround() const;
  // Set by pages built in code instead of from a template.
  void SetCloseButton(engine::ui::Button* button);
  void SetBackGround(engine::Transform* backGround);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResolvePaths();

  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::GameObject> _backGround;
  std::string _closeButtonPath;
  std::string _backGroundPath;
  int _closeListener = 0;
  bool _isClosed = false;
};

// A page that works on the home-game system T.
template <class T>
class UIBase : public UIBase<void> {
 public:
  // Runs the base step, then takes the system from the application object.
  void OnShow(const UIParams& params) override {
    UIBase<void>::OnShow(params);
    System = &App::Instance().template GetSystem<T>();
  }
  // Null until the base OnShow step has run.
  T* System = nullptr;
};

}  // namespace framework

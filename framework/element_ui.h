#pragma once
// Battle screens (and the home tutorial overlay) are views of a scene element rather than pages of
// the page manager:
//   ElementUI<T>     a view whose object is shown and hidden with the element's activation of it,
//                    and which hands the element to every screen part below it when it is added;
//   ElementSubUI<T>  a part of such a screen, opened with Show(onClose) and closed by CloseUI().
//
//   class InGameWinUI : public ElementUI<InGame> { ... };
//   class InGameWeaponPanel : public ElementSubUI<InGame> { void Init() override { ... } };
#include <functional>
#include <utility>

#include "engine/object.h"
#include "framework/element_components.h"

namespace framework {

template <class T>
class ElementSubUI : public engine::Component {
 public:
  // Stores the element, then runs the hook Init().
  void Init(T* context) {
    _context = context;
    Init();
  }
  T* Context() const { return _context; }

  // Stores onClose (run by every later CloseUI) and shows the part.
  void Show(std::function<void()> onClose) {
    _onClose = std::move(onClose);
    gameObject()->SetActive(true);
  }
  // Hides the part first, then runs the stored callback, which stays stored.
  void CloseUI() {
    gameObject()->SetActive(false);
    if (_onClose) _onClose();
  }

 protected:
  // Runs once the element is known (before the part is first shown); empty in the base.
  virtual void Init() {}

  T* _context = nullptr;
  std::function<void()> _onClose;
};

template <class T>
class ElementUI : public ElementBehavior<T> {
 public:
  // Enables the view, then shows its object.
  void Activate() override {
    ElementBehavior<T>::Activate();
    this->gameObject()->SetActive(true);
  }
  // Disables the view, then hides its object.
  void Deactivate() override {
    ElementBehavior<T>::Deactivate();
    this->gameObject()->SetActive(false);
  }

 protected:
  // Initialises every screen part below the view, hidden ones included, in hierarchy order. A
  // screen that subscribes to events here calls this base step too.
  void HandleSub() override {
    for (ElementSubUI<T>* part : this->gameObject()->template GetComponentsInChildren<ElementSubUI<T>>(true))
      part->Init(this->Context);
  }
};

}  // namespace framework

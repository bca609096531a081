#pragma once
// Reaching the battle's other views from a screen: a view the battle never registered gives null
// instead of an exception, so a screen opened in a reduced scene (tests, tools) keeps working.
#include "battle/in_game.h"

namespace battle_ui {

template <class T>
T* FindView(const battle::InGame* context) {
  if (!context || !context->IsElementInited() || !context->Views().template Contains<T>()) return nullptr;
  return context->template GetView<T>();
}

template <class T>
void ActivateView(const battle::InGame* context) {
  if (T* view = FindView<T>(context)) view->Activate();
}

}  // namespace battle_ui

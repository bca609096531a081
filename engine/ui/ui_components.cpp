/*
 * Ties the type names used in JSON templates to the component classes that implement them. Each
 * entry pairs a class, given as the template argument, with the string a template writes in its
 * "type" field, as in { "type": "Text" }.
 */
#include "engine/ui/ui_components.h"

#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shadow.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

// The strings are data keys: renaming a class leaves templates working as long as its string
// stays, while changing a string breaks the templates that use it. Register must have run before a
// template naming the type is loaded.
void RegisterUIComponents() {
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<Shadow>("Shadow");
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace engine::ui

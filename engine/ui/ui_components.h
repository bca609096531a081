#pragma once
// Registers every UI component type with the template registry, under its class name
// ("RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "Text", "Button", "Toggle",
// "ToggleGroup", "Slider", "ScrollRect", "Mask", "RectMask2D", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement", "ContentSizeFitter"), so screens can
// be JSON templates under assets/ui/. Safe to call more than once.
namespace engine::ui {

void RegisterUIComponents();

}  // namespace engine::ui

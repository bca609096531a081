#pragma once
// Registers the framework's interface components with the template registry under their class
// names ("UIManager", "UIBase", "Dialog", "YesNoDialog", "ToggleButton", ...), together with the UI
// toolkit's and the renderer's, so pages, dialogs and overlays can be JSON templates. Safe to call
// more than once; the framework's loaders (pages, dialogs, the overlays' shipped views) call it
// before they build a template.
namespace framework {

void RegisterFrameworkUIComponents();

}  // namespace framework

#pragma once
// DiamondStoreDialog: the diamond store as a pop-up dialog, opened from the battle's revive screen
// when the player has too few diamonds. Its rows are the diamond-store offers, filled anew at every
// opening; a real-money claim in the battle grants at once and closes the dialog. Its mask closes it.
//
//   auto* store = DialogManager::Instance()->GetDialog<DiamondStoreDialog>();
//   store->OnClose.Add([] { ... });
//   store->Activate();
//
// Template (assets/Dialogs/DiamondStoreDialog.json): nodes "_maskButton" (button) and
// "_commodityStrips" (the CommodityStrip rows below it, in hierarchy order).
#include <vector>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/dialog.h"
#include "home_pages/page_kit.h"


namespace home_pages {

class CommodityStrip;

class DiamondStoreDialog : public framework::Dialog {
 public:
  void Activate() override;
  void Deactivate() override;
  void RefreshDiamondStore();

  // Closes the pooled dialog when it is open.
  static void CloseIfOpen();

  const std::vector<CommodityStrip*>& Rows();
  engine::ui::Button* MaskButton();

 private:
  void Resolve();
  bool _resolved = false;
  engine::Ref<engine::ui::Button> _maskButton;
  std::vector<CommodityStrip*> _commodityStrips;
  ButtonBindings _bindings;
};

}  // namespace home_pages

/*
 * Shows the diamond offers in a pop-up and refills its rows at each activation. Activate refreshes
 * the rows and then binds the mask button to Deactivate, which drops the binding again. Nodes are
 * looked up once, on first need, so the accessors also work before the dialog has been opened.
 */
#include "home_pages/diamond_store_dialog.h"

#include "engine/ui/button.h"
#include "framework/ldebug.h"
#include "home/store_data.h"
#include "home_pages/commodity_strip.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

void DiamondStoreDialog::Resolve() {
  if (_resolved) return;
  // Set before the lookups, so a template lacking a node is not searched again on each call.
  _resolved = true;
  engine::GameObject* self = gameObject();
  if (engine::GameObject* mask = home_ui::FindNode(self, "_maskButton")) _maskButton = mask->GetComponent<engine::ui::Button>();
  _commodityStrips.clear();
  if (engine::GameObject* list = home_ui::FindNode(self, "_commodityStrips")) {
    list->VisitHierarchy(true, [this](engine::GameObject* o) {
      if (CommodityStrip* row = o->GetComponent<CommodityStrip>()) _commodityStrips.push_back(row);
      return true;
    });
  }
}

const std::vector<CommodityStrip*>& DiamondStoreDialog::Rows() {
  Resolve();
  return _commodityStrips;
}

engine::ui::Button* DiamondStoreDialog::MaskButton() {
  Resolve();
  return _maskButton.Get();
}

void DiamondStoreDialog::Activate() {
  Dialog::Activate();
  RefreshDiamondStore();
  // Clearing first keeps a repeated Activate from binding the mask twice.
  _bindings.Clear();
  _bindings.Bind(MaskButton(), [this] { Deactivate(); });
}

void DiamondStoreDialog::Deactivate() {
  Dialog::Deactivate();
  _bindings.Clear();
}

void DiamondStoreDialog::RefreshDiamondStore() {
  Resolve();
  const std::vector<home::CommodityData> items = home::StoreDataConfig::Instance().GetStoreDataByType(home::StoreType::Diamond);
  // Offer i fills row i; with 4 offers and 6 rows, rows 4 and 5 are hidden, while surplus offers
  // are only logged.
  for (size_t i = 0; i < _commodityStrips.size(); ++i) {
    if (i < items.size()) {
      _commodityStrips[i]->OnInitStaticIcon(items[i]);
    } else {
      _commodityStrips[i]->gameObject()->SetActive(false);
    }
  }
  if (items.size() > _commodityStrips.size())
    framework::LDebug::LogError("DiamondStoreDialog", "more diamond offers than rows");
}

// Does nothing without a dialog manager, without this dialog in it, or when the dialog is already
// closed.
void DiamondStoreDialog::CloseIfOpen() {
  framework::DialogManager* dialogs = framework::DialogManager::Instance();
  if (!dialogs || !dialogs->ContainDialog("DiamondStoreDialog")) return;
  if (DiamondStoreDialog* dialog = dialogs->GetDialog<DiamondStoreDialog>(); dialog && dialog->IsOpen()) dialog->Deactivate();
}

}  // namespace home_pages

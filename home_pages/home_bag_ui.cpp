#include "home_pages/home_bag_ui.h"

#include "framework/app.h"
#include "framework/ldebug.h"
#include "home_ui/home_ui_nodes.h"
#if __has_include("home_ui/backpack_strip.h")
#include "home_ui/backpack_strip.h"
#define SHOP_HAS_BACKPACK_STRIP 1
#endif

namespace home_pages {

void HomeBagUI::OnEnable() {
  if (_filled) return;
  _filled = true;
  _allBackpackDatas = framework::App::Instance().GetSystem<home::BackpackSystem>().AllBackpackDatas;
#ifdef SHOP_HAS_BACKPACK_STRIP
  if (engine::GameObject* list = home_ui::FindNode(gameObject(), "_backpack")) {
    list->VisitHierarchy(true, [this](engine::GameObject* o) {
      if (auto* row = o->GetComponent<home_ui::BackpackStrip>()) _backpack.push_back(row);
      return true;
    });
  }
  if (_backpack.size() != _allBackpackDatas.size())
    framework::LDebug::LogError("HomeBagUI", std::to_string(_allBackpackDatas.size()) + " backpack entries for " +
                                                 std::to_string(_backpack.size()) + " rows");
  for (size_t i = 0; i < _backpack.size() && i < _allBackpackDatas.size(); ++i)
    static_cast<home_ui::BackpackStrip*>(_backpack[i])->OnInit(_allBackpackDatas[i], {});
#else
  framework::LDebug::LogWarning("HomeBagUI", "no backpack rows in this build");
#endif
}

void HomeBagUI::OnDisable() {
  if (_stopped || !_filled) return;
  _stopped = true;
#ifdef SHOP_HAS_BACKPACK_STRIP
  for (engine::Component* row : _backpack) static_cast<home_ui::BackpackStrip*>(row)->Destroy();
#endif
}

}  // namespace home_pages

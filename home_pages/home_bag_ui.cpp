#include "home_pages/home_bag_ui.h"

#include "framework/app.h"
#include "framework/ldebug.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/home_equip_ui.h"

namespace home_pages {

void HomeBagUI::OnEnable() {
  // The chapter gift pager hides itself when no bag is on offer; each showing of the panel lets it
  // look again, as a chapter won since may have put a bag on sale.
  if (engine::GameObject* pager = home_ui::FindNode(gameObject(), "ChapterGiftBagPanel"))
    if (!pager->activeSelf()) pager->SetActive(true);
  if (_filled) return;
  _filled = true;
  _allBackpackDatas = framework::App::Instance().GetSystem<home::BackpackSystem>().AllBackpackDatas;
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
    _backpack[i]->OnInit(_allBackpackDatas[i], {});
  _empty = home_ui::FindNode(gameObject(), "_backpackEmpty");
  Update();
}

void HomeBagUI::Update() {
  engine::GameObject* empty = _empty.Get();
  if (!empty) return;
  bool any = false;
  for (home_ui::BackpackStrip* row : _backpack) any = any || row->gameObject()->activeSelf();
  if (empty->activeSelf() == any) empty->SetActive(!any);
}

void HomeBagUI::OnDisable() {
  if (_stopped || !_filled) return;
  _stopped = true;
  for (home_ui::BackpackStrip* row : _backpack) row->Destroy();
}

}  // namespace home_pages

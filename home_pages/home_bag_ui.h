#pragma once
// HomeBagUI: the backpack rows of the shop's bag panel: energy cores, revive coins, ad tickets, the
// three chest keys and the hero fragments (BackpackSystem.AllBackpackDatas, 15 entries). The rows
// are set up once, when the panel first becomes active, and follow their counts until the panel is
// disabled (a row with count 0 is hidden). The panel also hosts the chapter gift bag pager
// ("ChapterGiftBagPanel", a HomeChapterGiftBagUI), shown again on each showing of the panel.
//
// The equipment page's Items tab hosts the same rows; there a note ("_backpackEmpty") shows while
// every row is hidden.
//
// Template: the BackpackStrip rows below the node "_backpack", in hierarchy order; optionally a
// child "_backpackEmpty".
#include <vector>

#include "engine/object.h"
#include "home/backpack_system.h"

namespace home_ui {
class BackpackStrip;
}

namespace home_pages {

class HomeBagUI : public engine::Component {
 public:
  const std::vector<home::BackpackData>& Entries() const { return _allBackpackDatas; }
  const std::vector<home_ui::BackpackStrip*>& Rows() const { return _backpack; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool _filled = false;
  bool _stopped = false;
  std::vector<home::BackpackData> _allBackpackDatas;
  std::vector<home_ui::BackpackStrip*> _backpack;
  engine::Ref<engine::GameObject> _empty;
};

}  // namespace home_pages

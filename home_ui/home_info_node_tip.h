#pragma once
// HomeInfoNodeTip (page 5): the item tip of the home. Opened once per visit by the entry sequence
// with the home element and kept open; a goods row's intro button (and the equipment page's
// backpack and blueprint rows) float its box next to the row with the goods' name and description.
// A press outside the box hides it again.
//
// Template nodes: "_node" (the box), "_changeNode" (mirrored with it, e.g. its pointer), "_info",
// "_name" (texts).
#include "engine/math.h"
#include "engine/object.h"
#include "framework/goods_config.h"
#include "framework/ui_base.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace home_ui {

class Home;

class HomeInfoNodeTip : public framework::UIBase<> {
 public:
  // Rows closer than this to the screen's left edge open the box toward the inside (pixels).
  static constexpr float kMirrorEdge = 200;

  void OnShow(const framework::UIParams& params) override;
  // Places the box at the world (screen) position with the goods' texts and shows it on top.
  void SetData(engine::Vec2 position, const framework::GoodsData& goods);

  Home* _context = nullptr;
  engine::ui::RectTransform* Node();
  engine::ui::Text* Info();
  engine::ui::Text* NameText();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Resolve();
  bool _resolved = false;
  engine::Ref<engine::ui::RectTransform> _node;
  engine::Ref<engine::GameObject> _changeNode;
  engine::Ref<engine::ui::Text> _info, _name;
};

}  // namespace home_ui

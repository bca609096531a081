#include "home_ui/home_info_node_tip.h"

#include <any>

#include "engine/console.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/localization_manager.h"
#include "home_ui/home.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

void HomeInfoNodeTip::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeInfoNodeTip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _node = FindNodeComponent<engine::ui::RectTransform>(self, "_node");
  _changeNode = FindNode(self, "_changeNode");
  _info = FindNodeComponent<engine::ui::Text>(self, "_info");
  _name = FindNodeComponent<engine::ui::Text>(self, "_name");
  if (_node) _node->gameObject()->SetActive(false);
}

engine::ui::RectTransform* HomeInfoNodeTip::Node() { Resolve(); return _node.Get(); }
engine::ui::Text* HomeInfoNodeTip::Info() { Resolve(); return _info.Get(); }
engine::ui::Text* HomeInfoNodeTip::NameText() { Resolve(); return _name.Get(); }

void HomeInfoNodeTip::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _context = nullptr;
  if (!params.empty()) {
    if (Home* const* home = std::any_cast<Home*>(&params[0])) _context = *home;
    else if (params[0].has_value() && !std::any_cast<std::nullptr_t>(&params[0]))
      engine::Console::Error("HomeInfoNodeTip: the first parameter is not the home element");
  }
}

void HomeInfoNodeTip::SetData(engine::Vec2 position, const framework::GoodsData& goods) {
  Resolve();
  if (!_node) return;
  // Shown first: a node placed before it has ever been active would lose the place when it wakes.
  _node->gameObject()->SetActive(true);
  // The UI's world space is screen pixels: near the left edge the box opens toward the inside.
  const engine::Vec2 scale = position.x < kMirrorEdge ? engine::Vec2{-1, 1} : engine::Vec2{1, 1};
  _node->transform()->localScale = scale;
  if (_changeNode) _changeNode->transform()->localScale = scale;
  _node->transform()->setPosition(position);
  auto& text = framework::LocalizationManager::Instance();
  if (_info) _info->setText(text.GetTextByTag(goods.IntroTag));
  if (_name) _name->setText(text.GetTextByTag(goods.NameTag));
  // Texts inside the box are turned back, so they read the right way round in a mirrored box.
  for (engine::ui::Text* t : {_info.Get(), _name.Get()})
    if (t && t->transform()->IsChildOf(_node->transform())) t->transform()->localScale = scale;
  transform()->SetAsLastSibling();
}

void HomeInfoNodeTip::Update() {
  if (!_node || !_node->gameObject()->activeSelf()) return;
  for (const engine::InputEvent& e : engine::Input::frameEvents()) {
    if (e.type != engine::InputEvent::Type::PointerDown || e.pointerId > 1) continue;
    if (!_node->ContainsScreenPoint(e.position)) _node->gameObject()->SetActive(false);
  }
}

}  // namespace home_ui

/*
 * Shows the notice for one feature row and unlocks that feature in the same call. OnShow copies
 * the row into _data, fills the text and icon, and leaves a flag that the next OnEnable turns into
 * a delayed layout rebuild. The nodes are looked up once, from Awake or OnShow, whichever runs
 * first.
 */
#include "home_ui/home_unlock_tip_page.h"

#include <any>

#include "engine/console.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/localization_manager.h"
#include "home/function_open_system.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_ui {

void HomeUnlockTipPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _unlcokName = FindNodeComponent<engine::ui::Text>(self, "_unlcokName");
  _unlockIcon = FindNodeComponent<engine::ui::Image>(self, "_unlockIcon");
  _content = FindNodeComponent<engine::ui::RectTransform>(self, "_content");
}

void HomeUnlockTipPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeUnlockTipPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  const home::FunctionOpenData* row = nullptr;
  if (!params.empty()) {
    // any_cast matches the exact type, so the const pointer, the plain pointer and the stored row
    // each need a test of their own. A stored null pointer leaves row null and ends in the error
    // below.
    if (auto* p = std::any_cast<const home::FunctionOpenData*>(&params[0])) row = *p;
    else if (auto* q = std::any_cast<home::FunctionOpenData*>(&params[0])) row = *q;
    else if (auto* v = std::any_cast<home::FunctionOpenData>(&params[0])) row = v;
  }
  if (!row) {
    engine::Console::Error("HomeUnlockTipPage: the first parameter is not a feature row; nothing is unlocked");
    return;
  }
  _data = *row;
  if (_unlcokName) _unlcokName->setText(framework::LocalizationManager::Instance().GetTextByTag(_data.NameTag));
  SetIconSprite(_unlockIcon.Get(), _data.FunctionIcon);
  home::FunctionOpenSystem::UnlockFunctionSystem(static_cast<home::SystemName>(_data.InitID));
  _rebuildPending = true;
}

void HomeUnlockTipPage::OnEnable() {
  UIBase::OnEnable();
  // The flag ties the rebuild to the first enable after an OnShow; a plain re-enable starts none.
  if (_rebuildPending) {
    _rebuildPending = false;
    StartRoutine(RebuildLater());
  }
}

engine::Routine HomeUnlockTipPage::RebuildLater() {
  // _content is tested only after the five frames, since it may be gone by then.
  for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
  if (_content) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_content.Get());
}

}  // namespace home_ui

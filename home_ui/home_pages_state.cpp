/*
 * Wraps the page manager's queries and its show call, so callers need not handle a missing manager
 * or a page without a template themselves.
 */
#include "home_ui/home_pages_state.h"

#include <string>

#include "engine/console.h"
#include "engine/resources.h"
#include "framework/ui_manager.h"

namespace home_ui {

bool PageGroupEmpty(framework::UIGroupName group) {
  framework::UIManager* pages = framework::UIManager::Instance();
  if (!pages) return true;
  // The group is looked up only once it is found in the configured list; an unlisted layer falls
  // through and counts as empty.
  for (const framework::UIGroupInfo& info : pages->UIGroupInfos)
    if (info.GroupName == group) return pages->GetUIGroup(group)->ActiveGroupCount() == 0;
  return true;
}

bool PageExists(framework::UIName name) {
  return engine::Resources::Exists("ui/" + framework::UINameText(name));
}

void ShowPage(framework::UIName name, framework::UIParams params) {
  if (!PageExists(name)) {
    engine::Console::Info("Home: page " + framework::UINameText(name) + " is not part of this build");
    return;
  }
  if (framework::UIManager* pages = framework::UIManager::Instance()) pages->Show(name, std::move(params));
}

}  // namespace home_ui

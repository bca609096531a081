#pragma once
// What the map asks of the page manager: whether a page layer is empty, and whether a page exists
// in this build (pages of the home's page set that are not there yet are only logged when opened).
#include "framework/ui_base.h"
#include "framework/ui_name.h"

namespace home_ui {

// True when the layer holds no page (also when the scene has no page manager or no such layer).
bool PageGroupEmpty(framework::UIGroupName group);
// True when the page's template is among the assets.
bool PageExists(framework::UIName name);
// Shows a page through the page manager; a page this build does not have is logged and skipped.
void ShowPage(framework::UIName name, framework::UIParams params = {});

}  // namespace home_ui

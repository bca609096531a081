// Pictures of the home (home.png) and its equipment page (equip_page.png), saved beside the test
// program: the HUD's buttons and the bag's rows each draw their own icon picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/ui_manager.h"
#include "home/equip_system.h"
#include "home_pages/new_hand_gift_dialog.h"
#include "home_ui/equip_strip.h"
#include "home_ui/home_equip_ui.h"
#include "home_ui/home_main_ui.h"
#include "support/home_page_fixture.h"
#include "support/screen_pictures.h"

namespace {

using framework::App;
using framework::UIManager;
using framework::UIName;

engine::GameObject* FindNamed(engine::GameObject* root, const std::string& name) {
  for (engine::Transform* child : root->transform()->children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* found = FindNamed(child->gameObject(), name)) return found;
  }
  return nullptr;
}

// A coarse print of the picture drawn over an image (a cells x cells grid of cells at least 85% as
// light as its lightest one: a white icon on its coloured button, even under a dimming mask), and how
// many cells are that light and clearly lighter than the darkest.
std::pair<std::string, int> Print(engine::Renderer& r, engine::ui::Image* image, int cells) {
  const engine::Rect rect = image->rectTransform()->worldRect();
  std::vector<float> light;
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const engine::Color c = r.ReadPixel(static_cast<int>(rect.x + rect.width * (i + 0.5f) / cells),
                                          static_cast<int>(rect.y + rect.height * (j + 0.5f) / cells));
      light.push_back(c.r + c.g + c.b);
    }
  const float most = *std::max_element(light.begin(), light.end());
  const float least = *std::min_element(light.begin(), light.end());
  std::string print;
  int bright = 0;
  for (float l : light) {
    const bool on = l >= most * 0.85f && l > least + 0.3f;
    print += on ? '#' : '.';
    bright += on;
  }
  return {print, bright};
}

class HomeScreenshots : public test_support::HomePageFixture {};

TEST_F(HomeScreenshots, TheHomesButtonsDrawTheirOwnPictures) {
  auto graphics = test_support::OffscreenGraphics();
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";
  EnterHome();
  for (UIName name : {UIName::HomeCurrencyAnimPage, UIName::HomeGetRewardPage}) UIManager::Instance()->ClosePopPage(name);
  if (framework::DialogManager::Instance()->IsActive<home_pages::NewHandGiftDialog>())
    framework::DialogManager::Instance()->GetDialog<home_pages::NewHandGiftDialog>()->Deactivate();
  StepFrames(8, 0.1f);
  graphics->RenderFrame();
  ASSERT_TRUE(graphics->Screenshot(std::string(GAME_TEST_BINARY_DIR) + "/home.png"));
  engine::ui::Canvas::ForceUpdateCanvases();
  auto* hud = Opened<home_ui::HomeMainUI>(UIName::HomeMainUI);
  ASSERT_NE(hud, nullptr);
  std::set<std::string> prints;
  int buttons = 0;
  for (const char* name : {"_homeHeroButton", "_equipButton", "_storeButton", "_dailyTaskButton"}) {
    engine::GameObject* button = FindNamed(hud->gameObject(), name);
    ASSERT_NE(button, nullptr) << name;
    engine::GameObject* node = FindNamed(button, "Icon");
    ASSERT_NE(node, nullptr) << name;
    auto* icon = node->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(icon && icon->sprite()) << name;
    const auto [print, bright] = Print(graphics->renderer(), icon, 10);
    EXPECT_GE(bright, 5) << name << " draws no picture";
    prints.insert(print);
    ++buttons;
  }
  EXPECT_EQ(prints.size(), static_cast<size_t>(buttons)) << "two buttons look alike";
}

TEST_F(HomeScreenshots, EveryPieceInTheBagDrawsItsOwnPicture) {
  auto graphics = test_support::OffscreenGraphics();
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";
  EnterHome();
  auto& bag = App::Instance().GetSystem<home::EquipSystem>().GotEquip();
  // One piece of every slot, of rising quality, and a second cap.
  for (int id : {301, 312, 423, 534, 645, 356, 302}) bag.AddNewEquip(id, 1);
  for (UIName name : {UIName::HomeCurrencyAnimPage, UIName::HomeGetRewardPage}) UIManager::Instance()->ClosePopPage(name);
  UIManager::Instance()->Show(UIName::HomeEquipUI, {home});
  StepFrames(8, 0.1f);  // past the opening animation
  // The chapter gift offer that a new home pops up is closed: the picture is of the page.
  if (framework::DialogManager::Instance()->IsActive<home_pages::NewHandGiftDialog>())
    framework::DialogManager::Instance()->GetDialog<home_pages::NewHandGiftDialog>()->Deactivate();
  StepFrames(8, 0.1f);
  auto* page = Opened<home_ui::HomeEquipUI>(UIName::HomeEquipUI);
  ASSERT_NE(page, nullptr);
  graphics->RenderFrame();
  ASSERT_TRUE(graphics->Screenshot(std::string(GAME_TEST_BINARY_DIR) + "/equip_page.png"));

  engine::ui::Canvas::ForceUpdateCanvases();
  std::set<std::string> names, prints;
  int rows = 0;
  for (const auto& [key, row] : page->Equips) {
    engine::GameObject* node = FindNamed(row->gameObject(), "_icon");
    ASSERT_NE(node, nullptr) << key;
    auto* icon = node->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(icon && icon->sprite()) << key;
    EXPECT_EQ(icon->sprite()->desc().shape, engine::SpriteShape::Icon) << key;
    names.insert(icon->sprite()->desc().icon);
    if (!node->activeInHierarchy()) continue;
    const auto [print, bright] = Print(graphics->renderer(), icon, 10);
    EXPECT_GE(bright, 5) << key << " draws no picture";
    prints.insert(print);
    ++rows;
  }
  EXPECT_EQ(names.size(), page->Equips.size()) << "two pieces name one icon";
  EXPECT_GE(rows, 5);
  EXPECT_EQ(prints.size(), static_cast<size_t>(rows)) << "two rows look alike";
  graphics.reset();
}

}  // namespace

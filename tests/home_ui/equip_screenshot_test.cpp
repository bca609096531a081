// A picture of the equipment page (saved beside the test program as equip_page.png): the worn pieces
// and the bag, each row drawing its piece's own icon picture.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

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
#include "support/home_page_fixture.h"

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

class EquipScreenshot : public test_support::HomePageFixture {};

TEST_F(EquipScreenshot, EveryPieceInTheBagDrawsItsOwnPicture) {
  engine::GraphicsOptions options;
  options.backend = engine::RenderBackend::Offscreen;
  auto graphics = std::make_unique<engine::Graphics>(options);
  if (graphics->backend() != engine::RenderBackend::Offscreen) GTEST_SKIP() << "no offscreen renderer here";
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
    // A coarse print of the bright pixels over the icon: drawn, and unlike every other row's.
    const engine::Rect r = icon->rectTransform()->worldRect();
    std::string print;
    int bright = 0;
    for (int j = 0; j < 10; ++j)
      for (int i = 0; i < 10; ++i) {
        const engine::Color c = graphics->renderer().ReadPixel(static_cast<int>(r.x + r.width * (i + 0.5f) / 10),
                                                               static_cast<int>(r.y + r.height * (j + 0.5f) / 10));
        const bool on = c.r + c.g + c.b > 1.8f;
        print += on ? '#' : '.';
        bright += on;
      }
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

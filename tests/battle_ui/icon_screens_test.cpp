// Offscreen pictures of the battle's choice screens: the weapon pick, the wave shop and the level-up
// choice, each card with its own icon picture. The pictures are saved beside the test program for a
// look; each card's icon area is checked to hold a bright picture that no other card repeats.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/in_game_model.h"
#include "battle_ui/in_game_shop_ui.h"
#include "battle_ui/in_game_upgrade_intensify_ui.h"
#include "battle_ui/in_game_weapon_selected_ui.h"
#include "battle_ui/template_refs.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/screen_size_fitter.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class IconScreens : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    framework::ScreenSizeFitter::Reset();
    engine::GraphicsOptions options;
    options.backend = engine::RenderBackend::Offscreen;
    options.drawEachFrame = false;  // a frame is drawn when a picture is taken
    graphics = std::make_unique<engine::Graphics>(options);
    SkipTutorials();
  }
  void TearDown() override {
    graphics.reset();
    engine::Screen::Reset();
    framework::ScreenSizeFitter::Reset();
    ScreensFixture::TearDown();
  }
  void Save(const std::string& name) {
    graphics->RenderFrame();
    EXPECT_TRUE(graphics->Screenshot(std::string(GAME_TEST_BINARY_DIR) + "/" + name));
  }
  // The icon image of a card (its node is named after the screen's field).
  static engine::ui::Image* IconOf(engine::Component* card, const char* node) {
    engine::GameObject* o = battle_ui::FindDescendant(card->gameObject(), node);
    return o ? o->GetComponent<engine::ui::Image>() : nullptr;
  }
  // What is drawn over an icon image's rect: a coarse print of its bright pixels (a 12 x 12 grid of
  // on/off cells), and how many cells are bright.
  std::pair<std::string, int> Print(engine::ui::Image* icon) {
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Rect r = icon->rectTransform()->worldRect();
    std::string print;
    int bright = 0;
    for (int j = 0; j < 12; ++j)
      for (int i = 0; i < 12; ++i) {
        const engine::Color c = graphics->renderer().ReadPixel(static_cast<int>(r.x + r.width * (i + 0.5f) / 12),
                                                               static_cast<int>(r.y + r.height * (j + 0.5f) / 12));
        const bool on = c.r + c.g + c.b > 1.8f;
        print += on ? '#' : '.';
        bright += on;
      }
    return {print, bright};
  }
  // Every card shows an icon picture of its own: drawn bright, and unlike every other card's.
  void ExpectDistinctPictures(const std::vector<engine::ui::Image*>& icons) {
    std::set<std::string> prints, names;
    for (engine::ui::Image* icon : icons) {
      ASSERT_NE(icon, nullptr);
      ASSERT_TRUE(icon->sprite());
      EXPECT_EQ(icon->sprite()->desc().shape, engine::SpriteShape::Icon);
      names.insert(icon->sprite()->desc().icon);
      const auto [print, bright] = Print(icon);
      EXPECT_GE(bright, 8) << icon->sprite()->desc().icon << " is not drawn";
      prints.insert(print);
    }
    EXPECT_EQ(names.size(), icons.size()) << "two cards name one icon";
    EXPECT_EQ(prints.size(), icons.size()) << "two cards look alike";
  }

  std::unique_ptr<engine::Graphics> graphics;
};

TEST_F(IconScreens, TheWeaponPickShowsEachWeaponsOwnPicture) {
  EnterNormal();
  auto* pick = View<battle_ui::InGameWeaponSelectedUI>();
  ASSERT_TRUE(StepUntil([pick] { return pick->gameObject()->activeInHierarchy(); }));
  StepRealSeconds(1);
  Save("weapon_pick.png");
  std::vector<engine::ui::Image*> icons;
  for (auto* strip : pick->Strips())
    if (strip->gameObject()->activeInHierarchy()) icons.push_back(IconOf(strip, "renderer"));
  ASSERT_GE(icons.size(), 2u);
  ExpectDistinctPictures(icons);
}

TEST_F(IconScreens, TheLevelUpChoiceShowsEachOptionsOwnPicture) {
  EnterAndPick();
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  auto* levelUp = View<battle_ui::InGameUpgradeIntensifyUI>();
  ASSERT_TRUE(levelUp->gameObject()->activeInHierarchy());
  StepRealSeconds(1.7f);  // past the cards' reveal
  Save("level_up.png");
  std::vector<engine::ui::Image*> icons;
  for (auto* strip : levelUp->Strips()) icons.push_back(IconOf(strip, "icon"));
  ExpectDistinctPictures(icons);
}

TEST_F(IconScreens, TheWaveShopShowsEachItemsOwnPicture) {
  EnterAndPick();
  game().Model->AddCrystal(40);
  game().Model->NeedOpenShop = true;
  game().ChangeToTakeState();
  auto* shop = View<battle_ui::InGameShopUI>();
  StepSeconds(1.5f);
  ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
  Save("wave_shop.png");
  std::vector<engine::ui::Image*> icons;
  for (auto* card : shop->Strips()) icons.push_back(IconOf(card, "icon"));
  ExpectDistinctPictures(icons);
}

}  // namespace
}  // namespace screens_test

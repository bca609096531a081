// The chapter pager's scroll view: a released drag settles on the nearest 650-unit page once the
// content has slowed down, and remembers that page.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "home_pages/chapter_scroll_rect.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using engine::ui::RectTransform;
using home_pages::ChapterScrollRect;

class ChapterPager : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::Reset();
    engine::ui::RegisterUIComponents();
    GameObject* canvas = GameObject::Create("Canvas");
    RectTransform::Ensure(canvas);
    canvas->AddComponent<engine::ui::Canvas>();
    GameObject* view = GameObject::Create("View", canvas->transform());
    auto* viewRect = view->AddComponent<RectTransform>();
    viewRect->setSizeDelta({650, 900});
    view->AddComponent<engine::ui::Image>();
    scroll = view->AddComponent<ChapterScrollRect>();
    scroll->vertical = false;
    GameObject* pages = GameObject::Create("Content", view->transform());
    content = pages->AddComponent<RectTransform>();
    content->setAnchors({0, 0}, {0, 1});
    content->setPivot({0, 1});
    content->setSizeDelta({650 * 6, 0});
    pages->AddComponent<engine::ui::Image>();
    scroll->setContent(content);
    StepFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Screen::Reset();
  }
  // Presses at the screen centre, moves dx pixels in `frames` frames and lets go.
  void Swipe(float dx, int frames) {
    const Vec2 from{540, 960};
    Input::InjectPointerDown(0, from);
    StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
      Input::InjectPointerMove(0, from + Vec2{dx * static_cast<float>(i) / static_cast<float>(frames), 0});
      StepFrames(1);
    }
    Input::InjectPointerUp(0, from + Vec2{dx, 0});
    StepFrames(1);
  }
  float X() const { return content->transform()->localPosition.x; }

  ChapterScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ChapterPager, AReleasedDragSettlesOnTheNearestPageOnceItHasSlowedDown) {
  EXPECT_EQ(ChapterScrollRect::PageAt(-325), 0) << "a tie goes to the even page";
  EXPECT_EQ(ChapterScrollRect::PageAt(-975), 2);

  // A slow drag past half a page: the next page.
  Swipe(-400, 40);
  StepSeconds(0.5f);
  EXPECT_FALSE(scroll->SnapPending());
  EXPECT_NEAR(X(), -650, 0.5f);
  EXPECT_EQ(scroll->Index(), 1);
  EXPECT_NEAR(scroll->velocity().x, 0, 1e-3f) << "the page holds still";

  // A fling: no snap while the content still runs fast, then it lands on a whole page.
  Swipe(-600, 3);
  EXPECT_TRUE(scroll->SnapPending()) << "still faster than 800 units a second";
  EXPECT_LT(X(), -650 - 300);
  StepSeconds(3);
  EXPECT_FALSE(scroll->SnapPending());
  const int page = scroll->Index();
  EXPECT_GE(page, 2);
  EXPECT_NEAR(X(), -650.0f * static_cast<float>(page), 0.5f);
}

}  // namespace

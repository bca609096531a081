// Hit tests and pointer events: order of hits, what blocks them, clicks, drags and scroll views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_test_util.h"

using namespace ui_test;

namespace {

class UIEvents : public UIFixture {
 protected:
  std::vector<std::string> Names(Vec2 p) {
    std::vector<std::string> out;
    for (auto& hit : EventSystem::current()->RaycastAll(p)) out.push_back(hit.gameObject->name());
    return out;
  }
};

// Records the events its node receives.
class PointerProbe : public Component,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(gameObject()->name() + ":" + what);
  }
};

// A vertical list (content 3000 high in a 1000 high viewport) centred on the screen.
struct List {
  ScrollRect* scroll;
  RectTransform* content;
};

}  // namespace

TEST_F(UIEvents, RaycastAllReturnsEveryHitTopmostFirst) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  engine::ui::Image* back = Box("Back", low, {}, {400, 400});
  Box("Front", back, {}, {200, 200});   // child: drawn after its parent
  Box("Sibling", low, {}, {300, 300});  // later sibling: on top of Back and its child
  Box("Popup", high, {}, {100, 100});
  EXPECT_EQ(Names(Centre()), (std::vector<std::string>{"Popup", "Sibling", "Front", "Back"}));
  // Outside the popup only the low canvas answers.
  EXPECT_EQ(Names(Centre({120, 0})), (std::vector<std::string>{"Sibling", "Back"}));

  // Sorting orders decide between canvases, whatever their creation order.
  high->setSortingOrder(-1);
  EXPECT_EQ(Names(Centre()).back(), "Popup");

  // A nested canvas that overrides sorting sorts on its own order.
  RectTransform* dialog = Node("Dialog", back);
  auto* nested = dialog->gameObject()->AddComponent<Canvas>();
  nested->setOverrideSorting(true);
  nested->setSortingOrder(10);
  dialog->gameObject()->AddComponent<engine::ui::Image>();
  EXPECT_EQ(Names(Centre()).front(), "Dialog");
}

TEST_F(UIEvents, HitsRespectTargetsGroupsMasksAndActivation) {
  Canvas* canvas = MakeCanvas();
  engine::ui::Image* panel = Box("Panel", canvas, {}, {400, 400});
  engine::ui::Image* label = Box("Label", panel, {}, {100, 100});
  engine::ui::Image* spill = Box("Spill", panel, {300, 0}, {100, 100});  // reaches out of the panel

  label->raycastTarget = false;
  EXPECT_EQ(Names(Centre()), (std::vector<std::string>{"Panel"}));
  label->raycastTarget = true;

  // Unmasked, a child outside its parent is still hit.
  EXPECT_EQ(Names(Centre({300, 0})), (std::vector<std::string>{"Spill"}));
  panel->gameObject()->AddComponent<RectMask2D>();
  EXPECT_TRUE(Names(Centre({300, 0})).empty());
  EXPECT_EQ(Names(Centre()), (std::vector<std::string>{"Label", "Panel"}));

  // A group that does not block raycasts lets pointers through its whole subtree.
  engine::ui::Image* under = Box("Under", canvas, {}, {50, 50});
  under->transform()->SetAsFirstSibling();
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->setBlocksRaycasts(false);
  EXPECT_EQ(Names(Centre()), (std::vector<std::string>{"Under"}));
  group->setBlocksRaycasts(true);

  spill->gameObject()->SetActive(false);
  label->gameObject()->SetActive(false);
  EXPECT_EQ(Names(Centre()), (std::vector<std::string>{"Panel", "Under"}));
  label->setEnabled(true);
  label->gameObject()->SetActive(true);
  label->setEnabled(false);  // a disabled graphic is not hit
  EXPECT_EQ(Names(Centre()), (std::vector<std::string>{"Panel", "Under"}));
}

TEST_F(UIEvents, ClicksBubbleToTheButtonAndNeedAReleaseOverIt) {
  Canvas* canvas = MakeCanvas();
  engine::ui::Image* bg = Box("Button", canvas, {}, {300, 100});
  auto* button = bg->gameObject()->AddComponent<Button>();
  Box("Icon", bg, {-100, 0}, {60, 60});  // the hit lands on the icon
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Tap(Centre({-100, 0}));
  EXPECT_EQ(clicks, 1);

  // Pressed tint while held, back to normal after.
  Input::InjectPointerDown(0, Centre());
  StepFrames(1);
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(bg->tint(), button->colors.pressedColor);
  // Released elsewhere: no click.
  Input::InjectPointerMove(0, Centre({0, 400}));
  Input::InjectPointerUp(0, Centre({0, 400}));
  StepFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(bg->tint(), button->colors.normalColor);

  // Not interactable, directly or through a group: no click.
  button->setInteractable(false);
  Tap(Centre());
  button->setInteractable(true);
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->setInteractable(false);
  Tap(Centre());
  EXPECT_EQ(clicks, 1);
  group->setInteractable(true);
  Tap(Centre());
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIEvents, EnterExitDownUpClickInOrder) {
  Canvas* canvas = MakeCanvas();
  std::vector<std::string> log;
  engine::ui::Image* a = Box("A", canvas, {-200, 0}, {200, 200});
  engine::ui::Image* b = Box("B", canvas, {200, 0}, {200, 200});
  a->gameObject()->AddComponent<PointerProbe>()->log = &log;
  b->gameObject()->AddComponent<PointerProbe>()->log = &log;

  Input::InjectPointerDown(0, Centre({-200, 0}));
  Input::InjectPointerUp(0, Centre({-200, 0}));  // down and up in one frame still click
  StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));

  log.clear();
  Input::InjectPointerDown(0, Centre({-200, 0}));
  StepFrames(1);
  Input::InjectPointerMove(0, Centre({200, 0}));
  StepFrames(1);
  Input::InjectPointerUp(0, Centre({200, 0}));
  StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}));
}

TEST_F(UIEvents, UiWorksWhileTheGameIsPaused) {
  Canvas* canvas = MakeCanvas();
  auto* button = Box("Button", canvas, {}, {300, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Time::setTimeScale(0);
  Tap(Centre());
  EXPECT_EQ(clicks, 1);
}

namespace {

List MakeList(UIFixture& f, Canvas* canvas, const std::string& name, bool horizontal, GameObject* parent = nullptr) {
  RectTransform* view = parent ? f.Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 1000})
                               : f.Node(name, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 1000});
  view->gameObject()->AddComponent<engine::ui::Image>();
  view->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = horizontal;
  scroll->vertical = !horizontal;
  // Content anchored to the view's top-left, 3000 long along the scrolling axis.
  RectTransform* content = horizontal ? f.Node("Content", view, {0, 0}, {0, 1}, {0, 1}, {}, {3000, 0})
                                      : f.Node("Content", view, {0, 1}, {1, 1}, {0, 1}, {}, {0, 3000});
  content->gameObject()->AddComponent<engine::ui::Image>();
  scroll->setContent(content);
  return {scroll, content};
}

}  // namespace

TEST_F(UIEvents, DraggingScrollsAndKeepsGoingOnRelease) {
  Canvas* canvas = MakeCanvas();
  List list = MakeList(*this, canvas, "List", false);
  auto* button = Box("Row", list.content, {}, {200, 100})->gameObject()->AddComponent<Button>();
  button->transform()->localPosition = {300, -500};  // inside the view
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  StepFrames(1);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1, 1e-4f);

  // A small movement (under the drag threshold) is a click, not a scroll.
  const Vec2 onRow = list.content->LocalToScreen({300, -500});
  Drag(onRow, onRow + Vec2{0, 5}, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 1e-3f);

  // Dragging up 300 pixels moves the content up 300 and takes the press from the button.
  Input::InjectPointerDown(0, onRow);
  StepFrames(1);
  for (int i = 1; i <= 10; ++i) {
    Input::InjectPointerMove(0, onRow + Vec2{0, 30.0f * i});
    StepFrames(1);
  }
  EXPECT_NEAR(list.content->anchoredPosition().y, 300, 1e-3f);
  EXPECT_GT(list.scroll->velocity().y, 0);
  Input::InjectPointerUp(0, onRow + Vec2{0, 300});
  StepFrames(1);
  EXPECT_EQ(clicks, 1);
  // Inertia carries it on, on unscaled time: also at time scale 0.
  Time::setTimeScale(0);
  const float released = list.content->anchoredPosition().y;
  StepFrames(20);
  EXPECT_GT(list.content->anchoredPosition().y, released + 20);
  EXPECT_LT(list.scroll->verticalNormalizedPosition(), 1);
}

TEST_F(UIEvents, PulledPastTheEdgeSpringsBack) {
  Canvas* canvas = MakeCanvas();
  List list = MakeList(*this, canvas, "List", false);
  StepFrames(1);
  Drag(Centre(), Centre({0, -400}), 8);  // pull the top edge down
  EXPECT_LT(list.content->anchoredPosition().y, -10);
  EXPECT_GT(list.content->anchoredPosition().y, -400);  // the rubber band gives less than the pull
  StepFrames(120);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 0.5f);

  std::vector<Vec2> seen;
  list.scroll->onValueChanged.AddListener([&](Vec2 v) { seen.push_back(v); });
  list.scroll->setVerticalNormalizedPosition(0);
  StepFrames(1);
  EXPECT_NEAR(list.content->anchoredPosition().y, 2000, 0.01f);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back().y, 0, 1e-4f);
}

TEST_F(UIEvents, NestedScrollViewsShareDrags) {
  Canvas* canvas = MakeCanvas();
  List outer = MakeList(*this, canvas, "Outer", false);
  // A horizontal pager inside the vertical list, at the top of its content.
  List pager = MakeList(*this, canvas, "Pager", true, outer.content->gameObject());
  auto* pagerRt = pager.scroll->GetComponent<RectTransform>();
  pagerRt->setAnchors({0, 1}, {0, 1});
  pagerRt->setPivot({0, 1});
  pagerRt->setAnchoredPosition({0, 0});
  pagerRt->setSizeDelta({600, 400});
  StepFrames(1);
  const Vec2 onPager = pagerRt->LocalToScreen({300, -200});

  // Mostly vertical on the pager: the outer list scrolls, the pager stays.
  Drag(onPager, onPager + Vec2{20, 200}, 10);
  EXPECT_NEAR(pager.content->anchoredPosition().x, 0, 1e-3f);
  EXPECT_GT(outer.content->anchoredPosition().y, 150);
  outer.scroll->StopMovement();
  const float outerY = outer.content->anchoredPosition().y;

  // Mostly horizontal: the pager takes it.
  const Vec2 start = pagerRt->LocalToScreen({300, -350});
  Drag(start, start + Vec2{-250, 15}, 10);
  EXPECT_LT(pager.content->anchoredPosition().x, -200);
  EXPECT_NEAR(outer.content->anchoredPosition().y, outerY, 1e-3f);
}

TEST_F(UIEvents, TogglesInAGroupAreExclusive) {
  Canvas* canvas = MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    engine::ui::Image* bg = Box("T" + std::to_string(i), canvas, {-300.0f + 300 * i, 0}, {200, 200});
    auto* check = Box("Check", bg, {}, {50, 50});
    auto* t = bg->gameObject()->AddComponent<Toggle>();
    t->setGraphic(check);
    t->setGroup(group);
    t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  toggles[0]->setIsOn(true);
  log.clear();

  Tap(Centre({300, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->graphic()->enabled());
  EXPECT_FALSE(toggles[0]->graphic()->enabled());

  // The one that is on stays on unless the group allows switching off.
  log.clear();
  Tap(Centre({300, 0}));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff = true;
  Tap(Centre({300, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"2-"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

// Scroll views: the recycling list, the pager that turns one page per swipe, nested views that
// share drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "alloc_counter.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/assitance_scroll_rect.h"
#include "framework/recycle_scroll_rect.h"
#include "framework/scroll_view_entry_mover.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui_components.h"
#include "support/engine_fixture.h"

using namespace framework;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

// A minimal record. Shown compares the shared pointers, so a cell has to hold the very record from
// the list and not an equal one.
struct Row : RecycleCellData {
  explicit Row(int id) : id(id) {}
  int GetID() const override { return id; }
  int id;
};

class RowCell : public RecycleCell {
 public:
  // Counts fills over all cells together, which lets a test tell moved rows from refilled ones.
  // SetUp puts it back to zero.
  static inline int fills = 0;
  void SetUIData(const std::shared_ptr<RecycleCellData>& data, int index) override {
    RecycleCell::SetUIData(data, index);
    ++fills;
  }
};

class ScrollViews : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterFrameworkUIComponents();
    // The cell template in MakeList names this type as text, so it has to be registered before
    // that JSON is used.
    engine::ComponentRegistry::Register<RowCell>("TestRowCell");
    RowCell::fills = 0;
    canvas = engine::GameObject::Create("Canvas");
    RectTransform::Ensure(canvas);
    canvas->AddComponent<engine::ui::Canvas>();
    engine::ui::EventSystem::current();
  }
  RectTransform* Node(const std::string& name, engine::GameObject* parent, Vec2 size) {
    auto* o = engine::GameObject::Create(name, parent->transform());
    auto* rt = RectTransform::Ensure(o);
    rt->setSizeDelta(size);
    return rt;
  }
  // A 500-high list of 95-high rows 5 apart: 6 rows in view, 7 row objects.
  RecycleScrollRect* MakeList() {
    RectTransform* view = Node("List", canvas, {400, 500});
    RectTransform* content = Node("Content", view->gameObject(), {0, 0});
    // Content hangs from the top edge with its pivot there, so a positive y scrolls down and row i
    // lies at -100 * i (95 high plus the gap of 5).
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    auto* list = view->gameObject()->AddComponent<RecycleScrollRect>();
    list->ContentRect = content;
    list->CellTemplate = ObjectTemplate::FromDocument(nlohmann::json::parse(R"({ "name": "Row",
        "components": [ { "type": "RectTransform", "sizeDelta": [400, 95] }, { "type": "TestRowCell" } ] })"));
    // Called after ContentRect and CellTemplate are set. The row objects exist once it returns,
    // before the list has data.
    list->Init();
    return list;
  }
  static std::vector<std::shared_ptr<RecycleCellData>> Rows(int n) {
    std::vector<std::shared_ptr<RecycleCellData>> rows;
    for (int i = 0; i < n; ++i) rows.push_back(std::make_shared<Row>(i));
    return rows;
  }
  // The rows the active row objects show, in list order; checks each shows its own record.
  static std::vector<int> Shown(RecycleScrollRect* list, const std::vector<std::shared_ptr<RecycleCellData>>& rows) {
    std::vector<int> out;
    for (RecycleCell* cell : list->AllCaches()) {
      // Spare row objects are switched off rather than destroyed, so inactive ones are skipped.
      if (!cell->gameObject()->activeSelf()) continue;
      EXPECT_LT(cell->Index, static_cast<int>(rows.size()));
      // EXPECT_LT above does not stop the function, so this keeps a wrong index from reading past
      // the end of rows.
      if (cell->Index < static_cast<int>(rows.size())) {
        EXPECT_EQ(cell->Data, rows[cell->Index]);
      }
      EXPECT_FLOAT_EQ(cell->RectTransform()->anchoredPosition().y, -100.0f * cell->Index);
      out.push_back(cell->Index);
    }
    return out;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  }
  // The steps set the speed as well as the path: each move takes one frame, so 3 steps make a
  // quick swipe and 40 a slow one. The last move lands exactly on `to`, because the fraction is
  // then 1. steps must be at least 1 for the pointer to move before it is released.
  void Drag(Vec2 from, Vec2 to, int steps) {
    engine::Input::InjectPointerDown(0, from);
    StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
      engine::Input::InjectPointerMove(0, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
      StepFrames(1);
    }
    engine::Input::InjectPointerUp(0, to);
    StepFrames(1);
  }

  engine::GameObject* canvas = nullptr;
};

TEST_F(ScrollViews, RecyclingListKeepsAFewRowObjectsForManyRows) {
  RecycleScrollRect* list = MakeList();
  EXPECT_EQ(list->DisplayContentCount(), 6);
  EXPECT_EQ(list->AllCaches().size(), 7u);
  const auto rows = Rows(100);
  list->SetUIData(rows);
  EXPECT_FLOAT_EQ(list->ContentRect->size().y, 10000);
  EXPECT_EQ(Shown(list, rows), Range(0, 6));

  list->ContentRect->setAnchoredPosition({0, 1250});
  // The list follows its content when a frame runs. 1250 / 100 puts row 12 at the top, half
  // scrolled out, and seven row objects then reach to row 18.
  StepFrames(1);
  EXPECT_EQ(Shown(list, rows), Range(12, 18));

  RecycleCell* cell = nullptr;
  EXPECT_TRUE(list->TryGetCell(15, cell));
  EXPECT_EQ(cell->Index, 15);
  // Row 40 has data but no row object at this position, so there is no cell to hand out.
  EXPECT_FALSE(list->TryGetCell(40, cell));
}

TEST_F(ScrollViews, ScrollingRefillsOnlyTheRowsThatLeftTheView) {
  RecycleScrollRect* list = MakeList();
  const auto rows = Rows(100);
  list->SetUIData(rows);
  RowCell::fills = 0;
  list->ContentRect->setAnchoredPosition({0, 250});  // two rows down
  StepFrames(1);
  // Rows 0 and 1 left the view and their objects were reused for rows 7 and 8. The five rows still
  // in view were not filled again.
  EXPECT_EQ(RowCell::fills, 2);
  EXPECT_EQ(Shown(list, rows), Range(2, 8));
  list->ContentRect->setAnchoredPosition({0, 50});  // back up
  StepFrames(1);
  // Scrolling back to 50 makes row 0 the first again, so the objects of rows 7 and 8 are refilled
  // as 0 and 1, which makes 2 + 2 = 4.
  EXPECT_EQ(RowCell::fills, 4);
  EXPECT_EQ(Shown(list, rows), Range(0, 6));
}

TEST_F(ScrollViews, ScrollingAllocatesNothingPerFrame) {
  RecycleScrollRect* list = MakeList();
  list->SetUIData(Rows(1000));
  // Warm up both directions.
  for (float y : {300.0f, 0.0f, 5000.0f, 0.0f}) {
    // Jumps down and back up before counting, so one-time growth of buffers is not charged to the
    // frames below.
    list->ContentRect->setAnchoredPosition({0, y});
    StepFrames(1);
  }
  const uint64_t before = alloc_counter::Allocations();
  for (int frame = 1; frame <= 60; ++frame) {
    // 130 units a frame is more than one row, so rows are recycled in each frame of the loop. The
    // furthest point, 60 * 130 = 7800, is well inside the 100000 units of content.
    list->ContentRect->setAnchoredPosition({0, 130.0f * static_cast<float>(frame)});
    StepFrames(1);
  }
  for (int frame = 60; frame >= 0; --frame) {
    list->ContentRect->setAnchoredPosition({0, 130.0f * static_cast<float>(frame)});
    StepFrames(1);
  }
  EXPECT_EQ(alloc_counter::Allocations() - before, 0u);
}

TEST_F(ScrollViews, RemovingRowsBeyondTheViewNeverShowsAMissingRow) {
  RecycleScrollRect* list = MakeList();
  list->SetUIData(Rows(100));
  list->ContentRect->setAnchoredPosition({0, 9000});
  StepFrames(1);
  const auto fewer = Rows(20);
  // The content still stands at row 90 when the list shrinks to 20 rows, so the first row to draw
  // is held to the last valid index, 19.
  list->SetUIData(fewer);
  EXPECT_EQ(Shown(list, fewer), (std::vector<int>{19}));  // the redraw starts at the last row
  StepFrames(1);
  // Which rows are in view after this frame is left open. Shown still checks that each active cell
  // has a valid index and the right record.
  const auto shown = Shown(list, fewer);
  EXPECT_FALSE(shown.empty());
  list->ContentRect->setAnchoredPosition({0, 0});
  StepFrames(1);
  EXPECT_EQ(Shown(list, fewer), Range(0, 6));
  list->CleanUIDatas();
  // With an empty list any cell left active would also fail the index check inside Shown.
  EXPECT_TRUE(Shown(list, {}).empty());
  EXPECT_FALSE(list->HasUIDatas());
}

TEST_F(ScrollViews, SwipesReadByLengthAndSpeed) {
  struct Case {
    float dx, hold;
    bool left, isLong, fast;
  };
  // A negative dx is a slide to the left. Half of the 720 view is 360, so 400 counts as long and
  // the others do not. 60 and 40 are held equally briefly, so it is the length that keeps the
  // second from being fast.
  const Case cases[] = {
      {-60, 0.05f, true, false, true},   // short and quick: fast
      {-40, 0.05f, true, false, false},  // too short to be fast
      {-400, 0.5f, true, true, false},   // over half the view: long
      {70, 0.2f, false, false, false},   // slow and short: nothing
  };
  for (const Case& c : cases) {
    const auto s = AssitanceScrollRect::ReadSlide(c.dx, c.hold, 720);
    EXPECT_EQ(s.isLeft, c.left) << c.dx;
    EXPECT_EQ(s.isLong, c.isLong) << c.dx;
    EXPECT_EQ(s.isFast, c.fast) << c.dx;
  }
}

TEST_F(ScrollViews, PagerTurnsOnePagePerSwipe) {
  RectTransform* view = Node("Pager", canvas, {720, 600});
  view->gameObject()->AddComponent<engine::ui::Image>();
  RectTransform* content = Node("Content", view->gameObject(), {720 * 5, 600});
  // With the pivot on the left edge, the content's x is where page 0 begins, which makes the
  // position of page p depend on p * 720 alone.
  content->setPivot({0, 0.5f});
  for (int i = 0; i < 5; ++i) {
    RectTransform* page = Node("Page" + std::to_string(i), content->gameObject(), {720, 600});
    page->setAnchors({0, 0.5f}, {0, 0.5f});
    page->setPivot({0, 0.5f});
    page->setAnchoredPosition({720.0f * i, 0});
    page->gameObject()->AddComponent<Page>();
  }
  auto* scroll = view->gameObject()->AddComponent<AssitanceScrollRect>();
  scroll->setContent(content);
  scroll->vertical = false;
  scroll->inertia = false;
  auto* pager = view->gameObject()->AddComponent<ContentSlideRegulator>();
  pager->_assistanceScroll = scroll;
  // The component was already enabled when it was added, before _assistanceScroll was set.
  // Switching it off and on runs its enabling step again with the scroll view in place.
  pager->setEnabled(false);
  pager->setEnabled(true);
  std::vector<int> pages;
  pager->OnPageChange.Add([&](int p) { pages.push_back(p); });
  // The pager starts on the middle one of the five pages.
  EXPECT_EQ(pager->CurrentPageIndex(), 2);
  StepSeconds(1.0f);
  // The view's centre is the origin, so centring page 2 means moving left by two pages and half of
  // the third: -1440 - 360 = -1800. The second before the check lets the pager settle.
  EXPECT_NEAR(content->anchoredPosition().x, -(2 * 720.0f) - 360.0f, 1.0f);

  const Vec2 centre{540, 960};
  Drag(centre, centre + Vec2{-60, 0}, 3);  // quick: next page
  EXPECT_EQ(pages, (std::vector<int>{3}));
  Drag(centre, centre + Vec2{-40, 0}, 3);  // too small: stays
  EXPECT_EQ(pages, (std::vector<int>{3}));
  StepSeconds(1.0f);
  EXPECT_NEAR(content->anchoredPosition().x, -(3 * 720.0f) - 360.0f, 1.0f);
  // 400 is more than half of 720, so the swipe turns the page although 40 steps make it slow. The
  // same swipe on page 4 has nowhere to go and raises no event.
  Drag(centre, centre + Vec2{-400, 0}, 40);  // long and slow: next page, the last
  Drag(centre, centre + Vec2{-400, 0}, 40);  // nothing after the last page
  EXPECT_EQ(pages, (std::vector<int>{3, 4}));
  EXPECT_TRUE(pager->IsDisplayLastPage());
  Drag(centre, centre + Vec2{400, 0}, 40);
  EXPECT_EQ(pages, (std::vector<int>{3, 4, 3}));
}

TEST_F(ScrollViews, NestedViewsShareDragsByDirection) {
  // The first argument is true for a vertical view. A drag belongs to the view when its larger
  // part lies along that axis, and a drag of no length belongs to nobody.
  EXPECT_TRUE(SayChildScrollRect::BelongsToSelf(true, {3, 40}));
  EXPECT_FALSE(SayChildScrollRect::BelongsToSelf(true, {40, 3}));
  EXPECT_TRUE(SayChildScrollRect::BelongsToSelf(false, {40, 3}));
  EXPECT_FALSE(SayChildScrollRect::BelongsToSelf(false, {0, 0}));

  // A horizontal view holding a vertical list.
  RectTransform* outer = Node("Outer", canvas, {800, 800});
  outer->gameObject()->AddComponent<engine::ui::Image>();
  RectTransform* outerContent = Node("Content", outer->gameObject(), {2400, 800});
  auto* parent = outer->gameObject()->AddComponent<engine::ui::ScrollRect>();
  parent->setContent(outerContent);
  parent->vertical = false;
  // Without inertia and limits the content moves by the drag alone, with no glide or spring back
  // that could blur the positions compared below.
  parent->inertia = false;
  parent->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;

  RectTransform* inner = Node("Inner", outerContent->gameObject(), {600, 600});
  inner->gameObject()->AddComponent<engine::ui::Image>();
  RectTransform* innerContent = Node("Content", inner->gameObject(), {600, 3000});
  auto* child = inner->gameObject()->AddComponent<SayChildScrollRect>();
  child->setContent(innerContent);
  child->horizontal = false;
  child->inertia = false;
  child->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
  int ownEnds = 0;
  // Counts the drags the inner list keeps for itself. One handed to the outer view must not raise
  // this event.
  child->OnDragEnd.Add([&] { ++ownEnds; });
  StepFrames(1);

  const Vec2 centre{540, 960};
  const Vec2 outerStart = outerContent->anchoredPosition(), innerStart = innerContent->anchoredPosition();
  Drag(centre, centre + Vec2{-200, 10}, 10);  // mostly across: the outer view scrolls
  EXPECT_FALSE(child->OwnsDrag());
  // Asks for 150 of the 200 units, so a drag that takes hold a little late still passes. The list,
  // by contrast, must not have moved at all.
  EXPECT_LT(outerContent->anchoredPosition().x, outerStart.x - 150);
  EXPECT_FLOAT_EQ(innerContent->anchoredPosition().y, innerStart.y);
  EXPECT_EQ(ownEnds, 0);

  // Read again because the first drag moved the outer view, and the second must leave it exactly
  // here.
  const Vec2 outerNow = outerContent->anchoredPosition();
  Drag(centre, centre + Vec2{10, 200}, 10);  // mostly along the list: the list scrolls
  EXPECT_TRUE(child->OwnsDrag());
  EXPECT_GT(innerContent->anchoredPosition().y, innerStart.y + 150);
  EXPECT_FLOAT_EQ(outerContent->anchoredPosition().x, outerNow.x);
  EXPECT_EQ(ownEnds, 1);
}

// A ranking of four 100-high entries: lifting the third one place up animates it over the second,
// then swaps them in the list and reports (the entry now below, the lifted one).
TEST_F(ScrollViews, EntryMoverLiftsAnEntryOnePlaceUpAndReportsOnce) {
  RectTransform* view = Node("Ranking", canvas, {400, 300});
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  RectTransform* viewport = Node("Viewport", view->gameObject(), {400, 300});
  RectTransform* content = Node("Content", viewport->gameObject(), {400, 0});
  content->setAnchors({0, 1}, {1, 1});
  content->setPivot({0.5f, 1});
  scroll->setViewport(viewport);
  scroll->setContent(content);
  auto* group = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
  // Entries keep their own 100 units instead of sharing out spare height, and the fitter below
  // sizes the content to their sum, 4 * 100 = 400.
  group->setChildForceExpandHeight(false);
  auto* fitter = content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->setVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> entries;
  for (const char* name : {"A", "B", "C", "D"}) entries.push_back(Node(name, content->gameObject(), {400, 100}));
  auto* mover = view->gameObject()->AddComponent<ScrollViewEntryMover>();
  mover->_viewPort = viewport;
  mover->_content = content;
  mover->_group = group;
  mover->_fitter = fitter;
  mover->_rect = scroll;
  std::vector<std::pair<RectTransform*, RectTransform*>> ups;
  mover->OnUp.Add([&](RectTransform* passed, RectTransform* moved) { ups.emplace_back(passed, moved); });
  // Lets the layout place the entries before their positions are read.
  StepFrames(1);

  mover->SetMoveTarget(entries[0]);
  mover->MoveTargetUp();  // the first entry has nowhere to go
  EXPECT_FALSE(mover->IsScaling());

  mover->SetMoveTarget(entries[2]);
  const Vec2 start = entries[2]->transform()->position();
  mover->MoveTargetUp();
  ASSERT_TRUE(mover->IsScaling());
  EXPECT_EQ(entries[2]->transform()->parent(), viewport->transform()) << "it floats over the list";
  EXPECT_EQ(entries[2]->transform()->position(), start) << "where it was on screen";
  StepFrames(1, 1.0f / 6);  // 50 of its 100 units at 300 per second
  EXPECT_NEAR(mover->TargetLocator()->size().y, 50, 1e-3f);
  EXPECT_NEAR(mover->OriginLocator()->size().y, 50, 1e-3f);
  EXPECT_NEAR(entries[2]->transform()->position().y - start.y, 50, 1e-3f);
  EXPECT_NEAR(content->size().y, 400, 1e-3f) << "the two stand-ins keep the list's height";
  EXPECT_TRUE(ups.empty());
  // The move needs 100 / 300 s, which is two frames of a sixth of a second in all. The extra frame
  // shows that the report is not repeated.
  StepFrames(2, 1.0f / 6);
  EXPECT_FALSE(mover->IsScaling());
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].first, entries[1]);
  EXPECT_EQ(ups[0].second, entries[2]);
  ASSERT_EQ(content->transform()->childCount(), 4);
  const char* order[] = {"A", "C", "B", "D"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(content->transform()->GetChild(i)->gameObject()->name(), order[i]);
  EXPECT_EQ(mover->TargetLocator()->transform()->parent(), viewport->transform());

  // Stopped half way the entry lands in its new place at once, without a report.
  mover->MoveTargetUp();
  StepFrames(1, 1.0f / 6);
  mover->StopMove();
  EXPECT_FALSE(mover->IsScaling());
  EXPECT_EQ(entries[2]->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(ups.size(), 1u);
  // Would be enough for the stopped move to finish, so a leftover animation would show up here as
  // a second report.
  StepFrames(3, 1.0f / 6);
  EXPECT_EQ(ups.size(), 1u);
}

}  // namespace


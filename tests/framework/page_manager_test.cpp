// The home's page manager: pages open at once or from the wait queue in their layers, close in
// order, and run their hooks in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/quil_system.h"
#include "framework/ui_components.h"
#include "framework/ui_manager.h"
#include "log_capture.h"
#include "support/engine_fixture.h"
#include "support/temp_asset_root.h"

using namespace framework;

namespace {

// Set by the fixture's SetUp and cleared in its TearDown, so hooks that run outside those bounds
// write nothing.
std::vector<std::string>* g_trace = nullptr;
void Trace(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

// A page that writes its hooks to the trace, tagged with its name and copy number.
class TracedPage : public UIBase<> {
 public:
  // One counter serves TracedPage and the classes derived from it, so copy numbers run across page
  // names: the second page a test makes is #2 even if it is the first of its name. SetUp sets it
  // back to 0, which lets the expected traces spell out fixed numbers.
  static inline int made = 0;
  int copy = ++made;
  std::string Tag() const { return UINameText(Name) + "#" + std::to_string(copy); }
  void OnCreate(UIName name, UIHandle handle) override {
    UIBase::OnCreate(name, handle);
    Trace("create " + Tag());
  }
  // Writes the first parameter after the tag, so {7} ends the line with " 7" and no parameters add
  // nothing. The any_cast throws for a type other than int, so tests must pass an int first or
  // pass nothing.
  void OnShow(const UIParams& params) override {
    UIBase::OnShow(params);
    Trace("show " + Tag() + (params.empty() ? "" : " " + std::to_string(std::any_cast<int>(params[0]))));
  }
  void OnBind() override { Trace("bind " + Tag()); }
  // The " (recorded)" suffix shows whether the manager still returns this very page while the hook
  // runs. It turns the order of hook and bookkeeping into text that a trace comparison can check.
  void OnUnbind() override {
    Trace("unbind " + Tag() + (UIManager::Instance()->GetOpened(Name) == this ? " (recorded)" : ""));
  }
  void OnDied() override { Trace("died " + Tag()); }

 protected:
  void OnEnable() override {
    UIBase::OnEnable();
    Trace("enable " + Tag() + (UIManager::Instance()->GetOpened(Name) == this ? " (recorded)" : ""));
  }
};

// These two have classes of their own because GetUI<T>() finds a page by its class; the pages
// without one use TracedPage itself.
class HomeMainUI : public TracedPage {};
class HomeSettingPage : public TracedPage {};

// A system and a page that works on it.
class PatrolSystem : public QuilSystem {
 public:
  void Init() override {}
  void Destroy() override {}
};
class HomePatrolPage : public UIBase<PatrolSystem> {
 public:
  // Starts as a non-null marker that is never dereferenced. Finding null here later therefore
  // proves that OnShow ran and read a null System, which a field starting at null could not tell
  // apart from a hook that never ran.
  PatrolSystem* seenInOwnShow = reinterpret_cast<PatrolSystem*>(1);
  PatrolSystem* seenAfterBase = nullptr;
  void OnShow(const UIParams& params) override {
    seenInOwnShow = System;
    UIBase::OnShow(params);
    seenAfterBase = System;
  }
};

class PatrolBridge : public GameBridge {
 public:
  void RegisterSystems(App& app) override { app.SystemGroup().RegisterSystem(std::make_unique<PatrolSystem>()); }
};

// Builds a page as JSON text: a root stretched over its parent, holding the component registered
// as type, with group naming its layer. The root is inactive, so a page is not enabled by being
// loaded; in the traces the enable line comes after create and show.
std::string PageTemplate(const std::string& name, const std::string& type, const std::string& group) {
  return R"({ "name": ")" + name + R"(", "active": false,
    "components": [ { "type": "RectTransform", "stretch": true },
                    { "type": ")" + type + R"(", "group": ")" + group + R"(" } ] })";
}

class PageManager : public test_support::EngineFixture {
 protected:
  // The engine has to be up before anything is registered or made. The component names registered
  // here must match the type fields in the templates, and both must be in place before a test
  // opens a page.
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterFrameworkUIComponents();
    engine::ComponentRegistry::Register<HomeMainUI>("TestHomeMainUI");
    engine::ComponentRegistry::Register<HomeSettingPage>("TestHomeSettingPage");
    engine::ComponentRegistry::Register<TracedPage>("TestTracedPage");
    engine::ComponentRegistry::Register<HomePatrolPage>("TestHomePatrolPage");
    assets.Write("ui/HomeMainUI.json", PageTemplate("HomeMainUI", "TestHomeMainUI", "Base"));
    assets.Write("ui/HomeSettingPage.json", PageTemplate("HomeSettingPage", "TestHomeSettingPage", "PopPage"));
    assets.Write("ui/HomeGetRewardPage.json", PageTemplate("HomeGetRewardPage", "TestTracedPage", "PopPage"));
    assets.Write("ui/HomeUnlockHeroPage.json", PageTemplate("HomeUnlockHeroPage", "TestTracedPage", "PopPage"));
    assets.Write("ui/HomeInfoNodeTip.json", PageTemplate("HomeInfoNodeTip", "TestTracedPage", "Tip"));
    assets.Write("ui/HomePatrolPage.json", PageTemplate("HomePatrolPage", "TestHomePatrolPage", "PopPage"));
    // Written out by hand because it needs a child: backGround names the child "Panel", the
    // transform that BackGround() returns and the opening animation scales.
    assets.Write("ui/HomePowerTipPage.json", R"({ "name": "HomePowerTipPage", "active": false,
      "components": [ { "type": "RectTransform", "stretch": true },
                      { "type": "TestTracedPage", "group": "PopPage", "backGround": "Panel" } ],
      "children": [ { "name": "Panel", "components": [ { "type": "RectTransform", "sizeDelta": [600, 400] } ] } ] })");
    // Here closeButton names the child that carries the Button, which is how CloseButton() comes
    // to return it.
    assets.Write("ui/HomeEvaluatePage.json", R"({ "name": "HomeEvaluatePage", "active": false,
      "components": [ { "type": "RectTransform", "stretch": true },
                      { "type": "TestTracedPage", "group": "PopPage", "closeButton": "Close" } ],
      "children": [ { "name": "Close", "components": [ { "type": "RectTransform" }, { "type": "Image" },
                                                       { "type": "Button" } ] } ] })");
    g_trace = &trace;
    TracedPage::made = 0;
    // The sink captures this fixture, so the one it replaces is kept and put back in TearDown
    // before the fixture is gone.
    previousSink = AnalyticsOutlet::SetSink([this](std::string_view e) { events.emplace_back(e); });
    manager = UIManager::Instance();
  }
  // The sink and the trace are detached before the engine goes down, so pages destroyed with it
  // cannot add lines or events.
  void TearDown() override {
    AnalyticsOutlet::SetSink(previousSink);
    g_trace = nullptr;
    EngineFixture::TearDown();
  }
  // Gives null both when nothing is recorded under the name and when the page is not a TracedPage.
  // HomePatrolPage is such a page, so its test does its own cast.
  TracedPage* Opened(UIName name) { return dynamic_cast<TracedPage*>(manager->GetOpened(name)); }
  // Counts the instances under the three layers that the templates use, whether recorded or not. A
  // closed page still counts until its instance goes at the end of the frame, so step a frame
  // before expecting it to be gone.
  int CountPages() {
    int n = 0;
    for (UIGroupName group : {UIGroupName::Base, UIGroupName::PopPage, UIGroupName::Tip})
      n += manager->GetUIGroup(group)->transform()->childCount();
    return n;
  }

  test_support::TempAssetRoot assets;
  std::vector<std::string> trace;
  std::vector<std::string> events;
  AnalyticsOutlet::Sink previousSink;
  UIManager* manager = nullptr;
};

TEST_F(PageManager, ShowOpensOnePageInItsLayerWithHooksInOrder) {
  // The value 7 in the trace, with no line for 8, shows that the second call neither made a copy
  // nor passed new parameters to the open page.
  manager->Show(UIName::HomeSettingPage, {7});
  manager->Show(UIName::HomeSettingPage, {8});  // open already: nothing, no event

  EXPECT_EQ(trace, (std::vector<std::string>{"create HomeSettingPage#1", "show HomeSettingPage#1 7",
                                             "bind HomeSettingPage#1", "enable HomeSettingPage#1 (recorded)"}));
  EXPECT_EQ(events, (std::vector<std::string>{"HomeUI_Open"}));
  TracedPage* page = Opened(UIName::HomeSettingPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->transform()->parent()->gameObject()->name(), "PopPage");
  EXPECT_EQ(manager->ActiveCount(), 1);
  EXPECT_EQ(manager->GetUI<HomeSettingPage>(), page);
}

TEST_F(PageManager, LayersStackInListOrderUnderTheCanvas) {
  EXPECT_NE(manager->gameObject()->GetComponent<engine::ui::Canvas>(), nullptr);  // made on demand: a canvas of its own
  std::vector<std::string> names;
  // The children are collected in sibling order, so the comparison checks the stacking as well as
  // the names.
  for (engine::Transform* child : manager->transform()->children()) names.push_back(child->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Base", "Fixed", "BackGround", "PopPage", "Tip", "InfoTip"}));
}

TEST_F(PageManager, QueueOpensOneRequestPerCallAndEachCloseOpensTheNext) {
  // Queueing only stores the request with its parameters; no page is made until PopUpDeQueueUI or
  // a close takes it out.
  manager->EnterWaitPopQueue(UIName::HomeGetRewardPage, {1});
  manager->EnterWaitPopQueue(UIName::HomeUnlockHeroPage, {2});
  EXPECT_EQ(manager->ActiveCount(), 0);
  manager->PopUpDeQueueUI();
  EXPECT_EQ(trace, (std::vector<std::string>{"create HomeGetRewardPage#1", "show HomeGetRewardPage#1 1",
                                             "enable HomeGetRewardPage#1 (recorded)"}));  // no bind, no event
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(manager->ActiveCount(), 1);

  trace.clear();
  // The next page opens inside this call, between the two hooks of the closing one: unbind runs
  // while the old page is still recorded, the queued page then goes through create, show and
  // enable, and died comes last. Code in OnDied must therefore expect another page to be open
  // already.
  Opened(UIName::HomeGetRewardPage)->Close();
  EXPECT_EQ(trace, (std::vector<std::string>{"unbind HomeGetRewardPage#1 (recorded)", "create HomeUnlockHeroPage#2",
                                             "show HomeUnlockHeroPage#2 2", "enable HomeUnlockHeroPage#2 (recorded)",
                                             "died HomeGetRewardPage#1"}));
  trace.clear();
  Opened(UIName::HomeUnlockHeroPage)->Close();
  EXPECT_EQ(trace, (std::vector<std::string>{"unbind HomeUnlockHeroPage#2 (recorded)", "died HomeUnlockHeroPage#2"}));
  EXPECT_EQ(manager->ActiveCount(), 0);
  StepFrames(1);  // released instances go at the end of the frame
  EXPECT_EQ(CountPages(), 0);
}

TEST_F(PageManager, ClosingASecondCopyKeepsTheFirstReachable) {
  manager->Show(UIName::HomeGetRewardPage);
  TracedPage* first = Opened(UIName::HomeGetRewardPage);
  // The queue path does not check whether the page is open, unlike Show, so this is the way to get
  // two copies of one name.
  manager->EnterWaitPopQueue(UIName::HomeGetRewardPage);
  manager->PopUpDeQueueUI();  // a second copy of an open page
  StepFrames(1);
  // The layer counts both copies, while the record has room for one page per name.
  EXPECT_EQ(manager->GetUIGroup(UIGroupName::PopPage)->ActiveGroupCount(), 2);
  EXPECT_EQ(Opened(UIName::HomeGetRewardPage), first);  // the record keeps the first

  TracedPage* second = nullptr;
  // The second copy cannot be reached by name, so it is looked up in the layer as the page that is
  // not the recorded one.
  for (UIBase<>* p : manager->GetUIGroup(UIGroupName::PopPage)->UIBases())
    if (p != first) second = dynamic_cast<TracedPage*>(p);
  ASSERT_NE(second, nullptr);
  // Both copies share a name, so closing this one must compare the page itself before dropping the
  // record; going by name alone would lose the first.
  second->Close();
  EXPECT_EQ(Opened(UIName::HomeGetRewardPage), first);
  EXPECT_EQ(manager->ActiveCount(), 1);

  manager->ClosePopPage(UIName::HomeGetRewardPage);
  EXPECT_EQ(manager->ActiveCount(), 0);
  StepFrames(1);
  EXPECT_EQ(CountPages(), 0);
}

TEST_F(PageManager, TipPagesAreNeverRecorded) {
  manager->Show(UIName::HomeInfoNodeTip);
  // With no record there is nothing to mark the page as open, so the second call opens another
  // copy and sends a second event.
  manager->Show(UIName::HomeInfoNodeTip);
  EXPECT_EQ(manager->GetUIGroup(UIGroupName::Tip)->ActiveGroupCount(), 2);
  EXPECT_EQ(manager->ActiveCount(), 0);
  EXPECT_EQ(events.size(), 2u);
  // Closing by name goes through the record, so it finds no tip page and both stay up.
  manager->ClosePopPage(UIName::HomeInfoNodeTip);
  EXPECT_EQ(manager->GetUIGroup(UIGroupName::Tip)->ActiveGroupCount(), 2);
}

TEST_F(PageManager, FreeCollectClosesEverythingAndForgetsTheQueue) {
  manager->Show(UIName::HomeMainUI);
  manager->Show(UIName::HomeSettingPage);
  manager->EnterWaitPopQueue(UIName::HomeGetRewardPage);
  manager->EnterWaitPopQueue(UIName::HomeUnlockHeroPage);
  manager->EnterWaitPopQueue(UIName::HomePatrolPage);
  manager->FreeCollect();
  // Each of the two closes opened one queued page; the third request was dropped.
  EXPECT_EQ(manager->ActiveCount(), 0);
  EXPECT_EQ(manager->WaitQueueCount(), 0);
  int created = 0;
  // rfind with position 0 matches only at the start of the line, which makes it a prefix test.
  for (const auto& line : trace) created += line.rfind("create ", 0) == 0 ? 1 : 0;
  // The four are the two pages shown directly and the reward and unlock pages that their closing
  // pulled from the queue.
  EXPECT_EQ(created, 4);
  // The two queued pages that opened are still on screen, but no longer recorded.
  StepFrames(1);
  // Four were made and two closed. HomePatrolPage writes no trace, so it is this count, not the
  // one above, that would rise to 3 if the dropped request had opened.
  EXPECT_EQ(CountPages(), 2);
  manager->Show(UIName::HomeSettingPage);
  EXPECT_EQ(manager->ActiveCount(), 1);
}

TEST_F(PageManager, ClosingTwiceClosesOnce) {
  manager->Show(UIName::HomeSettingPage);
  manager->EnterWaitPopQueue(UIName::HomeGetRewardPage);
  manager->EnterWaitPopQueue(UIName::HomeUnlockHeroPage);
  TracedPage* page = Opened(UIName::HomeSettingPage);
  page->Close();
  // The pointer is still valid because the instance lives until the end of the frame. If the
  // second call were not ignored, it would take the next request too and leave the queue at 0
  // instead of 1.
  page->Close();  // a double tap on the close button
  EXPECT_EQ(manager->WaitQueueCount(), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "died HomeSettingPage#1"), 1);
}

TEST_F(PageManager, FailuresAreLoggedAndNothingIsRecorded) {
  LogCapture log;
  EXPECT_EQ(manager->GetUI<HomeMainUI>(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UI:HomeMainUI not exist"), 1);

  manager->Show(UIName::HomeShopUI);  // no template
  EXPECT_EQ(manager->ActiveCount(), 0);
  EXPECT_GE(log.Count(engine::LogLevel::Error, "HomeShopUI"), 1);

  manager->Show(UIName::HomeMainUI);
  UIGroup* base = manager->GetUIGroup(UIGroupName::Base);
  // The page is already in its layer from Show, so adding it again is refused with an error and
  // the count stays at 1.
  base->AddUI(Opened(UIName::HomeMainUI));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIGroup want add same HomeMainUI ui"), 1);
  EXPECT_EQ(base->ActiveGroupCount(), 1);
}

TEST_F(PageManager, CustomLayerListLeavesOutMissingLayers) {
  LogCapture log;
  // The manager made in SetUp has to go first so that the custom one can become the instance. The
  // fixture's manager pointer is dangling from here on; use custom instead.
  engine::GameObject::DestroyImmediate(manager->gameObject());
  auto* root = engine::GameObject::Create("Home UI");
  // The root stays inactive while the list is filled in, so that the manager builds its layers
  // from this list when the root is activated.
  root->SetActive(false);
  auto* custom = root->AddComponent<UIManager>();
  custom->UIGroupInfos = {{UIGroupName::BackGround, false, 0}, {UIGroupName::PopPage, true, 1}};
  root->SetActive(true);
  EXPECT_EQ(UIManager::Instance(), custom);
  EXPECT_EQ(custom->GetUIGroup(UIGroupName::Tip), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "UI:Tip not exist"), 1);
  EXPECT_NE(custom->GetUIGroup(UIGroupName::PopPage), nullptr);
}

TEST_F(PageManager, OpeningGrowsThePanelWithAnOvershoot) {
  manager->Show(UIName::HomePowerTipPage);
  engine::Transform* panel = Opened(UIName::HomePowerTipPage)->BackGround();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->localScale.x, 0);
  float peak = 0;
  // The peak is sampled on each frame because the overshoot is passed on the way; after the 40
  // frames the scale has settled at exactly 1.
  for (int i = 0; i < 40; ++i) {
    StepFrames(1);
    peak = std::max(peak, panel->localScale.x);
  }
  EXPECT_GT(peak, 1.02f);  // out-back overshoots
  EXPECT_FLOAT_EQ(panel->localScale.x, 1);
  // A page without a panel opens as it is.
  manager->Show(UIName::HomeSettingPage);
  EXPECT_EQ(Opened(UIName::HomeSettingPage)->BackGround(), nullptr);
}

TEST_F(PageManager, TheCloseButtonClosesThePage) {
  manager->Show(UIName::HomeEvaluatePage);
  TracedPage* page = Opened(UIName::HomeEvaluatePage);
  ASSERT_NE(page->CloseButton(), nullptr);
  page->CloseButton()->Press();
  // Reading the page after it closed is fine here, as no frame has been stepped since.
  EXPECT_TRUE(page->IsClosed());
  EXPECT_EQ(manager->ActiveCount(), 0);
}

TEST_F(PageManager, SystemPageSeesItsSystemOnlyAfterTheBaseStep) {
  // The bridge must be configured before the page opens, since it registers the PatrolSystem that
  // the page's base looks up.
  App::Configure({.bridge = std::make_shared<PatrolBridge>(), .seed = 1u});
  manager->Show(UIName::HomePatrolPage);
  auto* page = dynamic_cast<HomePatrolPage*>(manager->GetOpened(UIName::HomePatrolPage));
  ASSERT_NE(page, nullptr);
  // The base OnShow is what fills in System, so a page that needs its system must call the base
  // first.
  EXPECT_EQ(page->seenInOwnShow, nullptr);
  EXPECT_EQ(page->seenAfterBase, &App::Instance().GetSystem<PatrolSystem>());
  // The app outlives this test, so it is disposed and given a default configuration again to keep
  // the bridge out of later tests.
  App::Instance().Dispose();
  App::Configure({});
}

}  // namespace

// Dialogs: loaded once per class, pooled by type, stacked by sorting order, reported when they
// open and close; the confirmation dialog; the waiting mask.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/render/animator.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics_outlet.h"
#include "framework/dialog.h"
#include "framework/ui_components.h"
#include "framework/waiting_mask.h"
#include "framework/yes_no_dialog.h"
#include "log_capture.h"
#include "support/engine_fixture.h"
#include "support/temp_asset_root.h"

using namespace framework;

namespace {

// The counter is static so that it outlives any one instance and counts loads of the class. The
// fixture resets it before each test.
class AlphaDialog : public Dialog {
 public:
  static inline int awakes = 0;

 protected:
  void AwakeHandle() override { ++awakes; }
};
class BetaDialog : public Dialog {};
// This class is neither registered nor given a template, which makes it the case of a dialog that
// can't be loaded.
class MissingDialog : public Dialog {};

// A dialog template: a canvas, the dialog component and a close button; with an animator on request.
std::string DialogTemplate(const std::string& name, bool animator) {
  std::string anim = animator ? R"(, "animator": "." )" : "";
  // Hide has no following state, so the animator stays in it once its 0.1 s are over, while Show
  // returns to Idle. Transitions from Any let either trigger interrupt whatever is playing.
  std::string animComponent = animator ? R"(, { "type": "Animator", "defaultState": "Idle",
      "parameters": { "Show": "trigger", "Hide": "trigger" },
      "states": [ { "name": "Idle", "length": 1, "loop": true }, { "name": "Show", "length": 0.1, "next": "Idle" },
                  { "name": "Hide", "length": 0.1 } ],
      "transitions": [ { "from": "Any", "to": "Show", "trigger": "Show" }, { "from": "Any", "to": "Hide", "trigger": "Hide" } ] })"
                                       : "";
  // The component type is "Test" plus the dialog's name, and must equal the name the fixture
  // registers: AlphaDialog becomes TestAlphaDialog. The closeButton entry refers to the child by
  // its name, so the two have to change together.
  return R"({ "name": ")" + name + R"(", "active": false,
    "components": [ { "type": "RectTransform" }, { "type": "Canvas" },
                    { "type": "Test)" + name + R"(", "closeButton": "Close" )" + anim + R"( } )" + animComponent + R"( ],
    "children": [ { "name": "Close", "components": [ { "type": "RectTransform", "sizeDelta": [100, 100] },
                                                     { "type": "Image" }, { "type": "Button" } ] } ] })";
}

class DialogFixture : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterFrameworkUIComponents();
    engine::ComponentRegistry::Register<AlphaDialog>("TestAlphaDialog");
    engine::ComponentRegistry::Register<BetaDialog>("TestBetaDialog");
    // The sink captures this fixture, so the previous one is kept and put back in TearDown;
    // otherwise later events would be written into a destroyed vector.
    previousSink = AnalyticsOutlet::SetSink([this](std::string_view e) { events.emplace_back(e); });
    AlphaDialog::awakes = 0;
  }
  void TearDown() override {
    AnalyticsOutlet::SetSink(previousSink);
    EngineFixture::TearDown();
  }
  // This presses the button directly, without pointer input or hit testing. The waiting mask test
  // injects real pointer events instead, because there the hit testing is the point.
  static void Click(engine::ui::Button* button) { button->Press(); }

  std::vector<std::string> events;
  AnalyticsOutlet::Sink previousSink;
};

class Dialogs : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The templates have to be on disk before a test first asks for the dialog, since GetDialog
    // loads on demand.
    assets.Write("Dialogs/AlphaDialog.json", DialogTemplate("AlphaDialog", false));
    assets.Write("Dialogs/BetaDialog.json", DialogTemplate("BetaDialog", true));
    manager = DialogManager::Instance();
  }
  // Only this fixture swaps in a temporary asset root. The YesNo tests derive from DialogFixture
  // directly and so load the shipped templates.
  test_support::TempAssetRoot assets;
  DialogManager* manager = nullptr;
};

TEST_F(Dialogs, LoadOncePerClassAndHandTheSameInstanceOut) {
  AlphaDialog* a = manager->GetDialog<AlphaDialog>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(manager->GetDialog<AlphaDialog>(), a);
  EXPECT_EQ(AlphaDialog::awakes, 1);
  EXPECT_TRUE(manager->ContainDialog("AlphaDialog"));
  EXPECT_EQ(a->transform()->parent(), manager->transform());
  // Loaded means active, not open.
  EXPECT_TRUE(manager->IsActive<AlphaDialog>());
  EXPECT_FALSE(a->IsOpen());
  EXPECT_NE(manager->GetDialog<BetaDialog>(), nullptr);
  EXPECT_EQ(manager->PoolCount(), 2);

  // The failed load is expected to log an error; the capture lets the test require one.
  LogCapture log;
  EXPECT_EQ(manager->GetDialog<MissingDialog>(), nullptr);
  EXPECT_FALSE(manager->ContainDialog("MissingDialog"));
  EXPECT_GE(log.Errors(), 1);

  manager->ClearAllDialog();
  EXPECT_EQ(manager->PoolCount(), 0);
  // After the clear the old pointer is only compared, never dereferenced.
  StepFrames(1);
  EXPECT_NE(manager->GetDialog<AlphaDialog>(), a);  // loaded afresh
}

TEST_F(Dialogs, StackBySortingOrderAndReportOpeningAndClosing) {
  AlphaDialog* a = manager->GetDialog<AlphaDialog>();
  BetaDialog* b = manager->GetDialog<BetaDialog>();
  int opened = 0;
  // The handler is added once, yet it counts both openings of this dialog; the other dialog's
  // opening must not reach it.
  a->OnOpen.Add([&] { ++opened; });
  a->Activate();
  b->Activate();
  // Sorting orders start at 101 for the first open dialog, and the next one opened gets 102.
  EXPECT_EQ(a->SortingOrder(), 101);
  EXPECT_EQ(b->SortingOrder(), 102);
  a->Deactivate();
  a->Activate();  // reopened above the one still open
  EXPECT_EQ(a->SortingOrder(), 102);
  EXPECT_EQ(opened, 2);  // handlers stay over openings
  EXPECT_EQ(events, (std::vector<std::string>{"UIPoint_AlphaDialog_Enter", "UIPoint_BetaDialog_Enter",
                                              "UIPoint_AlphaDialog_Exit", "UIPoint_AlphaDialog_Enter"}));

  // Opening an open dialog or closing a closed one changes nothing.
  a->Activate();
  EXPECT_EQ(Dialog::ListActiveDialog().size(), 2u);
  a->Deactivate();
  a->Deactivate();
  EXPECT_EQ(Dialog::ListActiveDialog().size(), 1u);
  // Four events came before, and of the last three calls only the first Deactivate adds one, an
  // Exit; the repeated Activate and Deactivate stay silent.
  EXPECT_EQ(events.size(), 5u);
}

TEST_F(Dialogs, OnCloseRunsForOneClosingOnly) {
  AlphaDialog* a = manager->GetDialog<AlphaDialog>();
  int closes = 0;
  // The first close adds 1 and queues the inner handler, which must not run in the same pass. The
  // second close runs only that one: 1 + 10 = 11. By the third the list is empty and the total
  // stays at 11.
  a->OnClose.Add([&] {
    ++closes;
    a->OnClose.Add([&] { closes += 10; });  // added while closing: for the next close
  });
  a->Activate();
  // The first close goes through the template's close button, which proves it is wired to the
  // dialog; the later ones call Deactivate directly.
  Click(a->gameObject()->transform()->Find("Close")->gameObject()->GetComponent<engine::ui::Button>());
  EXPECT_FALSE(a->gameObject()->activeSelf());  // no animator: hidden at once
  EXPECT_EQ(closes, 1);
  a->Activate();
  a->Deactivate();
  EXPECT_EQ(closes, 11);
  a->Activate();
  a->Deactivate();
  EXPECT_EQ(closes, 11);
}

TEST_F(Dialogs, AnimatedCloseHidesLaterAndAQuickReopenStaysShown) {
  BetaDialog* b = manager->GetDialog<BetaDialog>();
  bool closed = false;
  b->OnClose.Add([&] { closed = true; });
  b->Activate();
  StepFrames(2);
  b->Deactivate();
  EXPECT_TRUE(closed);  // at once, not after the hide
  // The animator needs a frame to act on the trigger. At this point the dialog counts as closed
  // but its object is still active so that the hide can be seen.
  StepFrames(1);
  EXPECT_EQ(b->DialogAnimator()->GetCurrentState(), "Hide");
  EXPECT_TRUE(b->gameObject()->activeSelf());

  // Reopened before the hide ran: it stays shown, also after the hide's time.
  b->Activate();
  // Half a second is well past the 0.1 s hide, so a deactivation left pending from the earlier
  // close would have struck by now.
  StepSeconds(0.5f);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_TRUE(b->IsOpen());

  // And it closes and opens again normally afterwards.
  b->Deactivate();
  // 0.2 s covers the 0.1 s hide, so the object must be inactive this time: the cancelled hide has
  // not disabled later ones.
  StepSeconds(0.2f);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  b->Activate();
  EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(Dialogs, AnimatedCloseAlsoHidesWhileTheGameIsPaused) {
  BetaDialog* b = manager->GetDialog<BetaDialog>();
  b->Activate();
  // With a time scale of 0 scaled time stands still, so the hide can finish only if it runs on
  // unscaled time.
  engine::Time::setTimeScale(0);
  b->Deactivate();
  StepSeconds(0.3f);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  // The time scale is global and would stop scaled time for later tests. The check above is an
  // EXPECT, so this line runs even when it fails.
  engine::Time::setTimeScale(1);
}

// The shipped confirmation dialog.
class YesNo : public DialogFixture {};

TEST_F(YesNo, WithoutCancelOnlyOkShowsAndOkRunsThenCloses) {
  auto* dialog = DialogManager::Instance()->GetDialog<YesNoDialog>();
  ASSERT_NE(dialog, nullptr);
  int oks = 0;
  // A null cancel callback is what hides the Cancel button; an empty lambda, as in the next test,
  // keeps it.
  dialog->Show("Leave the battle?", [&] { ++oks; }, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_FALSE(dialog->CancelButton()->gameObject()->activeSelf());
  EXPECT_EQ(dialog->MessageText()->text(), "Leave the battle?");
  Click(dialog->OkButton());
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(events, (std::vector<std::string>{"UIPoint_YesNoDialog_Enter", "UIPoint_YesNoDialog_Exit"}));
}

TEST_F(YesNo, LabelsStayUntilTheNextFullShow) {
  auto* dialog = DialogManager::Instance()->GetDialog<YesNoDialog>();
  StepFrames(1);
  EXPECT_EQ(dialog->OkLabel()->text(), "OK");  // the template's, in the player's language
  int cancels = 0;
  // The full form sets title, message and both labels, and its cancel callback brings the Cancel
  // button up.
  dialog->Show("Quit", "Progress is kept.", [] {}, "Quit", [&] { ++cancels; }, "Stay");
  EXPECT_TRUE(dialog->CancelButton()->gameObject()->activeSelf());
  Click(dialog->CancelButton());
  EXPECT_EQ(cancels, 1);
  // The closing gets time to finish before the dialog is shown again.
  StepSeconds(0.3f);
  // The short form sets only the message and the callbacks, so the title and labels of the earlier
  // Show must still stand.
  dialog->Show("Again?", [] {}, [] {});
  StepFrames(1);
  EXPECT_EQ(dialog->TitleText()->text(), "Quit");
  EXPECT_EQ(dialog->OkLabel()->text(), "Quit");
  EXPECT_EQ(dialog->CancelLabel()->text(), "Stay");
}

TEST_F(YesNo, WaitingMaskTakesEveryPointer) {
  // A button on an ordinary canvas, and the mask above it.
  auto* canvasObject = engine::GameObject::Create("Page");
  engine::ui::RectTransform::Ensure(canvasObject);
  canvasObject->AddComponent<engine::ui::Canvas>();
  auto* buttonObject = engine::GameObject::Create("Button", canvasObject->transform());
  // The button has to lie under the tap point (540, 960); the first tap, made without the mask,
  // proves that it does.
  engine::ui::RectTransform::Ensure(buttonObject)->setSizeDelta({400, 400});
  buttonObject->AddComponent<engine::ui::Image>();
  int clicks = 0;
  buttonObject->AddComponent<engine::ui::Button>()->onClick.AddListener([&] { ++clicks; });

  WaitingMask* mask = WaitingMask::Instance();  // made on demand with the shipped cover
  ASSERT_NE(mask->_rectPage.Get(), nullptr);
  ASSERT_NE(mask->_waitingImage.Get(), nullptr);
  // Down and up go into separate frames, so the press is processed before the release and the pair
  // can count as a click.
  auto tap = [&] {
    engine::Input::InjectPointerDown(0, {540, 960});
    StepFrames(1);
    engine::Input::InjectPointerUp(0, {540, 960});
    StepFrames(1);
  };
  tap();
  EXPECT_EQ(clicks, 1);
  mask->Show();
  tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(mask->IsShowing());
  const float before = mask->_waitingImage->transform()->localRotation;
  StepSeconds(0.25f);
  // Taking the remainder and then moving a positive one down by 360 gives the turn as a negative
  // angle even if the stored rotation wrapped: a difference of +270 becomes -90, which is 0.25 s
  // at -360 degrees a second.
  float turned = std::fmod(mask->_waitingImage->transform()->localRotation - before, 360.0f);
  if (turned > 0) turned -= 360.0f;
  EXPECT_NEAR(turned, -90.0f, 3.0f);  // -360 degrees a second
  mask->Hide();
  const float stopped = mask->_waitingImage->transform()->localRotation;
  StepSeconds(0.25f);
  // Hiding the mask must also stop its image from turning, not just uncover the page.
  EXPECT_FLOAT_EQ(mask->_waitingImage->transform()->localRotation, stopped);
  tap();
  // The count is 2 and not 3: the tap made under the mask was dropped, not held back and delivered
  // after Hide.
  EXPECT_EQ(clicks, 2);
}

}  // namespace

// The play-tester's script: which steps are awaited as steps are pressed, and how the control finds
// and presses buttons on the interface.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "tools/game_worker.h"
#include "tools_fixture.h"

namespace {

using tools::GameWorkerModel;
using tools::GameWorkerUnit;
using tools::UnitState;
using tools_test::ConsoleCapture;
using tools_test::MakeButton;
using tools_test::MakeCanvas;

// "N0 a1 ..." : N necessary, a optional; the button paths are "Canvas/<name>".
std::vector<GameWorkerUnit> Script(const std::string& text) {
  std::vector<GameWorkerUnit> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string name = text.substr(start, end - start);
    out.push_back({name, "Canvas/" + name, UnitState::Standby, name[0] == 'N'});
    start = end + 1;
  }
  return out;
}

// Every step's state as one letter: S(tandby) A(ctive) P(ass) R(emove).
std::string States(const GameWorkerModel& model) {
  std::string out;
  for (const auto& unit : model.ProcessUnits) out += "SAPR"[static_cast<int>(unit->State)];
  return out;
}

std::vector<std::string> Attached(const GameWorkerModel& model) {
  std::vector<std::string> out;
  for (const auto& unit : model.ActiveAttachedUnits) out.push_back(unit->Name);
  return out;
}

GameWorkerModel::Unit Step(const GameWorkerModel& model, const std::string& name) {
  for (const auto& unit : model.ProcessUnits)
    if (unit->Name == name) return unit;
  return nullptr;
}

TEST(GameWorkerModel, NecessaryStepsAreAwaitedInTurnWithTheOptionalOnesBeforeThem) {
  ConsoleCapture console;
  GameWorkerModel model(Script("N0 a1 a2 N3 a4 N5"));
  model.InitStart();
  EXPECT_EQ(States(model), "ASSSSS");

  model.PassUnit(Step(model, "N0"));
  EXPECT_EQ(model.ActiveNessUnit()->Name, "N3");
  EXPECT_EQ(Attached(model), (std::vector<std::string>{"a2", "a1"}));  // nearest first
  EXPECT_EQ(States(model), "PAAASS");

  model.PassUnit(Step(model, "a1"));
  EXPECT_EQ(Attached(model), (std::vector<std::string>{"a2"}));

  model.PassUnit(Step(model, "N3"));
  EXPECT_EQ(States(model), "PPRPAA");  // a2 was never pressed
  EXPECT_EQ(model.ActiveNessUnit()->Name, "N5");
  EXPECT_EQ(Attached(model), (std::vector<std::string>{"a4"}));

  EXPECT_FALSE(console.Contains(engine::LogLevel::Info, "Test Finish..."));
  model.PassUnit(Step(model, "N5"));
  EXPECT_TRUE(model.IsFinish());
  EXPECT_EQ(model.ActiveNessUnit(), nullptr);
  EXPECT_EQ(States(model), "PPRPRP");
  EXPECT_TRUE(console.Contains(engine::LogLevel::Info, "Test Finish..."));
}

TEST(GameWorkerModel, TheFirstStepIsAwaitedWhateverItsFlagAndStepsAppendedLaterArePlayed) {
  ConsoleCapture console;
  // An optional first step is awaited; once pressed the tester moves on instead of standing still.
  GameWorkerModel model(Script("a0 a1 N2"));
  model.InitStart();
  EXPECT_EQ(model.ActiveNessUnit()->Name, "a0");
  model.PassUnit(Step(model, "a0"));
  EXPECT_EQ(model.ActiveNessUnit()->Name, "N2");
  EXPECT_EQ(Attached(model), (std::vector<std::string>{"a1"}));
  model.PassUnit(Step(model, "N2"));
  ASSERT_TRUE(model.IsFinish());

  // Appended while finished: the first new necessary step is awaited with the optional ones before it.
  model.AppendUnits(Script("a3 N4 a5 N6"));
  EXPECT_EQ(model.ActiveNessUnit()->Name, "N4");
  EXPECT_EQ(Attached(model), (std::vector<std::string>{"a3"}));
  EXPECT_EQ(States(model), "PRPAASS");

  // Appended while working: nothing changes until they are reached.
  model.AppendUnits(Script("N7"));
  EXPECT_EQ(model.ActiveNessUnit()->Name, "N4");
  EXPECT_EQ(States(model), "PRPAASSS");
}

// A lost run's steps are skipped: everything not pressed up to the next run's steps is dropped, and
// the next run's first necessary step is awaited with the optional steps just before it.
TEST(GameWorkerModel, SkippingToTheNextRunDropsTheStepsNeverReached) {
  ConsoleCapture console;
  GameWorkerModel model(Script("N0 N1 a2 N3 N4 a5 N6 N7"));
  model.InitStart();
  model.PassUnit(Step(model, "N0"));
  model.PassUnit(Step(model, "a2"));
  ASSERT_EQ(model.ActiveNessUnit()->Name, "N1");

  model.SkipTo(5);  // a5: the first of the next run's steps is optional
  EXPECT_EQ(model.ActiveNessUnit()->Name, "N6");
  EXPECT_EQ(Attached(model), (std::vector<std::string>{"a5"}));
  EXPECT_EQ(States(model), "PRPRRAAS");

  // Back or to where it stands: nothing changes.
  model.SkipTo(2);
  model.SkipTo(6);
  EXPECT_EQ(model.ActiveNessUnit()->Name, "N6");
  EXPECT_EQ(States(model), "PRPRRAAS");

  // Past the last necessary step: the tester has finished.
  model.SkipTo(100);
  EXPECT_TRUE(model.IsFinish());
  EXPECT_EQ(States(model), "PRPRRRRR");
  EXPECT_TRUE(Attached(model).empty());
}

class GameWorkerControlTest : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    canvas = MakeCanvas("Canvas")->gameObject();
    worker = engine::GameObject::Create("GameWorker")->AddComponent<tools::GameWorker>();
  }

  // Replaces the tester's steps (the asset's script is the game's).
  void UseScript(const std::string& text) {
    worker->Model = std::make_unique<GameWorkerModel>(Script(text));
    worker->Model->InitStart();
  }

  // Frames until the next check of the tester has run: it was made at frame 0 and checks every
  // 2 s of game time, so checks fall on multiples of 120 frames.
  void StepToNextCheck() {
    const int interval = static_cast<int>(std::lround(tools::GameWorkerControl::CheckIntervalSeconds * 60));
    do StepFrames(1);
    while (engine::Time::frameCount() % interval != 0);
  }

  engine::GameObject* canvas = nullptr;
  tools::GameWorker* worker = nullptr;
};

TEST_F(GameWorkerControlTest, ButtonsArePressedAtTheirChecksAfterTheDelay) {
  int n0 = 0, n1 = 0;
  MakeButton("N0", canvas, {0, 300}, &n0);
  MakeButton("N1", canvas, {0, -300}, &n1);
  UseScript("N0 N1");

  StepToNextCheck();
  EXPECT_EQ(n0, 0);  // not working yet
  worker->StartWork();
  StepToNextCheck();
  EXPECT_EQ(n0, 0);  // scheduled 0.3 s later
  StepFrames(12);
  EXPECT_EQ(n0, 0);
  StepFrames(10);
  EXPECT_EQ(n0, 1);
  EXPECT_EQ(worker->Model->ActiveNessUnit()->Name, "N1");
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(n1, 1);
  EXPECT_TRUE(worker->Model->IsFinish());
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(n0 + n1, 2);

  // Stopped, the tester presses nothing.
  UseScript("N0");
  worker->StopWork();
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(n0, 1);
}

TEST_F(GameWorkerControlTest, OnlyAVisibleInteractableTopMostButtonIsPressed) {
  int clicks = 0;
  engine::ui::Button* button = MakeButton("N0", canvas, {0, 0}, &clicks);
  UseScript("N0");
  tools::GameWorkerControl& control = *worker->Control();
  engine::ui::Button* found = nullptr;
  EXPECT_TRUE(control.TryGetButton("Canvas/N0", found));
  EXPECT_EQ(found, button);
  EXPECT_FALSE(control.TryGetButton("Canvas/Missing", found));
  EXPECT_EQ(found, nullptr);

  // A child of the button on top of it still lets it be pressed.
  engine::ui::Image* label = tools_test::MakeBox("Label", button->gameObject(), {0, 0}, {50, 50});
  EXPECT_TRUE(control.TryGetButton("Canvas/N0", found));
  label->gameObject()->SetActive(false);

  button->setInteractable(false);
  EXPECT_FALSE(control.TryGetButton("Canvas/N0", found));
  button->setInteractable(true);

  button->gameObject()->SetActive(false);
  EXPECT_FALSE(control.TryGetButton("Canvas/N0", found));
  button->gameObject()->SetActive(true);

  // Covered by another element at its position: present but not pressed.
  engine::ui::Image* cover = tools_test::MakeBox("Cover", MakeCanvas("Popup", 5)->gameObject(), {0, 0}, {300, 300});
  EXPECT_FALSE(control.TryGetButton("Canvas/N0", found));
  worker->StartWork();
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(clicks, 0);
  cover->gameObject()->SetActive(false);

  // Only the object's own flag counts: under a hidden parent the top-most test decides, and a
  // hidden node takes no hits, so the button under it is not the top-most one.
  canvas->SetActive(false);
  EXPECT_FALSE(control.TryGetButton("Canvas/N0", found));
  canvas->SetActive(true);
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GameWorkerControlTest, AButtonShownJustAfterACheckWaitsForTheNextOne) {
  int clicks = 0;
  engine::ui::Button* button = MakeButton("N0", canvas, {0, 0}, &clicks);
  button->gameObject()->SetActive(false);
  UseScript("N0");
  worker->StartWork();
  StepToNextCheck();
  button->gameObject()->SetActive(true);
  StepFrames(60);
  EXPECT_EQ(clicks, 0);
  StepToNextCheck();
  StepFrames(17);
  EXPECT_EQ(clicks, 0);
  StepFrames(5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GameWorkerControlTest, TheOptionalStepNearestTheAwaitedOneGoesFirstOnePerCheck) {
  int n0 = 0, a1 = 0, a2 = 0, n3 = 0;
  MakeButton("N0", canvas, {0, 600}, &n0);
  MakeButton("a1", canvas, {0, 200}, &a1);
  MakeButton("a2", canvas, {0, -200}, &a2);
  MakeButton("N3", canvas, {0, -600}, &n3);
  UseScript("N0 a1 a2 N3");
  worker->StartWork();
  StepToNextCheck();
  StepFrames(25);
  ASSERT_EQ(n0, 1);
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(std::vector<int>({a1, a2, n3}), std::vector<int>({0, 1, 0}));
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(std::vector<int>({a1, a2, n3}), std::vector<int>({1, 1, 0}));
  StepToNextCheck();
  StepFrames(25);
  EXPECT_EQ(std::vector<int>({a1, a2, n3}), std::vector<int>({1, 1, 1}));
}

TEST_F(GameWorkerControlTest, TheWindowListsTheStepsWhileTheTesterWorks) {
  StartGui();
  UseScript("N0 a1");
  worker->StartWork();
  StepFrames(3);  // the window is drawn headless
  EXPECT_EQ(tools::GameWorkerGUI::GetColor(UnitState::Active), (engine::Color{0, 1, 1, 1}));
  EXPECT_EQ(tools::GameWorkerGUI::GetColor(UnitState::Pass), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(tools::GameWorkerGUI::GetColor(UnitState::Remove), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(tools::GameWorkerGUI::GetColor(static_cast<UnitState>(9)), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(worker->GUI()->WIDTH, 540);
  EXPECT_EQ(worker->GUI()->HEIGHT, 960);
}

// The tester's window with the debug GUI running from the start, driven by the mouse pointer.
class GameWorkerWindowTest : public tools_test::ToolsFixture {
 protected:
  void SetUp() override {
    ToolsFixture::SetUp();
    StartGui();  // before the tester: its window joins the debug GUI when it is made
    worker = engine::GameObject::Create("GameWorker")->AddComponent<tools::GameWorker>();
    worker->Model = std::make_unique<GameWorkerModel>(Script("N0 a1"));
    worker->Model->InitStart();
    worker->StartWork();
  }
  // A press at `from` and a release at `to`, in GUI pixels (y down), with a move between them.
  void Press(engine::Vec2 from, engine::Vec2 to) {
    const float h = static_cast<float>(engine::Screen::height());
    engine::Input::InjectPointerDown(0, {from.x, h - from.y});
    StepFrames(2);
    engine::Input::InjectPointerMove(0, {to.x, h - to.y});
    StepFrames(2);
    engine::Input::InjectPointerUp(0, {to.x, h - to.y});
    StepFrames(2);
  }
  const tools::ScaledWindow& Window() const { return worker->GUI()->Window(); }
  tools::GameWorker* worker = nullptr;
};

TEST_F(GameWorkerWindowTest, TheWindowStartsFoldedAndATapOnItsTitleOpensAndFoldsItWhereItStands) {
  StepFrames(3);
  EXPECT_TRUE(Window().folded);  // only the title bar covers the game
  EXPECT_EQ(Window().rect, (tools::GuiRect{0, 60, 540, 900}));

  // The title bar starts at y 60 design units, 120 GUI pixels at the phone's ratio of 2; folded,
  // it is only as wide as its title, so a tap beside the title at the same height is the game's.
  Press({900, 130}, {900, 130});
  EXPECT_TRUE(Window().folded) << "the folded bar spans the screen";
  Press({200, 130}, {200, 130});
  EXPECT_FALSE(Window().folded);
  EXPECT_EQ(Window().rect, (tools::GuiRect{0, 60, 540, 900}));

  // A drag by the title moves the window and neither folds nor opens it.
  Press({200, 130}, {300, 330});
  EXPECT_FALSE(Window().folded);
  EXPECT_FLOAT_EQ(Window().rect.x, 50);
  EXPECT_FLOAT_EQ(Window().rect.y, 160);

  // A tap inside the open window's body is no tap on the title.
  Press({200, 600}, {200, 600});
  EXPECT_FALSE(Window().folded);

  Press({300, 330}, {300, 330});
  EXPECT_TRUE(Window().folded);
  Press({300, 330}, {300, 330});
  EXPECT_FALSE(Window().folded);
  // Opened again, it has its whole width: a tap on the title's right end folds it.
  Press({1000, 330}, {1000, 330});
  EXPECT_TRUE(Window().folded);
  Press({300, 330}, {300, 330});
  EXPECT_FALSE(Window().folded);
  EXPECT_EQ(Window().rect, (tools::GuiRect{50, 160, 540, 900}));  // the place and size are kept
}

}  // namespace

#endif  // GAME_DEV_TOOLS

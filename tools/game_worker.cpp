/*
 * Presses the game's buttons on a timer and tracks how far through a list of steps it has come.
 * GameWorker::Update picks one check by the active scene; the check looks for a pressable button
 * and hands the click to GameWorker::Delay, whose coroutine makes it a moment later. Outside the
 * home and loading scenes that click also goes to GameWorkerModel::PassUnit, which moves the
 * awaited index on. The window draws from the same model, and its one button stops the work.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/game_worker.h"

#include <imgui.h>

#include <algorithm>

#include "engine/console.h"
#include "engine/render/debug_gui.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/engine.h"
#include "framework/app.h"
#include "framework/runa_extension.h"
#include "framework/scene_manager.h"
#include "framework/ui_base.h"
#include "framework/ui_manager.h"
#include "home_pages/home_chapter_check_page.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_ui_nodes.h"
#include "framework/dialog.h"
#include "framework/ui_camera.h"
#include "framework/yes_no_dialog.h"
#include "tools/debug_console.h"
#include "tools/game_worker_level_helper.h"

namespace tools {

const char* ToString(UnitState state) {
  switch (state) {
    case UnitState::Standby: return "Standby";
    case UnitState::Active: return "Active";
    case UnitState::Pass: return "Pass";
    case UnitState::Remove: return "Remove";
  }
  return "Standby";
}

// ---- GameWorkerModel ----

GameWorkerModel::GameWorkerModel() : GameWorkerModel(GameWorkerConfig::Instance().GetCopys()) {}

// Each step is cloned into its own shared object, so state changes here leave the script untouched
// and a delayed press can hold a step while the list grows.
GameWorkerModel::GameWorkerModel(const std::vector<GameWorkerUnit>& script) {
  ProcessUnits.reserve(script.size());
  for (const GameWorkerUnit& unit : script) ProcessUnits.push_back(std::make_shared<GameWorkerUnit>(unit.Clone()));
}

// The index may stand on an optional step, since it starts at 0 whatever that step is. Callers
// must expect null.
GameWorkerModel::Unit GameWorkerModel::ActiveNessUnit() const {
  if (ActiveNessUnitIndex < 0 || IsFinish()) return nullptr;
  return ProcessUnits[static_cast<size_t>(ActiveNessUnitIndex)];
}

void GameWorkerModel::InitStart() {
  if (Unit unit = ActiveNessUnit()) unit->State = UnitState::Active;
}

// Pass is set before the lists change. When the awaited step is passed, AwaitFrom marks the
// optional steps still listed as Remove; one pressed earlier was erased from that list and so
// keeps its Pass.
void GameWorkerModel::PassUnit(const Unit& unit) {
  if (!unit) return;
  unit->State = UnitState::Pass;
  // The awaited step moves the tester on even when it is optional (the script's first step may
  // be), so the tester never waits on a step it has already pressed.
  if (unit->IsNecessary || unit == ActiveNessUnit()) {
    PassNecessaryUnit();
  } else {
    std::erase(ActiveAttachedUnits, unit);
  }
}

void GameWorkerModel::PassNecessaryUnit() { AwaitFrom(ActiveNessUnitIndex + 1); }

// With step 0 necessary, 1 and 2 optional and 3 necessary, passing step 0 calls this with 1: the
// index becomes 3 and ActivateAround lists 2, then 1. Passing step 3 marks those still listed as
// Remove, and with four steps in all the index becomes 4, which is the finished state.
void GameWorkerModel::AwaitFrom(int index) {
  ActiveNessUnitIndex = FirstNecessaryFrom(index);
  // Has to come before the list is cleared or refilled, which would lose the steps to drop.
  for (const Unit& skipped : ActiveAttachedUnits) skipped->State = UnitState::Remove;
  if (ActiveNessUnitIndex >= static_cast<int>(ProcessUnits.size())) {
    ActiveAttachedUnits.clear();
    engine::Console::Info("Test Finish...");
    return;
  }
  ActivateAround();
}

void GameWorkerModel::ActivateAround() {
  ActiveAttachedUnits.clear();
  // Walks back to the previous necessary step. Step 0 is left out even when optional, because it
  // is awaited by itself at the start.
  for (int i = ActiveNessUnitIndex - 1; i > 0; --i) {
    const Unit& unit = ProcessUnits[static_cast<size_t>(i)];
    if (unit->IsNecessary) break;
    ActiveAttachedUnits.push_back(unit);
  }
  for (const Unit& unit : ActiveAttachedUnits) unit->State = UnitState::Active;
  if (Unit awaited = ActiveNessUnit()) awaited->State = UnitState::Active;
}

void GameWorkerModel::AppendUnits(const std::vector<GameWorkerUnit>& units) {
  // Read before the append: IsFinish compares the index with the list's size and would turn false
  // with the first step added.
  const bool wasFinished = IsFinish();
  const int firstNew = static_cast<int>(ProcessUnits.size());
  for (const GameWorkerUnit& unit : units) ProcessUnits.push_back(std::make_shared<GameWorkerUnit>(unit.Clone()));
  if (!wasFinished || units.empty()) return;
  // A finished tester awaits the first new necessary step, with the new optional steps before it.
  ActiveNessUnitIndex = FirstNecessaryFrom(firstNew);
  // With no necessary step among the new ones the index lands on the new count, so the tester
  // stays finished and the added steps keep their state.
  if (ActiveNessUnitIndex < static_cast<int>(ProcessUnits.size())) ActivateAround();
}

int GameWorkerModel::FirstNecessaryFrom(int from) const {
  const int count = static_cast<int>(ProcessUnits.size());
  for (int i = std::max(from, 0); i < count; ++i)
    if (ProcessUnits[static_cast<size_t>(i)]->IsNecessary) return i;
  return count;
}

// While step 3 is awaited, SkipTo(7) marks steps 3 to 6 as Remove unless they were pressed, then
// looks for a necessary step from 7 on. An index beyond the end is clamped to the count, which
// finishes the tester.
void GameWorkerModel::SkipTo(int index) {
  index = std::clamp(index, 0, static_cast<int>(ProcessUnits.size()));
  if (index <= ActiveNessUnitIndex) return;
  for (int i = std::max(ActiveNessUnitIndex, 0); i < index; ++i) {
    const Unit& unit = ProcessUnits[static_cast<size_t>(i)];
    if (unit->State != UnitState::Pass) unit->State = UnitState::Remove;
  }
  AwaitFrom(index);
}

// ---- GameWorkerControl ----

GameWorkerControl::GameWorkerControl(GameWorker* context) : _context(context) {
  if (_context && _context->Model) _context->Model->InitStart();
}

// Casts a ray at the button's position and looks at the first hit, so a button covered by other
// interface counts as not pressable. No event system or no hit also gives false.
bool GameWorkerControl::IsTopUI(engine::ui::Button* button) {
  if (!button) return false;
  auto* rect = button->GetComponent<engine::ui::RectTransform>();
  // A layout still pending would leave the button at an old position and aim the ray at the wrong
  // point.
  if (engine::ui::Canvas* canvas = rect ? rect->rootCanvas() : nullptr) canvas->EnsureLayout();  // positions now
  // The interface is drawn in screen space: the button's position is its screen point.
  const engine::Vec2 screen =
      rect ? framework::UICamera::LocalToScreen(rect, {0, 0}) : button->transform()->position();
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return false;
  _uiResult.clear();
  events->RaycastAll(screen, _uiResult);
  if (_uiResult.empty() || !_uiResult.front().gameObject) return false;
  return framework::RunaExtension::IsChildRecursionCheck(button->transform(), _uiResult.front().gameObject);
}

// A failed call leaves `button` null, so CheckHome can loop over paths and just test the pointer
// afterwards. The raycast comes last, after the plain flag tests.
bool GameWorkerControl::TryGetButton(const std::string& path, engine::ui::Button*& button) {
  button = nullptr;
  engine::GameObject* object = engine::ui::EventSystem::Find(path);
  if (!object || object->IsDestroying()) return false;
  auto* found = object->GetComponent<engine::ui::Button>();
  if (!found) return false;
  if (!object->activeSelf() || !found->IsInteractable() || !IsTopUI(found)) return false;
  button = found;
  return true;
}

// A null `pressed` means no optional step can be pressed and selects the awaited one. No state
// changes here: the step stays Active until the delayed click is made, so a button lost meanwhile
// costs a check, not the step.
void GameWorkerControl::CheckCurrentUnit() {
  GameWorkerModel* model = _context ? _context->Model.get() : nullptr;
  if (!model) return;
  engine::ui::Button* button = nullptr;
  GameWorkerModel::Unit pressed;
  for (const GameWorkerModel::Unit& step : model->ActiveAttachedUnits) {
    if (step->State == UnitState::Active && TryGetButton(step->ButtonPath, button)) {
      pressed = step;
      break;
    }
  }
  const bool necessary = !pressed;
  if (necessary) {
    GameWorkerModel::Unit awaited = model->ActiveNessUnit();
    if (!awaited || awaited->State != UnitState::Active || !TryGetButton(awaited->ButtonPath, button)) return;
  }
  engine::Ref<engine::ui::Button> target = button;
  engine::Ref<GameWorker> worker = _context;
  _context->Delay(PressDelay, [target, worker, pressed, necessary] {
    GameWorker* owner = worker.Get();
    engine::ui::Button* b = target.Get();
    if (!owner || !owner->Model) return;
    if (!b) {
      // The button went away in the meantime: the step stays awaited for the next check.
      engine::Console::Warning("GameWorker: the button to press is gone; trying again at the next check");
      return;
    }
    b->onClick.Invoke();
    // A necessary press passes the step awaited at this moment, not one remembered from the check;
    // PassUnit ignores the null it gets when none is awaited.
    owner->Model->PassUnit(necessary ? owner->Model->ActiveNessUnit() : pressed);
  });
}

engine::ui::Button* GameWorkerControl::ClosingButtonOf(engine::GameObject* window) {
  // The order is the priority, with the mask as the last resort. A hidden or disabled button gives
  // way to the next name.
  for (const char* name : {"_closeButton", "CloseButton", "_specialCloseButton", "btnClose", "_maskButton"}) {
    auto* close = home_ui::NodeComponent<engine::ui::Button>(window, name);  // quietly: most names are absent
    if (close && close->gameObject()->activeInHierarchy() && close->IsInteractable()) return close;
  }
  return nullptr;
}

// Each source is tried only while `button` is still null, so one click at most is scheduled. Home
// clicks never call PassUnit and leave the steps as they are.
void GameWorkerControl::CheckHome() {
  engine::ui::Button* button = nullptr;
  for (const std::string& path : GameWorkerConfig::Instance().HomeButtonPaths)
    if (TryGetButton(path, button)) break;
  // Battle opens the chapter list: the tester plays the furthest chapter open.
  if (!button)
    if (auto* chapters = framework::UIManager::Instance()
                             ? dynamic_cast<home_pages::HomeChapterCheckPage*>(
                                   framework::UIManager::Instance()->GetOpened(framework::UIName::HomeChapterCheckPage))
                             : nullptr) {
      const int furthest = framework::App::Instance().Bridge().UnlockChapterNumber();
      home_pages::ChapterStrip* row = chapters->RowOfChapter(furthest);
      // The furthest chapter's row may be missing or locked. The loop has no break, so the last
      // unlocked row wins: with rows 1, 2 and 3 unlocked, row 3 is taken.
      if (!row || !row->IsUnlocked())
        for (home_pages::ChapterStrip* r : chapters->Rows())
          if (r && r->IsUnlocked()) row = r;
      engine::ui::Button* play = row ? row->PlayButton() : nullptr;
      if (play && play->gameObject()->activeSelf() && play->IsInteractable() && IsTopUI(play)) button = play;
      else if (!chapters->IsClosed()) return;  // the list is still sliding in or scrolling
    }
  if (!button)
    if (framework::UIManager* pages = framework::UIManager::Instance())
      for (framework::UIGroupName group : {framework::UIGroupName::PopPage, framework::UIGroupName::Fixed}) {
        framework::UIGroup* open = pages->GetUIGroup(group);
        if (!open || button) continue;
        const std::vector<framework::UIBase<>*> list = open->UIBases();
        // Goes from the back of the list and ends at the first button found. A page's own close
        // button must pass IsTopUI; ClosingButtonOf makes no such test.
        for (auto it = list.rbegin(); it != list.rend() && !button; ++it) {
          engine::ui::Button* close = *it ? (*it)->CloseButton() : nullptr;
          if (close && close->gameObject()->activeSelf() && close->IsInteractable() && IsTopUI(close)) button = close;
          // A page without a close button of its own (an offer that closes by its mask or a button
          // of its own making): the first of its closing buttons found, so no pop-up stops the tester.
          if (!button && *it && (*it)->gameObject()->activeInHierarchy()) button = ClosingButtonOf((*it)->gameObject());
        }
      }
  // A dialog on top (a gift offer): its close button, or the dim mask that closes it.
  if (!button) {
    const auto& dialogs = framework::Dialog::ListActiveDialog();
    for (auto it = dialogs.rbegin(); it != dialogs.rend() && !button; ++it) {
      framework::Dialog* dialog = it->Get();
      if (!dialog) continue;
      // The top dialog's own button (a full-screen mask is covered at its middle by the dialog).
      button = ClosingButtonOf(dialog->gameObject());
    }
  }
  if (!button) return;
  engine::Ref<engine::ui::Button> target = button;
  _context->Delay(PressDelay, [target] {
    engine::ui::Button* b = target.Get();
    if (!b) return;
    auto* main = framework::UIManager::Instance()
                     ? dynamic_cast<home_ui::HomeMainUI*>(framework::UIManager::Instance()->GetOpened(framework::UIName::HomeMainUI))
                     : nullptr;
    // Tested at press time, because the open page and the energy may have changed during the
    // delay. Only the home's own play button takes this path; a chapter row's play button is
    // clicked as usual.
    if (main && b == main->PlayButton() && !home_ui::HomeMainUI::HasEnergyForPlay()) {
      // No energy for a run: the tester does not wait hours for it to refill.
      engine::Console::Info("GameWorker: no energy for a run; starting it directly");
      framework::App::Instance().EnterGame();
      return;
    }
    b->onClick.Invoke();
  });
}

void GameWorkerControl::CheckLoading() {
  // The loading scene's only button is its no-network notice's "Got it".
  engine::ui::Button* button = nullptr;
  const auto& dialogs = framework::Dialog::ListActiveDialog();
  for (auto it = dialogs.rbegin(); it != dialogs.rend() && !button; ++it) {
    // The cast gives null for other kinds of dialog and for an empty reference alike, so both are
    // passed over.
    auto* notice = dynamic_cast<framework::YesNoDialog*>(it->Get());
    engine::ui::Button* ok = notice ? notice->OkButton() : nullptr;
    if (ok && ok->gameObject()->activeInHierarchy() && ok->IsInteractable() && IsTopUI(ok)) button = ok;
  }
  if (!button) return;
  engine::Ref<engine::ui::Button> target = button;
  _context->Delay(PressDelay, [target] {
    if (engine::ui::Button* b = target.Get()) b->onClick.Invoke();
  });
}

// ---- GameWorkerGUI ----

GameWorkerGUI::GameWorkerGUI(GameWorker* context) : _context(context) {
  WIDTH = _scale.DesignWidth();
  HEIGHT = _scale.DesignHeight();
  // Starts 60 units down and is 60 shorter, so the lower edge meets the design's: at a height of
  // 1000, 60 + 940 = 1000.
  _window.rect = {0, 60, WIDTH, HEIGHT - 60};
  // Folded to its title bar at first, so the game shows while the tester plays it.
  _window.foldable = true;
  _window.folded = true;
  _titleRect = {0, 0, _window.rect.width, 24};
  // The callback holds `this`, so the destructor must remove it. An id of 0 there means nothing
  // was registered.
  if (engine::DebugGui* gui = engine::DebugGui::Get()) _guiId = gui->AddCallback([this] { OnGUI(); });
}

GameWorkerGUI::~GameWorkerGUI() {
  if (_guiId)
    if (engine::DebugGui* gui = engine::DebugGui::Get()) gui->Remove(_guiId);
}

engine::Color GameWorkerGUI::GetColor(UnitState state) {
  switch (state) {
    case UnitState::Active: return {0, 1, 1, 1};
    case UnitState::Pass: return {0, 1, 0, 1};
    case UnitState::Remove: return {0.5f, 0.5f, 0.5f, 1};
    default: return {1, 1, 1, 1};
  }
}

void GameWorkerGUI::OnGUI() {
  if (!_context || !_context->Model || !_context->Model->IsWorking) return;
  _scale.Update();
  const GUISkin& skin = DebugConsoleControl::CurrentSkin();
  if (_window.Begin("GameWorker Console", _scale.Ratio(), skin)) {
    ImGui::Dummy(ImVec2(0, 5));
    const float stopHeight = ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("WorkerFlow", ImVec2(0, -stopHeight), false);
    if (_scrollDebug >= 0) ImGui::SetScrollY(_scrollDebug);
    ImGui::TextUnformatted("WorkerFlow:");
    int row = 0;
    for (const GameWorkerModel::Unit& unit : _context->Model->ProcessUnits) {
      PushTextColor(GetColor(unit->State));
      bool ticked = unit->State == UnitState::Pass;
      // The row number keeps the ids apart, since ImGui tells widgets by id and step names may
      // repeat.
      const std::string id = "##unit" + std::to_string(row++);
      ImGui::Checkbox(id.c_str(), &ticked);  // shows the state; clicking it changes nothing
      ImGui::SameLine();
      ImGui::TextUnformatted((unit->Name + ":").c_str());
      ImGui::SameLine();
      ImGui::TextUnformatted(unit->IsNecessary ? "Necessary" : "Not");
      PopTextColor();
    }
    _scrollDebug = ImGui::GetScrollY();
    ImGui::EndChild();
    if (ImGui::Button("Stop Test")) _context->StopWork();
  }
  // Pairs with Begin whatever Begin returned, so it stays outside the if.
  _window.End();
}

// ---- GameWorker ----

GameWorker::GameWorker() = default;
GameWorker::~GameWorker() = default;

// The model comes first: the control's constructor calls InitStart on it, and without that the
// first step would stay Standby and CheckCurrentUnit would never press it.
void GameWorker::HandleAwake() {
  Model = std::make_unique<GameWorkerModel>();
  _gui = std::make_unique<GameWorkerGUI>(this);
  _control = std::make_unique<GameWorkerControl>(this);
}

void GameWorker::StartWork() {
  if (!Model) return;
  Model->IsWorking = true;
  if (GameWorkerLevelHelper* helper = _helper.Get()) helper->setEnabled(true);
}

void GameWorker::StopWork() {
  if (!Model) return;
  Model->IsWorking = false;
  if (GameWorkerLevelHelper* helper = _helper.Get()) helper->setEnabled(false);
}

void GameWorker::Update() {
  // A thousandth of a frame of slack: sums of frame times in single precision fall just short.
  constexpr double kSlack = 1.0 / 60000.0;
  _sinceCheck += engine::Time::unscaledDeltaTime();
  if (_sinceCheck + kSlack < GameWorkerControl::CheckIntervalSeconds) return;
  // Subtracting keeps the remainder, so checks do not drift: with frames of 0.03 s the 67th
  // reaches 2.01 and 0.01 carries over. After a single 5 s frame one check runs, 3 s remain, and
  // the next frame checks again.
  _sinceCheck -= GameWorkerControl::CheckIntervalSeconds;
  // A finished tester makes no check in any scene, home and loading included, until AppendUnits
  // brings a new necessary step.
  if (!Model || !Model->IsWorking || Model->IsFinish() || !_control) return;
  engine::Engine* engine = engine::Engine::Get();
  if (engine && engine->ActiveSceneName() == framework::SceneManager::HomeScene) _control->CheckHome();
  else if (engine && engine->ActiveSceneName() == framework::SceneManager::LoadingScene) _control->CheckLoading();
  else _control->CheckCurrentUnit();
}

namespace {
// Both parameters are taken by value so that they live in the coroutine's frame; the caller's
// arguments are gone when the wait ends.
engine::Routine DelayRoutine(float seconds, std::function<void()> task) {
  co_await engine::WaitForSeconds(seconds);
  if (task) task();
}
}  // namespace

void GameWorker::Delay(float seconds, std::function<void()> task) {
  if (StartRoutine(DelayRoutine(seconds, std::move(task))) == 0)
    engine::Console::Warning("GameWorker: a delayed call was dropped (the worker is not active)");
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS

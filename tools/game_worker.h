#pragma once
// The play-tester: GameWorker plays the game unattended by pressing on-screen buttons in a scripted
// order.
//
// [SECTION] Script      GameWorkerUnit steps in the settings asset GameWorkerConfig
//                       (assets/config/GameWorkerConfig.json), each naming a button by its path
// [SECTION] Model       the tester's own copies of the steps and which of them are awaited
// [SECTION] Control     every 120 frames: one press of a pressable button of the awaited steps,
//                       0.3 s of game time later; at home, of the home buttons (the home
//                       tutorial's copies, pop-ups' close buttons, then Battle); at loading,
//                       the no-network notice's OK
// [SECTION] Window      "GameWorker Console": the steps coloured by state and a stop button
// [SECTION] GameWorker  the scene singleton that owns the three
//
// Necessary steps are passed one after the other; the optional steps listed just before the awaited
// necessary step are pressed whenever their buttons show up while it is awaited (pop-ups that may or
// may not appear), the nearest one first. While the tester works, its GameWorkerLevelHelper plays the
// battles (game_worker_level_helper.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "framework/config_reader.h"
#include "framework/mono_singleton.h"
#include "framework/scriptable_singleton.h"
#include "tools/debug_gui_window.h"

namespace engine {
class Routine;
namespace ui {
class Button;
}
}  // namespace engine

namespace tools {

class GameWorker;
class GameWorkerLevelHelper;

// [SECTION] Script

enum class UnitState {
  Standby = 0,  // not yet awaited
  Active = 1,   // awaited: pressed when its button can be pressed
  Pass = 2,     // pressed
  Remove = 3,   // an optional step whose necessary step was passed first
};
const char* ToString(UnitState state);

struct GameWorkerUnit {
  std::string Name;        // shown in the tester's window
  std::string ButtonPath;  // the button's object by its path in the scene ("Canvas/Panel/Button")
  UnitState State = UnitState::Standby;
  bool IsNecessary = false;

  GameWorkerUnit Clone() const { return *this; }

  CONFIG_FIELDS(Name, ButtonPath, State, IsNecessary)
};

class GameWorkerConfig : public framework::ScriptableSingleton<GameWorkerConfig> {
 public:
  std::vector<GameWorkerUnit> All;  // the script, in order
  // The script steps repeated for every wave from the second to the one before the last.
  std::vector<int> PerWaveUnitIndexes = {2};
  // The weapon row the hero gets five copies of when a run starts playing.
  int WorkerWeaponID = 112;
  // At home, the buttons the tester presses, the first pressable one at each check: the home
  // tutorial's copies before the home's Battle button, which starts the next run.
  std::vector<std::string> HomeButtonPaths;

  // A new list with a clone of every step, in order.
  std::vector<GameWorkerUnit> GetCopys() const { return All; }

  CONFIG_FIELDS(All, PerWaveUnitIndexes, WorkerWeaponID, HomeButtonPaths)
};

// [SECTION] Model

class GameWorkerModel {
 public:
  using Unit = std::shared_ptr<GameWorkerUnit>;

  // Copies of the script (GameWorkerConfig::GetCopys()).
  GameWorkerModel();
  explicit GameWorkerModel(const std::vector<GameWorkerUnit>& script);

  bool IsWorking = false;
  std::vector<Unit> ProcessUnits;
  int ActiveNessUnitIndex = 0;
  std::vector<Unit> ActiveAttachedUnits;  // nearest to the awaited step first

  // ProcessUnits[ActiveNessUnitIndex], or null when finished.
  Unit ActiveNessUnit() const;
  bool IsFinish() const { return ActiveNessUnitIndex >= static_cast<int>(ProcessUnits.size()); }

  // The step is pressed: Pass; the awaited step moves the tester on, an optional one leaves the
  // optional list.
  void PassUnit(const Unit& unit);
  // Marks the awaited step Active.
  void InitStart();
  // Appends steps to the script copies. When the tester had finished, the first appended necessary
  // step becomes the awaited one with the optional steps before it, so the new steps are played.
  void AppendUnits(const std::vector<GameWorkerUnit>& units);
  // Moves the tester on to the steps from `index` (a lost run's next run): the steps not pressed
  // before it are dropped (Remove), and the first necessary step from `index` on is awaited with
  // the optional steps before it. Nothing changes when the tester is already there or beyond.
  void SkipTo(int index);

 private:
  void PassNecessaryUnit();
  // Fills the optional list walking back from the awaited step and marks them and it Active.
  void ActivateAround();
  // Awaits the first necessary step from `index` on with the optional steps before it; the optional
  // steps awaited until now are dropped. Past the last step the tester is finished.
  void AwaitFrom(int index);
  // The first necessary step at or after `from`, or the step count when none is left.
  int FirstNecessaryFrom(int from) const;
};

// [SECTION] Control

class GameWorkerControl {
 public:
  explicit GameWorkerControl(GameWorker* context);

  // One press of the awaited steps' buttons, scheduled 0.3 s of game time later; at most one per
  // check: the optional steps first (nearest first), then the awaited necessary step.
  void CheckCurrentUnit();
  // The button at the path when it can be pressed now: the object exists with its own active flag
  // set, the button is interactable and it is the top-most interface element at its position.
  bool TryGetButton(const std::string& path, engine::ui::Button*& button);
  // Whether the first interface hit at the button's screen position is the button's own object or
  // one of its descendants.
  bool IsTopUI(engine::ui::Button* button);
  // At home: one press per check, 0.3 s later, of the first pressable home button of the script
  // (HomeButtonPaths), else of the close button of the pop-up page on top (its own, or one of the
  // closing buttons of ClosingButtonOf), else of the top dialog's. A Battle press without the energy
  // for a run starts the run directly, so an unattended run keeps playing.
  void CheckHome();
  // The first pressable closing button of a page or dialog by the names the windows give them
  // (close, special close, mask), or null.
  static engine::ui::Button* ClosingButtonOf(engine::GameObject* window);
  // In the loading scene: the OK of its no-network notice, 0.3 s later, as a player confirms it.
  void CheckLoading();

  // Game seconds between checks (unscaled: the tester also presses through a paused game), so the
  // presses fall at the same moments of the game at every speed.
  static constexpr double CheckIntervalSeconds = 2.0;
  static constexpr float PressDelay = 0.3f;  // seconds of game time

 private:
  GameWorker* _context;
  std::vector<engine::ui::RaycastResult> _uiResult;
};

// [SECTION] Window

class GameWorkerGUI {
 public:
  explicit GameWorkerGUI(GameWorker* context);
  ~GameWorkerGUI();
  GameWorkerGUI(const GameWorkerGUI&) = delete;
  GameWorkerGUI& operator=(const GameWorkerGUI&) = delete;

  // One GUI pass: the window while the tester works.
  void OnGUI();

  // The colour of a step's state (red, green, blue, alpha).
  static engine::Color GetColor(UnitState state);

  float WIDTH;
  float HEIGHT;
  // The window: where it stands (design units) and whether it is folded to its title bar.
  const ScaledWindow& Window() const { return _window; }

 private:
  GameWorker* _context;
  GuiScale _scale;
  ScaledWindow _window;
  GuiRect _titleRect;
  float _scrollDebug = 0;
  int _guiId = 0;
};

// [SECTION] GameWorker

class GameWorker : public framework::MonoSingleton<GameWorker> {
 public:
  GameWorker();
  ~GameWorker() override;

  std::unique_ptr<GameWorkerModel> Model;
  // The battle helper, set when the tools are put together.
  engine::Ref<GameWorkerLevelHelper> _helper;

  void StartWork();
  void StopWork();

  GameWorkerControl* Control() const { return _control.get(); }
  GameWorkerGUI* GUI() const { return _gui.get(); }

  // Runs `task` after `seconds` of game time on this (persistent) object, whatever the scene does.
  void Delay(float seconds, std::function<void()> task);

 protected:
  void HandleAwake() override;
  void Update() override;

 private:
  std::unique_ptr<GameWorkerGUI> _gui;
  std::unique_ptr<GameWorkerControl> _control;
  double _sinceCheck = 0;  // game seconds since the last check time (counted while idle too)
};

}  // namespace tools

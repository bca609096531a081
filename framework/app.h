#pragma once
// App: the process-wide application object, made on first access (normally by the boot check of the
// first scene). Its construction is the game's start-up:
//   1. the engine's random generator is seeded with the millisecond of the local time (0-999), or
//      with the fixed seed of the setup (--seed, tests);
//   2. the scene-element registry is made;
//   3. the frame rate is set to 60 and multi-touch enabled;
//   4. the system group, the app, currency and level models, the scene manager (with the active
//      scene's name), the local user data and the play counters are made, in this order;
//   5. the 22 home-game systems are made, registered and initialised one by one in their fixed
//      order, then the feature-unlock registry (both through the game bridge).
// Nothing reached from the construction may ask for App::Instance(): doing so stops with a
// std::logic_error naming App (instead of deadlocking). Parts that need the application object get
// it, or the bridge, as a constructor argument.
//
//   App::Configure({.bridge = MakeGameBridge()});   // before the first touch (game, tests)
//   App::Instance().GetSystem<ChapterSystem>().UnlockChapterNumber.Value();
//   App::Instance().EnterGame();
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/app_model.h"
#include "framework/character_name.h"
#include "framework/game_bridge.h"
#include "framework/scene_manager.h"
#include "framework/singleton.h"
#include "framework/system_group.h"

namespace framework {

class App : public Singleton<App> {
 public:
  // What the next construction of the application object starts from.
  struct Setup {
    std::shared_ptr<GameBridge> bridge;  // null: the bridge of a game without the upper layers
    std::optional<uint32_t> seed;        // set: the random generator keeps this seed
  };
  // Replaces the setup; takes effect when the application object is next made.
  static void Configure(Setup setup);

  // The registered system of class T; a class never registered throws std::out_of_range.
  template <class T>
  T& GetSystem() const {
    return _systemGroup->GetSystem<T>();
  }

  AppModel& Model() const { return *_model; }
  AppLevelModel& LevelModel() const { return *_levelModel; }
  AppCurrencyModel& CurrencyModel() const { return *_currencyModel; }
  framework::SceneManager& SceneManager() const { return *_sceneManager; }
  framework::SystemGroup& SystemGroup() const { return *_systemGroup; }
  services::LocalUserData* LocalUser() const { return _localUser.get(); }
  framework::GameStatic& GameStatic() const { return *_gameStatic; }
  GameBridge& Bridge() const { return *_bridge; }
  // The seed the random generator started from.
  uint32_t Seed() const { return _seed; }

  // Set by the persistent base object when it starts, so that it is made once per process.
  bool IsBasicComponentLoaded = false;

  // Starts a chapter run: time scale 1, one more run played, the level model set to the selected
  // chapter in Normal mode with the hero Normal, then the tips fade (1 s / 0.5 s) into "InGame".
  void EnterGame();
  // The same for the daily challenge's chosen chapter in DailyChallenge mode.
  void EnterDailyChallenge();
  // The same for chapter 1 in TrialPlay mode with the given hero.
  void EnterTrialPlay(CharacterName hero);
  // Leaves a run: the ad pacing, then the tips fade (0.5 s / 0.5 s) into "Home". The time scale is
  // left as it is.
  void BackHome();

 protected:
  // Unregisters every system; reached only through Dispose.
  void OnDispose() override;

 private:
  friend class Singleton<App>;
  App();
  void StartRun(int entryId, GameMode mode, CharacterName hero);

  static inline Setup pendingSetup_;

  uint32_t _seed = 0;
  std::shared_ptr<GameBridge> _bridge;
  std::unique_ptr<framework::SystemGroup> _systemGroup;
  std::unique_ptr<AppModel> _model;
  std::unique_ptr<AppCurrencyModel> _currencyModel;
  std::unique_ptr<AppLevelModel> _levelModel;
  std::unique_ptr<framework::SceneManager> _sceneManager;
  std::shared_ptr<services::LocalUserData> _localUser;
  std::unique_ptr<framework::GameStatic> _gameStatic;
};

}  // namespace framework

/*
 * Builds the application's services in dependency order and moves the game between the home and
 * stage scenes. The constructor seeds the random generator, makes the models around one shared
 * bridge, and lets that bridge register the systems last, when the models exist. The three Enter
 * methods differ only in the chapter, mode and hero they hand to StartRun.
 */
#include "framework/app.h"

#include <chrono>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "framework/scene_element_manager.h"
#include "framework/scene_fade.h"

namespace framework {
namespace {

// The millisecond part of the current local time: 0 to 999.
uint32_t MillisecondSeed() {
  const auto sinceEpoch = DataFormater::Now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  // The remainder of a negative count is negative or zero in C++, so -1 becomes 999.
  return static_cast<uint32_t>(ms < 0 ? ms + 1000 : ms);
}

std::string ActiveSceneName() {
  engine::Engine* engine = engine::Engine::Get();
  return engine && engine->ActiveScene() ? engine->ActiveSceneName() : std::string();
}

}  // namespace

void App::Configure(Setup setup) { pendingSetup_ = std::move(setup); }

App::App() {
  // Copied, not moved out, so the same setup still applies if the object is made again.
  const Setup setup = pendingSetup_;
  _bridge = setup.bridge ? setup.bridge : std::make_shared<GameBridge>();

  // 1. The random generator.
  _seed = setup.seed ? *setup.seed : MillisecondSeed();
  LDebug::Log("App instantiate. seed:" + std::to_string(_seed));
  engine::Random::InitState(_seed);

  // 2. The scene-element registry.
  SceneElementManager::Instance().Init();

  // 3. Frame rate and touch.
  engine::Time::setTargetFrameRate(60);
  engine::Input::setMultiTouchEnabled(true);

  // 4. Registry, models, scene manager, user data, counters.
  _systemGroup = std::make_unique<framework::SystemGroup>();
  // The models hold a plain reference to the bridge, so _bridge must be set before them; being
  // declared earlier, it is also destroyed after them.
  _model = std::make_unique<AppModel>(*_bridge);
  _currencyModel = std::make_unique<AppCurrencyModel>(*_bridge);
  _levelModel = std::make_unique<AppLevelModel>(*_bridge);
  _sceneManager = std::make_unique<framework::SceneManager>(ActiveSceneName());
  _localUser = _bridge->CreateLocalUserData();
  _gameStatic = std::make_unique<framework::GameStatic>(*_bridge);

  // 5. The systems in their fixed order, then the feature-unlock registry.
  _bridge->RegisterSystems(*this);
}

void App::OnDispose() {
  // Runs while the models and the bridge still exist, since members are destroyed only after this.
  _systemGroup->UnregisterAll();
  LDebug::Log("App destory.");
}

void App::StartRun(int entryId, GameMode mode, CharacterName hero) {
  // BackHome does not reset the time scale, so each run starts by restoring it.
  engine::Time::setTimeScale(1.0f);
  _gameStatic->PlusPlayTime();
  // Must come before the transition, whose callback loads the stage scene these settings are meant
  // for.
  _levelModel->SetEnterGameData(entryId, mode, hero);
  SceneFade::TipsTransition(
      1.0f, [] { framework::SceneManager::LoadScene(framework::SceneManager::GameStageScene); }, 0.5f);
}

void App::EnterGame() { StartRun(_bridge->SelectChapterNumber(), GameMode::Normal, CharacterName::Normal); }

void App::EnterDailyChallenge() {
  StartRun(_bridge->DailyChallengeEnterChapterID(), GameMode::DailyChallenge, CharacterName::Normal);
}

void App::EnterTrialPlay(CharacterName hero) { StartRun(1, GameMode::TrialPlay, hero); }

void App::BackHome() {
  _bridge->OnBackHome();
  SceneFade::TipsTransition(
      0.5f, [] { framework::SceneManager::LoadScene(framework::SceneManager::HomeScene); }, 0.5f);
}

}  // namespace framework

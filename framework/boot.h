#pragma once
// The boot road: the first scene, the boot check every scene holds, the persistent base object and
// the top-level scene element.
//
// The first touch of App (by the first scene's boot check) builds the application object; when the
// first scene starts it loads "Loading" through the scene manager and then starts the outside SDKs.
#include <any>
#include <string>

#include "engine/object.h"
#include "framework/generic_scene_element.h"

namespace framework {

// Placed in every scene that needs the application object: when created it touches App and, once
// per process, instantiates the persistent base object from the template "BasicComponent".
class BasicCheck : public engine::Component {
 public:
  static constexpr const char* BasicComponentPath = "BasicComponent";

 protected:
  void Awake() override;
};

// On the persistent base object: when it starts it marks its object to survive scene loads and
// tells the application object that it exists.
class BasicComponent : public engine::Component {
 public:
  // The debug tools' object, shown or hidden by the debug console.
  engine::Ref<engine::GameObject> _debugObject;

 protected:
  void Awake() override;
  void Start() override;
};

// The first scene's start: loads `_nextSceneName` through the scene manager, then starts the SDKs.
class FirstStartScene : public engine::Component {
 public:
  std::string _nextSceneName = "Loading";

 protected:
  void Start() override;
};

// A scene component that does nothing.
class AppStarter : public engine::Component {};

enum class GameState {
  FirstScene = 0,
  Loading = 1,
  Home = 2,
  InGame = 3,
};
std::string ToString(GameState state);

// The top-level scene element; it has no states objects and no behaviour of its own.
class Game : public GenericSceneElement<Game, GameState> {
 protected:
  void OnInit(const std::any& data) override { (void)data; }
  void Start() override { StateModel().SetCurrentState(GameState::FirstScene); }
};

// Scene builders of the boot road.
class BootScenes {
 public:
  // The first scene: the boot check, the top-level element and the first-scene start.
  static void BuildFirstScene();
  // Adds the boot check to a scene (the first step of every scene), and the scene's JobManager and
  // DialogManager, whose pending jobs and dialogs end with the scene.
  static engine::GameObject* AddBasicCheck();
};

}  // namespace framework

#pragma once
// SceneManager: scene changes by name, remembering the current and the previous scene's name.
// Every scene change of the game goes through LoadScene, so CurrentScene stays right. The load
// itself happens at the end of the current frame (engine::Engine::LoadScene).
#include <string>

namespace framework {

class SceneManager {
 public:
  static constexpr const char* GameStageScene = "InGame";
  static constexpr const char* HomeScene = "Home";
  static constexpr const char* LoadingScene = "Loading";

  // CurrentScene = the given name, PreviousScene = "".
  explicit SceneManager(std::string currentSceneName);

  // PreviousScene = CurrentScene; CurrentScene = name; then asks the engine to load it (the new scene
  // replaces the loaded one).
  static void LoadScene(const std::string& name);
  static bool PreviousIsHome();

  static const std::string& CurrentScene() { return currentScene_; }
  static const std::string& PreviousScene() { return previousScene_; }

 private:
  static inline std::string currentScene_;
  static inline std::string previousScene_;
};

}  // namespace framework

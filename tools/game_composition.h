#pragma once
// The game's composition: the one place that knows every layer. It gives the framework's
// application object its bridge to the home systems, the battle and the online services, and
// with it the 22 systems in their fixed order, and installs the store that claims cash offers
// directly. Call InstallGame before anything touches App
// (the game's main() does; tests that want the whole game do too).
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/game_bridge.h"

namespace engine {
class Engine;
}

namespace tools {

// The scene loaded at start.
inline constexpr const char* kFirstScene = "FirstScene";
// The game's four scenes: "FirstScene" (boot), "Loading", "Home" and "InGame".
void RegisterScenes(engine::Engine& engine);

// The bridge over the real systems and services. With `autoplay` the play-tester starts working
// as soon as the developer tools are put together (builds with the developer tools only).
std::shared_ptr<framework::GameBridge> MakeGameBridge(bool autoplay = false);

// App::Configure with that bridge and the seed (none: the start-up's millisecond seed); the
// framework's analytics outlet is joined to the services' fan-out.
void InstallGame(std::optional<uint32_t> seed = std::nullopt, bool autoplay = false);

// The battle scene "InGame" with the parts of every layer (the scene's builder).
void BuildInGameScene();
// The home scene "Home": the walkable map with its HUD (the scene's builder).
void BuildHomeScene();

}  // namespace tools

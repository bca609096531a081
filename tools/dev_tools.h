#pragma once
// Puts the developer tools together on the persistent debug set-up: the objects that the templates
// of a player's build would not hold. Only built with the developer tools (GAME_DEV_TOOLS).
#include "engine/object.h"

namespace framework {
class BasicComponent;
}

namespace tools {

class DebugConsole;
class FpsHud;
class GameWorker;
class LogConsole;
class Terminal;

// Every tool under the base object's child "DevTools"; with `autoplay` the play-tester starts
// working at once (the game's --autoplay) and the one-time battle hints count as seen. The debug
// GUI is made visible.
void InstallDevTools(framework::BasicComponent& base, bool autoplay);

// The terminal (capturing the log, closed) with its two openers.
Terminal* InstallTerminal(engine::Transform* parent);
// The frame-rate display on a canvas of its own, switched off ("openfps").
FpsHud* InstallFpsHud(engine::Transform* parent);
// The debug console's control with its "debug" button and the console window (hidden).
DebugConsole* InstallDebugConsole(engine::Transform* parent);

// The log console with its opener (taps and a hold, or left Alt with the down arrow); off at start.
LogConsole* InstallLogConsole(engine::Transform* parent);

// The play-tester under `parent` (the scene root when null): the object "GameWorker" with the tester
// and its battle helper (disabled until the tester starts), and below it the inactive tree object
// "GameWorkerTree" with the behaviour tree asset loaded. The script is read from GameWorkerConfig now.
GameWorker* InstallPlayTester(engine::Transform* parent);

}  // namespace tools

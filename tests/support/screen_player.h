#pragma once
// The screen player: the whole game as the `game` program composes it (the application object,
// the home systems, the battle, the screens and the services' stand-ins, the four scenes), run
// headless on the software renderer at a device profile's screen size, and played through what is
// drawn where it is drawn.
//
//   test_support::ScreenPlayer game("phone");        // "phone", "tablet" or "notch"
//   ASSERT_TRUE(game.WaitForScene("InGame", 60));
//   ASSERT_TRUE(game.TapText("Start"));              // a visible text, or ...
//   ASSERT_TRUE(game.Tap("InGamePauseUI/Panel/Resume"));  // ... an element by its path
//   game.HoldJoystick({1, 0}, 2.0f);                // steer right for two seconds
//
// Every action goes through the engine's input queue (engine::Input), as the window's events do,
// and the game steps its frames on a virtual clock (1/60 s a frame). Nothing of the game is
// replaced: no bridge, listener or screen is a test's stand-in.
//
// Finding elements
//   A path names a node from a root object by child names ("InGameShopUI/Panel/Refresh"); a path
//   that starts with "*/" matches any node whose path ends with the rest ("*/Refresh"). Of the
//   nodes that match, the first visible one is taken. Visible: active in the hierarchy, under an
//   enabled canvas, drawn with some opacity (its canvas groups' alpha) and overlapping the screen.
//   A text is a visible Text whose plain text (tags stripped) equals the one asked for, or else
//   the only visible one that contains it.
//
// Taps
//   Tap(path) and TapText(text) take the element's rectangle on screen from the layout and check,
//   with the UI's own raycast, that the element or one of its children is the topmost receiver at
//   its centre. For a text the element is the nearest node above it (or the text itself) that
//   takes clicks or presses, so "tap the word Buy" taps the button that wears it. Then a press and
//   a release go at that point through the input queue, a frame apart, and a few frames run.
//   When another node would take the tap (a tutorial mask, another button) or nothing is there,
//   or the element is not visible, the tap returns a failed ::testing::AssertionResult naming what
//   is there, and saves a screenshot of the frame beside the test's output as
//   <output dir>/<Suite>.<Test>-<n>.png (the output dir: the test program's GAME_TEST_BINARY_DIR).
//
// Pointers and keys
//   Press/MoveTo/Release drive one finger by screen point (pixels, origin at the lower left, as
//   engine::Input). Drag(from, to) drags one element onto another with the same raycast check at
//   its start. HoldJoystick presses on the battle's joystick area, drags the knob along a
//   direction and holds it for a time. HoldKey holds a key for a time.
//
// Time
//   Step runs frames, Play runs seconds; the Wait* calls run frames until what they wait for shows
//   and return false once the bound (seconds of frames stepped, so a paused game still counts)
//   has passed. Screenshot saves the current frame at any time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace engine {
class Engine;
class GameObject;
class Graphics;
namespace ui {
class Text;
}
}  // namespace engine

#ifdef GAME_TEST_BINARY_DIR
#define GAME_SCREEN_PLAYER_OUTPUT_DIR GAME_TEST_BINARY_DIR
#else
#define GAME_SCREEN_PLAYER_OUTPUT_DIR "."
#endif

namespace test_support {

class TempDir;

// The three device profiles the roads run on, for parameterized suites: the profile name
// ("phone") and the name a test carries ("Phone").
struct ScreenDevice {
  std::string profile;
  std::string label;
};
const std::vector<ScreenDevice>& ScreenDevices();
// How a test's name and its failures print the device ("Phone").
inline void PrintTo(const ScreenDevice& device, std::ostream* out) { *out << device.label; }
// For INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(ScreenDevices()), ScreenDeviceName).
std::string ScreenDeviceName(const ::testing::TestParamInfo<ScreenDevice>& info);

class ScreenPlayer {
 public:
  struct Options {
    std::string device = "phone";  // "phone", "tablet" or "notch"
    uint32_t seed = 1;             // the application object's random seed
    // The data folder; empty: a fresh one (a new install), removed with the player.
    std::string dataDir;
    // Where failed taps and Screenshot save their pictures.
    std::string outputDir = GAME_SCREEN_PLAYER_OUTPUT_DIR;
    float frameSeconds = 1.0f / 60.0f;
    // The time of day the clock starts at; it runs on game time, as in a headless run of the game
    // (default: the real time now).
    std::optional<std::chrono::system_clock::time_point> startTime;
  };

  // Starts the game at its first scene, as the program does (nothing is stepped yet).
  explicit ScreenPlayer(const std::string& device, std::string outputDir = GAME_SCREEN_PLAYER_OUTPUT_DIR);
  explicit ScreenPlayer(Options options);
  ~ScreenPlayer();
  ScreenPlayer(const ScreenPlayer&) = delete;
  ScreenPlayer& operator=(const ScreenPlayer&) = delete;

  engine::Engine& engine() { return *_engine; }
  const Options& options() const { return _options; }
  const std::string& dataDir() const { return _options.dataDir; }
  // The screen in pixels and its safe area (origin at the lower left).
  engine::Vec2 ScreenSize() const;
  engine::Rect SafeArea() const;

  // ---- time ----
  void Step(int frames = 1);
  void Play(float seconds);
  // Steps until done() holds or maxSeconds have passed; true when it held.
  bool WaitUntil(const std::function<bool()>& done, float maxSeconds);
  bool WaitForScene(const std::string& scene, float maxSeconds);
  bool WaitForText(const std::string& text, float maxSeconds);
  bool WaitForElement(const std::string& path, float maxSeconds);
  bool WaitUntilGone(const std::string& path, float maxSeconds);
  // Steps until a tap on the element at the path would reach it (a fading cover gone, a dialog
  // settled); true when it would.
  bool WaitUntilTappable(const std::string& path, float maxSeconds);
  std::string SceneName() const;

  // ---- looking ----
  // The first visible node at the path, or null.
  engine::GameObject* Find(const std::string& path) const;
  // Every node at the path, visible or not.
  std::vector<engine::GameObject*> FindAll(const std::string& path) const;
  // The visible Text showing text (exact, else the only one containing it), or null.
  engine::ui::Text* FindText(const std::string& text) const;
  bool Sees(const std::string& path) const { return Find(path) != nullptr; }
  bool SeesText(const std::string& text) const { return FindText(text) != nullptr; }
  // The plain text of the visible Text at the path ("" when none).
  std::string TextOf(const std::string& path) const;
  // Every visible text on screen, top canvas first (for failure messages).
  std::vector<std::string> VisibleTexts() const;
  // The element's rectangle on screen (pixels), from the current layout.
  engine::Rect ScreenRect(engine::GameObject* element) const;
  // What would take a press at the point: the topmost hit's path and the node that gets the press.
  std::string DescribeHit(engine::Vec2 screen) const;
  static bool Visible(engine::GameObject* node);
  // Whether a tap at the element's centre would reach it (or a child of it) now.
  bool Reachable(engine::GameObject* element) const;
  static std::string PathOf(engine::GameObject* node);

  // ---- acting ----
  ::testing::AssertionResult Tap(const std::string& path);
  ::testing::AssertionResult TapText(const std::string& text);
  ::testing::AssertionResult TapElement(engine::GameObject* element, const std::string& what);
  // Drags from one element's centre to another's (the same check as a tap at the start).
  ::testing::AssertionResult Drag(const std::string& fromPath, const std::string& toPath, float seconds = 0.5f);
  // One finger by screen point (pixels): press, moves, release; each steps a frame.
  void Press(engine::Vec2 screen);
  void MoveTo(engine::Vec2 screen);
  void Release();
  // Presses on the joystick's touch area ("Joystick/Area", a point below the screen's middle; the
  // test fails, naming what is there, when another node would take that press), moves the knob
  // along direction (length up to 1 of the knob's reach), holds it for the seconds, and lifts the
  // finger unless keepHolding.
  void HoldJoystick(engine::Vec2 direction, float seconds, bool keepHolding = false);
  // Holds a key down for the seconds (at least one frame), then lets it go.
  void HoldKey(engine::Key key, float seconds);
  void PressKey(engine::Key key) { HoldKey(key, 0); }

  // Saves the current frame as <output dir>/<Suite>.<Test>-<name>.png; returns the path or "".
  std::string Screenshot(const std::string& name);
  // Draws the current frame; Pixel then reads it at a screen point (pixels, origin at the lower
  // left). Pixel is clear when nothing was drawn (no software renderer).
  void DrawFrame();
  engine::Color Pixel(engine::Vec2 screen) const;

 private:
  void Start();
  engine::GameObject* TapTarget(engine::GameObject* node) const;
  ::testing::AssertionResult CheckReceiver(engine::GameObject* element, const std::string& what,
                                           engine::Vec2& point);
  ::testing::AssertionResult Fail(const std::string& message);

  Options _options;
  std::unique_ptr<TempDir> _ownData;
  std::unique_ptr<engine::Engine> _engine;
  std::unique_ptr<engine::Graphics> _graphics;
  engine::Vec2 _finger;
  bool _fingerDown = false;
  int _shots = 0;
};

}  // namespace test_support

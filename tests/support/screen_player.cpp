/*
 * Plays the game headless through its screens: it boots an engine with offscreen graphics,
 * advances it in fixed frames, finds nodes by path or shown text, and injects pointer and key
 * events. A tap goes from lookup to a raycast that proves the press would land on the element,
 * then to a press and a release with a frame stepped after each. Taps, drags and the joystick
 * share one finger, whose position and state are kept between calls. Failed actions report a
 * screenshot and the texts on screen.
 */
#include "support/screen_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "battle/in_game_static.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/wall_clock.h"
#include "framework/app.h"
#include "support/engine_fixture.h"
#include "tools/game_composition.h"

namespace test_support {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

const std::vector<ScreenDevice>& ScreenDevices() {
  static const std::vector<ScreenDevice> devices = {{"phone", "Phone"}, {"tablet", "Tablet"}, {"notch", "Notch"}};
  return devices;
}

std::string ScreenDeviceName(const ::testing::TestParamInfo<ScreenDevice>& info) { return info.param.label; }

namespace {

// Visits a parent before its children. Nothing here checks whether a node is active, so callers
// that want only shown nodes filter with Visible.
void Walk(GameObject* node, const std::function<void(GameObject*)>& visit) {
  visit(node);
  for (engine::Transform* child : node->transform()->children()) Walk(child->gameObject(), visit);
}

// The active scene is walked before the persistent one, so its nodes come first wherever a caller
// takes the first match.
void WalkAll(const std::function<void(GameObject*)>& visit) {
  engine::Engine* e = engine::Engine::Get();
  if (!e) return;
  for (engine::Scene* scene : {e->ActiveScene(), e->PersistentScene()}) {
    if (!scene) continue;
    for (GameObject* root : scene->GetRootGameObjects()) Walk(root, visit);
  }
}

// Matches whole path segments: "Area" fits "Joystick/Area" but not "Joystick/TouchArea", where the
// character before the tail is "h" and not a slash.
bool EndsWithPath(const std::string& full, const std::string& tail) {
  if (full == tail) return true;
  return full.size() > tail.size() && full.compare(full.size() - tail.size(), tail.size(), tail) == 0 &&
         full[full.size() - tail.size() - 1] == '/';
}

std::string Trim(std::string s) {
  // The unsigned parameter matters: std::isspace is undefined for negative values, which bytes of
  // non-ASCII text have where char is signed.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
  s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
  return s;
}

bool TakesTaps(GameObject* node) {
  return ui::ExecuteEvents::CanHandle<ui::IPointerClickHandler>(node) ||
         ui::ExecuteEvents::CanHandle<ui::IPointerDownHandler>(node);
}

bool IsSelfOrAncestor(GameObject* ancestor, GameObject* node) {
  for (engine::Transform* t = node ? node->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

std::string TestLabel() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string label = info ? std::string(info->test_suite_name()) + "." + info->name() : "screen";
  // Parameterised tests have slashes in their names, which would turn the label into folders when
  // it becomes part of a file name.
  std::replace(label.begin(), label.end(), '/', '_');
  return label;
}

}  // namespace

ScreenPlayer::ScreenPlayer(const std::string& device, std::string outputDir)
    : ScreenPlayer(Options{.device = device, .outputDir = std::move(outputDir)}) {}

ScreenPlayer::ScreenPlayer(Options options) : _options(std::move(options)) { Start(); }

// The steps depend on each other: the data folder is settled before preferences open in it, the
// engine exists before graphics and game are set up, and the scenes are registered before the
// first one is loaded.
void ScreenPlayer::Start() {
  // The boot's network check is answered as on a connected machine, so every road is the same
  // wherever it runs (the services themselves are the game's stand-ins and answer locally).
  setenv("GAME_NETWORK", "online", 0);
  // With no folder given, the player owns a temporary one for as long as it lives. A test that
  // prepares a save beforehand passes its own folder.
  if (_options.dataDir.empty()) {
    _ownData = std::make_unique<TempDir>();
    _options.dataDir = _ownData->str();
  }
  engine::Random::InitState(_options.seed);
  _engine = std::make_unique<engine::Engine>();
  // Without a start time the clock begins at the real present, so a test that depends on the date
  // has to set one.
  engine::WallClock::RunOnGameTime(_options.startTime.value_or(std::chrono::system_clock::now()));
  _engine->OpenPreferences(_options.dataDir);
  engine::GraphicsOptions g;
  // An unknown name fails the test, but the boot goes on as a phone so that later calls still have
  // an engine and graphics to work with.
  if (!engine::DeviceProfile::FromName(_options.device, g.profile)) {
    ADD_FAILURE() << "unknown device profile " << _options.device;
    g.profile = engine::DeviceProfile::Phone();
  }
  g.backend = engine::RenderBackend::Offscreen;
  g.drawEachFrame = false;  // drawn only for a screenshot
  _graphics = std::make_unique<engine::Graphics>(g);
  engine::Audio::Get().UseBackend(engine::AudioBackendKind::Null);
  tools::InstallGame(_options.seed, false);
  tools::RegisterScenes(*_engine);
  _engine->LoadSceneImmediate(tools::kFirstScene);
}

ScreenPlayer::~ScreenPlayer() {
  // Release steps a frame, so it has to come while the engine is still whole.
  if (_fingerDown) Release();
  // The scene's screens let go of the systems they watch while the systems are still there.
  _engine->RegisterScene("ScreenPlayerEnd", [] {});
  _engine->LoadSceneImmediate("ScreenPlayerEnd");
  // The event, the app and the screen are process-wide and outlive this object, so they are reset
  // by hand for the next test in the process.
  battle::InGameStaticEvent::OnPickCrystal.Clear();
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  framework::App::Configure({});
  // The engine goes first, so that its objects are destroyed while the graphics still exist.
  _engine.reset();
  _graphics.reset();
  engine::Screen::Reset();
}

Vec2 ScreenPlayer::ScreenSize() const {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}
Rect ScreenPlayer::SafeArea() const { return engine::Screen::safeArea(); }

// ---- time ----

void ScreenPlayer::Step(int frames) { _engine->StepFrames(frames, _options.frameSeconds); }

// Rounds to the nearest frame and steps at least one: 0.5 s in frames of 0.02 s is 25 frames, and
// 0 s is still one.
void ScreenPlayer::Play(float seconds) {
  Step(std::max(1, static_cast<int>(std::lround(seconds / _options.frameSeconds))));
}

// Checks before the first frame and after the last, so a condition that already holds costs no
// time and one met on the final frame counts: 3 frames give up to 4 checks.
bool ScreenPlayer::WaitUntil(const std::function<bool()>& done, float maxSeconds) {
  const int frames = std::max(1, static_cast<int>(std::lround(maxSeconds / _options.frameSeconds)));
  for (int i = 0; i <= frames; ++i) {
    if (done()) return true;
    if (i < frames) Step();
  }
  return false;
}

bool ScreenPlayer::WaitForScene(const std::string& scene, float maxSeconds) {
  // The name alone is not enough: a load still pending could replace the scene just after the
  // caller goes on.
  return WaitUntil([&] { return SceneName() == scene && !_engine->IsSceneLoadPending(); }, maxSeconds);
}
bool ScreenPlayer::WaitForText(const std::string& text, float maxSeconds) {
  return WaitUntil([&] { return SeesText(text); }, maxSeconds);
}
bool ScreenPlayer::WaitForElement(const std::string& path, float maxSeconds) {
  return WaitUntil([&] { return Sees(path); }, maxSeconds);
}
// True at once for an element that has not appeared yet, so wait for it to appear first when its
// closing is what matters.
bool ScreenPlayer::WaitUntilGone(const std::string& path, float maxSeconds) {
  return WaitUntil([&] { return !Sees(path); }, maxSeconds);
}
bool ScreenPlayer::WaitUntilTappable(const std::string& path, float maxSeconds) {
  // Looks at each match instead of using Find, whose first visible node may be covered while a
  // later one can be tapped.
  return WaitUntil([&] {
    for (GameObject* node : FindAll(path))
      if (Visible(node) && Reachable(node)) return true;
    return false;
  }, maxSeconds);
}
std::string ScreenPlayer::SceneName() const { return _engine->ActiveSceneName(); }

// ---- looking ----

std::string ScreenPlayer::PathOf(GameObject* node) {
  std::string path;
  for (engine::Transform* t = node ? node->transform() : nullptr; t; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

// Judges by state and geometry, not by pixels: a node hidden behind another still counts, and
// Reachable is the check for that. It reads rects as they were last laid out, so the lookups
// update the canvases before calling it.
bool ScreenPlayer::Visible(GameObject* node) {
  if (!node || node->IsDestroying() || !node->activeInHierarchy()) return false;
  auto* rt = node->GetComponent<ui::RectTransform>();
  if (!rt) return false;
  ui::Canvas* canvas = rt->canvas();
  if (!canvas || !canvas->isActiveAndEnabled()) return false;
  if (ui::CanvasGroup::EffectiveAlpha(node) < 0.02f) return false;
  const Rect r = rt->worldRect();
  if (r.width <= 0.5f || r.height <= 0.5f) return false;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // Some overlap with the screen is enough: a node at x = -50 that is 60 wide reaches x = 10 and
  // passes, while one at x = -60 ends at 0 and does not.
  if (!(r.x < w && r.y < h && r.x + r.width > 0 && r.y + r.height > 0)) return false;
  // A node scrolled out of a masked viewport is not drawn where it lies.
  for (engine::Transform* t = node->transform()->parent(); t; t = t->parent()) {
    auto* parent = t->gameObject()->GetComponent<ui::RectTransform>();
    if (!parent || !parent->mask() || !parent->mask()->enabled()) continue;
    // The centre stands for the whole node, as it does for a tap: a row partly cut off by the
    // viewport counts while its centre is inside.
    if (!parent->worldRect().Contains(r.Center())) return false;
  }
  return true;
}

std::vector<GameObject*> ScreenPlayer::FindAll(const std::string& path) const {
  ui::Canvas::ForceUpdateCanvases();
  const bool anywhere = path.rfind("*/", 0) == 0;
  const std::string tail = anywhere ? path.substr(2) : path;
  std::vector<GameObject*> out;
  WalkAll([&](GameObject* node) {
    const std::string full = PathOf(node);
    if (anywhere ? EndsWithPath(full, tail) : full == tail) out.push_back(node);
  });
  return out;
}

GameObject* ScreenPlayer::Find(const std::string& path) const {
  for (GameObject* node : FindAll(path))
    if (Visible(node)) return node;
  return nullptr;
}

// The first exact match, ignoring blanks at the ends, wins. A label that merely contains the text
// is taken only if it is the sole one: "Play" finds "Play now", but gives null when "Play again"
// is also visible, so that a tap does not depend on walk order.
ui::Text* ScreenPlayer::FindText(const std::string& text) const {
  ui::Canvas::ForceUpdateCanvases();
  const std::string wanted = Trim(text);
  ui::Text* exact = nullptr;
  std::vector<ui::Text*> containing;
  WalkAll([&](GameObject* node) {
    // The walk cannot be stopped early, so the remaining nodes are skipped here.
    if (exact) return;
    auto* label = node->GetComponent<ui::Text>();
    if (!label || !label->isActiveAndEnabled() || label->color().a < 0.02f || !Visible(node)) return;
    const std::string shown = Trim(label->plainText());
    if (shown == wanted) exact = label;
    else if (!wanted.empty() && shown.find(wanted) != std::string::npos) containing.push_back(label);
  });
  if (exact) return exact;
  return containing.size() == 1 ? containing.front() : nullptr;
}

// An empty result can mean a missing or hidden node, a node without a text component, or a blank
// label.
std::string ScreenPlayer::TextOf(const std::string& path) const {
  GameObject* node = Find(path);
  auto* label = node ? node->GetComponent<ui::Text>() : nullptr;
  return label ? label->plainText() : std::string();
}

std::vector<std::string> ScreenPlayer::VisibleTexts() const {
  ui::Canvas::ForceUpdateCanvases();
  std::vector<std::string> out;
  WalkAll([&](GameObject* node) {
    auto* label = node->GetComponent<ui::Text>();
    if (!label || !label->isActiveAndEnabled() || !Visible(node)) return;
    const std::string shown = Trim(label->plainText());
    if (!shown.empty()) out.push_back(shown);
  });
  return out;
}

Rect ScreenPlayer::ScreenRect(GameObject* element) const {
  ui::Canvas::ForceUpdateCanvases();
  auto* rt = element ? element->GetComponent<ui::RectTransform>() : nullptr;
  return rt ? rt->worldRect() : Rect{};
}

bool ScreenPlayer::Reachable(GameObject* element) const {
  if (!Visible(element)) return false;
  const ui::RaycastResult hit = ui::EventSystem::current()->Raycast(ScreenRect(element).Center());
  // A hit on a child counts, such as the label inside a button; a hit on something lying over the
  // element does not.
  return hit.isValid() && IsSelfOrAncestor(element, hit.gameObject);
}

std::string ScreenPlayer::DescribeHit(Vec2 screen) const {
  ui::EventSystem* events = ui::EventSystem::current();
  const ui::RaycastResult hit = events->Raycast(screen);
  if (!hit.isValid()) return "nothing (no node takes raycasts there)";
  std::string out = "'" + PathOf(hit.gameObject) + "'";
  GameObject* receiver = ui::ExecuteEvents::GetEventHandler<ui::IPointerDownHandler>(hit.gameObject);
  // A node that handles only clicks is named when no handler for the press itself is found.
  if (!receiver) receiver = ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hit.gameObject);
  out += receiver ? " (the press goes to '" + PathOf(receiver) + "')" : " (nothing takes the press)";
  return out;
}

// ---- acting ----

GameObject* ScreenPlayer::TapTarget(GameObject* node) const {
  // A label is often just a child of the button, so the climb stops at the nearest node that takes
  // taps. With none, the label's own node is returned and checked instead.
  for (engine::Transform* t = node ? node->transform() : nullptr; t; t = t->parent())
    if (TakesTaps(t->gameObject())) return t->gameObject();
  return node;
}

::testing::AssertionResult ScreenPlayer::Fail(const std::string& message) {
  // The counter keeps several failures in one test apart: failed-1, failed-2 and so on.
  const std::string shot = Screenshot("failed-" + std::to_string(++_shots));
  std::ostringstream out;
  out << message << " [" << _options.device << ", scene " << SceneName() << "]";
  if (!shot.empty()) out << "; screenshot " << shot;
  const std::vector<std::string> texts = VisibleTexts();
  out << "; texts on screen:";
  for (size_t i = 0; i < texts.size() && i < 40; ++i) out << " \"" << texts[i] << "\"";
  return ::testing::AssertionFailure() << out.str();
}

::testing::AssertionResult ScreenPlayer::CheckReceiver(GameObject* element, const std::string& what, Vec2& point) {
  if (!Visible(element)) return Fail(what + " is not visible");
  const Rect r = ScreenRect(element);
  // Handed back to the caller, so that the point pressed is the very one checked here.
  point = r.Center();
  const ui::RaycastResult hit = ui::EventSystem::current()->Raycast(point);
  if (!hit.isValid() || !IsSelfOrAncestor(element, hit.gameObject)) {
    std::ostringstream out;
    out << "tapping " << what << " ('" << PathOf(element) << "') at (" << point.x << ", " << point.y
        << ") would reach " << DescribeHit(point);
    return Fail(out.str());
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScreenPlayer::TapElement(GameObject* element, const std::string& what) {
  Vec2 point;
  if (auto checked = CheckReceiver(element, what, point); !checked) return checked;
  // Down and up fall on separate frames, and two more pass so that the effects of the click can
  // show before the caller looks again.
  Press(point);
  Release();
  Step(2);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScreenPlayer::Tap(const std::string& path) {
  GameObject* element = nullptr;
  // Each later reachable match replaces the choice, so the last one in walk order is tapped. An
  // unreachable one is kept only so that TapElement can report what lies over it.
  for (GameObject* node : FindAll(path))  // the visible one a tap reaches, else the first visible
    if (Visible(node) && (!element || Reachable(node))) element = node;
  if (!element) {
    const bool exists = !FindAll(path).empty();
    return Fail("element '" + path + "' " + (exists ? "is not visible" : "does not exist"));
  }
  return TapElement(element, "element '" + path + "'");
}

::testing::AssertionResult ScreenPlayer::TapText(const std::string& text) {
  ui::Text* label = FindText(text);
  // Also null when several labels contain the text and none equals it; the caller then needs a
  // more exact text.
  if (!label) return Fail("no visible text \"" + text + "\"");
  return TapElement(TapTarget(label->gameObject()), "text \"" + text + "\"");
}

::testing::AssertionResult ScreenPlayer::Drag(const std::string& fromPath, const std::string& toPath, float seconds) {
  GameObject* from = Find(fromPath);
  if (!from) return Fail("element '" + fromPath + "' to drag from is not visible");
  GameObject* to = Find(toPath);
  if (!to) return Fail("element '" + toPath + "' to drag to is not visible");
  Vec2 start;
  if (auto checked = CheckReceiver(from, "element '" + fromPath + "'", start); !checked) return checked;
  // Read before the press, so a target that moves during the drag is not followed. The end only
  // has to be visible; what a raycast hits there is not checked.
  const Vec2 end = ScreenRect(to).Center();
  Press(start);
  // One frame per move and at least four moves, even for a drag of 0 s. With four, k runs 0.25,
  // 0.5, 0.75, 1, so the last move lands on the end point.
  const int steps = std::max(4, static_cast<int>(seconds / _options.frameSeconds));
  for (int i = 1; i <= steps; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(steps);
    MoveTo({start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k});
  }
  Release();
  Step(2);
  return ::testing::AssertionSuccess();
}

void ScreenPlayer::Press(Vec2 screen) {
  // There is a single finger, pointer 0, so one still held is lifted before the next press.
  if (_fingerDown) Release();
  _finger = screen;
  _fingerDown = true;
  engine::Input::InjectPointerDown(0, screen);
  Step();
}

void ScreenPlayer::MoveTo(Vec2 screen) {
  // Kept current because Release lifts the finger at this position.
  _finger = screen;
  engine::Input::InjectPointerMove(0, screen);
  Step();
}

void ScreenPlayer::Release() {
  // With the finger already up this does nothing and no frame passes.
  if (!_fingerDown) return;
  _fingerDown = false;
  engine::Input::InjectPointerUp(0, _finger);
  Step();
}

// Pushes the knob towards the direction and holds it there. With keepHolding the finger stays
// down, and a following call steers on from where it is.
void ScreenPlayer::HoldJoystick(Vec2 direction, float seconds, bool keepHolding) {
  // A point on the battlefield below the hero, on the joystick's own touch area.
  Vec2 centre{ScreenSize().x * 0.5f, ScreenSize().y * 0.3f};
  GameObject* area = Find("Joystick/Area");
  if (area) {
    const Rect r = ScreenRect(area);
    centre = {r.x + r.width * 0.5f, r.y + r.height * 0.3f};
    const ui::RaycastResult hit = ui::EventSystem::current()->Raycast(centre);
    // A blocked area is recorded as a failure, but the press still goes ahead.
    if (!hit.isValid() || !IsSelfOrAncestor(area, hit.gameObject))
      ADD_FAILURE() << Fail("the joystick's area does not get the press: it reaches " + DescribeHit(centre)).message();
  }
  const float scale = ScreenSize().x / 1080.0f;  // canvas units to pixels on the width-fitted canvas
  const float reach = 100.0f * scale;            // the knob's full reach
  // Longer directions are cut to full reach and shorter ones push the knob part of the way. For
  // (3, 4) the norm is 5, the unit (0.6, 0.8) and the length 1; on a screen 540 pixels wide the
  // reach is 50, so the offset is (30, 40).
  const float length = std::min(1.0f, std::sqrt(direction.x * direction.x + direction.y * direction.y));
  const float norm = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A zero direction would divide by zero; it gives the centre instead, which brings a held knob
  // back to rest without a release.
  const Vec2 unit = norm > 0 ? Vec2{direction.x / norm, direction.y / norm} : Vec2{0, 0};
  // A held knob lies within one reach of the centre, so a finger within two on both axes keeps its
  // grip. One farther off is holding something else and is pressed anew.
  if (!_fingerDown || std::abs(_finger.x - centre.x) > reach * 2 || std::abs(_finger.y - centre.y) > reach * 2)
    Press(centre);
  // Move in a few steps, past the drag threshold, to the knob's offset.
  const Vec2 target{centre.x + unit.x * reach * length, centre.y + unit.y * reach * length};
  // A copy, because MoveTo overwrites _finger and each step is measured from the starting point.
  const Vec2 from = _finger;
  for (int i = 1; i <= 4; ++i) {
    const float k = static_cast<float>(i) / 4.0f;
    MoveTo({from.x + (target.x - from.x) * k, from.y + (target.y - from.y) * k});
  }
  if (seconds > 0) Play(seconds);
  if (!keepHolding) Release();
}

void ScreenPlayer::HoldKey(engine::Key key, float seconds) {
  engine::Input::InjectKey(key, true);
  Step();
  // The frame stepped after the key goes down is part of the hold: 0.5 s in frames of 0.1 s is
  // that one plus 4 more.
  if (seconds > _options.frameSeconds) Play(seconds - _options.frameSeconds);
  engine::Input::InjectKey(key, false);
  Step();
}

// Stepping time does not draw, so call this before Pixel to read the present state of the screen.
void ScreenPlayer::DrawFrame() {
  if (_graphics && _graphics->backend() != engine::RenderBackend::Null) _graphics->RenderFrame();
}

engine::Color ScreenPlayer::Pixel(engine::Vec2 screen) const {
  if (!_graphics || _graphics->backend() == engine::RenderBackend::Null) return engine::Color::Clear();
  return _graphics->renderer().ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// Returns the path of the picture, or an empty string when there is no drawing backend or the file
// could not be written.
std::string ScreenPlayer::Screenshot(const std::string& name) {
  if (!_graphics || _graphics->backend() == engine::RenderBackend::Null) return {};
  std::error_code ec;
  std::filesystem::create_directories(_options.outputDir, ec);
  const std::string path = (std::filesystem::path(_options.outputDir) / (TestLabel() + "-" + name + ".png")).string();
  // Drawn now, or the picture would show whatever was drawn last.
  _graphics->RenderFrame();
  return _graphics->Screenshot(path) ? path : std::string();
}

}  // namespace test_support

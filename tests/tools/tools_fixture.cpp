/*
 * Shared helpers for the tool tests: a console recorder, small builders for canvases, boxes and
 * buttons, and a fixture that resets the screen and registers the UI components around the
 * engine's own setup. A test that needs the debug GUI calls StartGui after SetUp, and TearDown
 * releases those graphics before the engine goes.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools_fixture.h"

#include "framework/app.h"

#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_components.h"

namespace tools_test {

// The sink holds this object's address, so the object must stay where it is until the destructor
// puts the former sink back. Nested captures must end in reverse order.
ConsoleCapture::ConsoleCapture() {
  previous_ = engine::Console::SetSink([this](engine::LogLevel level, std::string_view text) {
    lines.push_back({level, std::string(text)});
  });
}

ConsoleCapture::~ConsoleCapture() { engine::Console::SetSink(previous_); }

// The level must match exactly; a warning does not answer a search for errors.
bool ConsoleCapture::Contains(engine::LogLevel level, const std::string& part) const {
  for (const Line& l : lines)
    if (l.level == level && l.text.find(part) != std::string::npos) return true;
  return false;
}

int ConsoleCapture::Count(engine::LogLevel level) const {
  int n = 0;
  for (const Line& l : lines) n += l.level == level;
  return n;
}

engine::ui::Canvas* MakeCanvas(const std::string& name, int order) {
  engine::GameObject* o = engine::GameObject::Create(name);
  engine::ui::RectTransform::Ensure(o);
  auto* canvas = o->AddComponent<engine::ui::Canvas>();
  canvas->setSortingOrder(order);
  return canvas;
}

// Anchors and pivot all sit at the middle, so pos is the offset between the parent's centre and
// the box's, and size is its full size.
engine::ui::Image* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent->transform());
  auto* rt = o->AddComponent<engine::ui::RectTransform>();
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->setPivot({0.5f, 0.5f});
  rt->setAnchoredPosition(pos);
  rt->setSizeDelta(size);
  return o->AddComponent<engine::ui::Image>();
}

// A null clicks leaves the button without a listener; otherwise the counter must outlive the
// button.
engine::ui::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, int* clicks) {
  engine::ui::Image* box = MakeBox(name, parent, pos, {200, 100});
  auto* button = box->gameObject()->AddComponent<engine::ui::Button>();
  if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
  return button;
}

void ToolsFixture::SetUp() {
  EngineFixture::SetUp();
  engine::Screen::Reset();
  engine::ui::RegisterUIComponents();
}

void ToolsFixture::TearDown() {
  graphics_.reset();
  // An application object a test made goes with its engine, so the next test starts on its own.
  if (framework::App::HasInstance()) framework::App::Instance().Dispose();
  // Runs even when no application was made, so a configuration set by a test does not reach the
  // next one.
  framework::App::Configure({});
  EngineFixture::TearDown();
  engine::Screen::Reset();
}

void ToolsFixture::StartGui() {
  engine::GraphicsOptions options;
  options.backend = engine::RenderBackend::Null;
  graphics_ = std::make_unique<engine::Graphics>(options);
  graphics_->debugGui().SetVisible(true);
}

}  // namespace tools_test

#endif  // GAME_DEV_TOOLS

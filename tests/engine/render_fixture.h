/*
 * Adds drawing to the engine fixture: SetUp only redirects the console so tests can search
 * warnings and errors, and a test then calls StartGraphics with the backend and screen it needs.
 * The console sink and the screen are reached through static calls, so TearDown puts both back for
 * the next test.
 */
#pragma once
// A headless engine with a graphics context (null or offscreen) on a small custom screen, and a
// console capture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace render_test {

inline engine::DeviceProfile SmallScreen(int w = 200, int h = 200) {
  engine::DeviceProfile p;
  p.name = "test";
  p.width = w;
  p.height = h;
  return p;
}

class RenderFixture : public test_support::EngineFixture {
 protected:
  void StartGraphics(engine::RenderBackend backend, engine::DeviceProfile profile = SmallScreen()) {
    engine::GraphicsOptions o;
    o.backend = backend;
    o.profile = profile;
    // The new context is built before the old one is released, so a test wanting a second one
    // resets graphics_ first.
    graphics_ = std::make_unique<engine::Graphics>(o);
  }
  void SetUp() override {
    EngineFixture::SetUp();
    previousSink_ = engine::Console::SetSink([this](engine::LogLevel level, std::string_view text) {
      // The text arrives as a view, so a string copy is kept.
      if (level != engine::LogLevel::Info) logged.emplace_back(text);
    });
  }
  void TearDown() override {
    graphics_.reset();
    EngineFixture::TearDown();
    engine::Screen::Reset();
    // Restored last, so messages logged during teardown still land here; the lambda holds this and
    // must not outlive the fixture.
    engine::Console::SetSink(previousSink_);
  }
  // A camera at the origin showing 10 world units of height.
  engine::Camera* MakeCamera(float size = 5, engine::Color background = engine::Color::Black()) {
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->setTag("MainCamera");
    cam->orthographicSize = size;
    cam->backgroundColor = background;
    return cam;
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : logged)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<engine::Graphics> graphics_;
  std::vector<std::string> logged;  // warnings and errors

 private:
  engine::Console::Sink previousSink_;
};

}  // namespace render_test

#pragma once
// What the developer tools' tests share: a headless engine with the null renderer (so the debug GUI
// runs its windows), console lines kept for reading, and small UI builders.
#include <memory>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/object.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace tools_test {

// Keeps every console line while it lives (the previous sink comes back at destruction).
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;
  bool Contains(engine::LogLevel level, const std::string& part) const;
  int Count(engine::LogLevel level) const;

 private:
  engine::Console::Sink previous_;
};

// A root canvas over the 1080 x 1920 screen.
engine::ui::Canvas* MakeCanvas(const std::string& name, int order = 0);
// A centred box at pos (from the parent's centre) with an image that takes raycasts.
engine::ui::Image* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size);
// A box with a button that counts its clicks.
engine::ui::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, int* clicks);

class ToolsFixture : public test_support::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The debug GUI draws its windows every frame (null renderer).
  void StartGui();

  std::unique_ptr<engine::Graphics> graphics_;
};

}  // namespace tools_test

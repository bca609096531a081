#pragma once
// Small builders for UI tests: canvases, nodes and injected taps and drags.
#include <string>

#include "engine/input.h"
#include "engine/time.h"
#include "engine/object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "support/engine_fixture.h"

namespace ui_test {

// engine::Image (pixels) and engine::ui::Image (the UI graphic) share a name: take the engine's
// basics one by one and the UI toolkit whole.
using engine::Color;
using engine::Component;
using engine::GameObject;
using engine::Input;
using engine::Rect;
using engine::Time;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using engine::ui::Image;  // over engine::Image, should a file above say "using namespace engine"

class UIFixture : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::Reset();  // the ordinary 1080 x 1920 phone
    RegisterUIComponents();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Screen::Reset();
  }

 public:
  // A root canvas (1080 x 1920 screen, reference scaling: one canvas unit per pixel).
  Canvas* MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    GameObject* o = GameObject::Create(name);
    RectTransform::Ensure(o);
    auto* c = o->AddComponent<Canvas>();
    c->setSortingOrder(order);
    return c;
  }

  // A node under parent: anchors, pivot, anchored position and size.
  RectTransform* Node(const std::string& name, GameObject* parent, Vec2 amin = {0.5f, 0.5f}, Vec2 amax = {0.5f, 0.5f},
                      Vec2 pivot = {0.5f, 0.5f}, Vec2 pos = {}, Vec2 size = {100, 100}) {
    GameObject* o = GameObject::Create(name, parent->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->setAnchors(amin, amax);
    rt->setPivot(pivot);
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return rt;
  }
  RectTransform* Node(const std::string& name, Component* parent, Vec2 amin = {0.5f, 0.5f}, Vec2 amax = {0.5f, 0.5f},
                      Vec2 pivot = {0.5f, 0.5f}, Vec2 pos = {}, Vec2 size = {100, 100}) {
    return Node(name, parent->gameObject(), amin, amax, pivot, pos, size);
  }

  // A centred box with an Image that takes raycasts, at pos (from the parent's centre).
  Image* Box(const std::string& name, Component* parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return rt->gameObject()->AddComponent<Image>();
  }

  // Screen point of the centre of a canvas of 1080 x 1920 plus an offset.
  static Vec2 Centre(Vec2 offset = {}) { return Vec2{540, 960} + offset; }

  void Tap(Vec2 p) {
    Input::InjectPointerDown(0, p);
    StepFrames(1);
    Input::InjectPointerUp(0, p);
    StepFrames(1);
  }
  // Presses at from, moves to `to` in `steps` frames, releases there.
  void Drag(Vec2 from, Vec2 to, int steps = 10, int id = 0) {
    Input::InjectPointerDown(id, from);
    StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::InjectPointerMove(id, Vec2::Lerp(from, to, static_cast<float>(i) / steps));
      StepFrames(1);
    }
    Input::InjectPointerUp(id, to);
    StepFrames(1);
  }
};

}  // namespace ui_test

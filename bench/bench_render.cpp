// Frame cost of the world renderer: 2,000 sprites (a few shared shapes, rotating) drawn per frame by
// the offscreen software renderer at two screen sizes, and the same scene through the null renderer
// (sorting and culling only).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Builds the whole scene in the constructor, so none of that work is timed. Members are destroyed
// in reverse order, which takes the graphics down while the engine still exists; keep the engine
// declared first. The sprite pointers don't own anything.
struct Scene {
  engine::Engine engine;
  std::unique_ptr<engine::Graphics> graphics;
  std::vector<engine::SpriteRenderer*> sprites;

  Scene(engine::RenderBackend backend, int width, int height, int count) {
    engine.RegisterScene("Bench", [] {});
    engine.LoadSceneImmediate("Bench");
    engine::GraphicsOptions o;
    o.backend = backend;
    o.profile.width = width;
    o.profile.height = height;
    graphics = std::make_unique<engine::Graphics>(o);
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 12;
    const char* shapes[] = {R"({"shape":"circle","size":[0.8,0.8]})", R"({"shape":"capsule","size":[0.6,1]})",
                            R"({"shape":"box","size":[0.7,0.7],"cornerRadius":0.2})"};
    const engine::Color colors[] = {{1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.3f, 1}, {0.4f, 0.5f, 1, 1}};
    for (int i = 0; i < count; ++i) {
      auto* o = engine::GameObject::Create("Monster");
      // A spiral filling the view.
      const float a = i * 0.37f, r = 0.2f + 11.0f * std::sqrt(float(i) / count);
      // The square root spreads the sprites evenly over the area: with 2,000 of them, sprite 500
      // sits at radius 0.2 + 11 * 0.5 = 5.7, so a quarter of them fill the inner half. Radii stay
      // below 11.2, and the 0.6 narrows x to about 6.7 for the portrait outputs.
      o->transform()->localPosition = {std::cos(a) * r * 0.6f, std::sin(a) * r};
      auto* sr = o->AddComponent<engine::SpriteRenderer>();
      sr->setSprite(engine::Sprite::FromJson(nlohmann::json::parse(shapes[i % 3])));
      sr->color = colors[i % 3];
      sr->setSortingLayerName("Units");
      sprites.push_back(sr);
    }
    engine.StepFrames(2);  // textures made, caches warm
  }
  void Frame() {
    // Turns 286 of 2,000 sprites, so most transforms stay unchanged in a frame. As 7 and 3 share
    // no factor, the turned ones include all three shapes. This loop is part of the measured time.
    for (size_t i = 0; i < sprites.size(); i += 7) sprites[i]->transform()->localRotation += 3;
    engine.Step(1.0f / 60);
  }
};

void BM_OffscreenSprites(benchmark::State& state) {
  // The arguments are listed as count, width, height, but the constructor takes the count last.
  Scene scene(engine::RenderBackend::Offscreen, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
              static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  // Read after the loop, so the counters describe the last frame and not a sum.
  state.counters["drawn"] = static_cast<double>(scene.graphics->lastDrawn().size());
  state.counters["draw_calls"] = scene.graphics->renderer().drawCallCount();
}
BENCHMARK(BM_OffscreenSprites)->Args({2000, 540, 960})->Args({2000, 1080, 1920})->Unit(benchmark::kMillisecond);

void BM_NullSprites(benchmark::State& state) {
  // Uses the larger of the two offscreen sizes, so its result compares with that case.
  Scene scene(engine::RenderBackend::Null, 1080, 1920, static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Frame();
  state.counters["drawn"] = static_cast<double>(scene.graphics->lastDrawn().size());
}
BENCHMARK(BM_NullSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

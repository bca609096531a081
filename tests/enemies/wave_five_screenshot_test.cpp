// A picture of the first battle at its fifth wave, drawn offscreen: every monster in view wears its
// family's picture as a dark silhouette on its body, and the hero wears the hero's picture. The
// picture is left in the test's build folder (wave_five.png).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "battle/monster.h"
#include "combat/main_player.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "support/first_battle.h"
#include "support/screen_pictures.h"

namespace {

using test_support::FirstBattleFixture;

// The child named "Emblem" anywhere under root.
engine::GameObject* FindEmblem(engine::GameObject* root) {
  for (engine::Transform* child : root->transform()->children()) {
    if (child->gameObject()->name() == "Emblem") return child->gameObject();
    if (engine::GameObject* found = FindEmblem(child->gameObject())) return found;
  }
  return nullptr;
}

// A monster's body is one picture (a group of shapes); its emblem is the picture's icon part.
struct BodyEmblem {
  const engine::SpriteRenderer* body = nullptr;
  const engine::SpriteDesc* emblem = nullptr;
  const engine::SpriteDesc* shape = nullptr;  // the body's own shape, the group's first part
};
BodyEmblem FindBodyEmblem(engine::GameObject* monster) {
  BodyEmblem found;
  for (engine::SpriteRenderer* s : monster->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!s->sprite() || s->sprite()->desc().shape != engine::SpriteShape::Group) continue;
    for (const engine::SpriteDesc& part : s->sprite()->desc().parts)
      if (part.shape == engine::SpriteShape::Icon) {
        found = {s, &part, &s->sprite()->desc().parts.front()};
        return found;
      }
  }
  return found;
}

class WaveFiveScreenshot : public FirstBattleFixture {
 protected:
  // Pixels drawn over a square of half-width `halfWorld` round `at` that are much darker than the
  // body's colour.
  int DarkPixels(engine::Renderer& r, const engine::Camera& camera, engine::Vec2 at, float halfWorld, engine::Color body) {
    const engine::Vec2 c = camera.WorldToScreenPoint(at);
    const engine::Vec2 edge = camera.WorldToScreenPoint(at + engine::Vec2{halfWorld, 0});
    const int half = static_cast<int>(edge.x - c.x);
    int dark = 0;
    const float bodyLight = body.r + body.g + body.b;
    for (int y = -half; y <= half; y += 2)
      for (int x = -half; x <= half; x += 2) {
        const engine::Color p = r.ReadPixel(static_cast<int>(c.x) + x, static_cast<int>(c.y) + y);
        dark += p.r + p.g + p.b < bodyLight * 0.55f;
      }
    return dark;
  }
  int DarkPixels(engine::Renderer& r, const engine::Camera& camera, engine::GameObject* emblem, engine::Color body) {
    const auto* sprite = emblem->GetComponent<engine::SpriteRenderer>();
    return DarkPixels(r, camera, emblem->transform()->position(), sprite->sprite()->worldSize().x * 0.5f, body);
  }
};

TEST_F(WaveFiveScreenshot, MonstersWearTheirFamilysPictureAndTheHeroWearsHis) {
  engine::GraphicsOptions options;
  options.drawEachFrame = false;  // one frame is drawn, when the picture is taken
  auto graphics = test_support::OffscreenGraphics(options);
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";

  bool ready = false;
  PlayChapter(600, 1.0f / 60.0f, [&ready](FirstBattleFixture& f) {
    battle::InGame* game = f.playingGame();
    if (ready || !game) return;
    if (game->FightFlow->Model->WaveIndex < 4) return;
    // Wait for a crowd in view: the pictures are checked on the monsters the camera shows.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Rect view = camera->ViewRect();
    int inView = 0;
    for (battle::Monster* m : game->FightFlow->MonsterModel->AliveMonsters) inView += view.Contains(m->transform()->position());
    if (inView < 3) return;
    ready = true;
    engine::Engine::Get()->Quit();  // PlayChapter stops stepping here
  });
  ASSERT_TRUE(ready) << "the run never showed a crowd in its fifth wave";
  graphics->RenderFrame();
  ASSERT_TRUE(graphics->Screenshot(std::string(GAME_TEST_BINARY_DIR) + "/wave_five.png"));

  engine::Renderer& r = graphics->renderer();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Rect view = camera->ViewRect();
  int checked = 0;
  for (battle::Monster* m : game()->FightFlow->MonsterModel->AliveMonsters) {
    if (!view.Contains(m->transform()->position())) continue;
    const BodyEmblem found = FindBodyEmblem(m->gameObject());
    ASSERT_NE(found.emblem, nullptr) << m->gameObject()->name();
    EXPECT_EQ(found.emblem->icon.rfind("Monsters/", 0), 0u) << m->gameObject()->name();
    const engine::Transform* t = found.body->transform();
    const engine::Vec2 scale = t->lossyScale();
    const engine::Vec2 at = t->position() + engine::Vec2{found.emblem->offset.x * scale.x, found.emblem->offset.y * scale.y};
    EXPECT_GT(DarkPixels(r, *camera, at, found.emblem->size.x * 0.5f * std::fabs(scale.x), found.shape->color), 6)
        << m->gameObject()->name();
    ++checked;
  }
  EXPECT_GE(checked, 2);
  engine::GameObject* heroEmblem = FindEmblem(player()->Hero->gameObject());
  ASSERT_NE(heroEmblem, nullptr);
  EXPECT_EQ(heroEmblem->GetComponent<engine::SpriteRenderer>()->sprite()->desc().icon, "Heroes/Normal");
}

}  // namespace

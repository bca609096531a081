// A picture of the first battle at its fifth wave, drawn offscreen: every monster in view wears its
// family's picture as a dark silhouette on its body, and the hero wears the hero's picture. The
// picture is left in the test's build folder (wave_five.png).
#include <gtest/gtest.h>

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

class WaveFiveScreenshot : public FirstBattleFixture {
 protected:
  // Pixels drawn over an emblem's square that are much darker than the body's colour.
  int DarkPixels(engine::Renderer& r, const engine::Camera& camera, engine::GameObject* emblem, engine::Color body) {
    const auto* sprite = emblem->GetComponent<engine::SpriteRenderer>();
    const engine::Vec2 c = camera.WorldToScreenPoint(emblem->transform()->position());
    const engine::Vec2 edge = camera.WorldToScreenPoint(emblem->transform()->position() +
                                                        engine::Vec2{sprite->sprite()->worldSize().x * 0.5f, 0});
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
    if (game->FightFlow->Model->WaveIndex < 4 || game->FightFlow->MonsterModel->AliveMonsters.size() < 5) return;
    ready = true;
    engine::Engine::Get()->Quit();  // PlayChapter stops stepping here
  });
  ASSERT_TRUE(ready) << "the run never reached a crowded fifth wave";
  graphics->RenderFrame();
  ASSERT_TRUE(graphics->Screenshot(std::string(GAME_TEST_BINARY_DIR) + "/wave_five.png"));

  engine::Renderer& r = graphics->renderer();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Rect view = camera->ViewRect();
  int checked = 0;
  for (battle::Monster* m : game()->FightFlow->MonsterModel->AliveMonsters) {
    if (!view.Contains(m->transform()->position())) continue;
    engine::GameObject* emblem = FindEmblem(m->gameObject());
    ASSERT_NE(emblem, nullptr) << m->gameObject()->name();
    const auto* sprite = emblem->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite());
    EXPECT_EQ(sprite->sprite()->desc().shape, engine::SpriteShape::Icon);
    EXPECT_EQ(sprite->sprite()->desc().icon.rfind("Monsters/", 0), 0u) << m->gameObject()->name();
    const auto* body = emblem->transform()->parent()->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(body && body->sprite());
    EXPECT_GT(DarkPixels(r, *camera, emblem, body->sprite()->desc().color), 6) << m->gameObject()->name();
    ++checked;
  }
  EXPECT_GE(checked, 2);
  engine::GameObject* heroEmblem = FindEmblem(player()->Hero->gameObject());
  ASSERT_NE(heroEmblem, nullptr);
  EXPECT_EQ(heroEmblem->GetComponent<engine::SpriteRenderer>()->sprite()->desc().icon, "Heroes/Normal");
}

}  // namespace

// A picture of the first battle in progress, drawn offscreen by the software renderer: the hero,
// monsters, bullets and crystals on the map, each where the camera puts it and each standing out
// from the ground around it. The picture is left in the test's build folder (first_battle.png).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster.h"
#include "battle/pickups.h"
#include "battle/target_finder.h"
#include "combat/base_bullet.h"
#include "combat/main_player.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "support/first_battle.h"
#include "support/screen_pictures.h"

namespace {

using test_support::FirstBattleFixture;

class FirstBattleScreenshot : public FirstBattleFixture {
 protected:
  // The positions of the live objects of a battle pool.
  static std::vector<engine::Vec2> LiveOf(const char* poolId) {
    std::vector<engine::Vec2> out;
    if (!battle::InGamePoolManager::IsInited()) return out;
    if (framework::ObjectRecycler* pool = battle::InGamePoolManager::Instance()->GetPool(poolId))
      for (const auto& ref : pool->GetObjectList())
        if (ref.Get() && !ref->IsAvailabe()) out.push_back(ref->transform()->position());
    return out;
  }
  static float Difference(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
  }
};

TEST_F(FirstBattleScreenshot, ShowsTheHeroMonstersBulletsAndCrystalsOnTheMap) {
  engine::GraphicsOptions options;
  options.drawEachFrame = false;  // one frame is drawn, when the picture is taken
  auto graphics = test_support::OffscreenGraphics(options);
  if (!graphics) GTEST_SKIP() << "no offscreen renderer here";

  // Into the third wave, at a moment with a crowd, a monster bullet and crystals in view.
  bool ready = false;
  PlayChapter(120, 1.0f / 60.0f, [&ready](FirstBattleFixture& f) {
    battle::InGame* game = f.playingGame();
    if (ready || !game) return;
    if (game->FightFlow->Model->WaveIndex < 2) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || game->FightFlow->MonsterModel->AliveMonsters.size() < 6) return;
    const engine::Rect view = camera->ViewRect();
    int bullets = 0, crystals = 0;
    for (engine::Vec2 p : LiveOf("MonsterBullet")) bullets += view.Contains(p);
    for (engine::Vec2 p : LiveOf("DirectBullet")) bullets += view.Contains(p);
    for (engine::Vec2 p : LiveOf("XpStone")) crystals += view.Contains(p);
    if (bullets > 0 && crystals > 0) {
      ready = true;
      engine::Engine::Get()->Quit();  // PlayChapter stops stepping here
    }
  });
  ASSERT_TRUE(ready) << "no moment with monsters, bullets and crystals in view";

  graphics->RenderFrame();
  const std::string path = std::string(GAME_TEST_BINARY_DIR) + "/first_battle.png";
  ASSERT_TRUE(graphics->Screenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 20000u);

  engine::Renderer& r = graphics->renderer();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Rect view = camera->ViewRect();
  // Where things stand, by kind; the ground is sampled where nothing is near.
  std::vector<std::pair<std::string, engine::Vec2>> things;
  things.push_back({"hero", player()->Hero->Center->position()});
  int monsters = 0;
  for (const battle::Monster* m : game()->FightFlow->MonsterModel->AliveMonsters)
    if (view.Contains(m->transform()->position()) && monsters++ < 6) things.push_back({"monster", m->transform()->position()});
  for (engine::Vec2 p : LiveOf("XpStone"))
    if (view.Contains(p)) things.push_back({"crystal", p});
  for (const char* pool : {"MonsterBullet", "DirectBullet"})
    for (engine::Vec2 p : LiveOf(pool))
      if (view.Contains(p)) things.push_back({"bullet", p});
  std::vector<engine::Color> ground;
  for (int i = 0; i < 40 && ground.size() < 12; ++i) {
    const engine::Vec2 p{view.x + view.width * (0.1f + 0.8f * static_cast<float>((i * 7) % 10) / 10),
                         view.y + view.height * (0.1f + 0.8f * static_cast<float>((i * 3) % 10) / 10)};
    bool clear = true;
    for (const auto& [kind, at] : things) clear = clear && (at - p).Length() > 1.5f;
    if (!clear) continue;
    const engine::Vec2 s = camera->WorldToScreenPoint(p);
    ground.push_back(r.ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y)));
  }
  ASSERT_FALSE(ground.empty());
  int seen[4] = {0, 0, 0, 0};
  const char* kinds[4] = {"hero", "monster", "crystal", "bullet"};
  for (const auto& [kind, at] : things) {
    const engine::Vec2 s = camera->WorldToScreenPoint(at);
    const engine::Color c = r.ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    float nearestGround = 1e9f;
    for (const engine::Color& g : ground) nearestGround = std::min(nearestGround, Difference(c, g));
    for (int k = 0; k < 4; ++k)
      if (kind == kinds[k] && nearestGround > 0.15f) ++seen[k];
  }
  for (int k = 0; k < 4; ++k) EXPECT_GT(seen[k], 0) << "no " << kinds[k] << " stands out from the ground in " << path;
}

}  // namespace

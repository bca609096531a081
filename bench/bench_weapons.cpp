// The weapon step of 6 weapons (two pistols, a shotgun, a fire wand, a sword and a spear) among
// 100, 1,000 and 3,000 monster colliders on a 30 x 50 map.
//
//   step/N     one frame's step of the 6 weapons: the nearest-monster search, turning, cooldowns
//              and the attacks that come due (bullets from the battle pool, melee motions)
//   bullets/N  one frame's check of the live bullets those weapons keep in the air
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/in_game_effect.h"
#include "battle/in_game_pool_manager.h"
#include "battle/monster.h"
#include "battle/target_finder.h"
#include "battle/weapon_data.h"
#include "combat/base_bullet.h"
#include "combat/game_weapon.h"
#include "combat/hero_side.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "framework/layers.h"

using namespace engine;

namespace {

constexpr float kHalfW = 15, kHalfH = 25;

struct Field {
  explicit Field(int monsters) {
    Random::InitState(11);
    engine = std::make_unique<Engine>();
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneImmediate("Bench");
    combat::RegisterCombatComponents();
    Physics2D::Get().setAutoSimulation(false);
    auto* att = GameObject::Create("Battle")->AddComponent<battle::AttGroup>();
    att->OutAttack = 10;
    GameObject* pools = GameObject::Create("Pools");
    pools->SetActive(false);
    pools->AddComponent<battle::InGamePoolManager>()->Deserialize(nlohmann::json{{"poolList", "BattlePool/BattlePools"}});
    pools->SetActive(true);
    GameObject::Create("Bullets")->AddComponent<combat::InGameBulletContainer>();
    GameObject::Create("Effects")->AddComponent<battle::InGameEffect>();
    GameObject::Create("Materials")->AddComponent<battle::InGameMaterialProvider>();
    bulletController = GameObject::Create("BulletController")->AddComponent<combat::InGameBulletController>();
    for (int i = 0; i < monsters; ++i) {
      GameObject* m = GameObject::Create("monster");
      m->setLayer(framework::Layers::MONSTER);
      m->transform()->localPosition = {Random::Range(-kHalfW, kHalfW), Random::Range(-kHalfH, kHalfH)};
      m->AddComponent<CircleCollider2D>()->setRadius(0.3f);
      m->AddComponent<battle::Monster>()->Model.CurrHP.Value(1000000);
    }
    owner = GameObject::Create("Owner");
    const int ids[] = {1, 1, 13, 37, 5, 9};
    for (int i = 0; i < 6; ++i) {
      const battle::WeaponData* row = battle::WeaponDataConfig::Instance().GetConfigByID(ids[i]);
      GameObject* w = Templates::Instantiate(row->WeaponResourcePath(), owner->transform());
      w->transform()->localPosition = Vec2{0.7f, 0}.Rotated(60.0f * static_cast<float>(i));
      auto* weapon = w->GetComponent<combat::GameWeapon>();
      weapon->Init(nullptr, *row, owner->transform());
      weapons.push_back(weapon);
    }
    Physics2D::Get().Simulate(0.02f);
    engine->StepFrames(1);  // the weapons start; frame time is 1/60 s from here on
  }

  void Frame() {
    battle::TargetFinder::Invalidate();  // a new frame's searches
    for (combat::GameWeapon* w : weapons) w->EnableUpdate();
  }

  std::unique_ptr<Engine> engine;
  GameObject* owner = nullptr;
  std::vector<combat::GameWeapon*> weapons;
  combat::InGameBulletController* bulletController = nullptr;
};

void BM_Step(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  int64_t attacks = 0;
  for (auto _ : state) {
    f.Frame();
    if (combat::InGameBulletContainer::Instance()->AllBullet.size() > 200) {
      state.PauseTiming();
      combat::InGameBulletContainer::Instance()->ClearAllBullet();
      state.ResumeTiming();
    }
  }
  for (combat::GameWeapon* w : f.weapons) attacks += w->Attacks();
  state.counters["attacks_per_frame"] = static_cast<double>(attacks) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Step)->Name("step")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Bullets(benchmark::State& state) {
  Field f(static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) f.Frame();  // two seconds of shooting
  state.counters["bullets"] = static_cast<double>(combat::InGameBulletContainer::Instance()->AllBullet.size());
  for (auto _ : state) f.bulletController->EnableUpdate();
}
BENCHMARK(BM_Bullets)->Name("bullets")->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

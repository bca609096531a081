// Pickups and hits in the whole game: the magnet pulls every crystal to the hero over a second with
// the absorb sound, and every bullet kind that strikes a monster sounds the ranged hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/monster.h"
#include "battle/pickups.h"
#include "combat/base_bullet.h"
#include "combat/main_player.h"
#include "engine/audio/audio.h"
#include "enemies/monster.h"
#include "game_battle_fixture.h"

namespace {

// Checks pickups and bullet hits by their effect on the battle and by the clips in the audio
// history. Each check clears the history just before the action it measures, then counts the clips
// by name. The magnet test lets game time run and looks at the crystals halfway and at the end,
// while the bullet test calls the trigger handler directly and needs no flight.
class PickupsAndHits : public tools_test::GameBattleFixture {
 protected:
  // Counts exact name matches over the whole history, so the result covers everything since the
  // last clear.
  static int Played(const std::string& clip) {
    const auto& h = engine::Audio::Get().history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const engine::AudioEvent& e) { return e.clip == clip; }));
  }
};

TEST_F(PickupsAndHits, TheMagnetPullsEveryCrystalToTheHeroOverASecond) {
  SkipTutorials();
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  const engine::Vec2 at = hero()->transform()->position();
  // The three crystals lie about 6, 5.8 and 6 units from the hero, in different directions.
  for (engine::Vec2 offset : {engine::Vec2{6, 0}, engine::Vec2{-5, 3}, engine::Vec2{0, -6}}) {
    battle::XpStone* stone = battle::XpStone::Create();
    ASSERT_NE(stone, nullptr);
    stone->SetData(1, false);
    stone->PlaySpawnAnim(at + offset);
  }
  const size_t lying = Active<battle::XpStone>().size();
  ASSERT_GE(lying, 3u);
  auto* magnet = battle::InGamePoolAbstractObject::Create<battle::MagnetStone>();
  ASSERT_NE(magnet, nullptr);
  magnet->transform()->setPosition(at);
  magnet->SetColliderEnabled(true);
  engine::Audio::Get().ClearHistory();
  StepSeconds(0.5f);  // the magnet's own fly-in and the first half of the crystals' flight
  // One pull gives one absorb sound, however many crystals it moves; the collecting sound below is
  // expected at least once for each of the three.
  EXPECT_EQ(Played("AbsorbStone"), 1);
  EXPECT_GE(Active<battle::XpStone>().size(), 3u) << "still on their way";
  // Brings the total to two seconds after the magnet was switched on, enough for its fly-in and
  // the crystals' whole flight.
  StepSeconds(1.5f);
  EXPECT_TRUE(Active<battle::XpStone>().empty()) << "collected where the hero stands";
  EXPECT_GE(Played("GetCrystal"), 3);
}

TEST_F(PickupsAndHits, ExplosiveAndFireBulletsSoundTheRangedHit) {
  SkipTutorials();
  ASSERT_NE(EnterNormal(), nullptr);
  StartPlaying();
  // Held by reference, so the wait below sees monsters added while the game steps.
  auto& alive = game()->FightFlow->MonsterModel->AliveMonsters;
  ASSERT_TRUE(StepUntil([&] { return !alive.empty(); }, 20));
  auto* monster = dynamic_cast<enemies::Monster*>(alive.front());
  ASSERT_NE(monster, nullptr);
  monster->Model.MaxHP = 1000000;
  monster->Model.CurrHP.Value(1000000);
  for (const char* pool : {"ExplodeBullet", "FireBullet"}) {
    combat::BaseBullet* bullet = combat::BaseBullet::Create(pool);
    ASSERT_NE(bullet, nullptr) << pool;
    engine::GameObject* o = bullet->gameObject();
    // Only the cast that fits the bullet's real type succeeds, so each kind gets its own extra
    // data before the shared SetData call.
    if (auto* e = dynamic_cast<combat::ExplodeBullet*>(bullet)) e->SetExplodeData(battle::AttOnce::Create(1, 0, 0, 0));
    if (auto* f = dynamic_cast<combat::FireBullet*>(bullet)) f->SetFireData(1, 1);
    o->transform()->setPosition(monster->transform()->position() - engine::Vec2{1, 0});
    bullet->SetData(monster->transform()->position() + engine::Vec2{3, 0}, 0, 0, 5, nullptr);
    // Cleared for each bullet; otherwise the second one would also count the first one's hit and
    // read 2.
    engine::Audio::Get().ClearHistory();
    bullet->OnTriggerEnter2D(monster->BodyCollider());
    EXPECT_EQ(Played("BeShoot"), 1) << pool;
  }
}

}  // namespace

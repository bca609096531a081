// Summons in a running battle of chapter 1: a monster with a split dies and its kind's children
// come out of the fight flow's spawner where it died; one with a call calls its helpers where it
// stands.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/fight_flow_monster_spawner.h"
#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "engine/time.h"
#include "enemies/monster_skill_data.h"
#include "framework/math_helpers.h"
#include "support/first_battle.h"

namespace {

using enemies::MonsterSkillData;
using enemies::MonsterSkillType;

class MonsterSummonTest : public test_support::FirstBattleFixture {
 protected:
  struct Spawned {
    int subId;
    engine::Vec2 at;
  };

  // The first row of the run's monster chapter with a skill of that type (null when none).
  static const battle::MonsterData* RowWith(MonsterSkillType type, const MonsterSkillData*& skill) {
    for (const battle::MonsterData* row :
         battle::MonsterDataConfig::Instance().GetDataByChapter(battle::InGameStatic::MonsterChapterID())) {
      for (int id : row->Skill)
        if (enemies::MonsterSkillDataConfig::Instance().TryGetConfigByID(id, skill) && skill->Type == type) return row;
    }
    return nullptr;
  }

  // Plays chapter 1; two seconds into play, places one monster of the row with that skill type
  // beside the hero, then calls act(monster, seconds since it was placed) every frame until it
  // returns true. Every spawn from the placing on is recorded.
  void PlayWith(MonsterSkillType type, const std::function<bool(battle::Monster*, float)>& act) {
    double playing = -1, placedAt = 0;
    battle::Monster* ours = nullptr;
    bool finished = false;
    PlayChapter(60, 1.0f / 60, [&](FirstBattleFixture& f) {
      battle::InGame* game = f.playingGame();
      if (finished || !game) return;
      battle::FightFlow& flow = *game->FightFlow;
      auto* spawner = flow.GetController<battle::FightFlowMonsterSpawner>();
      if (playing < 0) {
        playing = engine::Time::time();
        row = RowWith(type, skill);
        ASSERT_NE(row, nullptr) << "chapter 1 has a monster with skill type " << static_cast<int>(type);
        flow.MonsterModel->OnMonsterSpawn.Add([&](battle::Monster* m) {
          if (!m->Data || placedAt == 0) return;
          spawned.push_back({m->Data->ChapterSubID, m->transform()->position()});
          if (!ours && m->Data == row) ours = m;
        });
      }
      if (placedAt == 0 && engine::Time::time() - playing > 2) {
        placedAt = engine::Time::time();
        spawner->DoSpawn(1, *row, spawner->HeroPosition() + engine::Vec2{4, 0});
      }
      if (ours) finished = act(ours, static_cast<float>(engine::Time::time() - placedAt));
    });
    EXPECT_TRUE(finished);
  }

  int SpawnedAt(int subId, engine::Vec2 at) const {
    int n = 0;
    for (const Spawned& s : spawned)
      if (s.subId == subId && (s.at - at).Length() < 0.01f) ++n;
    return n;
  }

  const battle::MonsterData* row = nullptr;
  const MonsterSkillData* skill = nullptr;
  std::vector<Spawned> spawned;
};

TEST_F(MonsterSummonTest, ASplitterSplitsIntoItsKindWhereItDies) {
  engine::Vec2 diedAt;
  float killedAt = -1;
  PlayWith(MonsterSkillType::SplitSpawn, [&](battle::Monster* m, float since) {
    if (killedAt < 0) {
      diedAt = m->transform()->position();
      killedAt = since;
      m->SimpleHeart(1000000);
      return false;
    }
    return since - killedAt > 2.0f;  // the children's spawn marks have played
  });
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(SpawnedAt(skill->SpawnID, diedAt), framework::MathHelpers::TruncateToInt(skill->Parameter(0)));
}

TEST_F(MonsterSummonTest, ACallerCallsItsHelpersWhereItStandsEveryCooldown) {
  engine::Vec2 standing;
  bool first = true;
  PlayWith(MonsterSkillType::CallMonster, [&](battle::Monster* m, float since) {
    if (first) m->Model.CurrHP.Value(1000000);  // the hero's weapons must not end the test early
    first = false;
    standing = m->transform()->position();
    return since > skill->CD + 1.5f || !m->Model.IsAlive();
  });
  ASSERT_NE(skill, nullptr);
  int called = 0;
  for (const Spawned& s : spawned)
    if (s.subId == skill->SpawnID && (s.at - standing).Length() < 3.0f) ++called;
  EXPECT_GE(called, framework::MathHelpers::TruncateToInt(skill->Parameter(1)));
}

}  // namespace

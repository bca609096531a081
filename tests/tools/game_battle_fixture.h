#pragma once
// A battle of the whole game: the game's composition (its bridge over the real systems), the real
// battle scene with every layer's parts, the assets' tables and templates. Tests enter a run as
// the home's buttons do and then play it through the battle's own objects.
#include <functional>
#include <vector>

#include "battle/in_game.h"
#include "battle/in_game_pool_manager.h"
#include "engine/object.h"
#include "support/engine_fixture.h"

namespace combat {
class MainPlayer;
}

namespace tools_test {

class GameBattleFixture : public test_support::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A normal run of the selected chapter (0 = chapter 1), stepped into its weapon pick.
  battle::InGame* EnterNormal(int selectChapter = 0);
  // A daily challenge of that level row, stepped into its weapon pick.
  battle::InGame* EnterDaily(int levelId);
  // Takes weapon 1 as the starting weapon and leaves the first shop of a daily challenge: the
  // run is Playing afterwards.
  void StartPlaying();
  // Steps frames until the condition holds; false after maxSeconds of game time.
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);

  // A tap on the object's rectangle once nothing covers it there (down, a frame, up, a frame);
  // `at` is the point in the rectangle, from (0, 0) lower left to (1, 1) upper right.
  void Tap(engine::GameObject* target, engine::Vec2 at = {0.5f, 0.5f});
  void Tap(engine::Component* target, engine::Vec2 at = {0.5f, 0.5f}) { Tap(target ? target->gameObject() : nullptr, at); }
  // Every battle tutorial marked as played, so no hint covers the screens.
  static void SkipTutorials();

  battle::InGame* game() const { return _game; }
  combat::MainPlayer* hero() const;

  // The active copies of a battle pool.
  template <class T>
  std::vector<T*> Active() const {
    std::vector<T*> out;
    auto* pools = battle::InGamePoolManager::Instance();
    engine::Transform* root = pools ? pools->GetRootTransform(battle::InGamePoolAbstractObject::GetID<T>()) : nullptr;
    if (!root) return out;
    for (engine::Transform* c : root->children()) {
      if (c->gameObject()->activeSelf())
        if (T* t = c->gameObject()->GetComponent<T>()) out.push_back(t);
    }
    return out;
  }

 private:
  battle::InGame* WaitForStandby();
  battle::InGame* _game = nullptr;
  bool _built = false;  // a battle scene was built since the last run entry
};

}  // namespace tools_test

/*
 * Freezes the monster for a shot and thaws it again: PlayAccAnim sets the held state, WindUp
 * undoes it in two timed steps before firing.
 */
#include "enemies/monster_animator_helper.h"

#include <nlohmann/json.hpp>

#include "engine/render/animator.h"
#include "enemies/monster.h"

namespace enemies {

void MonsterAnimatorHelper::PlayAccAnim(std::function<void()> onShoot, float accTime) {
  Monster* m = Owner();
  if (m && m->Animator) m->Animator->speed = 0;
  _shootReadyObj.SetActive(Root(), true);
  StartRoutine(WindUp(std::move(onShoot), accTime));
}

// Takes the callback by value, so it lives in the coroutine frame across both waits.
engine::Routine MonsterAnimatorHelper::WindUp(std::function<void()> onShoot, float accTime) {
  co_await engine::WaitForSeconds(accTime);
  Monster* m = Owner();
  if (m && m->Animator) m->Animator->speed = 1;
  co_await engine::WaitForSeconds(0.1f);
  _shootReadyObj.SetActive(Root(), false);
  if (onShoot) onShoot();
}

bool MonsterAnimatorHelper::IsShootReadyShown() {
  return _shootReadyObj.IsActive(Root());
}

// A wind-up ended by deactivation never reaches its own restore lines, so speed and marker are put
// back here.
void MonsterAnimatorHelper::OnDisable() {
  Monster* m = Owner();
  if (m && m->Animator) m->Animator->speed = 1;
  _shootReadyObj.SetActive(Root(), false);
}

void MonsterAnimatorHelper::Deserialize(const nlohmann::json& data) { _shootReadyObj.Read(data, "shootReady"); }

}  // namespace enemies

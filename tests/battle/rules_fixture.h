#pragma once
// A headless engine with a fresh scene, so that the battle's scene singletons (the attribute group
// and the special-action handlers) start from their defaults in every test.
#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/character_special_action_handler.h"
#include "support/engine_fixture.h"

namespace battle_test {

class RulesTest : public test_support::EngineFixture {
 protected:
  battle::AttGroup& group() { return battle::AttGroup::Require(); }
  battle::CharacterSpecialActionHandler& talents() { return *battle::CharacterSpecialActionHandler::Instance(); }

  // Activates the special action of that row id through the attribute group, `times` times.
  void Grant(int actionId, int times = 1) {
    for (int i = 0; i < times; ++i) group().DoEffect(framework::AttEffectData(actionId, 0));
  }
};

}  // namespace battle_test

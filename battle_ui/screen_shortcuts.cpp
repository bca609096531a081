/*
 * Null-tolerant helpers for battle screens: pointers are tested before use, so a battle still
 * being set up gives no effect or index 0.
 */
#include "battle_ui/screen_shortcuts.h"

#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/in_game.h"
#include "engine/object.h"

namespace battle_ui {

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

int WaveIndexOf(const battle::InGame* context) {
  return context && context->FightFlow && context->FightFlow->Model ? context->FightFlow->Model->WaveIndex : 0;
}

}  // namespace battle_ui

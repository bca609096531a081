/*
 * Builds the battle readout and keeps it fed. AddInGameDebugUI makes the canvas and the lines and
 * stores them in the component; Start then joins the battle's views, and Refresh copies the
 * current numbers into the lines each frame. The component sits on the canvas, not on the Readout
 * object that can be hidden, so hiding the lines doesn't stop the updates.
 */
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/in_game_debug_ui.h"

#include <string>

#include "battle/battle_scene.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game_static.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tools/debug_console.h"
#include "tools/debug_dps.h"

namespace tools {
namespace {

// A line that isn't set or no longer exists is skipped.
void Write(const engine::Ref<engine::ui::Text>& text, int value) {
  if (engine::ui::Text* t = text.Get()) t->setText(std::to_string(value));
}

// One line of the readout, its rows from the top left of the screen down.
engine::ui::Text* MakeLine(engine::GameObject* canvas, const std::string& name, int row) {
  engine::GameObject* o = engine::GameObject::Create(name, canvas->transform());
  auto* rt = o->AddComponent<engine::ui::RectTransform>();
  rt->setAnchors({0, 1}, {0, 1});
  rt->setPivot({0, 1});
  // Anchor and pivot are both the top left corner, so y is negative going down: row 0 sits at
  // -200, row 5 at -400.
  rt->setAnchoredPosition({20, -200.0f - 40.0f * static_cast<float>(row)});
  rt->setSizeDelta({400, 40});
  auto* text = o->AddComponent<engine::ui::Text>();
  text->setFontSize(28);
  return text;
}

}  // namespace

void InGameDebugUI::Start() {
  battle::InGame* game = Game.Get();
  // The type check keeps a second readout out of the views; one left out still updates, since
  // Refresh falls back to Game.
  if (game && game->IsElementInited() && !game->Views().Contains<InGameDebugUI>()) game->Views().Add(this);
}

void InGameDebugUI::Refresh() {
  battle::InGame* game = Context ? Context : Game.Get();
  // Without a battle or its fight flow the two monster counts show 0; the other four lines are
  // written either way.
  const battle::FightFlowMonsterModel* monsters =
      game && game->FightFlow ? game->FightFlow->MonsterModel : nullptr;
  Write(_textMonsterAlive, monsters ? static_cast<int>(monsters->AliveMonsters.size()) : 0);
  Write(_textKillNum, monsters ? monsters->KillMonsterNum : 0);
  Write(_textChapterNum, battle::InGameStatic::MonsterChapterID());
  const DebugDPS& dps = DebugDPS::Instance();
  Write(_textTotalDamage, dps.TotalDamage);
  Write(_textLastHitDamage, dps.LastHitDamage);
  Write(_textLastPreSecDamage, dps.PreSecondDamage);
}

InGameDebugUI* AddInGameDebugUI(battle::BattleSceneParts& parts) {
  engine::GameObject* canvas = engine::GameObject::Create("InGameDebugCanvas");
  engine::ui::RectTransform::Ensure(canvas);
  canvas->AddComponent<engine::ui::Canvas>()->setSortingOrder(90);
  canvas->AddComponent<engine::ui::CanvasScaler>();
  auto* ui = canvas->AddComponent<InGameDebugUI>();
  ui->Game = parts.Game;
  // The lines are a debug-only object: hidden unless the game settings show debug objects.
  engine::GameObject* lines = engine::GameObject::Create("Readout", canvas->transform());
  // Has to fill the canvas, because the lines are anchored to this object's corner, not directly
  // to the screen's.
  engine::ui::RectTransform::Ensure(lines)->Stretch();
  lines->AddComponent<DebugObjects>();
  ui->_textMonsterAlive = MakeLine(lines, "MonsterAlive", 0);
  ui->_textKillNum = MakeLine(lines, "KillNum", 1);
  ui->_textChapterNum = MakeLine(lines, "ChapterNum", 2);
  ui->_textTotalDamage = MakeLine(lines, "TotalDamage", 3);
  ui->_textLastHitDamage = MakeLine(lines, "LastHitDamage", 4);
  ui->_textLastPreSecDamage = MakeLine(lines, "LastPreSecDamage", 5);
  return ui;
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS

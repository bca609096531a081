#pragma once
// InGameDebugUI: the battle debug readout, a battle screen piece that writes, once a frame while it
// is active, the alive-monster count, the kill count, the chapter's monster chapter id and the
// damage meter's three numbers, each as a plain decimal integer.
//
// AddInGameDebugUI puts it on a small canvas of its own in the battle scene, with its lines under a
// debug-only object (shown when the game settings' DebugObjectsOpen is set), and it joins the
// battle element's views at its first frame.
#include "battle/in_game.h"
#include "engine/object.h"
#include "framework/element_ui.h"

namespace engine::ui {
class Text;
}
namespace battle {
struct BattleSceneParts;
}

namespace tools {

class InGameDebugUI : public framework::ElementUI<battle::InGame> {
 public:
  engine::Ref<engine::ui::Text> _textMonsterAlive;
  engine::Ref<engine::ui::Text> _textKillNum;
  engine::Ref<engine::ui::Text> _textChapterNum;
  engine::Ref<engine::ui::Text> _textTotalDamage;
  engine::Ref<engine::ui::Text> _textLastHitDamage;
  engine::Ref<engine::ui::Text> _textLastPreSecDamage;

  // The element whose views it joins at its first frame.
  engine::Ref<battle::InGame> Game;

  // Writes the six values now.
  void Refresh();

 protected:
  void Start() override;
  void Update() override { Refresh(); }
};

InGameDebugUI* AddInGameDebugUI(battle::BattleSceneParts& parts);

}  // namespace tools

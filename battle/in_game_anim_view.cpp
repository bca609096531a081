#include "battle/in_game_anim_view.h"

#include "battle/battle_hero.h"
#include "battle/pickups.h"
#include "battle/target_finder.h"

namespace battle {

void InGameAnimView::PlayGetAllBoxAnim(const std::vector<BoxStone*>& stoneList) {
  const engine::Vec2 hero = Context && Context->Player ? Context->Player->Position() : engine::Vec2{};
  for (BoxStone* box : stoneList) {
    if (!box) continue;
    box->CloseEffect();
    engine::Ref<BoxStone> ref(box);
    box->StartRoutine(Motion::MoveTo(box->transform(), hero, _animDuration, Motion::DefaultEase, [ref] {
      if (BoxStone* b = ref.Get()) b->Free();
    }));
  }
}

void InGameAnimView::PlayClearAllNoWaveStone() {
  for (SupplyStone* stone : TargetFinder::FindAllSupplyStones()) stone->PlayWaveEndClearAnim();
  for (MagnetStone* magnet : TargetFinder::FindAllStone<MagnetStone>()) magnet->PlayWaveEndClearAnim();
}

}  // namespace battle

/*
 * Each placement is counted before its building exists, so one still hidden behind its spawn mark
 * already takes a place under the limit. The hero's ad-box pickups lower that count again.
 */
#include "battle/in_game_ad_build_control.h"

#include "battle/att_helper.h"
#include "battle/battle_hero.h"
#include "battle/fight_flow.h"
#include "battle/in_game_model.h"
#include "battle/in_game_stage_placer.h"

namespace battle {

void InGameADBuildControl::WaveChangeTrySpawn() {
  if (!Context || !Context->FightFlow) return;
  // A wave index of 4 with four buildings counted places a fifth; index 5, or a count already at
  // five, places none.
  if (Context->FightFlow->Model->WaveIndex % 2 != 0 || _existBuildNum >= _maxBuildNum) return;
  GenerateADBuild();
}

void InGameADBuildControl::GenerateADBuild() {
  ++_existBuildNum;
  const engine::Vec2 hero = Context->Player ? Context->Player->Position() : engine::Vec2{};
  const engine::Vec2 position = InGameStagePlacer::NearHero(hero, AttHelper::GetTrueScope(_radiusNum));
  InGameStagePlacer::Appear(this, position, [this](engine::Vec2 at) {
    GameADBuild* building = InGamePoolAbstractObject::Create<GameADBuild>();
    if (!building) return;
    building->transform()->setPosition(at);
    Context->Model->OnAdBuildCreate.Invoke(building);
  });
}

void InGameADBuildControl::Subscribe() {
  // Both OnInit and OnEnable lead here, and a non-zero token means the listener is already
  // attached, so a pickup is never counted twice.
  if (_token != 0 || !enabled() || !Context || !Context->Player) return;
  if (framework::Event<>* e = Context->Player->OnPickADBoxStone()) {
    _token = e->Add([this] {
      // Ad boxes dropped by monsters raise the same event with no building counted; without this
      // floor the count would go negative and admit more than five buildings.
      if (_existBuildNum > 0) --_existBuildNum;
    });
  }
}

void InGameADBuildControl::OnDisable() {
  if (_token != 0 && Context && Context->Player) {
    if (framework::Event<>* e = Context->Player->OnPickADBoxStone()) e->Remove(_token);
  }
  _token = 0;
}

}  // namespace battle

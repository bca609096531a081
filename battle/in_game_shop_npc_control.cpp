/*
 * Opens the wave shop, either directly or through a trader the hero touches. Both ways set
 * NeedOpenShop before changing to the take state, because that state reads the flag as soon as it
 * begins. A trader is placed only after its spawn mark has played, and the touch arrives through
 * an event subscribed while this control is enabled.
 */
#include "battle/in_game_shop_npc_control.h"

#include "battle/att_helper.h"
#include "battle/battle_hero.h"
#include "battle/in_game_model.h"
#include "battle/in_game_stage_placer.h"

namespace battle {

void InGameShopNPCControl::AutoShowShop() {
  Context->Model->NeedOpenShop = true;
  Context->ChangeToTakeState();
}

void InGameShopNPCControl::GenerateShopNPC() {
  if (!Context) return;
  const engine::Vec2 hero = Context->Player ? Context->Player->Position() : engine::Vec2{};
  DoGenerate(InGameStagePlacer::NearHero(hero, AttHelper::GetTrueScope(_radiusNum)));
}

void InGameShopNPCControl::DoGenerate(engine::Vec2 position) {
  InGameStagePlacer::Appear(this, position, [this](engine::Vec2 at) {
    // A trader still standing is reused and only moved; a new one is created when the reference is
    // empty.
    if (!_npc) _npc = InGamePoolAbstractObject::Create<ShopNPC>();
    ShopNPC* npc = _npc.Get();
    if (!npc) return;
    npc->transform()->setPosition(at);
    Context->Model->OnShopNPCCreate.Invoke(npc);
  });
}

void InGameShopNPCControl::OnTriggerShopNPC() {
  _npc.Reset();
  Context->Model->NeedOpenShop = true;
  Context->ChangeToTakeState();
}

void InGameShopNPCControl::Subscribe() {
  // Both OnInit and OnEnable come here; a nonzero token means already subscribed, so one touch is
  // not handled twice.
  if (_token != 0 || !enabled() || !Context || !Context->Player) return;
  if (framework::Event<>* e = Context->Player->OnTriggerShopNPC()) _token = e->Add([this] { OnTriggerShopNPC(); });
}

void InGameShopNPCControl::OnDisable() {
  if (_token != 0 && Context && Context->Player) {
    if (framework::Event<>* e = Context->Player->OnTriggerShopNPC()) e->Remove(_token);
  }
  _token = 0;
}

}  // namespace battle

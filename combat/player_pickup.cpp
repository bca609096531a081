/*
 * Turns contacts with the hero's two trigger circles into rewards. In the larger circle a contact
 * usually starts a short flight run by the pickup itself, and the reward is given in the callback
 * when the flight ends; traders and ad buildings pay at once. Crystals end in PlayerUpgradeControl
 * as experience, while supply stones go straight to the health controller. Both circles take their
 * radius from the pickup range attribute and hold event tokens, where 0 means not subscribed.
 */
#include "combat/player_pickup.h"

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/in_game_ad_build_control.h"
#include "battle/in_game_anim_view.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_shop_npc_control.h"
#include "battle/in_game_static.h"
#include "battle/medical_bullet.h"
#include "battle/motion.h"
#include "battle/props_special_action_handler.h"
#include "battle/target_finder.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "engine/physics/collider2d.h"
#include "framework/goods_config.h"

namespace combat {
namespace {

using battle::Ease;
using battle::Motion;

// Flies out in world space, then to local {0, 0}, so the second leg keeps following a parent that
// moves. The callback runs only if both legs finish; stopping the routine drops it, and the reward
// with it.
engine::Routine OutThenIn(engine::Transform* target, engine::Vec2 out, float outDuration, float inDuration,
                          std::function<void()> done) {
  co_await Motion::MoveTo(target, out, outDuration, Ease::OutCubic);
  co_await Motion::MoveLocalTo(target, {0, 0}, inDuration, Motion::DefaultEase);
  if (done) done();
}

float PickupRadius() {
  const battle::AttGroup* att = battle::AttGroup::Instance();
  return battle::AttHelper::GetTruePickupScope(att ? att->PickUpRange.Value() : 20);
}

}  // namespace

// ---- PlayerXpTrigger ----

engine::CircleCollider2D* PlayerXpTrigger::Collider() const { return GetComponent<engine::CircleCollider2D>(); }

void PlayerXpTrigger::OnInit() {
  RefreshData();
  battle::XpStone::SetCollector(this);
  // OnEnable does nothing while Context is unset, so it is called again here. Its token test
  // prevents a second subscription.
  if (isActiveAndEnabled()) OnEnable();
}

void PlayerXpTrigger::OnDestroy() {
  // Clears the collector only while it is still this trigger, so one registered later by another
  // hero stays in place.
  if (battle::XpStone::Collector() == this) battle::XpStone::SetCollector(nullptr);
}

void PlayerXpTrigger::OnEnable() {
  if (!Context || _token != 0) return;
  if (battle::AttGroup* att = battle::AttGroup::Instance()) _token = att->PickUpRange.OnValueChange.Add([this](int, int) { RefreshData(); });
}

void PlayerXpTrigger::OnDisable() {
  // The group may already be gone at shutdown, so it is tested before Instance() is used. The
  // token is cleared either way, which lets the next OnEnable subscribe again.
  if (_token != 0 && battle::AttGroup::IsInited() && !battle::AttGroup::IsQuiting())
    battle::AttGroup::Instance()->PickUpRange.OnValueChange.Remove(_token);
  _token = 0;
}

void PlayerXpTrigger::RefreshData() {
  if (engine::CircleCollider2D* c = Collider()) c->setRadius(PickupRadius());
}

void PlayerXpTrigger::PlayPickupTo(engine::Transform* target, std::function<void()> done) {
  if (!Context || !target) return;
  const engine::Vec2 hero = Context->transform()->position();
  // A pickup lying exactly on the hero has no direction. The zero vector avoids dividing by a zero
  // length, and the outward leg then goes nowhere.
  const engine::Vec2 d = (target->position() - hero).Length() > 0.00001f ? (target->position() - hero).Normalized()
                                                                         : engine::Vec2{};
  // Has to come before the flight, since the inward leg ends at the parent's local origin.
  target->SetParent(Context->Center, true);
  auto* host = target->gameObject()->GetComponent<battle::PickupBase>();
  if (!host) return;
  // With the default fields, a hero at (0, 0) and a stone at (1, 0) give an outward leg to (1.5,
  // 0) in 0.3 s, then 0.2 s into the centre. The routine belongs to the pickup, so the pickup's
  // StopAllRoutines ends it.
  host->StartRoutine(OutThenIn(target, target->position() + d * _outMove, _moveOutDuration, _moveDuration, std::move(done)));
}

void PlayerXpTrigger::PlayDirMoveToCenter(engine::Transform* target, std::function<void()> done) {
  if (!Context || !target) return;
  auto* host = target->gameObject()->GetComponent<battle::PickupBase>();
  if (!host) return;
  host->StartRoutine(Motion::MoveTo(target, Context->Center->position(), _moveDuration, Motion::DefaultEase, std::move(done)));
}

void PlayerXpTrigger::TriggerXpStone(battle::XpStone* stone) {
  if (!stone) return;
  // With its collider off, the stone is also left out by PullAllCrystals, which would otherwise
  // disturb this flight.
  stone->CloseCollider();
  stone->StopAllRoutines();  // a magnet's pull ends where the fly-in begins
  // The flight takes time, so the callback holds a Ref and collects nothing if the stone is gone
  // by then.
  engine::Ref<battle::XpStone> ref(stone);
  PlayPickupTo(stone->transform(), [this, ref] {
    if (battle::XpStone* s = ref.Get()) CollectXpStone(s);
  });
}

void PlayerXpTrigger::CollectXpStone(battle::XpStone* stone) {
  ++_collected;
  battle::InGameStaticEvent::OnPickCrystal.Invoke(1);
  // Read before Free, because the value is still needed after the stone has been given back.
  const float value = stone->Value;
  if (Context) Get<PlayerUpgradeControl>()->AddXp(value);
  stone->Free();
  if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayGetCrystal();
  if (Context && battle::PropsSpecialActionHandler::IsInited()) {
    battle::PropsSpecialActionHandler::Instance()->HandleCrystalPickup(*Context, value);
  }
}

void PlayerXpTrigger::PullAllCrystals() {
  // Every crystal on the ground flies to where the hero stands, where this trigger collects it.
  // Those already flying in to be collected keep their own flight (stopping it would lose them).
  std::vector<battle::XpStone*> stones;
  for (battle::XpStone* stone : battle::TargetFinder::FindAllXpStones()) {
    if (stone->IsColliderOn()) stones.push_back(stone);
  }
  battle::InGameAnimView::PlayGetAllStoneAnim(Context->transform()->position(), stones, {});
}

// The tests are independent, not an else chain: each looks for one kind of pickup component on the
// object that entered. The callbacks capture this and use Context when the flight ends, not when
// it starts.
void PlayerXpTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!Context || !other) return;
  engine::GameObject* o = other->gameObject();
  if (auto* xp = o->GetComponent<battle::XpStone>()) TriggerXpStone(xp);
  if (auto* box = o->GetComponent<battle::BoxStone>()) {
    box->CloseEffect();
    engine::Ref<battle::BoxStone> ref(box);
    PlayPickupTo(box->transform(), [this, ref] {
      if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayGetBox();
      // The box event carries no data, so it is raised even if the box has vanished. Medicine,
      // coins and common rewards read their amount from the object and give nothing without it.
      Context->Model->OnPickBoxStone.Invoke();
      if (battle::BoxStone* b = ref.Get()) b->Free();
    });
  }
  if (auto* box = o->GetComponent<battle::ADBoxStone>()) {
    box->CloseEffect();
    engine::Ref<battle::ADBoxStone> ref(box);
    PlayPickupTo(box->transform(), [this, ref] {
      if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayGetBox();
      Context->Model->OnPickADBoxStone.Invoke();
      if (battle::ADBoxStone* b = ref.Get()) b->Free();
    });
  }
  // IsTouched keeps a bullet that is already flying in from healing twice when it enters the
  // circle again.
  if (auto* medical = o->GetComponent<battle::MedicalBullet>(); medical && !medical->IsTouched()) {
    medical->TouchPlayer();
    engine::Ref<battle::MedicalBullet> ref(medical);
    PlayDirMoveToCenter(medical->transform(), [this, ref] {
      battle::MedicalBullet* m = ref.Get();
      if (!m) return;
      Context->RecoverHP(m->MedicalValue);
      m->FreeSelf();
    });
  }
  if (auto* magnet = o->GetComponent<battle::MagnetStone>()) {
    magnet->CloseCollider();
    engine::Ref<battle::MagnetStone> ref(magnet);
    PlayDirMoveToCenter(magnet->transform(), [this, ref] {
      // The pull starts when the magnet arrives, not when it is touched, so it covers the crystals
      // on the ground at that moment.
      PullAllCrystals();
      if (battle::MagnetStone* m = ref.Get()) m->Free();
    });
  }
  if (auto* coin = o->GetComponent<battle::CoinStone>()) {
    coin->CloseCollider();
    engine::Ref<battle::CoinStone> ref(coin);
    PlayDirMoveToCenter(coin->transform(), [this, ref] {
      battle::CoinStone* c = ref.Get();
      if (!c) return;
      Context->Model->OnPickCoin.Invoke(c->AddCoinValue);
      c->Free();
    });
  }
  if (auto* reward = o->GetComponent<battle::CommonRewardStone>()) {
    reward->CloseCollider();
    engine::Ref<battle::CommonRewardStone> ref(reward);
    PlayDirMoveToCenter(reward->transform(), [this, ref] {
      battle::CommonRewardStone* r = ref.Get();
      if (!r) return;
      // A reward without a goods row is reported with id 0.
      Context->Model->OnPickCommonReward.Invoke(r->Goods ? r->Goods->IntID : 0, r->AddCount);
      r->Free();
    });
  }
  if (auto* npc = o->GetComponent<battle::ShopNPC>()) {
    Context->Model->OnTriggerShopNPC.Invoke();
    npc->Free<battle::ShopNPC>();
  }
  if (auto* building = o->GetComponent<battle::GameADBuild>()) {
    // An ad building raises the same event as an ad box, so listeners can't tell the two apart.
    Context->Model->OnPickADBoxStone.Invoke();
    building->Free<battle::GameADBuild>();
  }
}

// ---- PlayerSupplyStoneTrigger ----

engine::CircleCollider2D* PlayerSupplyStoneTrigger::Collider() const { return GetComponent<engine::CircleCollider2D>(); }

void PlayerSupplyStoneTrigger::OnInit() {
  RefreshData();
  if (isActiveAndEnabled()) OnEnable();
}

void PlayerSupplyStoneTrigger::OnEnable() {
  if (!Context) return;
  // Each token is tested on its own, so a later enable adds only the subscription that is missing,
  // for example when there was no attribute group the first time.
  if (_hpToken == 0) _hpToken = Context->DataModel->CurrentHp.OnValueChange.Add([this](int, int) { RefreshData(); });
  if (_rangeToken == 0) {
    if (battle::AttGroup* att = battle::AttGroup::Instance()) _rangeToken = att->PickUpRange.OnValueChange.Add([this](int, int) { RefreshData(); });
  }
}

void PlayerSupplyStoneTrigger::OnDisable() {
  if (Context && _hpToken != 0) Context->DataModel->CurrentHp.OnValueChange.Remove(_hpToken);
  _hpToken = 0;
  if (_rangeToken != 0 && battle::AttGroup::IsInited() && !battle::AttGroup::IsQuiting())
    battle::AttGroup::Instance()->PickUpRange.OnValueChange.Remove(_rangeToken);
  _rangeToken = 0;
}

void PlayerSupplyStoneTrigger::RefreshData() {
  engine::CircleCollider2D* c = Collider();
  if (!c) return;
  const bool full = Context && Context->DataModel && Context->DataModel->IsHPFULL();
  // Health changes call this too, so the circle shrinks on reaching full health and grows back
  // after a hit: a radius of 0.2 becomes 0.1 and then 0.2 again.
  c->setRadius(PickupRadius() * (full ? 0.5f : 1.0f));
}

void PlayerSupplyStoneTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!Context || !other) return;
  auto* stone = other->gameObject()->GetComponent<battle::SupplyStone>();
  if (!stone) return;
  // The size is read before the stone is freed.
  const bool big = stone->IsBig;
  stone->Free();
  if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayPickUpSupplyStone();
  if (auto* hp = Get<PlayerHPControl>()) hp->DoPickSupply(big);
}

// ---- PlayerUpgradeControl ----

void PlayerUpgradeControl::AddXp(float value) {
  if (!Context) return;
  const battle::AttGroup* att = battle::AttGroup::Instance();
  const float extend = att ? static_cast<float>(att->ExtendEXP_Prec.Value()) : 0.0f;
  PlayerDataModel& data = *Context->DataModel;
  // The bonus is a percentage: a crystal worth 10 with a bonus of 20 adds 12.
  data.CollectionXP = data.CollectionXP + value * (1 + extend * 0.01f);
  // Reaching the need exactly is not enough; it must be passed. This is an if and not a loop, so a
  // surplus that also covers the next level waits for the next AddXp.
  if (data.UpgradeXp < data.CollectionXP) HandleLevelUP();
}

void PlayerUpgradeControl::HandleLevelUP() {
  // Can be called without enough experience, since LevelUP stops at 0 and doesn't go negative.
  if (Context) Context->DataModel->LevelUP();
  if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayLevelUp();
}

}  // namespace combat

/*
 * Turns contacts, regeneration and timed effects into changes of the hero's health and shows the
 * result. A contact leads to DoMonsterHeart, which starts the invincibility, rolls the dodge,
 * reduces the damage and cuts the health; healing goes through Context->RecoverHP. The
 * invincibility flag sits in the shared model: DoMonsterHeart tests it, and
 * PlayerContinueStateControl sets it and counts it down. Cached values follow the change events of
 * AttGroup, and a subscription token of 0 means not subscribed.
 */
#include "combat/player_health.h"

#include <algorithm>
#include <charconv>

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/battle_bridge.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_static.h"
#include "battle/monster.h"
#include "battle/props_special_action_handler.h"
#include "combat/main_player.h"
#include "combat/player_views.h"
#include "engine/physics/collider2d.h"
#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/math_helpers.h"

namespace combat {
namespace {

battle::AttGroup* Att() { return battle::AttGroup::Instance(); }

// Tries the object itself before its parents, so a collider on a child of the monster still leads
// to the monster.
battle::Monster* MonsterOf(engine::GameObject* o) {
  if (!o) return nullptr;
  if (auto* m = o->GetComponent<battle::Monster>()) return m;
  return o->GetComponentInParent<battle::Monster>();
}

// Appends n's decimal digits without building a string.
void AppendNumber(std::string& out, int n) {
  // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
  // of room. No terminator is written; the returned end pointer bounds the append.
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

}  // namespace

// ---- PlayerColliderControl ----

engine::CircleCollider2D* PlayerColliderControl::Collider() const {
  return gameObject()->GetComponent<engine::CircleCollider2D>();
}

void PlayerColliderControl::OnInit() {
  // OnEnable only subscribes to later changes, so the first size has to be applied here.
  HandleBodySize();
  if (isActiveAndEnabled()) OnEnable();
}

namespace {
engine::Ref<PlayerColliderControl>& CurrentHeroBody() {
  static engine::Ref<PlayerColliderControl> current;
  return current;
}
}  // namespace

PlayerColliderControl* PlayerColliderControl::Current() { return CurrentHeroBody().Get(); }

void PlayerColliderControl::OnEnable() {
  CurrentHeroBody() = this;
  // OnInit may call OnEnable a second time; the token test keeps that from adding a second
  // handler.
  if (!Context || _token != 0) return;
  if (battle::AttGroup* att = Att()) _token = att->BodySize.OnValueChange.Add([this](int, int) { HandleBodySize(); });
}

void PlayerColliderControl::OnDisable() {
  // Another control may have been enabled since and taken the slot; its registration must stay.
  if (CurrentHeroBody().Get() == this) CurrentHeroBody().Reset();
  // The attribute singleton is touched only while it exists and is not shutting down. The token is
  // zeroed in either case, so the next enable subscribes afresh.
  if (_token != 0 && battle::AttGroup::IsInited() && !battle::AttGroup::IsQuiting())
    battle::AttGroup::Instance()->BodySize.OnValueChange.Remove(_token);
  _token = 0;
}

void PlayerColliderControl::HandleBodySize() {
  const battle::AttGroup* att = Att();
  const float b = static_cast<float>(att ? att->BodySize.Value() : 1);
  if (Context && Context->Pivot) {
    // Keeps a mirrored figure mirrored: with b = 2 and an x scale of -1 the result is (-2, 2).
    // Writing b alone would turn the figure round.
    const float sign = Context->Pivot->localScale.x < 0 ? -1.0f : 1.0f;
    Context->Pivot->localScale = {b * sign, b};
  }
  if (engine::CircleCollider2D* c = Collider()) {
    c->setRadius(_originRadius * b);
    // Needs the radius set just above. An offset equal to the radius keeps the circle's lowest
    // point at the origin: b = 2 gives 0.5804 for both.
    c->setOffset({0, c->radius()});
  }
}

int PlayerColliderControl::GetAfterReduceDamage(int damage, bool isShoot) const {
  const battle::AttGroup* att = Att();
  if (!att) return damage;
  const float p = att->GetArmorReducePrec();
  float a = static_cast<float>(damage) -
            static_cast<float>(isShoot ? att->RangedReduction.Value() : att->MeleeReduction.Value()) -
            static_cast<float>(att->AllReduction.Value());
  // The armour share is taken from what the flat reductions leave. For damage 20, reductions 3 and
  // 2, and p = 0.2, a is 15 and c is 3: positive armour gives 12, while armour of 0 or less adds
  // the share and gives 18.
  const int c = framework::MathHelpers::RoundToInt(p * a);
  if (att->Armor.Value() > 0)
    a -= static_cast<float>(c);
  else
    a += static_cast<float>(c);
  return framework::MathHelpers::RoundToInt(a);
}

void PlayerColliderControl::DoMonsterHeart(int damage) {
  if (!Context) return;
  PlayerModel& model = *Context->Model;
  // Hits stopped here neither start a new invincibility nor roll a dodge.
  if (model.IsInDamageInvincible || Context->CurrentState() != PlayerState::Moving || damage <= 0 ||
      !battle::InGameStatic::IsGamePlaying)
    return;
  // This comes before the dodge roll and the reductions, so a dodged hit, or one reduced to
  // nothing, still starts the invincibility. The Berserker gets none from hits.
  if (battle::BattleBridge::Current().CurrentSelectCharacter() != framework::CharacterName::Berserker) {
    if (auto* state = Get<PlayerContinueStateControl>()) state->EnterDamageInvincible();
  }
  const battle::AttGroup* att = Att();
  // Dodge_Prec is in percent: 25 becomes 0.25, and a draw below that dodges the hit.
  const float dodge = att ? static_cast<float>(att->Dodge_Prec.Value()) * 0.01f : 0.0f;
  if (engine::Random::Value() < dodge) {
    model.OnDodgeHappen.Invoke();
    return;
  }
  if (battle::PropsSpecialActionHandler::IsInited()) battle::PropsSpecialActionHandler::Instance()->OnBeHeartHandleType129();
  battle::BattleBridge::Current().MediumImpact();
  const int d = GetAfterReduceDamage(damage, true);
  if (battle::InGameAudio* cues = battle::InGameAudio::Instance()) cues->PlayPlayerHeart();
  // A hit that the reductions take to nothing removes nothing; it never heals.
  if (d <= 0) return;
  // Counts only hits that go on to cut health; dodged and fully reduced ones have returned by now.
  ++_hits;
  Context->DataModel->CutHp(d);
}

void PlayerColliderControl::ContactWith(engine::GameObject* other) {
  battle::Monster* monster = MonsterOf(other);
  if (!monster || !monster->Model.IsAlive()) return;
  DoMonsterHeart(monster->Model.IsSprinting ? monster->Model.SprintAttack : monster->Model.ColliderAttack);
}

void PlayerColliderControl::OnCollisionEnter2D(const engine::Collision2D& collision) { ContactWith(collision.gameObject); }

void PlayerColliderControl::OnCollisionStay2D(const engine::Collision2D& collision) {
  // The test uses the global frame count, not the age of the contact. A contact that begins on
  // frame 19 can hit again on frame 20 if no invincibility stops it.
  if (engine::Time::frameCount() % kStayHitFrames != 0) return;
  ContactWith(collision.gameObject);
}

// ---- PlayerHPControl ----

void PlayerHPControl::OnInit() {
  RefreshLocalData();
  if (isActiveAndEnabled()) OnEnable();
}

void PlayerHPControl::OnEnable() {
  if (!Context) return;
  // Attribute changes made while disabled were not heard, so the data is read again.
  RefreshLocalData();
  if (_token == 0) {
    if (battle::AttGroup* att = Att()) _token = att->HPRegeneration.OnValueChange.Add([this](int, int) { RefreshLocalData(); });
  }
}

void PlayerHPControl::OnDisable() {
  if (_token != 0 && battle::AttGroup::IsInited() && !battle::AttGroup::IsQuiting())
    battle::AttGroup::Instance()->HPRegeneration.OnValueChange.Remove(_token);
  _token = 0;
}

void PlayerHPControl::RefreshLocalData() {
  const battle::AttGroup* att = Att();
  _data = battle::HPRegenerationDataConfig::Instance().GetDataByHPRegeneration(att ? att->HPRegeneration.Value() : 0);
}

void PlayerHPControl::Step() {
  // Without the CD test, a CD of 0 would heal on every frame.
  if (!enabled() || _data.CD <= 0) return;
  if (Fallen()) return;
  _tick += engine::Time::deltaTime();
  if (_tick >= _data.CD) {
    // Subtracting keeps the excess: with CD 2 and a tick of 2.1, 0.1 counts towards the next heal.
    // One step heals at most once, so a long frame is caught up over the following ones.
    _tick -= _data.CD;
    DoRecover();
  }
}

bool PlayerHPControl::Fallen() const {
  // A fallen hero, or one whose run has ended, does not heal: the HUD behind the revive offer and
  // the defeat stays at what the last hit left.
  const framework::WrapperData<int>* hp = Context ? Context->CurrentHp() : nullptr;
  return (hp && hp->Value() <= 0) || battle::InGameStatic::Result != battle::InGameStatic::GameResult::Unknown;
}

void PlayerHPControl::DoRecover() {
  const float maxHp = static_cast<float>(PlayerDataModel::MaxHP());
  // RecoverPercentage is a fraction of the maximum: 0.02 of 120 is 2.4, rounded to 2, and a
  // RecoverMin of 3 would win over it.
  if (Context) Context->RecoverHP(std::max(_data.RecoverMin, framework::MathHelpers::RoundToInt(_data.RecoverPercentage * maxHp)));
}

void PlayerHPControl::HandlePlayerStealLife() {
  if (Fallen()) return;
  const float maxHp = static_cast<float>(PlayerDataModel::MaxHP());
  if (Context) Context->RecoverHP(std::max(2, framework::MathHelpers::RoundToInt(maxHp * 0.01f)));
}

void PlayerHPControl::DoPickSupply(bool isBig) {
  const battle::AttGroup* att = Att();
  const int value = att ? att->GetSupplyRecoveryValue() : 0;
  if (Context) Context->RecoverHP(isBig ? value * 2 : value);
}

// ---- PlayerContinueStateControl ----

void PlayerContinueStateControl::EnterDamageInvincible() {
  if (!Context) return;
  const battle::AttGroup* att = Att();
  // Overwrites the time left instead of adding to it; Step counts it down and clears the flag.
  _timer = battle::AttHelper::GetTrueDamageInvincibleTime(att ? att->DamageInvincible.Value() : 0);
  Context->Model->IsInDamageInvincible = true;
  if (Context->Views().Contains<PlayerBlinkEffect>()) Context->GetView<PlayerBlinkEffect>()->PlayBlink();
}

void PlayerContinueStateControl::EnterReviveDamageInvincible() {
  if (!Context) return;
  _timer = 2;
  Context->Model->IsInDamageInvincible = true;
  if (Context->Views().Contains<PlayerAnim>()) Context->GetView<PlayerAnim>()->PlayBlinkAnim();
}

void PlayerContinueStateControl::OnWaveEnd() {
  // The reverts are applied before the list is cleared, so the next wave starts with nothing to
  // undo.
  if (battle::AttGroup* att = Att()) att->DoEffect(_allRevertEffectDatas);
  _allRevertEffectDatas.clear();
}

void PlayerContinueStateControl::Step() {
  if (!enabled() || !Context) return;
  const float dt = engine::Time::deltaTime();
  PlayerModel& model = *Context->Model;
  if (model.IsInDamageInvincible) {
    _timer -= dt;
    if (_timer <= 0) {
      model.IsInDamageInvincible = false;
      // Runs after both kinds of invincibility. The hit blink is a routine with its own length and
      // is not stopped here.
      if (Context->Views().Contains<PlayerAnim>()) Context->GetView<PlayerAnim>()->StopBlinkAnim();
    }
  }
  _tick += dt;
  if (_tick < 1) return;
  _tick -= 1;
  // Counts whole seconds since OnWaveStart last zeroed it, whether or not an effect is active.
  _tickTime += 1;
  if (model.IsInContinueDamage) {
    const float maxHp = static_cast<float>(PlayerDataModel::MaxHP());
    // The loss is cut down to a whole number but is at least 1: 0.01 of 250 is 2.5 and takes 2,
    // 0.01 of 50 takes 1.
    Context->DataModel->CutHp(std::max(1, framework::MathHelpers::TruncateToInt(model.ContinueDamagePercentage * maxHp)));
  }
  // SecondAdd must be tested before the modulo that divides by it. A value of 5 gives a gain at
  // seconds 5, 10, 15 and so on.
  if (model.IsInContinueAddPowerDamage && _tickTime != 0 && model.SecondAdd != 0 && _tickTime % model.SecondAdd == 0) {
    battle::AttGroup* att = Att();
    if (!att) return;
    const auto items = att->ActionGroup.GetActiveTypeItems(130);
    if (items.empty() || !items.front()->Data) return;
    const auto& effects = items.front()->Data->AttEffects;
    att->DoEffect(effects);
    // Reverts pile up with each gain: three gains in a wave leave three sets for OnWaveEnd.
    for (const auto& e : battle::AttHelper::GetRevertAttEffects(effects)) _allRevertEffectDatas.push_back(e);
  }
}

// ---- PlayerBlinkEffect ----

void PlayerBlinkEffect::Init() {
  // Cleared first, so a repeated call after a model change does not keep the earlier sprites.
  _allRenderer.clear();
  engine::Transform* pivot = Context && Context->Pivot ? Context->Pivot : transform();
  for (engine::SpriteRenderer* r : pivot->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    _allRenderer.emplace_back(r);
}

void PlayerBlinkEffect::SetMat(bool on) {
  for (const auto& ref : _allRenderer)
    if (engine::SpriteRenderer* r = ref.Get()) r->material().SetFloat(Name_Intensity, on ? -1.0f : 0.0f);
}

void PlayerBlinkEffect::PlayBlink() {
  // Two routines at once would switch the same sprites against each other.
  if (_routine != 0) StopRoutine(_routine);
  _routine = 0;
  _routine = StartRoutine(Blink());
}

engine::Routine PlayerBlinkEffect::Blink() {
  const battle::AttGroup* att = Att();
  const int v = att ? att->DamageInvincible.Value() : 0;
  const int n = v / 2;
  // Halving drops the remainder, and dividing the full time by n makes up for it: v = 5 gives 2
  // cycles of 0.25 s, which still fill 0.5 s. For v of 0 or 1 there is no cycle, and the test
  // avoids a division by zero.
  if (n > 0) {
    const float u = static_cast<float>(v) * 0.1f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
      SetMat(true);
      co_await engine::WaitForSeconds(u / 2);
      SetMat(false);
      co_await engine::WaitForSeconds(u / 2);
    }
  }
  _routine = 0;
}

// ---- PlayerHPView ----

float PlayerHPView::GetHpProgress() const {
  const int maxHp = PlayerDataModel::MaxHP();
  return maxHp > 0 && Context ? static_cast<float>(Context->DataModel->CurrentHp.Value()) / static_cast<float>(maxHp) : 0;
}

void PlayerHPView::Refresh() {
  _shown = GetHpProgress();
  const int hp = Context ? Context->DataModel->CurrentHp.Value() : 0;
  // Written into the kept string: the crowd's touches change the health many times a second.
  _text.clear();
  if (Context) {
    AppendNumber(_text, hp);
    _text += '/';
    AppendNumber(_text, PlayerDataModel::MaxHP());
  }
  engine::GameObject* bar = _bar.Get();
  // A bar that was found is kept for later refreshes; a failed search is tried again at the next
  // one.
  if (!bar || bar->IsDestroying()) {
    bar = engine::ui::EventSystem::Find(kHudBarPath);
    _bar = bar;
  }
  if (!bar) return;
  if (engine::Transform* fill = bar->transform()->Find("Fill"))
    if (auto* image = fill->gameObject()->GetComponent<engine::ui::Image>()) image->setFillAmount(std::clamp(_shown, 0.0f, 1.0f));
  if (engine::Transform* label = bar->transform()->Find("textHp"))
    if (auto* text = label->gameObject()->GetComponent<engine::ui::Text>()) text->setText(_text);
}

void PlayerHPView::OnEnable() {
  if (!Context) return;
  Refresh();
  if (_hpToken == 0) _hpToken = Context->DataModel->CurrentHp.OnValueChange.Add([this](int, int) { Refresh(); });
  // Tested apart from the health token: if AttGroup was absent at one enable, a later one can
  // still add this handler.
  if (_maxToken == 0) {
    if (battle::AttGroup* att = Att()) _maxToken = att->MaxHP.OnValueChange.Add([this](int, int) { Refresh(); });
  }
}

void PlayerHPView::OnDisable() {
  if (Context && _hpToken != 0) Context->DataModel->CurrentHp.OnValueChange.Remove(_hpToken);
  _hpToken = 0;
  if (_maxToken != 0 && battle::AttGroup::IsInited() && !battle::AttGroup::IsQuiting())
    battle::AttGroup::Instance()->MaxHP.OnValueChange.Remove(_maxToken);
  _maxToken = 0;
}

}  // namespace combat

/*
 * Shows the hero's state on its model and child objects. PlayerAnim reads the input model at each
 * Step and owns the one blink sequence. PlayerEffect follows the level through an event
 * subscription and finds its effects by child name; a child that is not there is skipped. Timed
 * effects are switched off by delayed calls that hold a Ref, because the object may be gone by
 * then.
 */
#include "combat/player_views.h"

#include <cmath>

#include "battle/att_group.h"
#include "battle/in_game_tip_text_ui.h"
#include "combat/main_player.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "framework/math_helpers.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "framework/job_utils.h"

namespace combat {

void PlayerAnim::Step() {
  if (!enabled() || !Context) return;
  const PlayerInputModel& input = *Context->InputModel;
  // Without input the last facing stays.
  if (input.HaveInputDirection() && Context->Pivot) {
    engine::Vec2& scale = Context->Pivot->localScale;
    // The size is kept and only the sign is set: a scale of -1.5 with XAxis 0.4 becomes 1.5. XAxis
    // has no dead zone of its own here, so -0.05 with YAxis at 1 faces left.
    scale.x = input.XAxis >= 0 ? std::fabs(scale.x) : -std::fabs(scale.x);
  }
  engine::Animator* animator = Context->Animator;
  // Models whose animator lacks the parameter are left alone.
  if (animator && animator->isActiveAndEnabled() && animator->HasParameter("IsWalking"))
    animator->SetBool("IsWalking", input.HaveInputDirection());
}

void PlayerAnim::PlayBlinkAnim() {
  // Ends a running blink first, so two endless sequences never switch the same model.
  _blinkSequence.Kill();
  if (!Context || !Context->AnimParent) return;
  engine::GameObject* model = Context->AnimParent->gameObject();
  _blinkSequence = engine::tween::NewSequence(gameObject());
  _blinkSequence.AppendCallback([model] { model->SetActive(false); })
      .AppendInterval(0.1f)
      .AppendCallback([model] { model->SetActive(true); })
      .AppendInterval(0.5f);
  _blinkSequence.SetLoops(-1);
}

void PlayerAnim::StopBlinkAnim() { _blinkSequence.Kill(); }

void PlayerEffect::OnEnable() {
  // OnInit and the engine may both call this; the token test keeps it to one subscription.
  if (!Context || !Context->DataModel || _token != 0) return;
  // The event reports only later changes, so the present level is written here.
  _textLevel = "lv." + std::to_string(Context->DataModel->Level.Value());
  ShowLevelText();
  _token = Context->DataModel->Level.OnValueChange.Add([this](int oldLevel, int newLevel) {
    // A reset to a lower level leaves the badge text as it is and plays no burst.
    if (newLevel <= oldLevel) return;
    _textLevel = "lv." + std::to_string(newLevel);
    ShowLevelText();
    if (engine::Transform* fx = transform()->Find("LevelUp")) {
      fx->gameObject()->SetActive(true);
      if (auto* burst = fx->gameObject()->GetComponent<engine::ParticleEmitter>()) burst->Play();
      engine::Ref<engine::GameObject> ref(fx->gameObject());
      framework::JobUtils::Delay(1.5f, [ref] {
        if (engine::GameObject* o = ref.Get()) o->SetActive(false);
      });
    }
  });
}

void PlayerEffect::ShowLevelText() {
  if (engine::Transform* t = transform()->Find("Level"))
    if (auto* text = t->gameObject()->GetComponent<battle::WorldText>()) text->Text = _textLevel;
}

void PlayerEffect::InitSkill() {
  engine::Transform* t = transform()->Find("TrailAlchemist");
  if (!t) return;
  battle::AttGroup* group = battle::AttGroup::Instance();
  const auto items = group ? group->ActionGroup.GetActiveTypeItems(136) : std::vector<battle::SpecialActionItem*>{};
  t->gameObject()->SetActive(!items.empty());
  if (items.empty()) return;
  // The trail time is rounded to a whole number, so a P0 of 2.6 gives 3. Only the first active
  // item counts.
  if (auto* trail = t->gameObject()->GetComponent<engine::TrailRenderer>())
    trail->time = static_cast<float>(framework::MathHelpers::RoundToInt(items.front()->Data->Param(0)));
}

void PlayerEffect::Reset() {
  // Dropping the old points avoids a streak from the hero's former place to the new one.
  if (engine::Transform* t = transform()->Find("TrailMove"))
    if (auto* trail = t->gameObject()->GetComponent<engine::TrailRenderer>()) trail->Clear();
}

void PlayerEffect::OnDisable() {
  if (Context && Context->DataModel && _token != 0) Context->DataModel->Level.OnValueChange.Remove(_token);
  _token = 0;
}

void PlayerEffect::PlayCharacterDisplayEffect() {
  engine::Transform* fx = transform()->Find("Display");
  if (!fx) return;
  fx->gameObject()->SetActive(true);
  if (auto* burst = fx->gameObject()->GetComponent<engine::ParticleEmitter>()) burst->Play();
  engine::Ref<engine::GameObject> ref(fx->gameObject());
  framework::JobUtils::Delay(1.0f, [ref] {
    if (engine::GameObject* o = ref.Get()) o->SetActive(false);
  });
}

}  // namespace combat

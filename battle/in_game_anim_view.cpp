/*
 * Sends boxes to the hero, clears healing and magnet pickups at a wave's end, and runs the
 * first-entry animation. That animation is started in Start and ends in Stop, either on the
 * animator's clip-end event or at once when there is nothing to play. Stop passes the end to the
 * playback behaviour, which resumes the music and then signals the optional completion helper.
 */
#include "battle/in_game_anim_view.h"

#include "battle/battle_hero.h"
#include "battle/pickups.h"
#include "battle/target_finder.h"
#include "engine/console.h"
#include "engine/render/animator.h"
#include "engine/ui/json_fields.h"
#include "framework/audio_manager.h"

#include <nlohmann/json.hpp>

namespace battle {

void InGameAnimView::PlayGetAllBoxAnim(const std::vector<BoxStone*>& stoneList) {
  // The target is read once, so the boxes fly to where the hero stood at the call and do not
  // follow later movement.
  const engine::Vec2 hero = Context && Context->Player ? Context->Player->Position() : engine::Vec2{};
  for (BoxStone* box : stoneList) {
    if (!box) continue;
    box->CloseEffect();
    // The box is reached through a Ref when the flight ends, so one destroyed on the way is
    // skipped instead of being freed through a dangling pointer.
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

namespace battle {

// ---- first-entry animation ----

void FirstEnterAnimHelperBehaviour::OnPlayableStop() {
  if (auto* audio = framework::AudioManager::Instance()) audio->ContinueBGM();
  if (CompletedHelper) CompletedHelper->PlayCompleted();
}

void FirstEnterAnimHelperAsset::Deserialize(const nlohmann::json& data) {
  _completedHelperPath = engine::ui::ReadString(data, "completedHelper", _completedHelperPath);
}

void FirstEnterAnimHelperAsset::Start() {
  if (!_completedHelperPath.empty()) {
    if (engine::Transform* t = transform()->Find(_completedHelperPath))
      CompletedHelper = t->gameObject()->GetComponent<TimelineCompletedHelper>();
  }
  auto* animator = GetComponent<engine::Animator>();
  _behaviour = FirstEnterAnimHelperBehaviour{};
  _behaviour.CompletedHelper = CompletedHelper;
  // Set before the animator check because Stop returns at once while this is false; the fallback
  // below would otherwise never resume the music.
  _playing = true;
  _behaviour.OnBehaviourPlay();
  if (!animator || !animator->HasState(PlayState)) {
    engine::Console::Error("FirstEnterAnim: no animator with a \"Play\" state; the music goes on at once");
    Stop();
    return;
  }
  animator->Play(PlayState);
  _listener = animator->AddEventListener([this](const std::string& state, const std::string& event) {
    // Ends of other states on the same animator are ignored.
    if (state == PlayState && event == engine::Animator::kClipEndEvent) Stop();
  });
}

void FirstEnterAnimHelperAsset::Stop() {
  // The listener stays attached until destruction, so a repeated clip end can arrive; this test
  // lets the music and the completion signal go out once per playback.
  if (!_playing) return;
  _playing = false;
  _behaviour.OnPlayableStop();
}

void FirstEnterAnimHelperAsset::OnDestroy() {
  // The listener captures this component, so it must be detached before the component goes away.
  if (auto* animator = GetComponent<engine::Animator>(); animator && _listener) animator->RemoveEventListener(_listener);
  _listener = 0;
}

}  // namespace battle

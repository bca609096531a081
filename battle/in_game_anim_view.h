#pragma once
// The battle's pickup animations and the hooks of the first-entry animation:
//   InGameAnimView            pickups flying to a point (the daily win's collection, the magnet),
//                             boxes flying to the hero, and the wave-end clearing of the healing and
//                             magnet pickups;
//   TimelineCompletedHelper   raises OnCompleted when the first-entry animation signals its end.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/in_game.h"
#include "battle/in_game_audio.h"
#include "battle/motion.h"
#include "engine/math.h"
#include "engine/object.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/job_utils.h"

namespace battle {

class BoxStone;

class InGameAnimView : public framework::ElementBehavior<InGame> {
 public:
  static constexpr float StoneFlyDuration = 1.0f;  // seconds a pickup flies
  static constexpr float CompletedDelay = 1.5f;    // seconds until onCompleted, scaled time

  float _animDuration = 1;  // seconds a box flies to the hero

  // The absorb sound; every pickup's running motions stop and it flies to flyTo over 1 s; 1.5 s
  // later (scaled time) onCompleted runs, even for an empty list.
  template <class T>
  static void PlayGetAllStoneAnim(engine::Vec2 flyTo, const std::vector<T*>& stoneList, std::function<void()> onCompleted);
  // Each box loses its glow and flies to the hero, then goes back to its pool.
  void PlayGetAllBoxAnim(const std::vector<BoxStone*>& stoneList);
  // Every healing and magnet pickup on the map plays its wave-end clearing.
  void PlayClearAllNoWaveStone();
};

template <class T>
void InGameAnimView::PlayGetAllStoneAnim(engine::Vec2 flyTo, const std::vector<T*>& stoneList,
                                         std::function<void()> onCompleted) {
  if (InGameAudio* cues = InGameAudio::Instance()) cues->PlayAbsorbStone();
  for (T* stone : stoneList) {
    if (!stone) continue;
    stone->StopAllRoutines();
    stone->StartRoutine(Motion::MoveTo(stone->transform(), flyTo, StoneFlyDuration, Motion::DefaultEase));
  }
  framework::JobUtils::Delay(CompletedDelay, [onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

class TimelineCompletedHelper : public engine::Component {
 public:
  framework::Event<TimelineCompletedHelper*> OnCompleted;
  // Raised by the first-entry animation's signal.
  void PlayCompleted() { OnCompleted.Invoke(this); }
};

// One playback of the first-entry animation: when it stops, the battle music goes on.
class FirstEnterAnimHelperBehaviour {
 public:
  TimelineCompletedHelper* CompletedHelper = nullptr;
  void OnBehaviourPlay() {}
  void OnBehaviourPause() {}
  // The playback has stopped: AudioManager.ContinueBGM.
  void OnPlayableStop();
};

// The clip of the first-entry animation ("FirstEnterAnim/FirstEnterAnim"): the object's animator
// plays its "Play" state once; the clip makes a behaviour for the playback, which the end of that
// state stops. Template field: "completedHelper" (path of a TimelineCompletedHelper, optional).
class FirstEnterAnimHelperAsset : public engine::Component {
 public:
  static constexpr const char* PlayState = "Play";
  TimelineCompletedHelper* CompletedHelper = nullptr;

  void Deserialize(const nlohmann::json& data) override;
  const FirstEnterAnimHelperBehaviour* Playback() const { return _playing ? &_behaviour : nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Stop();
  std::string _completedHelperPath;
  FirstEnterAnimHelperBehaviour _behaviour;
  bool _playing = false;
  int _listener = 0;
};

}  // namespace battle

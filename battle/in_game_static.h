#pragma once
// InGameStatic: the static state of the current run, read throughout the battle code and by other
// subsystems; it lives for the process, so Reset() at Quit is what clears the run flags between runs.
// InGameStaticEvent: the static event through which crystal pickups are announced.
#include "battle/chapter_data.h"
#include "engine/scene_slot.h"
#include "framework/event.h"

namespace battle {

class InGameStatic {
 public:
  enum class GameResult { Unknown = 0, Win = 1, Failed = 2 };

  static inline bool IsGamePlaying = false;      // true while the run is in Playing
  static inline bool IsPlayingTutorial = false;  // true while the in-battle tutorial runs
  static inline bool IsEnterExtraTime = false;   // nothing sets it: a run never goes into extra time
  static inline GameResult Result = GameResult::Unknown;

  // How the last battle of the process ended, for the headless summary: None before any battle,
  // Cut while one runs (it ends so when the run stops in it), then Won or Lost; and the 1-based
  // wave it reached. Kept across scenes and by Reset.
  enum class BattleEnd { None, Cut, Won, Lost };
  static inline BattleEnd LastBattleEnd = BattleEnd::None;
  static inline int LastBattleWave = 0;
  static void NoteBattleEnd(BattleEnd end) { LastBattleEnd = end; }
  static void NoteWaveReached(int waveIndex) { LastBattleWave = waveIndex + 1; }
  static const char* BattleEndName(BattleEnd end);

  // The run's chapter row (a copy), set once per scene by the fight flow and kept by Reset; it
  // belongs to that battle scene, so the next scene (or a later engine) starts from an empty row
  // (id 0, no waves) until its own chapter is set.
  static const battle::ChapterData& ChapterData() { return _chapterData.Get(); }
  static int ChapterNum() { return _chapterData.Get().IntID; }
  static int MonsterChapterID() { return _chapterData.Get().MonsterChapterID; }

  static void SetChapter(const battle::ChapterData& chapter) { _chapterData.Get() = chapter; }
  static void SetGameResult(GameResult result) { Result = result; }
  static void SetGameEnterPlaying() { IsGamePlaying = true; }
  static void SetGameExitPlaying() { IsGamePlaying = false; }
  // Result Unknown; IsGamePlaying, IsPlayingTutorial and IsEnterExtraTime cleared.
  static void Reset();

 private:
  static inline engine::SceneSlot<battle::ChapterData> _chapterData;
};

class InGameStaticEvent {
 public:
  // Raised with the number of crystals picked up (1 per experience crystal).
  static inline framework::Event<int> OnPickCrystal;
};

}  // namespace battle

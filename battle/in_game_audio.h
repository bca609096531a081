#pragma once
// InGameAudio: the battle's sound cues, each a one-shot through the audio manager (nothing plays
// while sound is off, a clip is missing, or there is no audio manager). Clips are named as in the
// clip library (assets/audio/clips.json) and may be set in the scene.
//
// Template fields: "beWave", "beStub", "beShoot", "getCrystal", "levelUp", "pickUpReward",
// "absorbStone", "openBox", "getBox", "pickUpSupplyStone", "playerHeart", "weaponMerge", "gameWin",
// "gameFailed", "lockShopItem".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/mono_singleton.h"

namespace battle {

class InGameAudio : public framework::MonoSingleton<InGameAudio> {
 public:
  static constexpr float ShortLifetime = 2.5f;  // seconds a cue's sound point lives
  static constexpr float LongLifetime = 5.5f;

  std::string _beWave = "BeWave";
  std::string _beStub = "BeStub";
  std::string _beShoot = "BeShoot";
  std::string _getCrystal = "GetCrystal";
  std::string _levelUp = "LevelUp";
  std::string _pickUpReward = "PickUpReward";
  std::string _absorbStone = "AbsorbStone";
  std::string _openBox = "OpenBox";
  std::string _getBox = "GetBox";
  std::string _pickUpSupplyStone = "PickUpSupplyStone";
  std::string _playerHeart = "PlayerHeart";
  std::string _weaponMerge = "WeaponMerge";
  std::string _gameWin = "GameWin";
  std::string _gameFailed = "GameFailed";
  std::string _lockShopItem = "LockShopItem";

  // A melee hit: the wave sound for a Wave weapon, the stab sound otherwise.
  void PlayBeMeleeAttack(bool isWave) { Play(isWave ? _beWave : _beStub, ShortLifetime, 1); }
  void PlayBeShoot() { Play(_beShoot, ShortLifetime, 1); }
  void PlayGetCrystal() { Play(_getCrystal, ShortLifetime, 0.3f); }
  void PlayLevelUp() { Play(_levelUp, ShortLifetime, 1); }
  void PlayPickUpReward() { Play(_pickUpReward, ShortLifetime, 1); }
  void PlayAbsorbStone() { Play(_absorbStone, ShortLifetime, 1); }
  void PlayOpenBox() { Play(_openBox, ShortLifetime, 1); }
  void PlayGetBox() { Play(_getBox, ShortLifetime, 1); }
  void PlayPickUpSupplyStone() { Play(_pickUpSupplyStone, ShortLifetime, 1); }
  void PlayPlayerHeart() { Play(_playerHeart, ShortLifetime, 1); }
  void PlayWeaponMerge() { Play(_weaponMerge, ShortLifetime, 1); }
  void PlayGameWin() { Play(_gameWin, LongLifetime, 1); }
  void PlayGameFailed() { Play(_gameFailed, LongLifetime, 1); }
  void PlayLockShopItem() { Play(_lockShopItem, LongLifetime, 1); }

  void Deserialize(const nlohmann::json& data) override;

 private:
  static void Play(const std::string& clip, float duration, float volume);
};

}  // namespace battle

/*
 * Resolves a cue's clip name through the clip library and hands it to the audio manager, and lets
 * scene data replace the default names.
 */
#include "battle/in_game_audio.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "framework/audio_manager.h"

namespace battle {

void InGameAudio::Play(const std::string& clip, float duration, float volume) {
  // Scene data may set a cue to an empty string, which silences that cue alone.
  if (clip.empty()) return;
  framework::AudioManager* audio = framework::AudioManager::Instance();
  if (!audio) return;
  audio->PlaySoundEffect(engine::Audio::Get().Clip(clip), duration, volume);
}

void InGameAudio::Deserialize(const nlohmann::json& data) {
  const auto read = [&](const char* key, std::string& field) {
    // An absent key or a value of another type keeps the default: "levelUp": 5 leaves the cue at
    // "LevelUp".
    if (auto it = data.find(key); it != data.end() && it->is_string()) field = it->get<std::string>();
  };
  read("beWave", _beWave);
  read("beStub", _beStub);
  read("beShoot", _beShoot);
  read("getCrystal", _getCrystal);
  read("levelUp", _levelUp);
  read("pickUpReward", _pickUpReward);
  read("absorbStone", _absorbStone);
  read("openBox", _openBox);
  read("getBox", _getBox);
  read("pickUpSupplyStone", _pickUpSupplyStone);
  read("playerHeart", _playerHeart);
  read("weaponMerge", _weaponMerge);
  read("gameWin", _gameWin);
  read("gameFailed", _gameFailed);
  read("lockShopItem", _lockShopItem);
}

}  // namespace battle

#pragma once
// Balance runs: one chapter row played by the scripted player in the running game's composition
// (the real home systems, bridges and battle; only the screens are the bot's), with the hero and
// equipment that the progression model gives a player who reaches that row.
//
//   ProgressionModel   the model player at a chapter row, from the game's own tables
//   PlayBalanceRun     one seeded run of a row with a model player, headless at full speed
#include <cstdint>
#include <string>
#include <vector>

#include "support/play/scripted_battle_player.h"

namespace test_support {

// What a player has on reaching a chapter row (1-based row of the chapter table).
struct ModelPlayer {
  struct Piece {
    int EquipId = 0;
    int Level = 1;
  };
  int Row = 1;
  double CoinFactor = 1.0;
  int CoinsEarned = 0;  // coins of the rows won before this one, after the factor
  int CoinsLeft = 0;    // what the plain spending left over
  int HeroId = 1;
  int HeroLevel = 1;
  std::vector<Piece> Worn;  // the best piece of each slot that has one, at its bought level

  std::string Describe() const;
};

// The model (its assumptions are written beside it in the source). The config tables must be
// loadable (an engine context exists).
ModelPlayer ProgressionModel(int row, double coinFactor);
// A player who never spends: the first hero at level 1 with nothing worn, at any row.
ModelPlayer BarePlayer(int row);

struct BalanceOutcome {
  bool won = false;
  int wavesReached = 0;  // the wave the run ended in, counted from 1
  int waveCount = 0;
  int kills = 0;
  double gameSeconds = 0;
  int peakMonsters = 0;  // the most live monsters at any frame
  std::vector<int> crystalsPerWave;  // crystals the hero picked up in each wave it reached
  int purchases = 0;                 // offers bought in the wave shop
  int upgrades = 0;                  // level-up choices taken
};

// Plays the row once: a fresh engine context on `dataDir` (emptied first), the game's
// composition with the seed, the model player stored through the home systems, the row selected,
// the run entered through the application object. Ends at the win or loss or after
// maxGameSeconds of game time.
BalanceOutcome PlayBalanceRun(int row, uint32_t seed, double coinFactor, const std::string& dataDir,
                              float maxGameSeconds = 3600);
// The same with the player given (ProgressionModel or BarePlayer); its Row is the row played. The
// scripted player steers in the style given.
BalanceOutcome PlayBalanceRun(const ModelPlayer& model, uint32_t seed, const std::string& dataDir,
                              float maxGameSeconds = 3600, const PlayStyle& style = {});

}  // namespace test_support

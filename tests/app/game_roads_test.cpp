// The boot road as the command line shows it: the summary line names the scene the run ended in
// and every scene it visited.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <sqlite3.h>
#include <sys/wait.h>

#include "engine/preference_store.h"
#include "support/engine_fixture.h"

namespace {

// Runs a shell command and returns what it printed.
std::string RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
  return out;
}

// Runs the game headless on a data folder and returns its summary line (with stderr after it when
// asked, as a pipe sees it). An empty network leaves GAME_NETWORK unset, as on a player's machine.
std::string RunGame(const test_support::TempDir& data, const std::string& network, int frames = 400,
                    const std::string& extra = "", bool withStderr = false) {
  // No SDL_AUDIODRIVER: a headless run must stay away from the sound device by itself.
  const std::string env = std::string("env -u SDL_AUDIODRIVER ") +
                          (network.empty() ? "-u GAME_NETWORK" : "GAME_NETWORK=" + network) + " SDL_VIDEODRIVER=dummy";
  const std::string limit = frames > 0 ? " --frames " + std::to_string(frames) : "";
  return RunCommand(env + " '" + std::string(GAME_EXECUTABLE) + "' --headless --seed 1" + limit + " --data-dir '" +
                    data.str() + "' " + extra + (withStderr ? " 2>&1" : " 2>/dev/null"));
}

// The summary without its wall-clock time, which no two runs share.
std::string WithoutWallTime(std::string summary) {
  const size_t at = summary.find(" wall_ms=");
  if (at != std::string::npos) summary.erase(at, summary.find(' ', at + 1) - at);
  return summary;
}

// Every stored value of the saved game, one "key|kind|value" line each, in key order.
std::string SavedRows(const test_support::TempDir& data) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(engine::PreferenceStore::DefaultPath(data.str()).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &select, nullptr) == SQLITE_OK) {
      while (sqlite3_step(select) == SQLITE_ROW) {
        for (int c = 0; c < 3; ++c) {
          const unsigned char* text = sqlite3_column_text(select, c);
          rows += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows += '\n';
      }
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return rows;
}

TEST(GameRoads, AFreshDataFolderGoesStraightIntoTheFirstBattle) {
  test_support::TempDir data;
  const std::string summary = RunGame(data, "online");
  EXPECT_NE(summary.find("scene=InGame visited=FirstScene,Loading,InGame battle=cut wave=1"), std::string::npos)
      << summary;
}

TEST(GameRoads, WithAChapterUnlockedTheLoadingSceneGoesHome) {
  test_support::TempDir data;
  {
    engine::PreferenceStore store;
    ASSERT_TRUE(store.Open(engine::PreferenceStore::DefaultPath(data.str())));
    store.SetInt("PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1);
    store.Close();
  }
  const std::string summary = RunGame(data, "online");
  EXPECT_NE(summary.find("scene=Home visited=FirstScene,Loading,Home"), std::string::npos) << summary;
}

TEST(GameRoads, WithoutNetworkTheRunWaitsAtTheNotice) {
  test_support::TempDir data;
  const std::string summary = RunGame(data, "offline");
  EXPECT_NE(summary.find("scene=Loading visited=FirstScene,Loading battle=none"), std::string::npos) << summary;
}

// With no service named the sign-in cannot reach one: every boot waits at the notice, whichever of
// the web client's answer and the loading bar comes first.
TEST(GameRoads, DefaultBootsOfOneSeedAllTakeTheSameRoad) {
  for (int run = 0; run < 20; ++run) {
    test_support::TempDir data;
    const std::string summary = WithoutWallTime(RunGame(data, "", 1200));
    EXPECT_EQ(summary, "frames=1200 game_seconds=20.00 scene=Loading visited=FirstScene,Loading battle=none wave=0\n")
        << "run " << run;
  }
}

// A frame is 1/60 s of game time at every --speed: the play-tester plays a fresh install's first
// chapter, goes home and starts the next run, with the same road and the same saved game.
TEST(GameRoads, OneSeedPlaysTheSameGameAtEverySpeed) {
  std::string firstSummary, firstRows;
  for (const char* speed : {"1", "8", "100"}) {
    test_support::TempDir data;
    const std::string summary = WithoutWallTime(
        RunGame(data, "online", 0, std::string("--autoplay --seconds 400 --start-time 2026-03-14T09:30:00 --speed ") + speed));
    const std::string rows = SavedRows(data);
    ASSERT_FALSE(rows.empty());
    if (firstSummary.empty()) {
      EXPECT_NE(summary.find("visited=FirstScene,Loading,InGame,Home,InGame battle=cut"), std::string::npos) << summary;
      firstSummary = summary;
      firstRows = rows;
      continue;
    }
    EXPECT_EQ(summary, firstSummary) << "--speed " << speed;
    EXPECT_EQ(rows, firstRows) << "--speed " << speed;
  }
}

// On a pipe the log holds no markup, and without --verbose only warnings, errors and the summary;
// nothing from the sound system either (no SDL_AUDIODRIVER is set: headless opens no sound device).
TEST(GameRoads, AHeadlessRunPrintsPlainWarningsErrorsAndItsSummary) {
  for (const bool verbose : {false, true}) {
    test_support::TempDir data;
    const std::string out = RunGame(data, "online", 400, verbose ? "--verbose" : "", true);
    EXPECT_EQ(out.find("<color"), std::string::npos) << out;
    EXPECT_EQ(out.find("</color>"), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
    size_t info = 0, summaries = 0;
    for (size_t at = 0; at < out.size();) {
      const size_t end = std::min(out.find('\n', at), out.size());
      const std::string line = out.substr(at, end - at);
      at = end + 1;
      if (line.rfind("frames=", 0) == 0) ++summaries;
      else if (line.rfind("[warn] ", 0) != 0 && line.rfind("[error] ", 0) != 0) ++info;
    }
    EXPECT_EQ(summaries, 1u) << out;
    if (verbose) EXPECT_GT(info, 0u) << "--verbose shows the information lines";
    else EXPECT_EQ(info, 0u) << out;
  }
}

// Values that would hang, overflow or quietly run on the wrong folder are refused with a usage error
// naming the problem, before anything runs (exit 2); an output file that cannot be written is an
// error naming it, and the exit says so (1).
TEST(GameRoads, TheCommandLineRefusesNumbersAndFoldersThatCannotWork) {
  test_support::TempDir data;
  const std::string missing = data.str() + "/no-such-assets";
  const struct {
    std::string args;
    std::string message;
    int exit = 2;
  } cases[] = {
      {"--seconds nan", "--seconds"},
      {"--seconds inf", "--seconds"},
      {"--seconds 1e300", "--seconds"},
      {"--speed nan", "--speed"},
      {"--speed 1e6 --frames 100", "--speed"},
      {"--speed 1e12", "--speed"},
      {"--speed -inf", "--speed"},
      {"--speed 0.5", "--speed"},
      {"--speed 101", "--speed"},
      {"--start-time 2026-13-01T00:00:00", "--start-time"},
      {"--start-time yesterday", "--start-time"},
      {"--data-dir ''", "--data-dir"},
      {"--assets '" + missing + "'", missing},
      {"--screenshot ''", "--screenshot needs a file name"},
      {"--icons ''", "--icons needs a file name"},
      {"--frames 5 --screenshot /dev/full", "Screenshot /dev/full: cannot write", 1},
      {"--frames 5 --screenshot '" + missing + "/shot.png'", "Screenshot " + missing + "/shot.png: cannot write", 1},
      {"--icons /dev/full", "Screenshot /dev/full: cannot write", 1},
  };
  for (const auto& c : cases) {
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 '" +
                                std::string(GAME_EXECUTABLE) + "' --headless --data-dir '" + data.str() + "' " +
                                c.args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit) << c.args << ": " << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << ": " << out;
    if (c.exit == 2) {
      EXPECT_EQ(out.find("frames="), std::string::npos) << c.args << ": " << out;
    }
  }
}

}  // namespace

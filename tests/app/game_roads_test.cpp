// The boot road as the command line shows it: the summary line names the scene the run ended in
// and every scene it visited.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

#include "engine/preference_store.h"
#include "support/engine_fixture.h"

namespace {

// Runs the game headless on a data folder and returns its summary line.
std::string RunGame(const test_support::TempDir& data, const std::string& network, int frames = 400) {
  const std::string command = "GAME_NETWORK=" + network + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                              std::string(GAME_EXECUTABLE) + "' --headless --seed 1 --frames " +
                              std::to_string(frames) + " --data-dir '" + data.str() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  EXPECT_EQ(pclose(pipe), 0) << out;
  return out;
}

TEST(GameRoads, AFreshDataFolderGoesStraightIntoTheFirstBattle) {
  test_support::TempDir data;
  const std::string summary = RunGame(data, "online");
  EXPECT_NE(summary.find("scene=InGame visited=FirstScene,Loading,InGame"), std::string::npos) << summary;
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
  EXPECT_NE(summary.find("scene=Loading visited=FirstScene,Loading\n"), std::string::npos) << summary;
}

// Values that would hang, overflow or quietly run on the wrong folder are refused with a usage error
// naming the problem, before anything runs.
TEST(GameRoads, TheCommandLineRefusesNumbersAndFoldersThatCannotWork) {
  test_support::TempDir data;
  const std::string missing = data.str() + "/no-such-assets";
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"--seconds nan", "--seconds"},
      {"--seconds inf", "--seconds"},
      {"--seconds 1e300", "--seconds"},
      {"--speed nan", "--speed"},
      {"--speed 1e6 --frames 100", "--speed"},
      {"--speed 1e12", "--speed"},
      {"--speed -inf", "--speed"},
      {"--data-dir ''", "--data-dir"},
      {"--assets '" + missing + "'", missing},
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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.args << ": " << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << ": " << out;
    EXPECT_EQ(out.find("frames="), std::string::npos) << c.args << ": " << out;
  }
}

}  // namespace

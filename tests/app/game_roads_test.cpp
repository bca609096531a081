// The boot road as the command line shows it: the summary line names the scene the run ended in
// and every scene it visited.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

#include "engine/preference_store.h"
#include "support/engine_fixture.h"

namespace {

// Runs the game headless on a data folder and returns its summary line (with stderr after it when
// asked, as a pipe sees it).
std::string RunGame(const test_support::TempDir& data, const std::string& network, int frames = 400,
                    const std::string& extra = "", bool withStderr = false) {
  const std::string command = "GAME_NETWORK=" + network + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                              std::string(GAME_EXECUTABLE) + "' --headless --seed 1 --frames " +
                              std::to_string(frames) + " --data-dir '" + data.str() + "' " + extra +
                              (withStderr ? " 2>&1" : " 2>/dev/null");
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

// On a pipe the log holds no markup, and without --verbose only warnings, errors and the summary.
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

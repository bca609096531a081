// The screen player on the game itself: a fresh install reaches the weapon pick as drawn, and a
// tap that cannot reach its element is refused with the reason and a picture of the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/screen_player.h"

namespace {

using test_support::ScreenPlayer;

TEST(ScreenPlayer, AFreshInstallShowsTheWeaponPickAndARefusedTapSaysWhy) {
  ScreenPlayer game("phone");
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << "scene " << game.SceneName();
  ASSERT_TRUE(game.WaitForText("Choose your first weapon", 30));
  engine::GameObject* ok = game.Find("*/InGameWeaponSelectedUI/Safe/Panel/btnOK");
  ASSERT_NE(ok, nullptr);
  const engine::Rect okRect = game.ScreenRect(ok);
  EXPECT_GT(okRect.width, 0);
  EXPECT_TRUE(game.SafeArea().Contains(okRect.Center()));

  const ::testing::AssertionResult missing = game.Tap("*/InGameWeaponSelectedUI/NoSuchButton");
  ASSERT_FALSE(missing);
  const std::string message = missing.message();
  EXPECT_NE(message.find("does not exist"), std::string::npos) << message;
  EXPECT_NE(message.find("Choose your first weapon"), std::string::npos) << "the texts on screen are listed";
  const size_t at = message.find("screenshot ");
  ASSERT_NE(at, std::string::npos) << message;
  const std::string shot = message.substr(at + 11, message.find(';', at) - at - 11);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace

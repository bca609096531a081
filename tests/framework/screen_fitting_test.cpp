// Screen fitting: the device class from the screen's aspect and the unsafe bands.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "framework/screen_size_fitter.h"
#include "log_capture.h"

using namespace framework;
using Type = ScreenSizeFitter::DeviceType;

namespace {

class ScreenFitting : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    ScreenSizeFitter::Reset();
  }
};

TEST_F(ScreenFitting, DeviceClassFollowsTheAspect) {
  struct Case {
    int w, h;
    Type type;
  };
  const Case cases[] = {
      {1080, 2400, Type::IPhoneX},  // 2.22
      {1080, 1920, Type::IPhone6},  // 1.78
      {1536, 2048, Type::IPad},     // 1.33
      {1000, 2000, Type::IPhone6},  // exactly 2.0: the test is strict
      {1000, 1700, Type::IPad},     // exactly 1.7 in single precision
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenSizeFitter::Classify(c.w, c.h), c.type) << c.w << "x" << c.h;
}

TEST_F(ScreenFitting, ClassIsComputedOnceAndLogged) {
  LogCapture log;
  engine::Screen::ApplyProfile(engine::DeviceProfile::NotchedPhone());
  ScreenSizeFitter::Reset();
  EXPECT_TRUE(ScreenSizeFitter::IsIPhone10());
  engine::Screen::ApplyProfile(engine::DeviceProfile::Tablet());
  EXPECT_TRUE(ScreenSizeFitter::IsIPhone10());  // kept, also after the screen changed
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Current device name :Desktop NotchedPhone DeviceType :IPhoneX"), 1);
}

TEST_F(ScreenFitting, UnsafeBandsOfANotchedPhone) {
  engine::Screen::ApplyProfile(engine::DeviceProfile::NotchedPhone());  // safe y 60..2280 of 2400
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaTopHeight(), 120);
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaBottomHeight(), 60);
  engine::Screen::ApplyProfile(engine::DeviceProfile::Tablet());
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaTopHeight(), 0);
  EXPECT_FLOAT_EQ(ScreenSizeFitter::SafeAreaBottomHeight(), 0);
}

}  // namespace

// The ad button's ticket-or-ad choice and the ad loading dialog's pseudo progress.
#include <string>

#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/dialog.h"
#include "framework/progress_bar_filled.h"
#include "framework/ui_components.h"
#include "services/ad_button.h"
#include "services_fixture.h"

namespace {

using services::ADButton;
using services::ADLoadingDialog;

// Drives an ad button and the ad loading dialog against the app instance and stepped time. The
// button tests change the ticket count and watch both the icons and the flag handed to click
// listeners; the dialog test steps time and reads the progress value. The hierarchy is built by
// hand, and the base setup must run first.
class AdButton : public services_test::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    framework::App::Instance();
    object_ = engine::GameObject::Create("AdButton");
    object_->AddComponent<engine::ui::Button>();
    iconAD_ = engine::GameObject::Create("IconAD", object_->transform());
    iconTicket_ = engine::GameObject::Create("IconTicket", object_->transform());
    // Off until both icon fields are assigned, so the refresh on enabling finds them set.
    object_->SetActive(false);
    button_ = object_->AddComponent<ADButton>();
    button_->_iconAD = iconAD_;
    button_->_iconADTicket = iconTicket_;
    object_->SetActive(true);
  }
  framework::AppCurrencyModel& Currency() { return framework::App::Instance().CurrencyModel(); }

  engine::GameObject* object_ = nullptr;
  engine::GameObject* iconAD_ = nullptr;
  engine::GameObject* iconTicket_ = nullptr;
  ADButton* button_ = nullptr;
};

TEST_F(AdButton, ATicketIsSpentFirstAndTheIconsFollowTheCount) {
  EXPECT_TRUE(iconAD_->activeSelf());
  EXPECT_FALSE(iconTicket_->activeSelf());
  Currency().ADTicket.Value(1);
  EXPECT_TRUE(iconTicket_->activeSelf()) << "tickets granted while enabled switch the icon at once";
  EXPECT_FALSE(iconAD_->activeSelf());

  std::vector<bool> taps;
  // The button only reports its choice. With one ticket the first click passes true, the listener
  // drops the count to 0, and the second click passes false.
  button_->OnClickButton.Add([&](bool useAdTicket) {
    taps.push_back(useAdTicket);
    if (useAdTicket) Currency().UseADTicket();  // the owner's part
  });
  button_->ClickWatchAD();
  button_->ClickWatchAD();
  EXPECT_EQ(taps, (std::vector<bool>{true, false}));
  EXPECT_EQ(Currency().ADTicket.Value(), 0);
  EXPECT_TRUE(iconAD_->activeSelf());

  object_->SetActive(false);
  Currency().ADTicket.Value(3);
  EXPECT_TRUE(iconAD_->activeSelf()) << "a disabled button does not follow the count";
  object_->SetActive(true);
  EXPECT_TRUE(iconTicket_->activeSelf()) << "it refreshes when enabled again";
}

TEST_F(AdButton, TheLoadingDialogFillsOverAboutTenSecondsAndClosesItself) {
  framework::RegisterFrameworkUIComponents();
  services::RegisterServicesComponents();
  ADLoadingDialog* dialog = framework::DialogManager::Instance()->GetDialog<ADLoadingDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FLOAT_EQ(dialog->GetProgressSpeed(7.5f), 0.1f);
  // The 12 second bound is inclusive: 12.0 still gives 0.09.
  EXPECT_FLOAT_EQ(dialog->GetProgressSpeed(12.0f), 0.09f);
  EXPECT_FLOAT_EQ(dialog->GetProgressSpeed(12.1f), 0.05f);

  engine::Time::setTimeScale(0);
  dialog->Activate();
  StepSeconds(2);
  EXPECT_FLOAT_EQ(dialog->_progressValue, 0) << "the bar stands still at time scale 0";
  // Time scale is global, so it is restored before the timed part.
  engine::Time::setTimeScale(1);

  // 7.5 seconds at 0.1 per second give 0.75.
  StepSeconds(7.5f, 0.05f);
  EXPECT_NEAR(dialog->_progressValue, 0.75f, 0.02f);
  EXPECT_TRUE(dialog->IsOpen());
  // Even at 0.09 per second this adds 0.27, for 1.02, so an exact 1.0 means the value is capped.
  StepSeconds(3.0f, 0.05f);
  EXPECT_FLOAT_EQ(dialog->_progressValue, 1.0f);
  EXPECT_FALSE(dialog->IsOpen()) << "closed the frame after the bar was full";
  ASSERT_NE(dialog->_loadingText.Get(), nullptr);
  // rfind from position 0 is a starts-with test; the rest of the text may vary.
  EXPECT_EQ(dialog->_loadingText->text().rfind("Loading", 0), 0u);
}

}  // namespace

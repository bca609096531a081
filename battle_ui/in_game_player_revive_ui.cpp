/*
 * Runs one revive offer from Show to its single answer. Show opens the offer and starts the
 * countdown; a paid or ad revive ends in DoRevive, while the close button and the expired
 * countdown end in ClickClose. Both clear _offerOpen, so whichever comes first decides and the
 * other does nothing. Pressing any revive button stops the countdown, which leaves the player time
 * for an ad or the diamond store.
 */
#include "battle_ui/in_game_player_revive_ui.h"

#include <nlohmann/json.hpp>

#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/screen_texts.h"
#include "battle_ui/screens_bridge.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"

namespace battle_ui {

namespace {
framework::AppCurrencyModel& Currency() { return framework::App::Instance().CurrencyModel(); }
}  // namespace

void InGamePlayerReviveUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGamePlayerReviveUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _btnUseAdRevive = _refs.Get<ADButton>(self, "btnUseAdRevive");
  _btnUseCoinRevive = _refs.Get<engine::ui::Button>(self, "btnUseCoinRevive");
  _btnUseGemRevive = _refs.Get<engine::ui::Button>(self, "btnUseGemRevive");
  _countDownText = _refs.Get<engine::ui::Text>(self, "countDownText");
  _btnClose = _refs.Get<engine::ui::Button>(self, "btnClose");
  _textDiamonNeed = _refs.Get<engine::ui::Text>(self, "textDiamonNeed");
}

// Both counters start again here, so the revive limit and the diamond price last from one init to
// the next.
void InGamePlayerReviveUI::OnInit() {
  Bind();
  _reviveTime = 0;
  _gemReviveTime = 0;
}

// After a revive has been used, the cancel callback runs at once and the screen never opens.
// Otherwise the offer is marked open before activation and the countdown starts on the active
// screen.
void InGamePlayerReviveUI::Show(std::function<void()> onCancelRevive) {
  if (_reviveTime > 0) {
    if (onCancelRevive) onCancelRevive();
    return;
  }
  _onCancelRevive = std::move(onCancelRevive);
  _offerOpen = true;
  Activate();
  StartRoutine(CountDownRoutine());
}

void InGamePlayerReviveUI::OnEnable() {
  Bind();
  Refresh();
  if (_btnClose) _closeListener = _btnClose->onClick.AddListener([this] { ClickClose(); });
  if (_btnUseAdRevive) _adToken = _btnUseAdRevive->OnClickButton.Add([this](bool ticket) { ClickUseAdRevive(ticket); });
  if (_btnUseCoinRevive) _coinListener = _btnUseCoinRevive->onClick.AddListener([this] { ClickUseCoinRevive(); });
  if (_btnUseGemRevive) _gemListener = _btnUseGemRevive->onClick.AddListener([this] { ClickUseGemRevive(); });
}

void InGamePlayerReviveUI::OnDisable() {
  if (_btnClose) _btnClose->onClick.RemoveListener(_closeListener);
  if (_btnUseAdRevive) _btnUseAdRevive->OnClickButton.Remove(_adToken);
  if (_btnUseCoinRevive) _btnUseCoinRevive->onClick.RemoveListener(_coinListener);
  if (_btnUseGemRevive) _btnUseGemRevive->onClick.RemoveListener(_gemListener);
  _closeListener = _coinListener = _gemListener = 0;
  _adToken = 0;
  StopCountDown();
}

// The ad button shows until the first revive. The coin and diamond buttons exclude each other:
// with a coin in hand and fewer than MaxUseCoinTime revives the coin button shows, otherwise the
// diamond one.
void InGamePlayerReviveUI::Refresh() {
  if (_btnUseAdRevive) _btnUseAdRevive->gameObject()->SetActive(_reviveTime <= 0);
  const bool coin = _reviveTime < MaxUseCoinTime && Currency().ResurrectionCoin() > 0;
  if (_btnUseCoinRevive) _btnUseCoinRevive->gameObject()->SetActive(coin);
  if (_btnUseGemRevive) _btnUseGemRevive->gameObject()->SetActive(!coin);
  if (_textDiamonNeed) _textDiamonNeed->setText(CountText(GetCurrentNeedGem()));
}

// The number drops before it is drawn, so the text runs 5, 4, 3, 2, 1, 0 with one second each.
// After six seconds the offer is declined as if the close button had been pressed.
engine::Routine InGamePlayerReviveUI::CountDownRoutine() {
  _countDown = 6;
  for (int i = 0; i < 6; ++i) {
    --_countDown;
    if (_countDownText) _countDownText->setText(std::to_string(_countDown));
    co_await engine::WaitForSeconds(1.0f);
  }
  ClickClose();
}

// Called by every revive button and by OnDisable. The dash shows that no time is running; the
// countdown is not started again for this offer.
void InGamePlayerReviveUI::StopCountDown() {
  StopAllRoutines();
  if (_countDownText) _countDownText->setText("-");
}

void InGamePlayerReviveUI::ClickUseAdRevive(bool useAdTicket) {
  StopCountDown();
  if (useAdTicket) {
    Currency().UseADTicket();
    DoRevive();
    return;
  }
  // The ad may finish after this screen is destroyed, so the callback holds a Ref. A failed ad
  // leaves the offer open without a countdown.
  engine::Ref<InGamePlayerReviveUI> self(this);
  ScreensBridge::Current().ShowRewardedAd("Revive", [self](bool success) {
    if (InGamePlayerReviveUI* ui = self.Get(); success && ui) ui->DoRevive();
  });
}

void InGamePlayerReviveUI::ClickUseCoinRevive() {
  StopCountDown();
  // Checked again at the click, since the button's visibility dates from the last Refresh.
  if (Currency().ResurrectionCoin() > 0) {
    Currency().ConsumeResurrectionCoin(1);
    DoRevive();
  } else {
    ShowToastTag("ingame_not_enough_resurrection");
  }
}

void InGamePlayerReviveUI::ClickUseGemRevive() {
  StopCountDown();
  // The price is read once, before the counter rises, so the check and the payment use the same
  // amount: 80 for the first diamond revive, 140 after one.
  const int need = GetCurrentNeedGem();
  if (Currency().Diamond() < need) {
    engine::Ref<InGamePlayerReviveUI> self(this);
    ScreensBridge::Current().OpenDiamondStore([self] {
      if (InGamePlayerReviveUI* ui = self.Get()) ui->CloseDiamondStoreDialog();
    });
    ShowToastTag("ingame_not_enough_diamonds");
    return;
  }
  Currency().ConsumeDiamond(need, "InGame", "Revive");
  ++_gemReviveTime;
  DoRevive();
}

// Runs when the store closes. If the diamonds still do not cover the price, the gift offer
// follows; otherwise the player has to press the diamond button again.
void InGamePlayerReviveUI::CloseDiamondStoreDialog() {
  if (Currency().Diamond() < GetCurrentNeedGem()) ScreensBridge::Current().OpenNewHandGift();
}

void InGamePlayerReviveUI::DoRevive() {
  // One revive per offer: a late ad answer after the offer was closed does nothing.
  if (!_offerOpen) return;
  _offerOpen = false;
  // Counted before the report, so the first revive is reported as number 1. The battle is revived
  // last, once this screen is closed.
  ++_reviveTime;
  ScreensBridge::Current().LevelRevive(battle::InGameStatic::MonsterChapterID(), _reviveTime);
  Refresh();
  Deactivate();
  if (Context) Context->Revive();
}

void InGamePlayerReviveUI::ClickClose() {
  // The flag is remembered and cleared before Deactivate, so the cancel callback runs for an open
  // offer alone and a later ad answer finds it closed.
  const bool open = _offerOpen;
  _offerOpen = false;
  Deactivate();
  if (!open) return;
  if (auto cancel = std::move(_onCancelRevive)) cancel();
}

}  // namespace battle_ui

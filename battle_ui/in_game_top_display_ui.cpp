/*
 * Mixes two ways of staying current: box, ad-box, coin and level displays change through value
 * events, while the progress bar and bonus icons are polled in EnableUpdate. OnEnable writes the
 * current values once and then subscribes, and OnDisable drops those subscriptions, so the
 * handlers are tied to the enabled period. The display methods skip nodes that were not bound, so
 * a template may leave some out.
 */
#include "battle_ui/in_game_top_display_ui.h"

#include <string>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle_ui/hero_access.h"
#include "engine/ui/text.h"
#include "framework/progress_bar_filled.h"

namespace battle_ui {

void InGameTopDisplayUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameTopDisplayUI::Bind() {
  // The flag is set before the lookups, so they run once per instance; a node that was not found
  // then is not looked up again on a later enable.
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _textLevel = _refs.Get<engine::ui::Text>(self, "textLevel");
  _upgradeProgress = _refs.Get<framework::ProgressBarFilled>(self, "upgradeProgress");
  _boxStripObj = _refs.Object(self, "boxStripObj");
  _boxNumText = _refs.Get<engine::ui::Text>(self, "boxNumText");
  _adBoxStripObj = _refs.Object(self, "adBoxStripObj");
  _adBoxNumText = _refs.Get<engine::ui::Text>(self, "adBoxNumText");
  _textCollectCoin = _refs.Get<engine::ui::Text>(self, "textCollectCoin");
  const char* items[4] = {"adItem01", "adItem02", "adItem03", "adItem04"};
  for (int i = 0; i < 4; ++i) _adItems[i] = _refs.Object(self, items[i]);
}

void InGameTopDisplayUI::OnInit() { Bind(); }

void InGameTopDisplayUI::OnEnable() {
  Bind();
  // Without a model nothing is subscribed, and a model that arrives later is picked up only at the
  // next enable.
  if (!Context || !Context->Model) return;
  battle::InGameModel& model = *Context->Model;
  // The handlers hear only changes, so the values already held must be written here.
  if (_textCollectCoin) _textCollectCoin->setText(std::to_string(model.CoinNum.Value()));
  RefreshUpgrade();
  UpdateBoxState(model.OwnBoxNum.Value());
  UpdateADBoxState(model.OwnADBoxNum.Value());
  // The pointer is kept so that OnDisable unsubscribes from the same value it subscribed to; it
  // may be null, in which case level changes are not followed.
  _level = HeroLevelValue(*Context);
  if (_level) _levelToken = _level->OnValueChange.Add([this](int o, int n) { LevelChange(o, n); });
  _boxToken = model.OwnBoxNum.OnValueChange.Add([this](int o, int n) { BoxNumChange(o, n); });
  _adBoxToken = model.OwnADBoxNum.OnValueChange.Add([this](int o, int n) { ADBoxNumChange(o, n); });
  _coinToken = model.CoinNum.OnValueChange.Add([this](int o, int n) { OnCoinNumChange(o, n); });
}

void InGameTopDisplayUI::OnDisable() {
  if (_level) _level->OnValueChange.Remove(_levelToken);
  _level = nullptr;
  if (Context && Context->Model) {
    Context->Model->OwnBoxNum.OnValueChange.Remove(_boxToken);
    Context->Model->OwnADBoxNum.OnValueChange.Remove(_adBoxToken);
    Context->Model->CoinNum.OnValueChange.Remove(_coinToken);
  }
  _levelToken = _boxToken = _adBoxToken = _coinToken = 0;
}

void InGameTopDisplayUI::RefreshUpgrade() {
  if (_textLevel && Context) _textLevel->setText("LV. " + std::to_string(HeroLevel(*Context)));
  // The bar restarts from empty at each level change and on enable; EnableUpdate then moves it to
  // the hero's current share.
  if (_upgradeProgress) _upgradeProgress->Reset(0);
}

void InGameTopDisplayUI::UpdateBoxState(int num) {
  // At 0 the strip is hidden though its text still becomes "x0"; at 3 it shows "x3".
  if (_boxStripObj) _boxStripObj->SetActive(num > 0);
  if (_boxNumText) _boxNumText->setText("x" + std::to_string(num));
}

void InGameTopDisplayUI::UpdateADBoxState(int num) {
  if (_adBoxStripObj) _adBoxStripObj->SetActive(num > 0);
  if (_adBoxNumText) _adBoxNumText->setText("x" + std::to_string(num));
}

void InGameTopDisplayUI::LevelChange(int, int) { RefreshUpgrade(); }
void InGameTopDisplayUI::BoxNumChange(int, int newValue) { UpdateBoxState(newValue); }
// The ad-box counter follows every change, as the box counter does.
void InGameTopDisplayUI::ADBoxNumChange(int, int newValue) { UpdateADBoxState(newValue); }
void InGameTopDisplayUI::OnCoinNumChange(int, int newValue) {
  if (_textCollectCoin) _textCollectCoin->setText(std::to_string(newValue));
}

void InGameTopDisplayUI::EnableUpdate() {
  if (!isActiveAndEnabled() || !Context) return;
  if (_upgradeProgress) _upgradeProgress->UpdateProgress(HeroUpgradeProcess(*Context));
  UpdateADItem();
}

void InGameTopDisplayUI::UpdateADItem() {
  const battle::AttGroup* group = RunAttGroup();
  // The order must match adItem01 to adItem04, since the loop pairs them by index: counters 2, 0,
  // 0, 1 show the first and fourth icons. A null group counts as four zeros and hides them all.
  const int counters[4] = {group ? group->TreeDropSupplyDoubleWaveNum : 0, group ? group->EndCollectCrystalWaveNum : 0,
                           group ? group->SlowMonsterMoveSpeedWaveNum : 0, group ? group->BoxDropAddWaveNum : 0};
  for (int i = 0; i < 4; ++i)
    if (_adItems[i]) _adItems[i]->SetActive(counters[i] > 0);
}

}  // namespace battle_ui

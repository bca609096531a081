/*
 * Listens to the hero's pickups and level changes and passes them to the run's model. Boxes, ad
 * boxes and levels first raise a pending counter and then ask for the take phase, while crystals
 * and coins only change their counters. OnInit finds the growth row that level-ups use later.
 * Enabling attaches the listeners and disabling removes them, with one flag keeping the two in
 * step.
 */
#include "battle/in_game_crystal_control.h"

#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/in_game.h"
#include "battle/in_game_audio.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle/pickups.h"
#include "battle/props_special_action_handler.h"
#include "engine/random.h"
#include "framework/goods_config.h"
#include "framework/math_helpers.h"

namespace battle {
namespace {

}  // namespace

void InGameCrystalControl::OnInit() {
  const int hero = static_cast<int>(BattleBridge::Current().CurrentSelectCharacter());
  int quality = 0;
  for (const framework::GoodsData* goods : framework::GoodsConfig::Instance().GetGoodsByType(framework::GoodType::Character)) {
    // The first character entry linked to the selected hero supplies its quality, which serves as
    // the id of the growth row; with no match the lookup uses 0.
    if (goods->ConnectID == hero) {
      quality = static_cast<int>(goods->Quality);
      break;
    }
  }
  framework::CharacterGrowDataConfig::Instance().TryGetConfigByID(quality, _growData);
  setEnabled(false);  // the first Playing state enables it
}

void InGameCrystalControl::OnEnable() {
  if (!Context || _subscribed) return;
  _subscribed = true;
  _crystalToken = InGameStaticEvent::OnPickCrystal.Add([this](int n) { Context->Model->AddCrystal(n); });
  _crystalNumToken = Context->Model->CrystalNum.OnValueChange.Add([](int oldValue, int newValue) {
    // Only gains reach the props handler: a change from 10 to 14 passes 4, while spending crystals
    // passes nothing.
    if (newValue - oldValue <= 0) return;
    if (PropsSpecialActionHandler* props = PropsSpecialActionHandler::Instance()) props->HandleActionType114(newValue - oldValue);
  });
  BattleHero* hero = Context->Player;
  if (!hero) return;
  if (auto* e = hero->OnPickBoxStone()) {
    _boxToken = e->Add([this] {
      // The box is counted before the take phase is requested, so it stays pending if the request
      // is turned down.
      Context->Model->AddBoxNum(1);
      AttGroup* att = AttGroup::Instance();
      PropsSpecialActionHandler* props = PropsSpecialActionHandler::Instance();
      if (att && props) {
        // Active prop items of type 103 turn a picked-up box into extra crystals, with the amount
        // worked out by the props handler.
        const auto items = att->ActionGroup.GetActiveTypeItems(103);
        if (!items.empty()) Context->Model->AddCrystal(props->HandleActionType103(items));
      }
      Context->ChangeToTakeState();
    });
  }
  if (auto* e = hero->OnPickADBoxStone()) {
    _adBoxToken = e->Add([this] {
      Context->Model->AddADBoxNum(1);
      Context->ChangeToTakeState();
    });
  }
  if (auto* e = hero->OnPickCoin()) {
    _coinToken = e->Add([this](int value) {
      if (InGameAudio* cues = InGameAudio::Instance()) cues->PlayGetCrystal();
      Context->Model->PickUpCoin(value);
      if (InGameTipTextUI* tips = InGameTipTextUI::Instance()) tips->ShowAddCoinTips(HeroCenter(), value);
    });
  }
  if (auto* level = hero->LevelData()) {
    _levelToken = level->OnValueChange.Add([this](int oldLevel, int newLevel) {
      // A level that falls or is set back gives neither a choice nor growth.
      if (newLevel <= oldLevel) return;
      Context->Model->AddUpgradeNum(1);
      HandleLevelUpGrowth();
      Context->ChangeToTakeState();
    });
  }
}

void InGameCrystalControl::OnDisable() { Unsubscribe(); }

void InGameCrystalControl::Unsubscribe() {
  // Makes a repeated call harmless, as the tokens are valid only while the flag is set.
  if (!_subscribed) return;
  _subscribed = false;
  InGameStaticEvent::OnPickCrystal.Remove(_crystalToken);
  if (Context && Context->Model) Context->Model->CrystalNum.OnValueChange.Remove(_crystalNumToken);
  BattleHero* hero = Context ? Context->Player : nullptr;
  if (hero) {
    if (auto* e = hero->OnPickBoxStone()) e->Remove(_boxToken);
    if (auto* e = hero->OnPickADBoxStone()) e->Remove(_adBoxToken);
    if (auto* e = hero->OnPickCoin()) e->Remove(_coinToken);
    if (auto* level = hero->LevelData()) level->OnValueChange.Remove(_levelToken);
  }
  _crystalToken = _boxToken = _adBoxToken = _coinToken = _levelToken = _crystalNumToken = 0;
}

int InGameCrystalControl::HandleLevelUpGrowth() {
  AttGroup* att = AttGroup::Instance();
  if (!att || !_growData) return 0;
  // The percentage is used as a fraction of the current maximum, so growth compounds: at 0.1, a
  // maximum of 100 gains 10, and the next level gains 11 from 110.
  const int addHp = framework::MathHelpers::RoundToInt(_growData->HpAddPercentage * static_cast<float>(att->MaxHP.Value()));
  // A refused growth ends here, so the hero gets neither the tip nor the heal.
  if (!att->HandleLevelUpGrowHP(addHp)) return 0;
  if (InGameTipTextUI* tips = InGameTipTextUI::Instance()) tips->ShowAddAttTips(1, addHp);
  if (Context && Context->Player) Context->Player->RecoverHP(addHp);
  return addHp;
}

engine::Vec2 InGameCrystalControl::HeroCenter() const {
  BattleHero* hero = Context ? Context->Player : nullptr;
  if (!hero) return {};
  engine::Transform* center = hero->CenterTransform();
  // Tips appear at the hero's centre point when there is one, otherwise at its position.
  return center ? center->position() : hero->Position();
}

void InGameCrystalControl::SetStartupCrystal(int num) {
  for (int i = 0; i < num; ++i) {
    XpStone* stone = XpStone::Create();
    // When no crystal can be created the rest of the batch is given up.
    if (!stone) return;
    const engine::Vec2 r = engine::Random::InsideUnitCircle();
    const engine::Vec2 second = engine::Random::InsideUnitCircle();
    // A draw almost at the centre has no usable direction, and normalising it would divide by
    // nearly zero, so the offset is left out and the crystal may land closer than 1 unit.
    const engine::Vec2 d = second.Length() > 0.00001f ? second.Normalized() : engine::Vec2{};
    // The unit direction gives a ring of radius 2.5 and the first draw shifts it by up to 1.5:
    // opposite directions leave 2.5 - 1.5 = 1, equal ones reach 4.
    stone->transform()->setPosition(r * 1.5f + d * 2.5f);
    stone->transform()->setRotation(static_cast<float>(engine::Random::Range(0, 360)));
    stone->SetData(1, false);
    // The position must already be set, as the spawn animation is given it as its argument.
    stone->PlaySpawnAnim(stone->transform()->position());
  }
}

}  // namespace battle

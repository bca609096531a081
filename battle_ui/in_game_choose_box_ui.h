#pragma once
// The take phase's box dialogs.
//   InGameChooseBoxUI  the prop found in an opened box: take it, recycle it for crystals, or (when
//                      offered) take it twice for a rewarded ad or an ad ticket;
//   InGameBoxFlyAnim   the small box flying in and the big box opening;
//   InGameOpenADBoxUI  an ad box's reward, claimed for a rewarded ad or an ad ticket, or declined
//                      (the decline button shows after 2 s); with full weapon slots a weapon
//                      reward shows its level-up instead;
//   WeaponLevelUPPanel the current and the next quality side by side.
//
// Template nodes, box dialog: "contextObj", "textName", "textTypeStr", "icon", "iconFrame", "textDes",
// "btnRecycle", "recyclePrice", "btnTake", "btnADDouble" (an ADButton), "countDownHide" (a
// CountDownHide), "boxFlyAnim"; the flight: "rectFlyBox", "bigBox" (with "animatorBigBox", optional)
// and the numbers "flyBoxForm", "flyBoxTo" (pairs), "flyDuration", "flyToScale", "flyToScaleOutBack",
// "flyToScaleDuration". Ad box dialog: "textTitle", "textDes", "weaponFrame", "otherObj",
// "weaponLevelUpPanel", "itemIcon", "contextObj", "btnAdClaim" (an ADButton), "btnLoseIt"; the
// level-up panel: "leftFrame", "leftIcon", "rightFrame", "rightIcon".
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"
#include "framework/job.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace framework {
class CountDownHide;
}
namespace battle {
class InGame;
class InGameShopItem;
struct WeaponData;
}  // namespace battle

namespace battle_ui {

class ADButton;

class InGameBoxFlyAnim : public framework::ElementSubUI<battle::InGame> {
 public:
  engine::Vec2 _flyBoxForm{0, -700};
  engine::Vec2 _flyBoxTo{0, 0};
  float _flyDuration = 0.5f;
  float _flyToScale = 2;
  float _flyToScaleOutBack = 0.5f;
  float _flyToScaleDuration = 0.15f;

  // The flight (real time), then onCompleted once.
  void PlayFly(std::function<void()> onCompleted);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override { Bind(); }

 private:
  void Bind();
  engine::Routine Fly(std::function<void()> onCompleted);
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::RectTransform* _rectFlyBox = nullptr;
  engine::GameObject* _bigBox = nullptr;
  engine::Animator* _animatorBigBox = nullptr;
};

class InGameChooseBoxUI : public framework::ElementUI<battle::InGame> {
 public:
  // Shows the prop of one opened box; onCompleted once, after the choice has been applied.
  void ShowSelected(battle::InGameShopItem* item, std::function<void()> onCompleted);
  void ClickTake();
  void ClickRecycle();
  void ClickADDouble(bool useAdTicket);
  int RecyclePrice() const;

  InGameBoxFlyAnim* FlyAnim() const { return _flyAnim; }
  battle::InGameShopItem* Item() const { return _shopItem; }
  engine::ui::Button* TakeButton() const { return _btnTake; }
  engine::ui::Button* RecycleButton() const { return _btnRecycle; }
  ADButton* ADDoubleButton() const { return _btnADDouble; }
  engine::GameObject* ContextObj() const { return _contextObj; }
  framework::CountDownHide* CountDown() const { return _countDownHide; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void SetData(battle::InGameShopItem* item);
  void TakeDouble();
  void Finish();

  TemplateRefs _refs;
  bool _bound = false;
  engine::GameObject* _contextObj = nullptr;
  engine::ui::Text* _textName = nullptr;
  engine::ui::Text* _textTypeStr = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _iconFrame = nullptr;
  engine::ui::Text* _textDes = nullptr;
  engine::ui::Button* _btnRecycle = nullptr;
  engine::ui::Text* _recyclePrice = nullptr;
  engine::ui::Button* _btnTake = nullptr;
  ADButton* _btnADDouble = nullptr;
  framework::CountDownHide* _countDownHide = nullptr;
  InGameBoxFlyAnim* _flyAnim = nullptr;
  battle::InGameShopItem* _shopItem = nullptr;
  std::function<void()> _onCompleted;
  int _takeListener = 0, _recycleListener = 0;
  framework::Event<bool>::Token _adToken = 0;
};

class WeaponLevelUPPanel : public engine::Component {
 public:
  void SetData(const battle::WeaponData& left, const battle::WeaponData& right);
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _leftFrame = nullptr;
  engine::ui::Image* _leftIcon = nullptr;
  engine::ui::Image* _rightFrame = nullptr;
  engine::ui::Image* _rightIcon = nullptr;
};

class InGameOpenADBoxUI : public framework::ElementUI<battle::InGame> {
 public:
  using Completed = std::function<void(bool success, battle::InGameShopItem* item)>;

  void ShowSelected(battle::InGameShopItem* item, Completed onCompleted);
  // An item is given, the weapon slots are full and the item is a weapon.
  bool IsWeaponLevelUp(const battle::InGameShopItem* item) const;
  void ClickAdClaim(bool useAdTicket);
  void ClickLoseIt();

  ADButton* ClaimButton() const { return _btnAdClaim; }
  engine::ui::Button* LoseButton() const { return _btnLoseIt; }
  engine::GameObject* LevelUpPanel() const;
  engine::GameObject* OtherObj() const { return _otherObj; }
  engine::ui::Text* Description() const { return _textDes; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void RefreshItem(bool levelUp);
  void Complete(bool success);

  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Text* _textTitle = nullptr;
  engine::ui::Text* _textDes = nullptr;
  engine::ui::Image* _weaponFrame = nullptr;
  engine::GameObject* _otherObj = nullptr;
  WeaponLevelUPPanel* _weaponLevelUpPanel = nullptr;
  engine::ui::Image* _itemIcon = nullptr;
  engine::GameObject* _contextObj = nullptr;
  ADButton* _btnAdClaim = nullptr;
  engine::ui::Button* _btnLoseIt = nullptr;
  battle::InGameShopItem* _item = nullptr;
  Completed _onCompleted;
  std::shared_ptr<framework::Job> _revealJob;
  framework::Event<bool>::Token _claimToken = 0;
  int _loseListener = 0;
};

}  // namespace battle_ui

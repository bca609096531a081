#pragma once
// The level-up choice screen: four upgrade options, each revealed by a reel of option icons; the
// player picks one, or first re-draws the four for crystals (a price that starts at the wave's
// refresh price and grows with each paid re-draw), for a rewarded ad, or for an ad ticket.
//   InGameUpgradeIntensifyUI  the screen; ShowIntensify(onCompleted) opens it, a pick closes it
//                             and hands the chosen option back;
//   IntensifyChooseStrip      one option: name, icon, description, current and previewed value;
//   RollIconAnim              the icon reel of a strip.
//
// Template nodes: "chooseStrips" (the four strips), "btnRefresh", "btnRefreshByAd",
// "btnRefreshByADTicked", "btnAttView", "btnPropsView", "refreshConsumeText". A strip:
// "animParentRect", "tipsAddObj", "textName", "icon", "iconFrame", "textDes", "textOldAtt",
// "textNewAtt", "btnSelected", "rollIconAnim". A reel: "listSprite" (its slot images),
// "transformDownPoint" (the scrolling rectangle), and the numbers "runningDuration", "unitHeight",
// "runRound", "scaleDuration", "originScale", "ease".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/in_game_intensify_model.h"
#include "battle/shop_refresh_price.h"
#include "battle_ui/template_refs.h"
#include "engine/routine.h"
#include "engine/tween/ease.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace battle {
class InGame;
class InGameIntensifyModel;
struct UpgradeIntensifyData;
}  // namespace battle

namespace battle_ui {

class RollIconAnim : public engine::Component {
 public:
  float _runningDuration = 2;
  float _unitHeight = 64.8f;  // canvas units of one slot
  int _runRound = 4;
  engine::Ease _easeType = engine::Ease::OutCubic;
  float _scaleDuration = 0.5f;
  float _originScale = 1;

  // Spins the reel and stops on candidates[resultIndex] (icon names); onCompleted at the end.
  void PlayRunningAnim(int resultIndex, const std::vector<std::string>& candidates, std::function<void()> onCompleted);
  // The icon names in the slots, slot 0 the result.
  const std::vector<std::string>& SlotIcons() const { return _slotIcons; }
  bool IsRunning() const { return _running; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Bind();
  void Finish();
  TemplateRefs _refs;
  bool _bound = false;
  std::vector<engine::ui::Image*> _listSprite;
  std::vector<engine::ui::RectTransform*> _listSpriteRect;
  engine::ui::RectTransform* _transformDownPoint = nullptr;
  std::vector<std::string> _slotIcons;
  std::function<void()> _onCompleted;
  float _moveDownY = 0;
  bool _running = false;
};

class IntensifyChooseStrip : public engine::Component {
 public:
  framework::Event<const battle::UpgradeIntensifyData*> OnClick;

  void SetData(const battle::UpgradeIntensifyData* data);
  void PlayAnim();
  void DisplayAllInfo();
  void CloseAllInfo();
  void ClickStrip() { OnClick.Invoke(_data); }

  const battle::UpgradeIntensifyData* Data() const { return _data; }
  engine::ui::Button* SelectButton() const { return _btnSelected; }
  engine::ui::Text* OldAttText() const { return _textOldAtt; }
  engine::ui::Text* NewAttText() const { return _textNewAtt; }
  RollIconAnim* Reel() const { return _rollIconAnim; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::RectTransform* _animParentRect = nullptr;
  engine::GameObject* _tipsAddObj = nullptr;
  engine::ui::Text* _textName = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _iconFrame = nullptr;
  engine::ui::Text* _textDes = nullptr;
  engine::ui::Text* _textOldAtt = nullptr;
  engine::ui::Text* _textNewAtt = nullptr;
  engine::ui::Button* _btnSelected = nullptr;
  RollIconAnim* _rollIconAnim = nullptr;
  const battle::UpgradeIntensifyData* _data = nullptr;
  int _listener = 0;
};

class InGameUpgradeIntensifyUI : public framework::ElementUI<battle::InGame> {
 public:
  using Completed = std::function<void(const battle::UpgradeIntensifyData&)>;

  // Keeps the callback, starts the crystal price at the next wave's row and opens the screen.
  void ShowIntensify(Completed onCompleted);
  void DoRefreshIntensify();
  void ChooseStrip(const battle::UpgradeIntensifyData* data);
  void ClickRefresh();
  void ClickRefreshByAd();
  void ClickRefreshByADTicket();
  void ClickAttView();
  void ClickPropsView();
  // The first strip's option, as if it had been tapped (the play-tester).
  void TestClickStrip01();

  int RefreshPrice() const { return _refreshPrice.CurrentPrice(); }
  bool IsRevealing() const { return _revealing; }
  const std::vector<IntensifyChooseStrip*>& Strips() const { return _chooseStrips; }
  engine::ui::Button* RefreshButton() const { return _btnRefresh; }
  engine::ui::Button* RefreshByAdButton() const { return _btnRefreshByAd; }
  engine::ui::Button* RefreshByTicketButton() const { return _btnRefreshByADTicked; }
  engine::ui::Text* RefreshConsumeText() const { return _refreshConsumeText; }
  // The run's option pools: the battle's model when it has one, else the screen's own.
  battle::InGameIntensifyModel& IntensifyModel();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Bind();
  engine::Routine RefreshAnim();
  int CrystalNum() const;

  TemplateRefs _refs;
  bool _bound = false;
  std::vector<IntensifyChooseStrip*> _chooseStrips;
  engine::ui::Button* _btnRefresh = nullptr;
  engine::ui::Button* _btnRefreshByAd = nullptr;
  engine::ui::Button* _btnRefreshByADTicked = nullptr;
  engine::ui::Button* _btnAttView = nullptr;
  engine::ui::Button* _btnPropsView = nullptr;
  engine::ui::Text* _refreshConsumeText = nullptr;
  Completed _onCompleted;
  battle::ShopRefreshPrice _refreshPrice;
  std::unique_ptr<battle::InGameIntensifyModel> _ownModel;
  bool _revealing = false;
  uint64_t _revealRoutine = 0;
  std::vector<int> _listeners;
  std::vector<framework::Event<const battle::UpgradeIntensifyData*>::Token> _stripTokens;
};

}  // namespace battle_ui

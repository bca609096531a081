#pragma once
// The result screens of a finished run and their shared parts.
//   InGameRewardSpecialStrip   the coin or experience line;
//   InGameRewardGoodsStrip     one goods slot: icon, quality frame, "x{0}";
//   InGameRewardDisplayPanel   what the run earned (already granted by the battle): coins,
//                              experience, then the drawing, the equipment and the reward list in
//                              the goods slots; the claimed end chest fills the free slots after;
//   InGameEndADChestUI         the end-of-run chest, claimed for a rewarded ad or an ad ticket, or
//                              given up (the give-up button shows after 2 s); grants its rewards;
//   InGameResultUI             the base of both result screens: chapter caption (normal mode only),
//                              kill count, reward panel, chest offer, attribute and props views;
//   InGameWinUI / InGameFailedUI  the victory and defeat screens, whose OK buttons end the run;
//   InGameResultEnterAnim      the screens' entry animation (InGameWinUIEnterAnim with the
//                              particle and the pause, InGameFailedUIEnterAnim without).
//
// Template nodes of a result screen: "textChapterNum", "textKillMonster", "btnOK", "btnBackHome"
// (defeat), "btnPropsView", "btnAttView", "btnPeekChest", "displayPanel", "endChestPanel"; the panel:
// "coinObject", "expObject", "goodsStrip" (the slots); a special line: "coinObj", "expObj",
// "inLimitTimeObj", "textNum"; a goods slot: "image", "frameBg", "textNum". The chest: "strips"
// (goods slots), "btnClaim" (an ADButton), "btnLose". The animation: "mask", "winParticle", "title",
// "weaponPanel", "awardPanel", "buttonLeft", "buttonRight", "buttonOk", "chestPanel".
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "engine/routine.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"
#include "framework/job.h"
#include "framework/reward_data.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
struct GameFinishRewardData;
}  // namespace battle

namespace battle_ui {

class ADButton;

class InGameRewardSpecialStrip : public engine::Component {
 public:
  void SetData(int num, bool isCoin);
  engine::ui::Text* NumText() const { return _textNum; }
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::GameObject* _coinObj = nullptr;
  engine::GameObject* _expObj = nullptr;
  engine::GameObject* _inLimitTimeObj = nullptr;
  engine::ui::Text* _textNum = nullptr;
};

class InGameRewardGoodsStrip : public engine::Component {
 public:
  void SetData(const framework::RewardData& reward);
  // Forgets the entry (the slot counts as free again).
  void Clear() { _data.reset(); }
  bool HasData() const { return _data.has_value(); }
  const std::optional<framework::RewardData>& Data() const { return _data; }
  engine::ui::Text* NumText() const { return _textNum; }
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _image = nullptr;
  engine::ui::Image* _frameBg = nullptr;
  engine::ui::Text* _textNum = nullptr;
  std::optional<framework::RewardData> _data;
};

class InGameRewardDisplayPanel : public engine::Component {
 public:
  void Show(const battle::GameFinishRewardData& data);
  void AddDisplayReward(const std::vector<framework::RewardData>& rewards);
  InGameRewardSpecialStrip* CoinLine() const { return _coinObject; }
  InGameRewardSpecialStrip* ExpLine() const { return _expObject; }
  const std::vector<InGameRewardGoodsStrip*>& Slots() const { return _goodsStrip; }
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  InGameRewardSpecialStrip* _coinObject = nullptr;
  InGameRewardSpecialStrip* _expObject = nullptr;
  std::vector<InGameRewardGoodsStrip*> _goodsStrip;
};

class InGameEndADChestUI : public framework::ElementUI<battle::InGame> {
 public:
  // Fills the rows with the rewards, hides the give-up button and opens; onCompleted(true) after
  // a claim, onCompleted(false) after giving up.
  void Show(const std::vector<framework::RewardData>& datas, bool isWin, std::function<void(bool)> onCompleted);
  void ClickClaim(bool useAdTicket);
  void ClickLose();

  ADButton* ClaimButton() const { return _btnClaim; }
  engine::ui::Button* LoseButton() const { return _btnLose; }
  const std::vector<InGameRewardGoodsStrip*>& Rows() const { return _strips; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void Claimed();
  TemplateRefs _refs;
  bool _bound = false;
  std::vector<InGameRewardGoodsStrip*> _strips;
  ADButton* _btnClaim = nullptr;
  engine::ui::Button* _btnLose = nullptr;
  bool _isWin = false;
  std::function<void(bool)> _onCompleted;
  std::vector<framework::RewardData> _datas;
  std::shared_ptr<framework::Job> _loseJob;
  framework::Event<bool>::Token _claimToken = 0;
  int _loseListener = 0;
};

class InGameResultEnterAnim : public framework::ElementSubUI<battle::InGame> {
 public:
  float _titleMoveDuration = 1;
  float _weaponPanelMoveDuration = 0.5f;
  float _buttonLRDuration = 0.3f;

  // Victory: the particle and the pause after the dimmer, side buttons from +-650; defeat: neither,
  // side buttons from +-600.
  explicit InGameResultEnterAnim(bool isWin) : _isWin(isWin) {}
  void Ready();
  // Fire and forget.
  void PlayEnterAnim();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override { Bind(); }

 private:
  void Bind();
  engine::Routine Play();
  bool _isWin;
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _mask = nullptr;
  engine::GameObject* _winParticle = nullptr;
  engine::ui::RectTransform* _title = nullptr;
  engine::ui::RectTransform* _weaponPanel = nullptr;
  engine::ui::RectTransform* _awardPanel = nullptr;
  engine::ui::RectTransform* _buttonLeft = nullptr;
  engine::ui::RectTransform* _buttonRight = nullptr;
  engine::ui::RectTransform* _buttonOk = nullptr;
  engine::ui::RectTransform* _chestPanel = nullptr;
};

class InGameWinUIEnterAnim : public InGameResultEnterAnim {
 public:
  InGameWinUIEnterAnim() : InGameResultEnterAnim(true) {}
};
class InGameFailedUIEnterAnim : public InGameResultEnterAnim {
 public:
  InGameFailedUIEnterAnim() : InGameResultEnterAnim(false) {}
};

class InGameResultUI : public framework::ElementUI<battle::InGame> {
 public:
  void Refresh();
  void ClickOk();
  void ClickViewAtt();
  void ClickViewProps();
  void ClickPeekChest();
  void PeekChestResult(bool isClaimed);

  const std::vector<framework::RewardData>& ChestRewards() const { return _chestRewardDatas; }
  InGameRewardDisplayPanel* DisplayPanel() const { return _displayPanel; }
  engine::GameObject* EndChestPanel() const { return _endChestPanel; }
  engine::ui::Text* ChapterText() const { return _textChapterNum; }
  engine::ui::Text* KillText() const { return _textKillMonster; }
  engine::ui::Button* OkButton() const { return _btnOK; }
  engine::ui::Button* BackHomeButton() const { return _btnBackHome; }
  engine::ui::Button* PeekChestButton() const { return _btnPeekChest; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  explicit InGameResultUI(bool isWin) : _isWin(isWin) {}
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  bool _isWin;
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Text* _textChapterNum = nullptr;
  engine::ui::Text* _textKillMonster = nullptr;
  engine::ui::Button* _btnOK = nullptr;
  engine::ui::Button* _btnBackHome = nullptr;
  engine::ui::Button* _btnPropsView = nullptr;
  engine::ui::Button* _btnAttView = nullptr;
  engine::ui::Button* _btnPeekChest = nullptr;
  InGameRewardDisplayPanel* _displayPanel = nullptr;
  engine::GameObject* _endChestPanel = nullptr;
  std::vector<framework::RewardData> _chestRewardDatas;  // _winRewardDatas / _failedRewardDatas
  std::vector<int> _listeners;
  std::vector<engine::ui::Button*> _wired;
};

class InGameWinUI : public InGameResultUI {
 public:
  InGameWinUI() : InGameResultUI(true) {}
};

class InGameFailedUI : public InGameResultUI {
 public:
  InGameFailedUI() : InGameResultUI(false) {}
  void ClickBackHome() { ClickOk(); }
};

}  // namespace battle_ui

#pragma once
// The daily challenge battle view and the companion join dialog.
//   InGameDailyChallengeUI     the goods collected so far in a daily-challenge run whose challenge
//                              drops goods other than coins: one line per goods kind;
//   RewardSimpleStrip          one line: the goods icon and "x{0}";
//   InGameCallCharacterHelpUI  after a rescue cage breaks: the captive hero offered as a companion
//                              for a rewarded ad or an ad ticket; the decline button shows after 2 s.
//
// Template nodes: daily "commonRewardObj", "commonRewardStrips" (the lines); a line "icon", "plusNum";
// companion "characterSpawnPoint", "textTitle", "textDes", "btnAdClaim" (an ADButton), "btnLoseIt".
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "framework/character_name.h"
#include "framework/daily_challenge_type.h"
#include "battle/in_game.h"
#include "battle/in_game_daily_challenge_model.h"
#include "framework/element_ui.h"
#include "framework/event.h"
#include "framework/job.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace framework {
struct GoodsData;
}
namespace battle {
class InGame;
struct AuxiliaryCombatData;
}  // namespace battle

namespace battle_ui {

class ADButton;

class RewardSimpleStrip : public engine::Component {
 public:
  void SetData(int goodsID, int count);
  void Refresh();
  int Count() const { return _plusCount; }
  const framework::GoodsData* Goods() const { return _data; }
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _plusNum = nullptr;
  const framework::GoodsData* _data = nullptr;
  int _plusCount = 0;
};

class InGameDailyChallengeUI : public framework::ElementUI<battle::InGame> {
 public:
  using framework::ElementUI<battle::InGame>::Init;
  void Init(framework::DailyChallengeType type);
  void Refresh();
  void OnCommonRewardChange(const battle::CommonRewardCounts& rewards);
  const std::vector<RewardSimpleStrip*>& Lines() const { return _commonRewardStrips; }
  engine::GameObject* RewardPanel() const { return _commonRewardObj; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::GameObject* _commonRewardObj = nullptr;
  std::vector<RewardSimpleStrip*> _commonRewardStrips;
  uint64_t _token = 0;
};

class InGameCallCharacterHelpUI : public framework::ElementUI<battle::InGame> {
 public:
  // Shows the captive of the row; onCompleted once: true after a claim, false after a decline.
  void ShowSelected(const battle::AuxiliaryCombatData& data, std::function<void(bool)> onCompleted);
  void ClickAdClaim(bool useAdTicket);
  void ClickLoseIt();

  engine::ui::Text* Title() const { return _textTitle; }
  engine::ui::Text* Description() const { return _textDes; }
  engine::ui::Button* LoseButton() const { return _btnLoseIt; }
  ADButton* ClaimButton() const { return _btnAdClaim; }
  engine::GameObject* CharacterObject() const { return _characterObj.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void Complete(bool claimed);
  TemplateRefs _refs;
  bool _bound = false;
  engine::GameObject* _characterSpawnPoint = nullptr;
  engine::ui::Text* _textTitle = nullptr;
  engine::ui::Text* _textDes = nullptr;
  ADButton* _btnAdClaim = nullptr;
  engine::ui::Button* _btnLoseIt = nullptr;
  engine::Ref<engine::GameObject> _characterObj;
  framework::CharacterName _character = framework::CharacterName::Normal;
  std::function<void(bool)> _onCompleted;
  std::shared_ptr<framework::Job> _revealJob;
  framework::Event<bool>::Token _claimToken = 0;
  int _loseListener = 0;
};

}  // namespace battle_ui

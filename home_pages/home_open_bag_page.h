#pragma once
// HomeOpenBagPage (page 12): the chest opening. It grants the whole result as it opens, then
// reveals the goods one by one with the chest's animation (a tap on the close button reveals the
// next); after the last of several entries it shows the summary grid, and the next tap closes the
// page. A single entry closes at the first tap after its reveal. Skip shows the grid at once.
//
//   UIManager::Instance()->Show(UIName::HomeOpenBagPage, {std::vector<RewardData>{...}, isFragment});
//
// Template nodes: "_openBagAnimator", "_openBookAnimator" (objects with an Animator and its "Open"
// trigger), "_goodsStrip" (GoodsStrip), "_goodsName" (text), "_showNode" (the grid, hidden),
// "_skipAnimButton"; the base close button. Component field "gridTemplate": the template path of a
// grid entry (a GoodsStrip row; default "ui/widgets/GoodsStrip").
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home_ui/goods_strip.h"
#include "engine/routine.h"
#include "framework/reward_data.h"
#include "framework/ui_base.h"
#include "home_pages/page_kit.h"


namespace home_pages {

class HomeOpenBagPage : public framework::UIBase<> {
 public:
  static constexpr const char* Open = "Open";
  static constexpr float kRevealDelay = 0.5f;
  static constexpr float kRevealMove = 0.5f;
  static constexpr float kGridGap = 0.1f;

  // The open page, or null.
  static HomeOpenBagPage* Instance();

  void OnShow(const framework::UIParams& params) override;
  // Reveals the next entry, shows the grid, or closes (the close button's click).
  void OpenBag();
  // Shows the summary grid, one entry every 0.1 s.
  engine::Routine PlayAnim();
  void SkipOpenBagAnim();

  engine::ui::Button* CloseButtonRef() const { return CloseButton(); }
  const std::vector<framework::RewardData>& Result() const { return _result; }
  int Index() const { return _index; }
  bool IsCanClick() const { return _isCanClick; }
  bool GridShown() const;
  int GridCount() const;
  engine::ui::Button* SkipButton() const { return _skipAnimButton.Get(); }
  home_ui::GoodsStrip* RevealStrip() const { return _goodsStrip.Get(); }
  engine::GameObject* AnimTarget() const { return _animTarget.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine OpenBagRoutine();
  engine::Routine Reveal();
  engine::Routine SkipRoutine();

  bool _resolved = false;
  std::vector<framework::RewardData> _result;
  int _index = 0;
  bool _isCanClick = true;
  bool _granted = false;
  bool _playingGrid = false;
  bool _revealPending = false;
  engine::Ref<engine::GameObject> _openBagAnimator, _openBookAnimator, _animTarget, _showNode;
  std::string _gridTemplate = "ui/widgets/GoodsStrip";
  engine::Ref<home_ui::GoodsStrip> _goodsStrip;
  engine::Ref<engine::ui::Text> _goodsName;
  engine::Ref<engine::ui::Button> _skipAnimButton;
  ButtonBindings _bindings;
};

}  // namespace home_pages

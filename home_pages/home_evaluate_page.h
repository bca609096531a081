#pragma once
// HomeEvaluatePage (page 31): the rating page opened from the settings page. The player touches one
// of five stars (a touch landing on a star or sliding onto it lights it and the ones before it) and
// presses rate: 4 or 5 stars open the app's store page, 1 to 3 stars show "thank_evaluate"; either
// way the page closes. Rate without a star shows "please_select_grade" and keeps the page open. The
// page never marks the player as rated (only the pacing rule's dialogs do).
//
// Nodes are named after the fields ("_evaluateButton", "_maskButton"); the stars are the page's
// StarStrip rows in hierarchy order, each with a "_light" child.
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home_ui/button_bindings.h"

namespace home_pages {

class HomeEvaluatePage;

class StarStrip : public framework::Strip<>, public engine::ui::IPointerEnterHandler, public engine::ui::IPointerDownHandler {
 public:
  void OnInit(int index, HomeEvaluatePage* page);
  void SetLight(bool on);
  bool IsLit() const;
  int Index() const { return _index; }

  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerDown(engine::ui::PointerEventData& e) override;

 private:
  int _index = 0;
  HomeEvaluatePage* _evaluate = nullptr;
  engine::Ref<engine::GameObject> _light;
};

class HomeEvaluatePage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;

  // Records position + 1 stars and lights the rows up to that position.
  void SetLight(int position);
  void Evaluate();

  int Star() const { return _star; }
  const std::vector<engine::Ref<StarStrip>>& StarStrips() const { return _starStrips; }
  engine::ui::Button* EvaluateButton() const { return _evaluateButton.Get(); }
  engine::ui::Button* MaskButton() const { return _maskButton.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  int _star = 0;
  engine::Ref<engine::ui::Button> _evaluateButton, _maskButton;
  std::vector<engine::Ref<StarStrip>> _starStrips;
  home_ui::ButtonBindings _bindings;
  bool _resolved = false;
};

}  // namespace home_pages

/*
 * Turns touches on star rows into a grade and acts on that grade when the rate button is pressed.
 * The page collects its rows once, then OnShow hands each one its index and a pointer back to the
 * page. A touched row only reports its index; the page relights the whole set, so no row holds a
 * grade of its own.
 */
#include "home_pages/home_evaluate_page.h"

#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "home_pages/page_kit.h"
#include "home_pages/rating_system.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

using home_ui::FindNode;
using home_ui::FindNodeComponent;

// ---- StarStrip ----------------------------------------------------------------------------------

void StarStrip::OnInit(int index, HomeEvaluatePage* page) {
  _index = index;
  _evaluate = page;
  _light = FindNode(gameObject(), "_light");
}

void StarStrip::SetLight(bool on) {
  if (_light) _light->SetActive(on);
}

bool StarStrip::IsLit() const { return _light && _light->activeSelf(); }

void StarStrip::OnPointerEnter(engine::ui::PointerEventData&) {
  // The pointer is null until OnInit has run, so an earlier touch does nothing.
  if (_evaluate) _evaluate->SetLight(_index);
}

void StarStrip::OnPointerDown(engine::ui::PointerEventData&) {
  if (_evaluate) _evaluate->SetLight(_index);
}

// ---- HomeEvaluatePage ---------------------------------------------------------------------------

void HomeEvaluatePage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeEvaluatePage::Resolve() {
  // Awake, OnShow and OnEnable each call this, and a second walk would append every star again.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _evaluateButton = FindNodeComponent<engine::ui::Button>(self, "_evaluateButton");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
  self->VisitHierarchy(true, [&](engine::GameObject* o) {
    if (auto* star = o->GetComponent<StarStrip>()) _starStrips.emplace_back(star);
    return true;
  });
}

void HomeEvaluatePage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  for (size_t i = 0; i < _starStrips.size(); ++i) {
    if (StarStrip* star = _starStrips[i].Get()) star->OnInit(static_cast<int>(i), this);
  }
}

void HomeEvaluatePage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  auto wire = [this](engine::ui::Button* button, void (HomeEvaluatePage::*handler)()) {
    // The handler pointer is captured by value because the click callback outlives this local
    // lambda.
    _bindings.Bind(button, [this, handler] { (this->*handler)(); });
  };
  wire(_evaluateButton.Get(), &HomeEvaluatePage::Evaluate);
  wire(_maskButton.Get(), &HomeEvaluatePage::Close);
}

void HomeEvaluatePage::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

void HomeEvaluatePage::SetLight(int position) {
  _star = position + 1;
  for (const auto& ref : _starStrips) {
    // Rows past the position are switched off too: touching index 2 stores 3, lights rows 0 to 2
    // and darkens 3 and 4.
    if (StarStrip* star = ref.Get()) star->SetLight(star->Index() <= position);
  }
}

void HomeEvaluatePage::Evaluate() {
  if (_star == 0) {
    Toast("please_select_grade");
    return;
  }
  if (_star > 3) {
    RatingSystem::OpenStorePage();
  } else {
    Toast("thank_evaluate");
  }
  Close();
}

}  // namespace home_pages

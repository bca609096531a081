/*
 * Fades a cover in, runs a callback while the screen is hidden, then fades the cover out and
 * deactivates it. HandleAwake keeps the manager across loads and builds the cover from a template
 * unless one is already set. Transition stores the callbacks and the second duration in members,
 * and the first tween's completion starts the second tween. Both tweens are held in _tween, so a
 * new call stops whichever is running.
 */
#include "framework/transition_manager.h"

#include "engine/console.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/node_path.h"
#include "framework/localization_manager.h"
#include "framework/ui_components.h"

namespace framework {
namespace {

// Fades outlive scene loads: the object that carries the manager is kept.
void KeepAcrossLoads(engine::Component* manager) {
  // Climbs to the topmost ancestor, so that the whole hierarchy around the manager is kept and not
  // its own object alone.
  engine::Transform* root = manager->transform();
  while (root->parent()) root = root->parent();
  if (!root->gameObject()->IsPersistent()) root->gameObject()->DontDestroyOnLoad();
}

bool IsTrimmed(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

// ---- TransitionManager ----

void TransitionManager::HandleAwake() {
  KeepAcrossLoads(this);
  if (!_transitionImage) {
    // Registration comes before Instantiate, so that the component types are known when the view
    // is built.
    RegisterFrameworkUIComponents();
    if (engine::GameObject* view = engine::Templates::Instantiate(std::string(kViewTemplate), transform()))
      _transitionImage = engine::ui::FindRelativeComponent<engine::ui::Image>(view, "Cover", "cover");
  }
}

void TransitionManager::Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration,
                                   Callback onWaitComplete, bool useBlack) {
  _onTransitionComplete = std::move(onTransitionComplete);
  _onWaitComplete = std::move(onWaitComplete);
  _fadeinDuration = fadeinDuration;
  engine::ui::Image* cover = _transitionImage.Get();
  if (!cover) {
    engine::Console::Error("TransitionManager: no cover image; the fade's callbacks run at once");
    // The callback is copied to a local before the call: it may start another Transition, which
    // would assign to the member while that function is still running. The same holds for the
    // other callbacks here.
    if (Callback covered = _onTransitionComplete) covered();
    if (Callback done = _onWaitComplete) done();
    return;
  }
  _tween.Kill();
  engine::Color colour = useBlack ? _black : _white;
  // Starts from clear even if the fade being replaced had already made the cover partly opaque.
  colour.a = 0;
  cover->setColor(colour);
  cover->gameObject()->SetActive(true);
  _tween = engine::tween::Fade(cover, 1.0f, fadeoutDuration).OnComplete([this] {
    if (Callback covered = _onTransitionComplete) covered();
    Uncover();
  });
}

void TransitionManager::Uncover() {
  // Resolved again, because the callback that has just run may have destroyed the cover.
  engine::ui::Image* cover = _transitionImage.Get();
  if (!cover) return;
  _tween = engine::tween::Fade(cover, 0.0f, _fadeinDuration).OnComplete([this] {
    if (Callback done = _onWaitComplete) done();
    if (engine::ui::Image* c = _transitionImage.Get()) c->gameObject()->SetActive(false);
  });
}

// ---- TipsTransitionManager ----

void TipsTransitionManager::HandleAwake() {
  KeepAcrossLoads(this);
  if (!_transitionGroup) {
    RegisterFrameworkUIComponents();
    if (engine::GameObject* view = engine::Templates::Instantiate(std::string(kViewTemplate), transform())) {
      _transitionGroup = engine::ui::FindRelativeComponent<engine::ui::CanvasGroup>(view, "Cover", "cover");
      _tipsText = engine::ui::FindRelativeComponent<engine::ui::Text>(view, "Cover/SafeArea/Tip", "tip");
    }
  }
}

void TipsTransitionManager::Transition(float fadeoutDuration, Callback onTransitionComplete, float fadeinDuration) {
  _onTransitionComplete = std::move(onTransitionComplete);
  _fadeinDuration = fadeinDuration;
  engine::ui::CanvasGroup* group = _transitionGroup.Get();
  if (!group) {
    engine::Console::Error("TipsTransitionManager: no cover panel; the fade's callback runs at once");
    if (Callback covered = _onTransitionComplete) covered();
    return;
  }
  _tween.Kill();
  group->gameObject()->SetActive(true);
  if (engine::ui::Text* tip = _tipsText.Get()) tip->setText(GetRandomTip());
  // No starting alpha is set here, so a fade that replaces another begins at whatever opacity the
  // panel has.
  _tween = engine::tween::Fade(group, 1.0f, fadeoutDuration).OnComplete([this] {
    if (Callback covered = _onTransitionComplete) covered();
    engine::ui::CanvasGroup* g = _transitionGroup.Get();
    if (!g) return;
    _tween = engine::tween::Fade(g, 0.0f, _fadeinDuration).OnComplete([this] {
      if (engine::ui::CanvasGroup* done = _transitionGroup.Get()) done->gameObject()->SetActive(false);
    });
  });
}

// "Aim high. Rest. " gives "Aim high" and "Rest"; the blank piece after the last stop is trimmed
// to nothing and dropped.
std::vector<std::string> TipsTransitionManager::SplitTips(std::string_view text) {
  static constexpr std::string_view kIdeographicStop = "\xE3\x80\x82";  // U+3002
  std::vector<std::string> tips;
  auto add = [&tips](std::string_view piece) {
    size_t b = 0, e = piece.size();
    while (b < e && IsTrimmed(piece[b])) ++b;
    while (e > b && IsTrimmed(piece[e - 1])) --e;
    if (e > b) tips.emplace_back(piece.substr(b, e - b));
  };
  size_t start = 0;
  // The loop header has no increment because the separators differ in length: one byte for '.',
  // three for the ideographic stop.
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '.') {
      add(text.substr(start, i - start));
      start = ++i;
    } else if (text.substr(i, kIdeographicStop.size()) == kIdeographicStop) {
      add(text.substr(start, i - start));
      i += kIdeographicStop.size();
      start = i;
    } else {
      ++i;
    }
  }
  // Adds what follows the last stop, or the whole text when it has none.
  add(text.substr(start));
  return tips;
}

std::string TipsTransitionManager::GetRandomTip() {
  const std::vector<std::string> tips = SplitTips(LocalizationManager::Instance().GetTextByTag(kTipsTag));
  // Must come before the draw, since an empty list has no valid index.
  if (tips.empty()) return {};
  // The size is passed as the upper bound, which relies on Range excluding it.
  const std::string& tip = tips[engine::Random::Range(0, static_cast<int>(tips.size()))];
  engine::Console::Info(tip);
  return tip;
}

}  // namespace framework

#include "battle_ui/in_game_tutorial_ui.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "battle_ui/screen_jobs.h"
#include "battle_ui/screens_bridge.h"
#include "battle_ui/tip_placement.h"
#include "engine/console.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ldebug.h"
#include "framework/player_data_storage.h"

namespace battle_ui {

// ---- InGameTutorialConfig ----

const InGameTutorialData* InGameTutorialConfig::GetConfigByPos(framework::InGameTutorialPos pos) const {
  for (const InGameTutorialData& row : All())
    if (row.Pos == pos) return &row;
  engine::Console::Error("Get data error pos:" + framework::ToString(pos));
  return All().empty() ? nullptr : &All().front();
}

// ---- InGameTutorialMask ----

void InGameTutorialMask::SetHole(const engine::Rect& screen) {
  engine::ui::RectTransform* rt = rectTransform();
  const engine::Vec2 a = rt->ScreenToLocal(screen.Min()), b = rt->ScreenToLocal(screen.Max());
  _hole = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  _hasHole = true;
}

bool InGameTutorialMask::RaycastLocal(engine::Vec2 local) {
  if (_hasHole && _hole.Contains(local)) return false;
  return Image::RaycastLocal(local);
}

void InGameTutorialMask::Draw(engine::Renderer& renderer, const engine::ui::UIDrawContext& ctx) {
  if (!_hasHole) {
    Image::Draw(renderer, ctx);
    return;
  }
  const engine::Color c = DrawColor(ctx);
  if (c.a <= 0) return;
  engine::ui::RectTransform* rt = rectTransform();
  const engine::ui::NodeSpace space = ctx.space ? *ctx.space : engine::ui::NodeSpace::Of(rt->transform());
  const engine::Rect r = ctx.space ? rt->currentRect() : rt->rect();
  const float x0 = std::min(r.x, r.x + r.width), x1 = std::max(r.x, r.x + r.width);
  const float y0 = std::min(r.y, r.y + r.height), y1 = std::max(r.y, r.y + r.height);
  const float hx0 = std::clamp(_hole.x, x0, x1), hx1 = std::clamp(_hole.x + _hole.width, x0, x1);
  const float hy0 = std::clamp(_hole.y, y0, y1), hy1 = std::clamp(_hole.y + _hole.height, y0, y1);
  // Below, above, left of and right of the hole.
  const engine::Rect pieces[4] = {{x0, y0, x1 - x0, hy0 - y0},
                                  {x0, hy1, x1 - x0, y1 - hy1},
                                  {x0, hy0, hx0 - x0, hy1 - hy0},
                                  {hx1, hy0, x1 - hx1, hy1 - hy0}};
  for (const engine::Rect& piece : pieces) {
    if (piece.width <= 0 || piece.height <= 0) continue;
    const engine::Vec2 a = space.ToScreen(piece.Min()), b = space.ToScreen(piece.Max());
    renderer.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, c);
  }
}

// ---- InGameTutorialPage ----

void InGameTutorialPage::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  Pos = static_cast<framework::InGameTutorialPos>(engine::ui::ReadInt(data, "pos", static_cast<int>(Pos)));
  UseSpecialDisableInput = engine::ui::ReadBool(data, "useSpecialDisableInput", UseSpecialDisableInput);
  _explains.clear();
  if (auto it = data.find("explains"); it != data.end() && it->is_array())
    for (const nlohmann::json& path : *it)
      if (path.is_string()) _explains.push_back(path.get<std::string>());
}

void InGameTutorialPage::Bind() {
  if (_bound) return;
  _bound = true;
  _parent = _refs.Find<engine::ui::RectTransform>(gameObject(), "parent");
  if (!_parent) _parent = gameObject()->GetComponent<engine::ui::RectTransform>();
  _handRect = _refs.Find<engine::ui::RectTransform>(gameObject(), "handRect");
  _textDes = _refs.Find<engine::ui::Text>(gameObject(), "textDes");
  _bubble = _refs.Find<engine::ui::RectTransform>(gameObject(), "bubble");
  if (_bubble) _bubbleHome = _bubble->anchoredPosition();
}

void InGameTutorialPage::PlaceBubble() {
  if (!_bubble) return;
  _bubble->setAnchoredPosition(_bubbleHome);
  engine::ui::Canvas::ForceUpdateCanvases();
  std::vector<engine::Rect> keepClear;
  if (_hasTarget) keepClear.push_back(_targetRect);
  if (_handRect && _handRect->gameObject()->activeInHierarchy()) keepClear.push_back(_handRect->worldRect());
  for (const std::string& path : _explains) {
    engine::GameObject* node = engine::ui::EventSystem::Find(path);
    if (!node || !node->activeInHierarchy()) continue;
    if (auto* rt = node->GetComponent<engine::ui::RectTransform>()) keepClear.push_back(rt->worldRect());
  }
  const engine::Rect now = _bubble->worldRect();
  const float gap = 12 * (now.width / std::max(1.0f, _bubble->rect().width));
  MoveCentreTo(*_bubble, PlaceTip({now.width, now.height}, now.Center(), TipArea(*_bubble, 12), keepClear, gap));
}

void InGameTutorialPage::Play(const InGameTutorialData& data, std::function<void()> onCompleted) {
  Bind();
  _data = data;
  _onCompleted = std::move(onCompleted);
  _targetButton = nullptr;
  _hasTarget = false;
  if (data.Type == TutorialType::ClickButton || data.Type == TutorialType::MergeWeapon) {
    engine::GameObject* target = engine::ui::EventSystem::Find(data.ButtonPath);
    if (!target) {
      engine::Console::Error(framework::ToString(data.Pos));
      engine::Console::Error("按钮位置错误，有可能程序修改过按钮路径，请通知程序修改。");
    } else {
      // UI world space is screen pixels: the target's centre is its screen point (depth 0). The
      // layout is brought up to date first: the screen holding the target may have just opened.
      engine::ui::Canvas::ForceUpdateCanvases();
      auto* rt = target->GetComponent<engine::ui::RectTransform>();
      _targetRect = rt ? rt->worldRect() : engine::Rect{target->transform()->position().x, target->transform()->position().y, 0, 0};
      _buttonScreenPoint = rt ? _targetRect.Center() : target->transform()->position();
      _targetButton = target->GetComponent<engine::ui::Button>();
      if (!_targetButton) _targetButton = target->GetComponentInChildren<engine::ui::Button>();
      _hasTarget = true;
    }
  }
  // A hint whose target is missing ends on any tap, so a renamed button never locks a run.
  gameObject()->SetActive(true);
  if (_handRect) {
    _handRect->gameObject()->SetActive(_hasTarget);
    // The hand sits on the target: its anchors are the page's centre.
    if (_hasTarget && _parent) {
      const engine::Rect page = _parent->rect();
      const engine::Vec2 local = _parent->ScreenToLocal(_buttonScreenPoint);
      _handRect->setAnchoredPosition({local.x - page.Center().x, local.y - page.Center().y});
    }
  }
  PlaceBubble();
}

void InGameTutorialPage::Update() {
  // Presses are read from the frame's events: a quick click is pressed and released within one
  // frame, and its pointer is already up when the page looks.
  std::optional<engine::Vec2> press;
  bool steered = false;
  for (const engine::InputEvent& e : engine::Input::frameEvents()) {
    if (e.type == engine::InputEvent::Type::PointerDown && !press) press = e.position;
    if (e.type == engine::InputEvent::Type::KeyDown) {
      using engine::Key;
      steered = steered || e.key == Key::W || e.key == Key::A || e.key == Key::S || e.key == Key::D || e.key == Key::Up ||
                e.key == Key::Down || e.key == Key::Left || e.key == Key::Right;
    }
  }
  // A hint over the running battle also ends when the player steers with the keys.
  if (steered && UseSpecialDisableInput && _data.Type == TutorialType::ClickAnywhere) {
    Stop();
    return;
  }
  if (!press) return;
  // A hint that lets taps through (over the battle, or the merge hint over the shop) ends on any
  // press: the press itself goes on to what lies under it.
  if (_data.Type == TutorialType::ClickAnywhere || !_hasTarget || UseSpecialDisableInput) {
    Stop();
    return;
  }
  const engine::Vec2 d = *press - _buttonScreenPoint;
  if (d.x * d.x + d.y * d.y >= kHitDistanceSquared && !_targetRect.Contains(*press)) return;
  // The blocker lets this press through to the target, which takes the tap itself (a button's
  // click on release); pressing it here as well would press it twice.
  Stop();
}

void InGameTutorialPage::Stop() {
  framework::PlayerDataStorage::SetHasPlayedInGameTutorial(_data.Pos);
  gameObject()->SetActive(false);
  if (auto done = std::move(_onCompleted)) done();
}

// ---- InGameTutorialUI ----

void InGameTutorialUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameTutorialUI::Bind() {
  if (_bound) return;
  _bound = true;
  _imageDisableInput = _refs.Get<engine::ui::Image>(gameObject(), "imageDisableInput");
  _mask = dynamic_cast<InGameTutorialMask*>(_imageDisableInput);
  if (_imageDisableInput) _blockerAlpha = _imageDisableInput->alpha();
  _pages = _refs.List<InGameTutorialPage>(gameObject(), "pages");
  for (InGameTutorialPage* page : _pages) {
    page->gameObject()->SetActive(false);
    _posToPage[page->Pos] = page;
  }
}

bool InGameTutorialUI::IsAsked(framework::InGameTutorialPos pos) const {
  if (_running && _runningPos == pos) return true;
  return std::any_of(_waiting.begin(), _waiting.end(), [pos](const Asked& a) { return a.pos == pos; });
}

void InGameTutorialUI::TryShowTutorial(framework::InGameTutorialPos pos, std::function<void()> onCompleted,
                                       const std::string& targetPath) {
  Bind();
  if (framework::PlayerDataStorage::GetHasPlayedInGameTutorial(pos)) return;
  if (_running) {
    if (IsAsked(pos)) return;
    framework::LDebug::Log("InGameTutorial", "A hint is running; " + framework::ToString(pos) + " waits its turn");
    _waiting.push_back({pos, std::move(onCompleted), targetPath});
    return;
  }
  engine::Console::Info("Show " + framework::ToString(pos));
  ScreensBridge::Current().NewPlayerGuideStep(std::to_string(static_cast<int>(pos)));
  _onCompleted = std::move(onCompleted);
  const InGameTutorialData* data = InGameTutorialConfig::Instance().GetConfigByPos(pos);
  if (!data) {
    // No table at all: the hint is skipped as if it had been played.
    framework::PlayerDataStorage::SetHasPlayedInGameTutorial(pos);
    if (auto done = std::move(_onCompleted)) done();
    return;
  }
  InGameTutorialData row = *data;
  if (!targetPath.empty()) row.ButtonPath = targetPath;
  StartTutorial(row);
}

void InGameTutorialUI::StartTutorial(const InGameTutorialData& data) {
  framework::LDebug::Log("HomeTutorial", "Start InGame tutorial");
  battle::InGameStatic::IsPlayingTutorial = true;
  _running = true;
  _runningPos = data.Pos;
  // A hint that lets taps through to the screen under it leaves that screen undimmed: what it asks
  // the player to tap must not look disabled (the first pick's "OK" read grey under the dim).
  if (_imageDisableInput) {
    auto it = _posToPage.find(data.Pos);
    const bool passes = it != _posToPage.end() && it->second && it->second->UseSpecialDisableInput;
    _imageDisableInput->setAlpha(passes ? 0 : _blockerAlpha);
  }
  Activate();
  _delayJob = DelayFor(this, data.Delay, [this, data] { EnterPageTutorial(data); });
}

void InGameTutorialUI::EnterPageTutorial(const InGameTutorialData& data) {
  _delayJob.reset();
  auto it = _posToPage.find(data.Pos);
  InGameTutorialPage* page = it != _posToPage.end() ? it->second : nullptr;
  _currentPage = page;
  auto done = [this] {
    FinishRunning();
    if (auto callback = std::move(_onCompleted)) callback();
    StartNextAsked();
  };
  if (!page) {
    framework::LDebug::LogError("InGameTutorial", "No page for " + framework::ToString(data.Pos));
    framework::PlayerDataStorage::SetHasPlayedInGameTutorial(data.Pos);
    done();
    return;
  }
  if (_imageDisableInput) _imageDisableInput->raycastTarget = !page->UseSpecialDisableInput;
  if (_mask) _mask->ClearHole();
  page->Play(data, done);
  if (_mask && page->HasTarget() && page->gameObject()->activeSelf()) _mask->SetHole(page->TargetScreenRect());
}

void InGameTutorialUI::FinishRunning() {
  if (_mask) _mask->ClearHole();
  Deactivate();
  _running = false;
  _currentPage = nullptr;
  battle::InGameStatic::IsPlayingTutorial = false;
}

void InGameTutorialUI::StartNextAsked() {
  // A completion may itself have started the next hint.
  while (!_running && !_waiting.empty()) {
    Asked next = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    TryShowTutorial(next.pos, std::move(next.onCompleted), next.targetPath);
  }
}

void InGameTutorialUI::EndTutorial(framework::InGameTutorialPos pos) {
  std::erase_if(_waiting, [pos](const Asked& a) { return a.pos == pos; });
  if (!_running || _runningPos != pos) return;
  if (_currentPage) {
    _currentPage->Stop();  // stores the flag and runs the hint's end
    return;
  }
  // Still waiting for its delay: the player never saw it.
  KillJob(_delayJob);
  _onCompleted = nullptr;
  FinishRunning();
  StartNextAsked();
}

void EndTutorial(battle::InGame& context, framework::InGameTutorialPos pos) {
  if (!context.IsElementInited() || !context.Views().Contains<InGameTutorialUI>()) return;
  context.GetView<InGameTutorialUI>()->EndTutorial(pos);
}

void TryShowTutorial(battle::InGame& context, framework::InGameTutorialPos pos, std::function<void()> onCompleted,
                     const std::string& targetPath) {
  if (!context.IsElementInited() || !context.Views().Contains<InGameTutorialUI>()) return;
  context.GetView<InGameTutorialUI>()->TryShowTutorial(pos, std::move(onCompleted), targetPath);
}

}  // namespace battle_ui

#include "battle_ui/in_game_tutorial_ui.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "battle_ui/screen_jobs.h"
#include "battle_ui/screens_bridge.h"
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

// ---- InGameTutorialPage ----

void InGameTutorialPage::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  Pos = static_cast<framework::InGameTutorialPos>(engine::ui::ReadInt(data, "pos", static_cast<int>(Pos)));
  UseSpecialDisableInput = engine::ui::ReadBool(data, "useSpecialDisableInput", UseSpecialDisableInput);
}

void InGameTutorialPage::Bind() {
  if (_bound) return;
  _bound = true;
  _parent = _refs.Find<engine::ui::RectTransform>(gameObject(), "parent");
  if (!_parent) _parent = gameObject()->GetComponent<engine::ui::RectTransform>();
  _handRect = _refs.Find<engine::ui::RectTransform>(gameObject(), "handRect");
  _textDes = _refs.Find<engine::ui::Text>(gameObject(), "textDes");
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
}

void InGameTutorialPage::Update() {
  const engine::Pointer* press = nullptr;
  for (const engine::Pointer& p : engine::Input::pointers())
    if (p.phase == engine::PointerPhase::Began) {
      press = &p;
      break;
    }
  if (!press) return;
  if (_data.Type == TutorialType::ClickAnywhere || !_hasTarget) {
    Stop();
    return;
  }
  const engine::Vec2 d = press->position - _buttonScreenPoint;
  if (d.x * d.x + d.y * d.y >= kHitDistanceSquared && !_targetRect.Contains(press->position)) return;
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
  _pages = _refs.List<InGameTutorialPage>(gameObject(), "pages");
  for (InGameTutorialPage* page : _pages) {
    page->gameObject()->SetActive(false);
    _posToPage[page->Pos] = page;
  }
}

void InGameTutorialUI::TryShowTutorial(framework::InGameTutorialPos pos, std::function<void()> onCompleted) {
  Bind();
  if (framework::PlayerDataStorage::GetHasPlayedInGameTutorial(pos)) return;
  if (_running) {
    framework::LDebug::LogWarning("InGameTutorial", "A hint is running; " + framework::ToString(pos) + " is refused");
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
  StartTutorial(*data);
}

void InGameTutorialUI::StartTutorial(const InGameTutorialData& data) {
  framework::LDebug::Log("HomeTutorial", "Start InGame tutorial");
  battle::InGameStatic::IsPlayingTutorial = true;
  _running = true;
  Activate();
  _delayJob = DelayFor(this, data.Delay, [this, data] { EnterPageTutorial(data); });
}

void InGameTutorialUI::EnterPageTutorial(const InGameTutorialData& data) {
  _delayJob.reset();
  auto it = _posToPage.find(data.Pos);
  InGameTutorialPage* page = it != _posToPage.end() ? it->second : nullptr;
  _currentPage = page;
  auto done = [this] {
    if (_mask) _mask->ClearHole();
    Deactivate();
    _running = false;
    _currentPage = nullptr;
    battle::InGameStatic::IsPlayingTutorial = false;
    if (auto callback = std::move(_onCompleted)) callback();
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

void TryShowTutorial(battle::InGame& context, framework::InGameTutorialPos pos, std::function<void()> onCompleted) {
  if (!context.IsElementInited() || !context.Views().Contains<InGameTutorialUI>()) return;
  context.GetView<InGameTutorialUI>()->TryShowTutorial(pos, std::move(onCompleted));
}

}  // namespace battle_ui

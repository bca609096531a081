/*
 * Turns a list of currency gains into icons that burst from one point and fly to their counters.
 * OnShow resolves each gain into an icon template and a target point and queues it; OnEnable
 * starts the queued flights together with the page's timer, so OnShow has to run first. Each icon
 * destroys itself on arrival, while the timer closes the page regardless of the flights.
 */
#include "home_ui/home_currency_anim_page.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/json_fields.h"
#include "framework/goods_config.h"
#include "framework/ui_manager.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

using framework::UIName;

void HomeCurrencyAnimPage::ShowGains(const std::vector<framework::RewardData>& rewards) {
  // Without a page manager the gains are simply not animated; nothing is reported.
  if (framework::UIManager* pages = framework::UIManager::Instance())
    pages->Show(UIName::HomeCurrencyAnimPage, {rewards});
}

void HomeCurrencyAnimPage::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  _coinNode = engine::ui::ReadString(data, "coinNode", _coinNode);
  _diamondNode = engine::ui::ReadString(data, "diamondNode", _diamondNode);
  _leafNode = engine::ui::ReadString(data, "leafNode", _leafNode);
  _expNode = engine::ui::ReadString(data, "expNode", _expNode);
}

void HomeCurrencyAnimPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _content = FindNode(self, "_content");
  // Falling back to the page object gives StartFly a parent for the icons even when the template
  // has no such node.
  if (!_content) _content = self;
  _coinTraget = FindNode(self, "_coinTraget");
  _diamondTraget = FindNode(self, "_diamondTraget");
  _leafTraget = FindNode(self, "_leafTraget");
  _expTraget = FindNode(self, "_expTraget");
}

void HomeCurrencyAnimPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeCurrencyAnimPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  const auto* rewards = params.empty() ? nullptr : std::any_cast<std::vector<framework::RewardData>>(&params[0]);
  // A wrong or missing parameter leaves the list as it was, empty on a new page. The page then
  // opens without flights and still closes on its timer.
  if (!rewards) {
    engine::Console::Error("HomeCurrencyAnimPage: the first parameter is not a reward list");
  } else {
    _rewardDatas = *rewards;
  }
  // The header counters, when the header is open; else the page's own points.
  engine::GameObject* hall = nullptr;
  if (framework::UIManager* pages = framework::UIManager::Instance())
    if (framework::UIBase<>* page = pages->GetOpened(UIName::HomeHallUI)) hall = page->gameObject();
  // Tries the header counter's icon, then the page's own target node, then the page's centre, so a
  // target is found in each case. The point is read once, here; a counter that moves later is not
  // followed.
  auto target = [&](const char* hallNode, engine::GameObject* own) -> engine::Vec2 {
    if (engine::GameObject* counter = hall ? FindNode(FindNode(hall, hallNode), "Icon") : nullptr)
      return counter->transform()->position();
    if (own) return own->transform()->position();
    return transform()->position();
  };
  // Each entry gets its own burst and its amount plays no part: two coin entries make 20 icons,
  // whatever their counts.
  for (const framework::RewardData& reward : _rewardDatas) {
    const framework::GoodsData* goods = framework::GoodsConfig::Instance().GetConfigByID(reward.GoodsID);
    if (!goods) {
      engine::Console::Error("HomeCurrencyAnimPage: no goods row " + std::to_string(reward.GoodsID));
      continue;
    }
    switch (goods->Type) {
      case framework::GoodType::Coin: _pending.push_back({_coinNode, target("_coinButton", _coinTraget.Get())}); break;
      case framework::GoodType::Diamond:
        _pending.push_back({_diamondNode, target("_diamondButton", _diamondTraget.Get())});
        break;
      case framework::GoodType::Leaf: _pending.push_back({_leafNode, target("_powerButton", _leafTraget.Get())}); break;
      case framework::GoodType::Exp: _pending.push_back({_expNode, target("Level", _expTraget.Get())}); break;
      default:
        // Only currencies fly; another kind is a caller's mistake, reported and skipped.
        engine::Console::Error("HomeCurrencyAnimPage: goods " + std::to_string(reward.GoodsID) + " does not fly");
        break;
    }
  }
}

void HomeCurrencyAnimPage::OnEnable() {
  UIBase::OnEnable();
  // The page is activated as the last step of opening: the flights and the page's timer start here.
  if (_closed) return;
  for (const Fly& fly : _pending) StartFly(fly);
  // Cleared so that enabling the page again doesn't repeat the same flights.
  _pending.clear();
  StartRoutine(Lifetime());
}

void HomeCurrencyAnimPage::StartFly(const Fly& fly) {
  for (int i = 0; i < kIcons; ++i) {
    engine::GameObject* icon = engine::Templates::Instantiate(fly.icon, _content->transform());
    if (!icon) {
      engine::Console::Error("HomeCurrencyAnimPage: the icon template " + fly.icon + " is missing");
      return;
    }
    engine::Transform* t = icon->transform();
    t->localPosition = {0, 0};
    t->localRotation = 0;
    t->localScale = {0.3f, 0.3f};
    icon->SetActive(true);
    _icons.emplace_back(icon);
    // A random point of the unit disc, evenly spread over its area.
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    // The square root keeps points from crowding the centre. A draw of 0.25 gives radius 0.5, so a
    // quarter of the icons land within half the radius, which is a quarter of the disc's area.
    const float radius = std::sqrt(engine::Random::Value());
    const engine::Vec2 p{radius * std::cos(angle), radius * std::sin(angle)};
    const int a = engine::Random::Range(0, 10);
    const int b = engine::Random::Range(5, 10);
    engine::Sequence s = engine::tween::NewSequence(icon);
    // With a = 5 and b = 8 the icon waits 0.5 s, spreads for 0.2 s, grows for 0.2 s, hangs for 0.6
    // s and flies for 0.2 s: 1.7 s in all, or (a + b) / 10 + 0.4. Even 10 and 10 give 2.4 s, well
    // inside the page's 4 s. The spread is in local units around the content point, the last move
    // in world space.
    s.AppendInterval(a / 10.0f)
        .Append(engine::tween::LocalMove(t, {300 * p.x, 300 * p.y}, 0.2f).SetEase(engine::Ease::Linear))
        .Append(engine::tween::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::Linear))
        .AppendInterval(b / 10.0f - 0.2f)
        .Append(engine::tween::Move(t, fly.target, 0.2f).SetEase(engine::Ease::Linear))
        .AppendCallback([icon] { engine::GameObject::Destroy(icon); });
  }
}

int HomeCurrencyAnimPage::FlyingIcons() const {
  int n = 0;
  // Icons that have landed stay in the list as empty references, so the live ones are counted here
  // instead of taking the list's size.
  for (const auto& icon : _icons) n += icon.Get() != nullptr && !icon->IsDestroying();
  return n;
}

engine::Routine HomeCurrencyAnimPage::Lifetime() {
  co_await engine::WaitForSeconds(kLifetime);
  Close();
}

void HomeCurrencyAnimPage::Close() {
  // The timer may fire after the page was closed by another call; the flag makes the second call
  // do nothing.
  if (_closed) return;
  _closed = true;
  // Only the copy is released: no queued page opens because a currency flight ended.
  if (framework::UIManager* pages = framework::UIManager::Instance())
    if (framework::UIGroup* group = pages->GetUIGroup(Group)) group->RemoveUI(this);
  // The instance recorded in Handle is destroyed when there is one, otherwise the page's own
  // object. The layer has let go of the page by then, so it keeps no entry for a destroyed one.
  if (engine::GameObject* instance = Handle.Get()) engine::GameObject::Destroy(instance);
  else engine::GameObject::Destroy(gameObject());
}

}  // namespace home_ui

/*
 * Shows short floating texts in battle: a request takes a tip from a pool, fills its WorldText and
 * starts an up or right animation on it. Up animations go into the singleton's _rises list, which
 * Update steps in one pass; without an enabled instance, the tip's host runs the same PlaceRise as
 * a routine. Both paths work from an elapsed time, so OnDisable can hand a half-done rise over to
 * a routine. SetPlayer hooks the hero's health and dodge events, whose tokens are 0 while nothing
 * is subscribed.
 */
#include "battle/in_game_tip_text_ui.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/att_data.h"
#include "battle/motion.h"
#include "engine/console.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "framework/localization_manager.h"

namespace battle {

namespace {

constexpr float kStartScale = 0.8f;
constexpr float kWait = 0.1f;

std::string Plus(int add) { return "+" + std::to_string(add); }

// The up animation: a drift of up to 0.3 units over one step; meanwhile the tip grows to full size
// in one step, waits 0.1 s, then shrinks back while it fades out in a last step. Places the tip as
// it stands `elapsed` seconds in; false once the animation is over.
bool PlaceRise(engine::Transform& t, UIUpAnimTips& tip, engine::Vec2 from, engine::Vec2 drift, float elapsed) {
  const float step = InGameTipTextUI::ScaleBigDuration;
  // 0.3 + 0.1 + 0.3 = 0.7 s, so the rise is over 0.5 s before the text's lifetime of 1.2 s.
  const float total = step * 2 + kWait;
  const float at = std::min(elapsed, total);
  t.setPosition(from + drift * Motion::Evaluate(Motion::DefaultEase, at / step));
  float scale = 1;
  if (at < step) {
    scale = kStartScale + (1 - kStartScale) * Motion::Evaluate(Motion::DefaultEase, at / step);
  } else if (at > step + kWait) {
    const float share = Motion::Evaluate(Motion::DefaultEase, (at - step - kWait) / step);
    scale = 1 + (kStartScale - 1) * share;
    tip.SetGroupAlpha(1 - share);
  }
  t.localScale = {scale, scale};
  // Tests the unclamped time after the pose is set, so the call that first reaches 0.7 s still
  // places the final pose before it returns false.
  return elapsed < total;
}

// The up animation as its host's routine, from `elapsed` seconds in.
engine::Routine UpAnim(engine::Ref<engine::GameObject> owner, UIUpAnimTips* tip, engine::Vec2 from, engine::Vec2 drift,
                       float elapsed) {
  // The owner is looked up again after each wait, since its object may go in between; tip is a
  // plain pointer and is touched only once the owner is found.
  for (;;) {
    engine::GameObject* o = owner.Get();
    if (!o) co_return;
    if (!PlaceRise(*o->transform(), *tip, from, drift, elapsed)) co_return;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

}  // namespace

// ---- WorldText ----

void WorldText::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  const float alpha = Alpha * Color.a;
  if (Text.empty() || alpha <= 0) return;
  const engine::Transform* t = transform();
  const float upp = camera.UnitsPerPixel();
  // Keeps the division by upp below valid.
  if (upp <= 0) return;
  engine::TextStyle style;
  // The glyphs of the text's own size, scaled as its object is (the pop of a floating number).
  style.size = std::max(1.0f, Size / upp);
  style.scale = std::fabs(t->lossyScale().y);
  style.color = {Color.r, Color.g, Color.b, alpha};
  style.bold = true;
  const engine::Vec2 size = renderer.MeasureText(Text, style);
  const engine::Vec2 at = camera.WorldToScreenPoint(t->position());
  // Centres the line across, and lifts it by 0.35 of the scaled letter size: 40 pixels at scale
  // 0.8 give 11.2.
  renderer.DrawText(Text, {at.x - size.x * 0.5f, at.y - style.size * style.scale * 0.35f}, style);
}

// A key that is absent or of the wrong type leaves its field as it was.
void WorldText::Deserialize(const nlohmann::json& data) {
  Drawable::Deserialize(data);
  if (auto it = data.find("text"); it != data.end() && it->is_string()) Text = it->get<std::string>();
  if (auto it = data.find("size"); it != data.end() && it->is_number()) Size = it->get<float>();
  if (auto it = data.find("color"); it != data.end() && it->is_string()) {
    if (!engine::Color::FromHex(it->get<std::string>().c_str(), Color)) {
      engine::Console::Error("WorldText: bad color " + it->get<std::string>());
    }
  }
}

// ---- the tips ----

WorldText* TipsTextBase::Group() {
  // Looked up on first use and then kept; while the object has no WorldText the search repeats on
  // each call, and the accessors below fall back to neutral values.
  if (!_text) _text = gameObject()->GetComponent<WorldText>();
  return _text;
}

float TipsTextBase::GroupAlpha() {
  WorldText* text = Group();
  return text ? text->Alpha : 0.0f;
}

void TipsTextBase::SetGroupAlpha(float alpha) {
  if (WorldText* text = Group()) text->Alpha = alpha;
}

engine::Color TipsTextBase::ShownColor() {
  WorldText* text = Group();
  return text ? text->Color : engine::Color::Clear();
}

std::string TipsTextBase::ShownText() {
  WorldText* text = Group();
  return text ? text->Text : std::string();
}

void TipsTextBase::SetShownText(std::string text) {
  if (WorldText* t = Group()) t->Text = std::move(text);
}

// Leaves the group alpha alone; PlayUpAnim sets it, so a tip needs both calls to show properly.
void TipsText::SetData(const std::string& value, engine::Color color) {
  if (WorldText* t = Group()) t->Color = color;
  SetShownText(value);
}

void CoinTipsText::SetData(int add) { SetShownText(Plus(add)); }

void CrystalTipsText::SetData(int add) { SetShownText(Plus(add)); }

void AttTipsText::SetData(int add, const std::string& icon) {
  SetShownText(Plus(add));
  IconName = icon;
}

// ---- InGameTipTextUI ----

void InGameTipTextUI::PlayUpAnim(UIUpAnimTips& tip, engine::Component& host, engine::Vec2 position) {
  // A reused tip may still carry the alpha of 0 from its last fade.
  tip.SetGroupAlpha(1);
  engine::Transform* t = tip.TipTransform();
  t->setPosition(position);
  t->localScale = {kStartScale, kStartScale};
  // Each axis is drawn separately, so tips born at one point spread apart, and some drift
  // downwards.
  const float dx = engine::Random::Range(-0.3f, 0.3f);
  const float dy = engine::Random::Range(-0.3f, 0.3f);
  if (IsInited()) {
    InGameTipTextUI* ui = Instance();
    // A disabled instance gets no Update, so its list would leave the tip standing still; the
    // host's routine takes over instead.
    if (ui && ui->isActiveAndEnabled()) {
      ui->AddRise(tip, host, position, {dx, dy});
      return;
    }
  }
  host.StartRoutine(UpAnim(t->gameObject(), &tip, position, {dx, dy}, 0));
}

void InGameTipTextUI::AddRise(UIUpAnimTips& tip, engine::Component& host, engine::Vec2 from, engine::Vec2 drift) {
  engine::Transform* t = tip.TipTransform();
  // Sets the starting pose at once, because Update skips this entry during the current frame.
  PlaceRise(*t, tip, from, drift, 0);
  Rise rise{&host, &tip, from, drift, 0, engine::Time::frameCount()};
  // A tip taken again while it still rose starts over: its earlier animation ended with its hand-out.
  for (Rise& r : _rises)
    if (r.tip == &tip) {
      // One entry per tip: a second one would move and fade the same transform from two clocks.
      r = rise;
      return;
    }
  _rises.push_back(rise);
}

void InGameTipTextUI::Update() {
  const int64_t frame = engine::Time::frameCount();
  const float dt = engine::Time::deltaTime();
  size_t kept = 0;
  for (size_t i = 0; i < _rises.size(); ++i) {
    // Refers into _rises, so nothing called in this loop may add a rise.
    Rise& r = _rises[i];
    bool rising = true;
    if (r.startFrame < frame) {
      // Ends with its host, as the host's routine would.
      engine::Component* host = r.host.Get();
      // Checked before r.tip is touched, as that plain pointer is usable only while the pooled
      // object behind it lives.
      rising = host && host->isActiveAndEnabled();
      if (rising) {
        r.elapsed += dt;
        rising = PlaceRise(*r.tip->TipTransform(), *r.tip, r.from, r.drift, r.elapsed);
      }
    }
    if (!rising) continue;
    // Closes the gaps in place and keeps the order: if the second of three tips ends, the third
    // moves to slot 1 and the list shrinks to 2.
    if (kept != i) _rises[kept] = r;
    ++kept;
  }
  _rises.resize(kept);
}

// Slides one unit in the parent's space without fading, so the tip follows a moving parent. The
// parent must be set before this call.
void InGameTipTextUI::PlayRightAnim(UIUpAnimTips& tip, engine::Component& host) {
  tip.SetGroupAlpha(1);
  engine::Transform* t = tip.TipTransform();
  t->localPosition = {0, 0};
  host.StartRoutine(Motion::MoveLocalTo(t, {1, 0}, ScaleBigDuration, Motion::DefaultEase));
}

IFloatingText* InGameTipTextUI::TakeText(const char* pool, engine::Vec2 position, const std::string& value,
                                         engine::Color color) {
  InGamePoolManager* pools = InGamePoolManager::Instance();
  engine::GameObject* object = pools ? pools->CreateObject(pool, TextLifetime) : nullptr;
  IFloatingText* tip = object ? object->GetComponent<IFloatingText>() : nullptr;
  // The interface is not itself a Component, but the animation needs one as its host, so the same
  // object is cast across.
  engine::Component* host = dynamic_cast<engine::Component*>(tip);
  if (!tip || !host) return nullptr;
  tip->TipTransform()->localScale = {kStartScale, kStartScale};
  tip->SetData(value, color);
  PlayUpAnim(*tip, *host, position);
  return tip;
}

IFloatingText* InGameTipTextUI::DamageMonsterText(engine::Vec2 position, int value, bool isCrit) {
  return ShowNumberText(position, std::to_string(value), isCrit ? CritColor : engine::Color::White());
}

IFloatingText* InGameTipTextUI::ShowNumberText(engine::Vec2 position, const std::string& value, engine::Color color) {
  return TakeText(HeartTextPool, position, value, color);
}

IFloatingText* InGameTipTextUI::ShowInfoText(engine::Vec2 position, const std::string& value, engine::Color color) {
  return TakeText(InfoTextPool, position, value, color);
}

CoinTipsText* InGameTipTextUI::ShowAddCoinTips(engine::Vec2 position, int addValue) {
  CoinTipsText* tip = InGamePoolAbstractObject::Create<CoinTipsText>(TextLifetime);
  if (!tip) return nullptr;
  tip->SetData(addValue);
  PlayUpAnim(*tip, *tip, position);
  return tip;
}

CrystalTipsText* InGameTipTextUI::ShowAddCrystalTips(engine::Vec2 position, int addValue) {
  CrystalTipsText* tip = InGamePoolAbstractObject::Create<CrystalTipsText>(TextLifetime);
  if (!tip) return nullptr;
  tip->SetData(addValue);
  PlayUpAnim(*tip, *tip, position);
  return tip;
}

AttTipsText* InGameTipTextUI::ShowAddAttTips(int attID, int addValue) {
  AttTipsText* tip = InGamePoolAbstractObject::Create<AttTipsText>(TextLifetime);
  if (!tip) return nullptr;
  // Parented before PlayRightAnim, which works in local coordinates. If the centre is gone, the
  // tip slides from the origin of whatever parent it has.
  if (engine::GameObject* center = _center.Get()) tip->transform()->SetParent(center->transform(), false);
  const AttData* row = AttDataConfig::Instance().GetConfigByID(attID);
  tip->SetData(addValue, row ? row->Icon : std::string());
  PlayRightAnim(*tip, *tip);
  return tip;
}

void InGameTipTextUI::SetPlayer(engine::Transform* center, framework::WrapperData<int>* currentHp,
                                framework::Event<>* onDodge) {
  // Must come before the fields change: it needs the old hero's centre, events and tokens to leave
  // them.
  Unsubscribe();
  _center = center ? center->gameObject() : nullptr;
  _currentHp = currentHp;
  _onDodge = onDodge;
  // While disabled the hero is just remembered, and OnEnable subscribes later.
  if (isActiveAndEnabled()) Subscribe();
}

void InGameTipTextUI::OnEnable() {
  // Room for the tips a crowd's hits keep rising at once, so a new peak of them finds it ready.
  if (_rises.capacity() < kRisesRoom) _rises.reserve(kRisesRoom);
  Subscribe();
}

void InGameTipTextUI::OnDisable() {
  Unsubscribe();
  // The tips still rising go on as their hosts' routines.
  for (const Rise& r : _rises)
    if (engine::Component* host = r.host.Get(); host && host->isActiveAndEnabled())
      host->StartRoutine(UpAnim(r.tip->TipTransform()->gameObject(), r.tip, r.from, r.drift, r.elapsed));
  // The routines own these tips now; entries left here would be stepped a second time after the
  // next OnEnable.
  _rises.clear();
}

void InGameTipTextUI::Subscribe() {
  // The hero's events are reached only while its centre's object lives, so that leaving them never
  // touches a hero already gone.
  if (!_center) return;
  // A non-zero token means already subscribed, so repeated calls add no second handler.
  if (_hpToken == 0 && _currentHp) {
    _hpToken = _currentHp->OnValueChange.Add([this](int o, int n) { OnCurrentHpChange(o, n); });
  }
  if (_dodgeToken == 0 && _onDodge) _dodgeToken = _onDodge->Add([this] { OnDodgeHappen(); });
}

void InGameTipTextUI::Unsubscribe() {
  // The hero's events live with the hero's object: once it is gone there is nothing to leave.
  const bool heroAlive = static_cast<bool>(_center);
  if (_hpToken != 0 && _currentHp && heroAlive) _currentHp->OnValueChange.Remove(_hpToken);
  if (_dodgeToken != 0 && _onDodge && heroAlive) _onDodge->Remove(_dodgeToken);
  // Cleared even when the hero is gone and nothing could be removed; otherwise Subscribe would
  // take the next hero as already hooked.
  _hpToken = 0;
  _dodgeToken = 0;
}

void InGameTipTextUI::OnCurrentHpChange(int oldValue, int newValue) {
  engine::GameObject* center = _center.Get();
  if (!center || oldValue == newValue) return;
  // The number shown has no sign and the colour tells the direction: 30 to 25 gives a red 5, 25 to
  // 30 a green 5.
  const bool loss = newValue < oldValue;
  ShowNumberText(center->transform()->position(), std::to_string(loss ? oldValue - newValue : newValue - oldValue),
                 loss ? LossColor : GainColor);
}

void InGameTipTextUI::OnDodgeHappen() {
  engine::GameObject* center = _center.Get();
  if (!center) return;
  ShowInfoText(center->transform()->position(), framework::LocalizationManager::Instance().GetTextByTag("dodge"),
               engine::Color::White());
}

}  // namespace battle

/*
 * Shows numbers that count up to a new value in steps. Setting Number stores the value and passes
 * old and new to HandleAnim, which writes a decrease at once and otherwise starts one routine
 * whose speed rows StartCount picks by the size of the difference. Larger differences run in two
 * parts, a faster one and then a slow finish over the last SlowLimit. Each step writes the text
 * through Format and may trigger NumberScaleAnim's pulse. CurrencyDisplayer is separate: InitData
 * sets its range and must come before PlayChangeAnim, which counts through TextNumberAnimHelper.
 */
#include "home_ui/number_displayer.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/text.h"
#include "framework/text_number_anim_helper.h"
#include "home_ui/currency_text_helper.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

namespace {

std::string TwoDecimals(double value) {
  // Enough for any finite float: the largest has 39 digits before the point, so sign, point,
  // decimals and terminator bring it to 44.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// Float steps add up with rounding errors: a step that lands within a millionth of the end counts.
bool NotPast(int value, int end) { return value <= end; }
bool NotPast(float value, float end) { return value <= end + 1e-5f; }

// Fills the map from the rows on the first request; emplace does not overwrite, so the first row
// of a type wins. A type without a row gets a zero-duration entry stored in the map, so its error
// is reported once and later requests find the entry.
template <class Speed, class Map>
const Speed& Lookup(const std::vector<Speed>& rows, Map& map, bool& built, DisplaySpeedType type, const char* what) {
  if (!built) {
    built = true;
    for (const Speed& row : rows) {
      if (!map.emplace(row.Type, row).second)
        engine::Console::Error(std::string("NumberDisplayerConfig: two ") + what + " rows of type " +
                               std::to_string(static_cast<int>(row.Type)) + "; the first counts");
    }
  }
  auto it = map.find(type);
  if (it != map.end()) return it->second;
  engine::Console::Error(std::string("NumberDisplayerConfig: no ") + what + " row of type " +
                         std::to_string(static_cast<int>(type)) + "; the count jumps to its end");
  Speed jump;
  jump.Type = type;
  jump.Duration = 0;  // no step at all: the end value is written at once
  return map.emplace(type, jump).first->second;
}

}  // namespace

// ---- NumberDisplayerConfig ----

const IntDisplaySpeed& NumberDisplayerConfig::GetIntSpeedData(DisplaySpeedType type) const {
  return Lookup(IntSpeedDatas, _typeToIntSpeedData, _intBuilt, type, "integer");
}

const FloatDisplaySpeed& NumberDisplayerConfig::GetFloatSpeedData(DisplaySpeedType type) const {
  return Lookup(FloatSpeedDatas, _typeToFloatSpeedData, _floatBuilt, type, "fractional");
}

// ---- NumberScaleAnim ----

void NumberScaleAnim::Deserialize(const nlohmann::json& data) {
  _funcTimeToScale = engine::ui::ReadInt(data, "funcTimeToScale", _funcTimeToScale);
  _scaleValue = engine::ui::ReadVec2(data, "scaleValue", _scaleValue);
  _scaleTime = engine::ui::ReadFloat(data, "scaleTime", _scaleTime);
}

void NumberScaleAnim::OnEnable() {
  // A displayer enabled again counts its steps from zero and is not blocked by a pulse that was
  // cut short.
  _funcTimer = 0;
  _isPlaying = false;
}

void NumberScaleAnim::FuncScale() {
  ++_funcTimer;
  // The counter is not reset after a pulse, so with a threshold of 5 the fifth step and every
  // later one ask for a pulse until the next OnEnable. PlayScaleAnim drops those that come while
  // one is playing.
  if (_funcTimer >= _funcTimeToScale) PlayScaleAnim();
}

void NumberScaleAnim::PlayScaleAnim() {
  if (_isPlaying) return;
  _sequence.Kill();  // before marking: its kill callback clears the mark
  _isPlaying = true;
  engine::Transform* t = transform();
  // A killed pulse may have left the object partly scaled, so each one starts from 1. Growing and
  // shrinking take _scaleTime each, so a pulse lasts twice that.
  t->localScale = {1, 1};
  _sequence = engine::tween::NewSequence(gameObject());
  _sequence.Append(engine::tween::Scale(t, _scaleValue, _scaleTime))
      .Append(engine::tween::Scale(t, engine::Vec2{1, 1}, _scaleTime))
      .OnComplete([this] { _isPlaying = false; })
      .OnKill([this] { _isPlaying = false; });
}

// ---- NumberDisplayerBase ----

template <class V>
void NumberDisplayerBase<V>::Deserialize(const nlohmann::json& data) {
  _animPath = engine::ui::ReadString(data, "anim", _animPath);
  if (auto it = data.find("number"); it != data.end() && it->is_number()) _number = it->get<V>();
}

void IntNumberDisplayer::Deserialize(const nlohmann::json& data) {
  NumberDisplayerBase::Deserialize(data);
  if (auto it = data.find("currency"); it != data.end() && it->is_boolean()) _currency = it->get<bool>();
}

std::string IntNumberDisplayer::Format(int value) const {
  return _currency ? CurrencyTextHelper::HandleCurrency(value) : std::to_string(value);
}

template <class V>
engine::ui::Text* NumberDisplayerBase<V>::TextComponent() {
  return _text.Get(gameObject());
}

template <class V>
NumberScaleAnim* NumberDisplayerBase<V>::Anim() {
  // The flag is set even when nothing is found, so a displayer without a pulse does not search the
  // hierarchy on every step.
  if (!_animResolved) {
    _animResolved = true;
    if (!_anim) {
      engine::GameObject* o = _animPath.empty() ? gameObject() : FindNode(gameObject(), _animPath);
      if (o) _anim = o->GetComponent<NumberScaleAnim>();
    }
  }
  return _anim.Get();
}

// Shows the stored number without counting, which covers both the template's start value and
// changes made while disabled.
template <class V>
void NumberDisplayerBase<V>::OnEnable() {
  ChangeDirect(_number);
}

// _number takes the final value before the count starts, so the getter is ahead of the text. Two
// quick additions of 50 from 0 therefore end at 100; the second count starts from 50, wherever the
// first had got to.
template <class V>
void NumberDisplayerBase<V>::Number(V value) {
  if (value == _number) return;
  const V old = _number;
  _number = value;
  HandleAnim(old, value);
}

// The running count is stopped first, or its next step would write over the reset value.
template <class V>
void NumberDisplayerBase<V>::ResetNumber(V value) {
  HandleOldAnim();
  _number = value;
  ChangeDirect(value);
}

template <class V>
void NumberDisplayerBase<V>::ChangeDirect(V value) {
  if (engine::ui::Text* text = TextComponent()) text->setText(Format(value));
}

template <class V>
void NumberDisplayerBase<V>::HandleOldAnim() {
  if (_currentCoroutine) StopRoutine(_currentCoroutine);
  _currentCoroutine = 0;
}

// A count that ends by itself leaves its id in _currentCoroutine, so a nonzero id is not enough
// and the engine is asked whether the routine still runs.
template <class V>
bool NumberDisplayerBase<V>::IsCounting() const {
  return _currentCoroutine != 0 && engine::Engine::Get() &&
         engine::Engine::Get()->Routines().IsRunning(_currentCoroutine);
}

template <class V>
void NumberDisplayerBase<V>::HandleAnim(V oldValue, V newValue) {
  // Only an increase on an active component counts; a routine is of no use on an inactive one.
  if (newValue < oldValue || !isActiveAndEnabled()) {
    HandleOldAnim();
    ChangeDirect(newValue);
    return;
  }
  HandleOldAnim();
  // Both StartCount versions use _config without a check, so it must be set before they are
  // called.
  if (!_config) _config = &NumberDisplayerConfig::Instance();
  _currentCoroutine = StartRoutine(StartCount(oldValue, newValue));
}

template <class V>
template <class Speed>
engine::Routine NumberDisplayerBase<V>::TextPlusAnim(V oldValue, V newValue, Speed speed) {
  // A row that would never advance (no step or no time between steps) jumps instead of hanging.
  if (speed.Step <= 0 || speed.StepDuration <= 0) {
    if (speed.Duration > 0)
      engine::Console::Error("NumberDisplayer: a speed row without step or step time; the count jumps");
    ChangeDirect(newValue);
    co_return;
  }
  V current = oldValue;
  float timer = 0;
  // The next value is tested before it is taken, so an integer count does not overshoot: 0 to 5 by
  // steps of 2 writes 2 and 4, and the line after the loop writes 5. Duration caps the time as
  // well: 1 s with 0.25 s per step allows 4 steps, and whatever remains is jumped.
  while (timer < speed.Duration && NotPast(static_cast<V>(current + speed.Step), newValue)) {
    current = static_cast<V>(current + speed.Step);
    ChangeDirect(current);
    timer += speed.StepDuration;
    co_await engine::WaitForSeconds(speed.StepDuration);
    // The pulse counter advances after the wait, once per step; the closing write below does not
    // count.
    if (NumberScaleAnim* anim = Anim()) anim->FuncScale();
  }
  ChangeDirect(newValue);
}

template <class V>
template <class Speed>
engine::Routine NumberDisplayerBase<V>::TwoPartAnim(V oldValue, V newValue, Speed first, Speed slow) {
  // With a SlowLimit of 10, a count from 0 to 60 runs to 50 on the first row and from 50 to 60 on
  // the slow one. StartCount comes here only when the difference exceeds SlowLimit, so the split
  // lies above the old value. The rows are passed by value, so the coroutine keeps its own copies
  // across its waits.
  const V split = static_cast<V>(newValue - SlowLimit());
  co_await TextPlusAnim(oldValue, split, first);
  co_await TextPlusAnim(split, newValue, slow);
}

// The template's members are defined in this source file, so other files can link only to the
// types instantiated here; a further number type needs its own line.
template class NumberDisplayerBase<int>;
template class NumberDisplayerBase<float>;

// ---- IntNumberDisplayer ----

engine::Routine IntNumberDisplayer::StartCount(int oldValue, int newValue) {
  // HandleAnim has already sent decreases elsewhere, so d is positive when it calls this. Both
  // limits are inclusive: a difference equal to SlowLimit still counts in one slow part.
  const int d = newValue - oldValue;
  if (d <= SlowLimit()) return TextPlusAnim(oldValue, newValue, _config->GetIntSpeedData(DisplaySpeedType::Slow));
  if (d <= MediumLimit()) return AddAnim40(oldValue, newValue);
  return AddAnim100(oldValue, newValue);
}

engine::Routine IntNumberDisplayer::AddAnim40(int oldValue, int newValue) {
  // StartCount finds _config already set by HandleAnim; this check serves a call that does not
  // come through it.
  if (!_config) _config = &NumberDisplayerConfig::Instance();
  return TwoPartAnim(oldValue, newValue, _config->GetIntSpeedData(DisplaySpeedType::Medium1),
                     _config->GetIntSpeedData(DisplaySpeedType::Slow));
}

engine::Routine IntNumberDisplayer::AddAnim100(int oldValue, int newValue) {
  if (!_config) _config = &NumberDisplayerConfig::Instance();
  return TwoPartAnim(oldValue, newValue, _config->GetIntSpeedData(DisplaySpeedType::Medium2),
                     _config->GetIntSpeedData(DisplaySpeedType::Slow));
}

// ---- FloatNumberDisplayer ----

std::string FloatNumberDisplayer::Format(float value) const { return TwoDecimals(value); }

engine::Routine FloatNumberDisplayer::StartCount(float oldValue, float newValue) {
  const float d = newValue - oldValue;
  const NumberDisplayerConfig& c = *_config;
  if (d <= SlowLimit()) return TextPlusAnim(oldValue, newValue, c.GetFloatSpeedData(DisplaySpeedType::Slow));
  // The same choice as for integers, with the two first rows selected here instead of in separate
  // methods.
  const DisplaySpeedType first = d <= MediumLimit() ? DisplaySpeedType::Medium1 : DisplaySpeedType::Medium2;
  return TwoPartAnim(oldValue, newValue, c.GetFloatSpeedData(first), c.GetFloatSpeedData(DisplaySpeedType::Slow));
}

// ---- CurrencyDisplayer ----

void CurrencyDisplayer::Deserialize(const nlohmann::json& data) {
  _animDuration = engine::ui::ReadFloat(data, "animDuration", _animDuration);
  _textPath = engine::ui::ReadString(data, "text", _textPath);
}

engine::ui::Text* CurrencyDisplayer::TextComponent() {
  if (!_text) {
    engine::GameObject* o = _textPath.empty() ? gameObject() : FindNode(gameObject(), _textPath);
    if (o) _text = o->GetComponent<engine::ui::Text>();
  }
  return _text.Get();
}

void CurrencyDisplayer::InitData(int current, int target) {
  _current = current;
  _target = target;
  // The last InitData call decides which pair of values is counted and how it is written; the
  // other pair stays stored but unused.
  _initInt = true;
}

void CurrencyDisplayer::InitData(float current, float target) {
  _currentFloat = current;
  _targetFloat = target;
  _initInt = false;
}

void CurrencyDisplayer::Write(double value) {
  engine::ui::Text* text = TextComponent();
  if (!text) return;
  // Integers arrive as double, which holds every int exactly, so lround gives back the same
  // number.
  text->setText(_initInt ? std::to_string(static_cast<int>(std::lround(value))) : TwoDecimals(value));
}

void CurrencyDisplayer::PlayChangeAnim(std::function<void()> onCompleted) {
  // One count at a time: two would write to the same text in turn.
  if (_anim) StopRoutine(_anim);
  _anim = StartRoutine(Count(onCompleted));
  // An inactive component runs no routine, so the end value and the callback are delivered here; a
  // caller waiting for onCompleted is not left hanging.
  if (!_anim && !isActiveAndEnabled()) {  // not running: show the end value and report at once
    Write(_initInt ? _target : _targetFloat);
    if (onCompleted) onCompleted();
  }
}

engine::Routine CurrencyDisplayer::Count(std::function<void()> onCompleted) {
  engine::Ref<engine::ui::Text> text(TextComponent());
  if (_initInt) {
    co_await framework::TextNumberAnimHelper::PlayNumberChangeAnim(text, _current, _target, _animDuration, {});
  } else {
    co_await framework::TextNumberAnimHelper::PlayNumberChangeAnim(text, _currentFloat, _targetFloat, _animDuration, {});
  }
  // Cleared before the callback, which may itself call PlayChangeAnim; clearing afterwards would
  // wipe the id of that new count, and a later call could not stop it.
  _anim = 0;
  if (onCompleted) onCompleted();
}

void CurrencyDisplayer::ResetToData(int value) {
  if (engine::ui::Text* text = TextComponent()) text->setText(std::to_string(value));
}

void CurrencyDisplayer::ResetToData(float value) {
  if (engine::ui::Text* text = TextComponent()) text->setText(TwoDecimals(value));
}

// ---- NumberDisplayerTest ----

void NumberDisplayerTest::Deserialize(const nlohmann::json& data) {
  _setValue = engine::ui::ReadInt(data, "setValue", _setValue);
  _displayerPath = engine::ui::ReadString(data, "displayer2", _displayerPath);
}

void NumberDisplayerTest::Awake() {
  // A displayer assigned beforehand takes precedence over the template path.
  if (!_displayer2 && !_displayerPath.empty())
    if (engine::GameObject* o = FindNode(gameObject(), _displayerPath)) _displayer2 = o->GetComponent<IntNumberDisplayer>();
}

void NumberDisplayerTest::Add() {
  // Reads the stored target rather than the number on screen, so repeated calls during a count add
  // up correctly.
  if (_displayer2) _displayer2->Number(_displayer2->Number() + 50);
}

void NumberDisplayerTest::Set() {
  if (_displayer2) _displayer2->Number(_setValue);
}

void NumberDisplayerTest::Recover() {
  // From a positive number this is a decrease, so the text jumps to 0 without counting.
  if (_displayer2) _displayer2->Number(0);
}

}  // namespace home_ui

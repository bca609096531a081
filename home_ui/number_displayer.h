#pragma once
// Number displayers: texts that count up to a new, larger number instead of jumping to it.
//   IntNumberDisplayer / FloatNumberDisplayer  a larger number starts a stepped count whose speed
//       row depends on the size of the increase (the last 3 units, or 0.03, always slow); a smaller
//       number, or a disabled displayer, jumps at once. An optional NumberScaleAnim on the same text
//       pulses while the count runs.
//   NumberDisplayerConfig  the speed rows (assets/config/NumberDisplayerConfig.json).
//   CurrencyDisplayer      counts its text from one given value to another over a fixed time.
//   NumberDisplayerTest    a developer aid: three buttons drive one displayer.
//
//   displayer->ResetNumber(coins);   // shows it at once
//   displayer->Number(coins + 500);  // counts up
//
// Template fields: IntNumberDisplayer / FloatNumberDisplayer "anim" (path of the NumberScaleAnim's
// object; default the displayer's own object), "number", IntNumberDisplayer "currency" (false); NumberScaleAnim "funcTimeToScale" (2),
// "scaleValue" ([0.9, 1.1]), "scaleTime" (0.1); CurrencyDisplayer "animDuration" (0.5), "text"
// (path; default its own text); NumberDisplayerTest "setValue" (10), "displayer2" (path).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"
#include "framework/config_reader.h"
#include "framework/delay_get_component.h"
#include "framework/scriptable_singleton.h"

namespace engine::ui {
class Text;
}

namespace home_ui {

enum class DisplaySpeedType { Slow = 0, Medium1 = 1, Medium2 = 2, Fast = 3 };

struct IntDisplaySpeed {
  DisplaySpeedType Type = DisplaySpeedType::Slow;
  float Duration = 1;      // seconds: the longest a count at this speed keeps stepping
  int Step = 1;            // added per step
  float StepDuration = 0.05f;  // seconds of game time between steps
  CONFIG_FIELDS(Type, Duration, Step, StepDuration)
};

struct FloatDisplaySpeed {
  DisplaySpeedType Type = DisplaySpeedType::Slow;
  float Duration = 1;
  float Step = 0.01f;
  float StepDuration = 0.05f;
  CONFIG_FIELDS(Type, Duration, Step, StepDuration)
};

class NumberDisplayerConfig : public framework::ScriptableSingleton<NumberDisplayerConfig> {
 public:
  std::vector<IntDisplaySpeed> IntSpeedDatas;
  std::vector<FloatDisplaySpeed> FloatSpeedDatas;
  CONFIG_FIELDS(IntSpeedDatas, FloatSpeedDatas)

  // The row of that type (maps built from the lists on first use). A type without a row is
  // reported and gives a one-step row that ends the count at once; of two rows, the first counts.
  const IntDisplaySpeed& GetIntSpeedData(DisplaySpeedType type) const;
  const FloatDisplaySpeed& GetFloatSpeedData(DisplaySpeedType type) const;

 private:
  mutable std::map<DisplaySpeedType, IntDisplaySpeed> _typeToIntSpeedData;
  mutable std::map<DisplaySpeedType, FloatDisplaySpeed> _typeToFloatSpeedData;
  mutable bool _intBuilt = false, _floatBuilt = false;
};

class NumberScaleAnim : public engine::Component {
 public:
  int _funcTimeToScale = 2;
  engine::Vec2 _scaleValue{0.9f, 1.1f};
  float _scaleTime = 0.1f;

  bool NeedScale() const { return _funcTimer >= _funcTimeToScale; }
  // Counts one step; from the _funcTimeToScale-th step on each step asks for a pulse.
  void FuncScale();
  // A pulse: out to _scaleValue and back to one; nothing while one is playing.
  void PlayScaleAnim();
  bool IsPlaying() const { return _isPlaying; }
  int StepCount() const { return _funcTimer; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;

 private:
  int _funcTimer = 0;
  engine::Sequence _sequence;
  bool _isPlaying = false;
};

// The shared counting of both displayers; V is int or float.
template <class V>
class NumberDisplayerBase : public engine::Component {
 public:
  V Number() const { return _number; }
  // A different value is stored and counted (or jumped) to; the same value does nothing.
  void Number(V value);
  // Stops the count, stores the value and shows it at once.
  void ResetNumber(V value);
  void ChangeDirect(V value);
  void HandleOldAnim();
  void HandleAnim(V oldValue, V newValue);
  bool IsCounting() const;

  void SetAnim(NumberScaleAnim* anim) { _anim = anim; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  virtual std::string Format(V value) const = 0;
  // The increase up to which a single slow count runs, and up to which the medium count is Medium1.
  virtual V SlowLimit() const = 0;
  virtual V MediumLimit() const = 0;

  template <class Speed>
  engine::Routine TextPlusAnim(V oldValue, V newValue, Speed speed);
  template <class Speed>
  engine::Routine TwoPartAnim(V oldValue, V newValue, Speed first, Speed slow);
  virtual engine::Routine StartCount(V oldValue, V newValue) = 0;

  engine::ui::Text* TextComponent();
  NumberScaleAnim* Anim();
  const NumberDisplayerConfig* _config = nullptr;

 private:
  framework::DelayGetComponent<engine::ui::Text> _text;
  engine::Ref<NumberScaleAnim> _anim;
  std::string _animPath;
  bool _animResolved = false;
  V _number{};
  uint64_t _currentCoroutine = 0;
};

class IntNumberDisplayer : public NumberDisplayerBase<int> {
 public:
  engine::Routine AddAnim40(int oldValue, int newValue);
  engine::Routine AddAnim100(int oldValue, int newValue);
  // Shows the number as a currency count ("20K" past 9999) instead of in full.
  bool _currency = false;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  std::string Format(int value) const override;
  int SlowLimit() const override { return 3; }
  int MediumLimit() const override { return 40; }
  engine::Routine StartCount(int oldValue, int newValue) override;
};

class FloatNumberDisplayer : public NumberDisplayerBase<float> {
 protected:
  std::string Format(float value) const override;
  float SlowLimit() const override { return 0.03f; }
  float MediumLimit() const override { return 0.4f; }
  engine::Routine StartCount(float oldValue, float newValue) override;
};

class CurrencyDisplayer : public engine::Component {
 public:
  float _animDuration = 0.5f;

  void InitData(int current, int target);
  void InitData(float current, float target);
  // Counts the text from current to target over _animDuration, then calls onCompleted.
  void PlayChangeAnim(std::function<void()> onCompleted = nullptr);
  void ResetToData(int value);
  void ResetToData(float value);
  engine::ui::Text* TextComponent();

  void Deserialize(const nlohmann::json& data) override;

 private:
  engine::Routine Count(std::function<void()> onCompleted);
  void Write(double value);

  std::string _textPath;
  engine::Ref<engine::ui::Text> _text;
  int _current = 0, _target = 0;
  float _currentFloat = 0, _targetFloat = 0;
  bool _initInt = true;
  uint64_t _anim = 0;
};

class NumberDisplayerTest : public engine::Component {
 public:
  int _setValue = 10;
  engine::Ref<IntNumberDisplayer> _displayer2;

  void Add();
  void Set();
  void Recover();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;

 private:
  std::string _displayerPath;
};

}  // namespace home_ui

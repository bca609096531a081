#pragma once
// Animated progress bars behind one small interface, and a numeric label for them.
//   ProgressBarFilled   an image filled by amount; moves its fill toward a target at _barMoveSpeed
//                       per second (the loading bar, health bars);
//   ProgressBarSlider   the same over a toolkit slider's value;
//   ProgressBar         the same over a rectangle's width;
//   NumberProgress      shows a bar's share as "p" percent or "n/max".
// A bar raises OnProgressStop when it reaches its target and OnProgressOver when it reaches full,
// and then disables itself until it gets a new target. All run on scaled time.
//
// Template fields: ProgressBarFilled "bar" (path of the filled image, "." by default),
// "barMoveSpeed"; ProgressBarSlider "slider", "barMoveSpeed"; ProgressBar "bar", "emptyWidth",
// "fullWidth", "barMoveSpeed"; NumberProgress "progress" (path of the bar's node), "text" (path),
// "type" ("NumToNum" or "Percentage"), "max".
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/event.h"

namespace engine::ui {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

namespace framework {

class IProgress {
 public:
  virtual ~IProgress() = default;
  // 0 to 1.
  virtual float CurrentPercentage() = 0;
};

class ProgressBarFilled : public engine::Component, public IProgress {
 public:
  engine::Ref<engine::ui::Image> _rectBar;
  float _barMoveSpeed = 1.0f;  // fill per second

  // Jumps to p (and takes it as the target).
  void Reset(float p);
  // Moves toward p from where the fill is.
  void UpdateProgress(float p);
  float CurrentPercentage() override;
  float Target() const { return _currentTargetPercentage; }

  Event<> OnProgressOver;
  Event<> OnProgressStop;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _currentTargetPercentage = 0;
  std::string _barPath = ".";
};

class ProgressBarSlider : public engine::Component, public IProgress {
 public:
  engine::Ref<engine::ui::Slider> _sliderBar;
  float _barMoveSpeed = 1.0f;  // value units per second

  void Reset(float value);
  void UpdateProgress(float value);
  float CurrentPercentage() override;
  float CurrentValue();

  Event<> OnProgressOver;
  Event<> OnProgressStop;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float _currentTargetValue = 0;
  std::string _sliderPath = ".";
};

class ProgressBar : public engine::Component, public IProgress {
 public:
  engine::Ref<engine::ui::RectTransform> _rectBar;
  float _emptyWidthValue = 0;
  float _fullWidthValue = 100;
  float _barMoveSpeed = 300;  // width units per second

  // Sets the target width for p and the width at once.
  void Reset(float p);
  // Sets the target width only (does not re-enable the bar).
  void UpdateProgress(float p);
  float CurrentPercentage() override;

  Event<> OnProgressOver;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float Width();
  void SetWidth(float width);
  float _currentTargetWidth = 0;
  std::string _barPath = ".";
};

class NumberProgress : public engine::Component {
 public:
  enum class DisplayType { NumToNum = 0, Percentage = 1 };

  IProgress* _progressInterface = nullptr;  // a component on a live object (checked each frame)
  engine::Ref<engine::ui::Text> _textDisplay;
  DisplayType _type = DisplayType::NumToNum;
  int _max = 10;

  // Sets _max and refreshes the label at once.
  void Reset(int max);
  void SetProgress(engine::Component* progress);
  void Refresh();
  // The label for a share p.
  static std::string Label(DisplayType type, float p, int max);

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Component> _progressComponent;
  std::string _progressPath, _textPath;
};

}  // namespace framework

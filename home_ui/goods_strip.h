#pragma once
// GoodsStrip: the goods row of the reward pages and of many home pages: the goods icon in its
// quality frame, the count as "x" + a short number ("x12K"), the equipment badges for equipment,
// an optional highlight for valuable goods and an optional intro button that floats the item tip.
//
//   auto* row = Templates::Instantiate(std::string(GoodsStrip::kTemplate), content)->GetComponent<GoodsStrip>();
//   row->OnInit({1, 500}, {});       // plain row
//   row->OnInit(reward, {true});     // highlight for Rare and better
//
// Template nodes, found by name below the row: "_icon", "_frame" (images), "_number" (text),
// "_effect" (object), "_equipTip", "_equipType" (images, optional), "_introButton" (optional).
// Component field: "qulityFrame" (the row's own quality frames, sprite descriptions; empty: the
// home's frames from ResourceProvider).
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "framework/goods_config.h"
#include "framework/reward_data.h"
#include "framework/strip.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace home_ui {

class GoodsStrip : public framework::Strip<framework::RewardData> {
 public:
  // A ready-made row (the row object itself carries the GoodsStrip).
  static constexpr const char* kTemplate = "ui/widgets/GoodsStrip";

  // Fills the row from the reward; args[0] (bool), when given, switches the highlight of Rare and
  // better goods on (true) or leaves it alone (false). A goods id without a row keeps the old look.
  void OnInit(const framework::RewardData& reward, const framework::StripParams& args) override;
  // Fills icon and frame from the weapon table (isEquip) or the run-prop table, then shows the row
  // and hides the equipment badge; an id missing from the table leaves icon and frame unchanged.
  void ShowGoods(int goodsId, bool isEquip);
  void SetTextColor(engine::Color color);
  // In the home scene: floats the open item tip over this row (not for equipment).
  void ShowIntro();

  // The goods row of the shown reward (null before OnInit or for an unknown id).
  const framework::GoodsData* Goods() const { return _data; }
  engine::ui::Image* Icon();
  engine::ui::Image* Frame();
  engine::ui::Text* Number();
  engine::GameObject* Effect();
  engine::ui::Image* EquipTip();
  engine::ui::Image* EquipType();
  engine::ui::Button* IntroButton();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  std::shared_ptr<engine::Sprite> OwnFrame(int quality) const;

  bool _resolved = false;
  engine::Ref<engine::ui::Image> _icon, _frame, _equipTip, _equipType;
  engine::Ref<engine::ui::Text> _number;
  engine::Ref<engine::GameObject> _effect;
  engine::Ref<engine::ui::Button> _introButton;
  std::vector<std::shared_ptr<engine::Sprite>> _qulityFrame;
  const framework::GoodsData* _data = nullptr;
  int _introListener = 0;
};

}  // namespace home_ui

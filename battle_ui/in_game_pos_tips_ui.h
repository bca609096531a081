#pragma once
// Off-screen pointers: while a boss, a tower, the wave-shop keeper or an ad building is outside the battle
// camera's view, a pointer at the edge of the screen shows its kind, an arrow toward it and, for
// the keeper and the ad buildings, its distance from the hero.
//   InGamePosTipsUI  the view: one pointer per such object, made as the object is created;
//   ScreenTipsStrip  one pointer, placing itself every frame.
//
// Pointers sit on the border of a rectangle 1080 wide and two reference half-heights high about the
// pointer layer's centre, where the ray from that centre toward the target leaves it. The top edge
// is lowered by the top offset (negative), and a pointer on a side stays below that line too, so the
// template's offset keeps every pointer clear of the HUD's top band.
//
// Template nodes: the view "originPoint", "parent" (the pointer layer) and "stripPrefab" (resource
// path of the pointer template, default "ui/battle/ScreenTipsStrip"); a pointer "textDistance",
// "rectArrow", "rectIcon", "rectDistanceArea", "bossIcon", "towerIcon", "shopIcon", "adBuildIcon",
// "contentObj", and the numbers "iconMove", "arrowMove", "distanceTextOffsetX", "posTopOffset".
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/in_game.h"
#include "battle_ui/template_refs.h"
#include "engine/math.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace battle {
class EnableUpdateBehaviour;
class GameADBuild;
class Monster;
class ShopNPC;
}  // namespace battle

namespace battle_ui {

class ScreenTipsStrip : public engine::Component {
 public:
  enum class PosType { Boss = 0, Tower = 1, Shop = 2, ADBuild = 3 };

  float _iconMove = 0.1f;  // interface world units from the pointer's centre along the arrow
  float _arrowMove = 0.1f;
  float _distanceTextOffsetX = 100;
  float _posTopOffset = -66;

  void Init(battle::InGame* context, engine::Transform* target, engine::ui::RectTransform* originPoint, PosType type);
  // The per-frame step, callable directly.
  void Step();
  void UpdateDistance();
  void UpdatePosition();
  void UpdateArrow();
  // Whether the target is drawn by the battle camera (its sprite's bounds, else its position).
  bool IsTargetVisible() const;

  PosType Type() const { return _type; }
  engine::GameObject* Content() const { return _contentObj; }
  engine::ui::Text* DistanceText() const { return _textDistance; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override { Step(); }

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::RectTransform* _rectTransform = nullptr;
  engine::ui::Text* _textDistance = nullptr;
  engine::ui::RectTransform* _rectArrow = nullptr;
  engine::ui::RectTransform* _rectIcon = nullptr;
  engine::ui::RectTransform* _rectDistanceArea = nullptr;
  engine::GameObject* _icons[4] = {};
  engine::GameObject* _contentObj = nullptr;
  engine::ui::RectTransform* _originPoint = nullptr;
  engine::Ref<engine::GameObject> _target;
  engine::Ref<engine::SpriteRenderer> _targetRenderer;
  engine::ui::RectTransform* _parent = nullptr;
  engine::Ref<engine::Component> _context;
  battle::InGame* _game = nullptr;
  PosType _type = PosType::Boss;
};

class InGamePosTipsUI : public framework::ElementUI<battle::InGame> {
 public:
  void OnMonsterSpawn(battle::Monster* monster);
  void OnTowerCreate(battle::EnableUpdateBehaviour* tower);
  void OnShopNPCCreate(battle::ShopNPC* npc);
  void OnAdBuildCreate(battle::GameADBuild* build);
  ScreenTipsStrip* CreateStrip(engine::Transform* target, ScreenTipsStrip::PosType type);
  void ClearAllStrip();
  const std::vector<ScreenTipsStrip*>& Strips() const { return _stripList; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::RectTransform* _originPoint = nullptr;
  engine::ui::RectTransform* _parent = nullptr;
  std::string _stripPrefab = "ui/battle/ScreenTipsStrip";
  std::vector<ScreenTipsStrip*> _stripList;
  framework::Event<battle::Monster*>::Token _spawnToken = 0;
  framework::Event<battle::EnableUpdateBehaviour*>::Token _towerToken = 0;
  framework::Event<battle::ShopNPC*>::Token _shopToken = 0;
  framework::Event<battle::GameADBuild*>::Token _adToken = 0;
};

}  // namespace battle_ui

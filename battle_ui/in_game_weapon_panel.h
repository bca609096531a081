#pragma once
// The weapon slots panel of the wave shop and its parts.
//   InGameWeaponPanel        one slot per weapon the hero may carry; dragging a weapon onto an equal
//                            one (same row, quality at most 3) plays the merge and merges them;
//                            tapping a weapon opens the detail panel; a weapon bought while every
//                            slot is taken flies from its card onto the equal equipped weapon;
//   ShopWeaponStrip          one slot item (its first child is the movable content);
//   ShopWeaponStripDrag      the drag handler on the content;
//   InGameWeaponDetailPanel  the weapon's name and full stats, and the button that sells it back.
//
// Template nodes of the panel: "templeFlyStrip" (a hidden ShopWeaponStrip), "weaponDetailPanel"
// (optional), "weaponStrips" (the slot items in slot order), "dragParent". A slot item: "icon",
// "iconFrame", "emptyBG", "btnClick" (on the content). The detail panel: "textDes", "name",
// "recyclePrice", "btnRecycle", "btnClose".
#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/ui/event_system.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
struct WeaponData;
}  // namespace battle

namespace battle_ui {

class ShopWeaponStrip;

class ShopWeaponStripDrag : public engine::Component,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler {
 public:
  ShopWeaponStrip* _context = nullptr;

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  // From the drag's start to its end (the release that ends it comes before OnEndDrag).
  bool IsDragging() const { return _dragging; }

 private:
  bool CanDrag() const;
  engine::Vec2 _offset;
  bool _dragging = false;
};

class ShopWeaponStrip : public framework::ElementSubUI<battle::InGame> {
 public:
  bool IsPlayingMergeAnim = false;
  engine::Transform* DragParent = nullptr;
  const battle::WeaponData* Data = nullptr;
  framework::Event<ShopWeaponStrip*> OnClick;
  framework::Event<ShopWeaponStrip*, ShopWeaponStrip*> OnDragTo;  // (dragged, target)

  void SetData(const battle::WeaponData* data, engine::Transform* dragParent, bool canDrag);
  void SetEmpty();
  void ClickStrip();
  // Not in a merge animation and flexible.
  bool CanDrag() const { return !IsPlayingMergeAnim && _isFlexible; }
  bool IsFlexible() const { return _isFlexible; }
  // The movable content: the item's first child.
  engine::Transform* Content() const;
  engine::ui::Button* ClickButton() const { return _btnClick; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override { Bind(); }
  void Awake() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _iconFrame = nullptr;
  engine::GameObject* _emptyBG = nullptr;
  engine::ui::Button* _btnClick = nullptr;
  ShopWeaponStripDrag* _drag = nullptr;
  bool _isFlexible = false;
  int _listener = 0;
};

class InGameWeaponDetailPanel : public framework::ElementSubUI<battle::InGame> {
 public:
  // The equipped weapon of a slot, with its sell-back price.
  // Both open at the tap; given the tapped slot's or icon's rectangle (screen pixels), they leave
  // it clear.
  void Show(const battle::WeaponData& data, int index, const std::optional<engine::Rect>& tapped = std::nullopt);
  // A shop offer's weapon: no price, no sell button.
  void ShowSimple(const battle::WeaponData& data, const std::optional<engine::Rect>& tapped = std::nullopt);
  void HandleDir();
  void ClickRecycle();
  void ClickClose();
  // max(5, truncate((waveIndex + 1) / 10 x BasePrice)) in single precision.
  static int RecyclePrice(const battle::WeaponData& data, int waveIndex);

  int Index() const { return _index; }
  const battle::WeaponData* Shown() const { return _data; }
  engine::ui::Button* RecycleButton() const { return _btnRecycle; }
  engine::ui::Button* CloseButton() const { return _btnClose; }
  engine::ui::Text* PriceText() const { return _recyclePrice; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void PlaceAtPointer(const std::optional<engine::Rect>& tapped);
  void Fill(const battle::WeaponData& data);
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Text* _textDes = nullptr;
  engine::ui::Text* _name = nullptr;
  engine::ui::Text* _recyclePrice = nullptr;
  engine::ui::Button* _btnRecycle = nullptr;
  engine::ui::Button* _btnClose = nullptr;
  int _index = -1;
  const battle::WeaponData* _data = nullptr;
  int _closeListener = 0, _recycleListener = 0;
};

class InGameWeaponPanel : public framework::ElementSubUI<battle::InGame> {
 public:
  bool CanDrag = true;
  float _shopMergeDuration = 0.5f;
  float _flyDisX = 100;
  float _flyUpDuration = 0.3f;
  float _waitDuration = 0.2f;
  float _toCenterDuration = 0.3f;

  void RefreshWeaponList();
  void ClickWeaponStrip(ShopWeaponStrip* item);
  void ResetStripDragPlace();
  void DragMoveToCompleted(ShopWeaponStrip* one, ShopWeaponStrip* two);
  // The merge by drag: the animation, then the weapon control merges, then the RefreshShop hint.
  void HandleDragMove(ShopWeaponStrip* one, ShopWeaponStrip* two);
  engine::Routine PlayMergeAnim(ShopWeaponStrip* one, ShopWeaponStrip* two);
  // A bought weapon flies from `from` (world point) onto slot targetStripIndex, then merges there.
  void PlayShopMergeAnim(const battle::WeaponData& weapon, engine::Vec2 from, int targetStripIndex,
                         std::function<void()> onCompleted);

  const std::vector<ShopWeaponStrip*>& Strips() const { return _weaponStrips; }
  int IndexOf(const ShopWeaponStrip* item) const;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  engine::Routine HandleDragMoveRoutine(ShopWeaponStrip* one, ShopWeaponStrip* two);
  engine::Routine ShopMergeRoutine(const battle::WeaponData* weapon, engine::Vec2 from, int targetStripIndex,
                                   std::function<void()> onCompleted);

  TemplateRefs _refs;
  bool _bound = false;
  ShopWeaponStrip* _templeFlyStrip = nullptr;
  InGameWeaponDetailPanel* _weaponDetailPanel = nullptr;
  std::vector<ShopWeaponStrip*> _weaponStrips;
  engine::Transform* _dragParent = nullptr;
  uint64_t _weaponToken = 0;
  // The completion of a bought weapon's flight, run at once when the panel closes before it lands,
  // so a paid weapon is never lost.
  std::function<void()> _pendingShopMerge;
  std::vector<framework::Event<ShopWeaponStrip*>::Token> _clickTokens;
  std::vector<framework::Event<ShopWeaponStrip*, ShopWeaponStrip*>::Token> _dragTokens;
};

}  // namespace battle_ui

#pragma once
// The UI's event system: hit tests against every canvas and turns the pointer events of
// engine::Input into pointer, click and drag events on UI nodes.
//
// One EventSystem exists per engine context, on a persistent object made on first use. Each frame
// (its Update, on unscaled time, so the UI works while the game is paused) it reads the frame's
// input events in order and, per pointer:
//   down   hit test; the pressed node is the nearest IPointerDownHandler up from the topmost hit
//          (or, without one, the nearest click handler); the drag candidate is the nearest
//          IDragHandler; enter events go to the hit and its ancestors;
//   move   enter/exit as the pointer crosses nodes; once it has moved pixelDragThreshold pixels
//          from where it went down, begin drag on the drag candidate (cancelling the press when
//          that is another node), then drag on every move;
//   up     up on the pressed node; click when the pointer is released over the node that took the
//          press and no drag took it away; drop on the hit under the pointer and end drag.
// Events go to every enabled handler component of the receiving node. A drag handler may give its
// drag to another node (a scroll view inside another one) with PassDragToParent.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;  // the node of the graphic that was hit
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;          // the canvas group it sorts in
  int sortingOrder = 0;
  int depth = 0;                     // drawing order within its canvas (higher: on top)
  Vec2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
 public:
  int pointerId = 0;
  Vec2 position;       // screen pixels
  Vec2 delta;          // since the previous event of this pointer
  Vec2 pressPosition;  // where it went down
  double clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;  // an IInitializePotentialDragHandler may turn it off
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  GameObject* pointerEnter() const { return pointerEnter_.Get(); }
  GameObject* pointerPress() const { return pointerPress_.Get(); }
  GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
  GameObject* pointerDrag() const { return pointerDrag_.Get(); }
  void setPointerPress(GameObject* o) { pointerPress_ = o; }
  void setPointerDrag(GameObject* o) { pointerDrag_ = o; }
  // Nodes the pointer is over (the hit and its ancestors).
  const std::vector<Ref<GameObject>>& hovered() const { return hovered_; }

  bool used() const { return used_; }
  void Use() { used_ = true; }

 private:
  friend class EventSystem;
  Ref<GameObject> pointerEnter_;
  Ref<GameObject> pointerPress_;
  Ref<GameObject> rawPointerPress_;
  Ref<GameObject> pointerDrag_;
  std::vector<Ref<GameObject>> hovered_;
  bool used_ = false;
};

// Handlers: components implement the ones they need.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};

class ExecuteEvents {
 public:
  // Calls fn on every active and enabled component of target that implements I; true when any did.
  template <class I>
  static bool Execute(GameObject* target, PointerEventData& data, void (I::*fn)(PointerEventData&)) {
    if (!target || target->IsDestroying() || !target->activeInHierarchy()) return false;
    std::vector<Component*> comps;
    for (auto& c : target->components()) comps.push_back(c.get());
    bool any = false;
    const InstanceId id = target->GetInstanceID();
    for (Component* c : comps) {
      if (!Object::Find(id)) break;  // a handler destroyed the node at once
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<I*>(c)) {
        (h->*fn)(data);
        any = true;
      }
    }
    return any;
  }
  template <class I>
  static bool CanHandle(GameObject* o) {
    for (auto& c : o->components())
      if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
  }
  // The nearest node from start up to the root that has a handler for I.
  template <class I>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
      if (CanHandle<I>(t->gameObject())) return t->gameObject();
    return nullptr;
  }
  // Sends the event to the nearest handler up from start; returns that node or null.
  template <class I>
  static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, void (I::*fn)(PointerEventData&)) {
    GameObject* handler = GetEventHandler<I>(start);
    if (handler) Execute<I>(handler, data, fn);
    return handler;
  }
};

class EventSystem : public Component {
 public:
  // The context's event system, made (on a persistent object named "EventSystem") when none exists.
  static EventSystem* current();
  // The context's event system or null; never makes one.
  static EventSystem* Existing();

  // Pixels a pressed pointer must move before a drag begins.
  float pixelDragThreshold = 10;

  // Every graphic under the point (screen pixels), topmost first: canvases by sorting order, then
  // drawing order within a canvas. Only raycast targets of enabled graphics count; a node is left
  // out when a CanvasGroup above it does not block raycasts or a mask above it does not contain
  // the point.
  void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);
  std::vector<RaycastResult> RaycastAll(Vec2 screen);
  // The topmost hit, or an invalid result.
  RaycastResult Raycast(Vec2 screen);
  // Whether the pointer (any pointer for -1) is over a UI node that takes raycasts.
  bool IsPointerOverGameObject(int pointerId = -1);

  // Canvases sorted for drawing (bottom first): root canvases and the nested ones that sort on
  // their own. Laid out first.
  const std::vector<Canvas*>& SortedCanvases();

  // A UI node by its path from a root object: "Canvas/Panel/Button". Active scene first, then the
  // persistent objects; inactive nodes are found too.
  static GameObject* Find(std::string_view path);

  // The state of a pointer that is down, or null.
  PointerEventData* GetPointerData(int pointerId);

  // Gives the drag that `from` received to the nearest drag handler above from's node: that node
  // gets OnInitializePotentialDrag and OnBeginDrag now, and the later drag and end-drag events.
  // False (nothing changes) when no node above handles drags.
  bool PassDragToParent(Component* from, PointerEventData& data);

  // Canvas bookkeeping.
  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ProcessEvent(const InputEvent& e);
  void PointerDown(int id, Vec2 pos);
  void PointerMove(int id, Vec2 pos);
  void PointerUp(int id, Vec2 pos, bool canceled);
  void UpdateHover(PointerEventData& data, GameObject* newEnter);
  void ProcessDrag(PointerEventData& data);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Canvas*> sorted_;
  uint64_t nextCanvasSeq_ = 1;
  std::map<int, PointerEventData> pointers_;
  std::vector<RaycastResult> scratch_;

  friend class Canvas;
};

}  // namespace engine::ui

/*
 * Turns the frame's input events into handler calls on UI nodes. Down, move and up each run a hit
 * test through Raycast, and its topmost graphic drives hover, press, drag and click. A pointer's
 * state lives in pointers_ from its down until its up, so a move or up without a down does
 * nothing. Hit tests take the canvases of SortedCanvases from the top one down, laying each out
 * first. Handlers run in the middle of these steps and may change the pointer's state, so parts of
 * it are read again after calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/small_sort.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace engine::ui {
namespace {

// The context's event system (a weak reference: it dies with its engine context).
Ref<EventSystem> g_current;

// Whether raycasts reach a node from above: every enabled group above it blocks raycasts and
// every mask above it contains the point.
bool ReachableFromAbove(RectTransform* node, Vec2 p) {
  for (Transform* t = node->transform()->parent(); t; t = t->parent()) {
    auto* rt = t->gameObject()->GetComponent<RectTransform>();
    if (!rt) continue;
    if (RectMask* m = rt->mask(); m && m->isActiveAndEnabled() && !m->Contains(p)) return false;
  }
  return CanvasGroup::AllowsRaycasts(node->transform()->parent() ? node->transform()->parent()->gameObject() : nullptr);
}

// Walks one canvas's tree depth first, parents before children, numbering enabled graphics 0, 1, 2
// and so on. A graphic counts even when the point misses it, so depth follows drawing order and
// not the number of hits.
struct HitWalker {
  Vec2 point;
  Canvas* canvas;
  std::vector<RaycastResult>* out;
  int drawIndex = 0;

  void Visit(RectTransform* node, const NodeSpace& space, bool allowed, bool isRoot) {
    GameObject* o = node->gameObject();
    if (!o->activeSelf() || o->IsDestroying()) return;
    if (!isRoot) {
      // Such a canvas gets its own walk in RaycastAll; entering it here would report its graphics
      // twice. isRoot keeps that walk from stopping at its own start node.
      if (Canvas* c = node->ownCanvas(); c && c->enabled() && c->sortsOnItsOwn()) return;  // drawn on its own
    }
    // allowed is passed by value, so a group affects its subtree but not its siblings. A group
    // that ignores its parents replaces the value, and can turn hits on again below a group that
    // lets pointers through.
    if (CanvasGroup* g = node->canvasGroup(); g && g->enabled())
      allowed = g->ignoreParentGroups() ? g->blocksRaycasts() : (allowed && g->blocksRaycasts());
    Vec2 local;
    const bool placed = space.ToLocal(point, local);
    if (Graphic* gr = node->graphic(); gr && gr->enabled()) {
      const int depth = drawIndex++;
      if (allowed && placed && gr->RaycastLocal(local))
        out->push_back({o, gr, canvas, canvas->sortingOrder(), depth, point});
    }
    // Checked after the node's own graphic, so the mask limits only the children. Sizes may be
    // negative: x 10 with width -4 covers 6 to 10.
    if (RectMask* m = node->mask(); m && m->enabled()) {
      const Rect r = node->currentRect();
      if (!placed || local.x < std::min(r.x, r.x + r.width) || local.x > std::max(r.x, r.x + r.width) ||
          local.y < std::min(r.y, r.y + r.height) || local.y > std::max(r.y, r.y + r.height))
        return;
    }
    for (RectTransform* child : node->rectChildren()) Visit(child, space.Child(child->transform()), allowed, false);
  }
};

}  // namespace

EventSystem* EventSystem::current() {
  if (EventSystem* es = g_current.Get()) return es;
  if (!Engine::Get()) return nullptr;
  GameObject* o = GameObject::Create("EventSystem");
  o->DontDestroyOnLoad();
  auto* es = o->AddComponent<EventSystem>();
  g_current = es;
  return es;
}

EventSystem* EventSystem::Existing() { return g_current.Get(); }

void EventSystem::OnDestroy() {
  if (g_current.Get() == this) g_current.Reset();
  UIRenderer::Unregister();
}

// ---- canvases ----

void EventSystem::RegisterCanvas(Canvas* canvas) {
  // Registering twice keeps the old sequence number. A canvas taken out and put back gets a higher
  // one: with A at 1, B at 2 and equal sortingOrder, A returns as 3 and lies above B.
  for (auto& r : canvases_)
    if (r.Get() == canvas) return;
  canvas->enableSeq_ = nextCanvasSeq_++;
  canvases_.push_back(canvas);
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return r.Get() == canvas || !r; });
}

const std::vector<Canvas*>& EventSystem::SortedCanvases() {
  // Few canvases exist; sorting each time also follows sortingOrder changes made in code.
  sorted_.clear();
  // Dead references must go first, because the loop below uses c without a null check.
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  for (auto& r : canvases_) {
    Canvas* c = r.Get();
    if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) sorted_.push_back(c);
  }
  SmallStableSort(sorted_.begin(), sorted_.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->enableSequence() < b->enableSequence();
  });
  return sorted_;
}

// ---- hit tests ----

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
  out.clear();
  // A copy, since each SortedCanvases call rebuilds sorted_, and one made during EnsureLayout
  // would upset this loop.
  const std::vector<Canvas*> canvases = SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* c = *it;
    c->EnsureLayout();
    RectTransform* root = c->rectTransform();
    // The walk starts at the canvas's own node, so for a nested canvas the masks and groups above
    // it must be checked here.
    const bool allowed = c->isRootCanvas() || ReachableFromAbove(root, screen);
    if (!allowed && !c->isRootCanvas()) continue;
    const size_t first = out.size();
    HitWalker walker{screen, c, &out};
    walker.Visit(root, NodeSpace::Of(root->transform()), true, true);
    // Only this canvas's part is turned round, so hits of higher canvases stay in front. Depths 0,
    // 2, 3 become 3, 2, 0.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  std::vector<RaycastResult> out;
  RaycastAll(screen, out);
  return out;
}

RaycastResult EventSystem::Raycast(Vec2 screen) {
  RaycastAll(screen, scratch_);
  return scratch_.empty() ? RaycastResult{} : scratch_.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  for (auto& [id, data] : pointers_)
    if ((pointerId < 0 || id == pointerId) && data.pointerCurrentRaycast.isValid() &&
        Object::Find(data.pointerCurrentRaycast.gameObject->GetInstanceID()))
      return true;
  // Stored hits answer for a given id, and whenever some pointer is down. Only a question about
  // any pointer, with none down, tests the input positions afresh.
  if (pointerId >= 0 || !pointers_.empty()) return false;
  for (const Pointer& p : Input::pointers())
    if (Raycast(p.position).isValid()) return true;
  return false;
}

GameObject* EventSystem::Find(std::string_view path) {
  Engine* e = Engine::Get();
  if (!e || path.empty()) return nullptr;
  if (GameObject* o = e->ActiveScene()->Find(path)) return o;
  return e->PersistentScene()->Find(path);
}

PointerEventData* EventSystem::GetPointerData(int pointerId) {
  auto it = pointers_.find(pointerId);
  // Points into the map, so it holds until PointerUp erases this pointer; other pointers coming or
  // going do not move it.
  return it == pointers_.end() ? nullptr : &it->second;
}

// ---- events ----

void EventSystem::Update() {
  UIRenderer::EnsureRegistered();
  // Copy: a handler may inject input (tests) while we walk.
  const std::vector<InputEvent> events = Input::frameEvents();
  for (const InputEvent& e : events) ProcessEvent(e);
}

void EventSystem::ProcessEvent(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown: PointerDown(e.pointerId, e.position); break;
    case InputEvent::Type::PointerMove: PointerMove(e.pointerId, e.position); break;
    case InputEvent::Type::PointerUp: PointerUp(e.pointerId, e.position, false); break;
    case InputEvent::Type::FocusLost: {
      // The ids are copied first because PointerUp erases from pointers_. A canceled release still
      // sends up, end drag and exit, but no click or drop.
      std::vector<int> ids;
      for (auto& [id, d] : pointers_) ids.push_back(id);
      for (int id : ids) PointerUp(id, pointers_[id].position, true);
      break;
    }
    default: break;
  }
}

void EventSystem::PointerDown(int id, Vec2 pos) {
  if (pointers_.count(id)) PointerUp(id, pointers_[id].position, true);  // a lost release
  PointerEventData& d = pointers_[id];
  d = PointerEventData{};
  d.pointerId = id;
  d.position = pos;
  d.pressPosition = pos;
  d.eligibleForClick = true;
  d.clickTime = Time::unscaledTime();
  d.clickCount = 1;
  const RaycastResult hit = Raycast(pos);
  d.pointerCurrentRaycast = hit;
  d.pointerPressRaycast = hit;
  GameObject* go = hit.gameObject;
  UpdateHover(d, go);
  // An enter handler may have ended this pointer, and d would then refer to an erased entry.
  if (!pointers_.count(id)) return;
  GameObject* press = go ? ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(go, d, &IPointerDownHandler::OnPointerDown)
                         : nullptr;
  if (!press && go) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(go);
  // Set after OnPointerDown has run, so a pressed node chosen by a handler is replaced here.
  d.pointerPress_ = press;
  d.rawPointerPress_ = go;
  GameObject* drag = go ? ExecuteEvents::GetEventHandler<IDragHandler>(go) : nullptr;
  d.pointerDrag_ = drag;
  if (drag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(int id, Vec2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerEventData& d = it->second;
  d.delta = pos - d.position;
  d.position = pos;
  const RaycastResult hit = Raycast(pos);
  d.pointerCurrentRaycast = hit;
  UpdateHover(d, hit.gameObject);
  ProcessDrag(d);
}

void EventSystem::ProcessDrag(PointerEventData& d) {
  if (!d.pointerDrag()) return;
  if (!d.dragging) {
    // Measured from the press position, not the last event. With a threshold of 10, a press at
    // (100, 100) moved to (106, 108) is exactly 10 away and begins the drag.
    const bool moved = (d.position - d.pressPosition).Length() >= pixelDragThreshold;
    if (d.useDragThreshold && !moved) return;
    d.dragging = true;
    ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag(), d, &IBeginDragHandler::OnBeginDrag);
  }
  // OnBeginDrag may have dropped the drag or passed it on, so the target is read again. After
  // PassDragToParent, the OnDrag below already goes to the new node.
  if (!d.dragging || !d.pointerDrag()) return;
  if (d.pointerPress() && d.pointerPress() != d.pointerDrag()) {
    // The drag takes the pointer: the pressed node is released without a click.
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress(), d, &IPointerUpHandler::OnPointerUp);
    d.eligibleForClick = false;
    d.pointerPress_.Reset();
    d.rawPointerPress_.Reset();
  }
  ExecuteEvents::Execute<IDragHandler>(d.pointerDrag(), d, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(int id, Vec2 pos, bool canceled) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerEventData& d = it->second;
  d.delta = pos - d.position;
  d.position = pos;
  const RaycastResult hit = Raycast(pos);
  d.pointerCurrentRaycast = hit;
  GameObject* go = hit.gameObject;
  // A release away from the last position counts as a move first. On a drag handler, a down and an
  // up 50 pixels apart with no move between still give begin drag, drag and end drag.
  if (d.delta.x != 0 || d.delta.y != 0) {
    UpdateHover(d, go);
    ProcessDrag(d);
  }
  if (GameObject* press = d.pointerPress())
    ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = go ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(go) : nullptr;
  // The pressed node must itself be the nearest click handler up from the release. If a child with
  // only a down handler took the press, its parent button gets no click.
  if (!canceled && d.pointerPress() && d.pointerPress() == clickHandler && d.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, d, &IPointerClickHandler::OnPointerClick);
  } else if (!canceled && d.dragging && d.pointerDrag() && go) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(go, d, &IDropHandler::OnDrop);
  }
  if (d.dragging && d.pointerDrag())
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag(), d, &IEndDragHandler::OnEndDrag);
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress_.Reset();
  d.rawPointerPress_.Reset();
  d.pointerDrag_.Reset();
  // Press and drag are already cleared when the exit handlers run. The erase comes last because d
  // lives in the map.
  UpdateHover(d, nullptr);
  pointers_.erase(id);
}

void EventSystem::UpdateHover(PointerEventData& d, GameObject* newEnter) {
  auto exitAll = [&]() {
    // Loops over a copy with hovered_ already empty, so a handler that changes the list cannot
    // break the loop.
    auto hovered = d.hovered_;
    d.hovered_.clear();
    for (auto& r : hovered)
      if (GameObject* o = r.Get()) ExecuteEvents::Execute<IPointerExitHandler>(o, d, &IPointerExitHandler::OnPointerExit);
  };
  GameObject* old = d.pointerEnter();
  // old is null on a first hit and also once the entered node is gone; exitAll then still reaches
  // ancestors left in hovered_.
  if (!newEnter || !old) {
    exitAll();
    if (!newEnter) {
      d.pointerEnter_.Reset();
      return;
    }
  }
  if (old == newEnter) return;
  // The nearest node that both are under keeps its hover.
  Transform* common = nullptr;
  // Climbs from the old node to the first one that is also above the new node. From Panel/A to
  // Panel/B that is Panel: A gets the exit, B the enter, Panel nothing.
  if (old)
    for (Transform* a = old->transform(); a && !common; a = a->parent())
      if (newEnter->transform()->IsChildOf(a)) common = a;
  if (old) {
    for (Transform* t = old->transform(); t && t != common; t = t->parent()) {
      GameObject* o = t->gameObject();
      std::erase_if(d.hovered_, [&](const Ref<GameObject>& r) { return r.Get() == o || !r; });
      ExecuteEvents::Execute<IPointerExitHandler>(o, d, &IPointerExitHandler::OnPointerExit);
    }
  }
  d.pointerEnter_ = newEnter;
  for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
    GameObject* o = t->gameObject();
    d.hovered_.push_back(o);
    ExecuteEvents::Execute<IPointerEnterHandler>(o, d, &IPointerEnterHandler::OnPointerEnter);
  }
}

bool EventSystem::PassDragToParent(Component* from, PointerEventData& data) {
  if (!from || !from->gameObject()) return false;
  Transform* parent = from->transform()->parent();
  GameObject* target = parent ? ExecuteEvents::GetEventHandler<IDragHandler>(parent->gameObject()) : nullptr;
  if (!target) return false;
  // From here on drag and end-drag events go to target; the node that gave the drag away gets no
  // OnEndDrag.
  data.pointerDrag_ = target;
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(target, data,
                                                          &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  ExecuteEvents::Execute<IBeginDragHandler>(target, data, &IBeginDragHandler::OnBeginDrag);
  return true;
}

}  // namespace engine::ui

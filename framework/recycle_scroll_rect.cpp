/*
 * Shows a long list through a small set of row objects that are moved and refilled as the content
 * scrolls. Init builds the set from the row template; UpdateUI, which every data change ends in,
 * calls it first and then lays the objects out again from the scroll position. LateUpdate handles
 * scrolling: when the top row changes, it hands over to RecycleDown or RecycleUp, which move
 * objects between the two ends of _cellCaches. Both find an object's row from its position through
 * RowOf, so Place and RowOf must keep using the same pitch.
 */
#include "framework/recycle_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/ui/rect_transform.h"

namespace framework {

void RecycleScrollRect::Deserialize(const nlohmann::json& data) {
  // An absent or empty path keeps a template that was already assigned in code; the spacing
  // likewise falls back to its present value.
  if (auto path = engine::JsonValue(data, "cellTemplate", std::string()); !path.empty()) CellTemplate = ObjectTemplate::FromPath(path);
  _contentPath = engine::JsonValue(data, "content", std::string());
  CellSpacing = engine::JsonValue(data, "cellSpacing", CellSpacing);
}

void RecycleScrollRect::Start() { Init(); }

void RecycleScrollRect::Init() {
  // A failed attempt leaves IsInit false, so the next data change tries again; after a success the
  // call costs nothing.
  if (IsInit) return;
  if (!ContentRect && !_contentPath.empty()) {
    if (engine::Transform* t = transform()->Find(_contentPath))
      ContentRect = t->gameObject()->GetComponent<engine::ui::RectTransform>();
  }
  engine::ui::RectTransform* content = ContentRect.Get();
  auto* self = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!content || !self || !CellTemplate) {
    engine::Console::Error("RecycleScrollRect on " + gameObject()->name() + ": the content, the view rectangle or the row template is missing");
    return;
  }
  _layoutSize = self->size();
  // The first object is made early to measure the row height, then reused as row 0 in the loop
  // below. Until then each failure has to destroy it, or every retry would leave a stray object
  // behind.
  engine::GameObject* first = CellTemplate.Instantiate();
  RecycleCell* firstCell = first ? first->GetComponent<RecycleCell>() : nullptr;
  if (!firstCell || !firstCell->RectTransform()) {
    engine::Console::Error("RecycleScrollRect on " + gameObject()->name() + ": the row template has no RecycleCell rectangle");
    if (first) engine::GameObject::DestroyImmediate(first);
    return;
  }
  _cellSize = firstCell->RectTransform()->size();
  // The height is a divisor just below, so zero must be stopped here.
  if (_cellSize.y <= 0) {
    engine::Console::Error("RecycleScrollRect on " + gameObject()->name() + ": the row template has no height");
    engine::GameObject::DestroyImmediate(first);
    return;
  }
  const float rowsInView = _layoutSize.y / _cellSize.y;
  // A view 450 high with rows 100 high gives 4.5 rows: _displayContentCount is 5 and 6 objects are
  // made. The spacing is left out of this division.
  _displayContentCount = static_cast<int>(std::ceil(rowsInView));
  const int objects = static_cast<int>(rowsInView + 2);
  _cellCaches.reserve(objects);
  _tmpRemoveds.reserve(objects);
  for (int i = 0; i < objects; ++i) {
    engine::GameObject* o = i == 0 ? first : CellTemplate.Instantiate();
    RecycleCell* cell = o ? o->GetComponent<RecycleCell>() : nullptr;
    // _cellCaches never receives a null, which is why the other methods use its entries unchecked.
    if (!cell) {
      if (o) engine::GameObject::DestroyImmediate(o);
      continue;
    }
    o->transform()->SetParent(content->transform(), false);
    engine::ui::RectTransform* rect = cell->RectTransform();
    // Rows hang from the top edge of the content, across its width.
    rect->setAnchors({0, 1}, {1, 1});
    rect->setPivot({0.5f, 1});
    rect->setSizeDelta({0, _cellSize.y});
    Place(cell, i, i);
    o->SetActive(true);
    _cellCaches.push_back(cell);
  }
  IsInit = true;
}

float RecycleScrollRect::ContentY() const {
  engine::ui::RectTransform* content = ContentRect.Get();
  return content ? content->anchoredPosition().y : 0;
}

int RecycleScrollRect::RowOf(RecycleCell* cell) const {
  // Inverse of Place: with a pitch of 105, an object at y = -315 is on row 3. A hidden object
  // still reports the row where it was last placed.
  return static_cast<int>(std::fabs(cell->RectTransform()->anchoredPosition().y) / Pitch());
}

void RecycleScrollRect::Place(RecycleCell* cell, int row, int siblingIndex) {
  cell->RectTransform()->setAnchoredPosition({0, -static_cast<float>(row) * Pitch()});
  cell->transform()->SetSiblingIndex(siblingIndex);
}

void RecycleScrollRect::UpdateUI() {
  Init();
  if (!IsInit) return;
  // Everything is hidden first, so objects left over when the rows run out stay hidden.
  for (RecycleCell* cell : _cellCaches) cell->gameObject()->SetActive(false);
  const int rows = static_cast<int>(_datas.size());
  engine::ui::RectTransform* content = ContentRect.Get();
  content->setSizeDelta({content->sizeDelta().x, Pitch() * static_cast<float>(rows)});
  // With 10 rows and a pitch of 105, a scroll of 2000 gives 19, cut to row 9. With no rows the
  // inner limit is -1, raised to 0, and the loop below does not run.
  const int start = std::max(std::min(static_cast<int>(ContentY() / Pitch()), rows - 1), 0);
  for (int i = 0; i < static_cast<int>(_cellCaches.size()) && start + i < rows; ++i) {
    RecycleCell* cell = _cellCaches[i];
    cell->gameObject()->SetActive(true);
    Place(cell, start + i, i);
    cell->SetUIData(_datas[start + i], start + i);
  }
  if (rows >= _displayContentCount) _currentIndex = start;
}

void RecycleScrollRect::LateUpdate() {
  if (!IsInit || _cellCaches.empty()) return;
  const int rows = static_cast<int>(_datas.size());
  // Last top row that still fills the view: 20 rows with 5 displayed give 15. The floor of 0 also
  // keeps the bounds of std::clamp in order when the list is shorter than the view.
  const int maxIndex = std::max(rows - _displayContentCount, 0);
  const int index = std::clamp(static_cast<int>(ContentY() / Pitch()), 0, maxIndex);
  // Scrolling within one row ends here; objects are touched only when the top row changes.
  if (index == _currentIndex) return;
  // The direction comes from where the first object really is, not from _currentIndex. If it
  // already sits on the new top row, only the index is updated.
  const int firstRow = RowOf(_cellCaches.front());
  if (firstRow < index) RecycleDown(index);
  else if (firstRow > index) RecycleUp(index);
  _currentIndex = index;
}

// Fills a recycled object, showing it only while its row exists.
static void Fill(RecycleCell* cell, const std::vector<std::shared_ptr<RecycleCellData>>& datas, int row) {
  // Both callers check that the row exists; the access to datas below has no check of its own.
  if (!cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(true);
  cell->SetUIData(datas[row], row);
}

void RecycleScrollRect::RecycleDown(int index) {
  _tmpRemoveds.clear();
  size_t kept = 0;
  // Compacts in place: kept never passes the element being read, so nothing unread is overwritten.
  // With objects on rows 0 to 5 and index 2, rows 2 to 5 move to slots 0 to 3, and the objects of
  // rows 0 and 1 take slots 4 and 5 to become rows 6 and 7.
  for (RecycleCell* cell : _cellCaches) {
    if (RowOf(cell) < index) _tmpRemoveds.push_back(cell);
    else _cellCaches[kept++] = cell;
  }
  for (RecycleCell* cell : _tmpRemoveds) _cellCaches[kept++] = cell;
  const int objects = static_cast<int>(_cellCaches.size());
  const int rows = static_cast<int>(_datas.size());
  for (int j = objects - static_cast<int>(_tmpRemoveds.size()); j < objects; ++j) {
    if (index + j < rows) {
      Place(_cellCaches[j], index + j, j);
      Fill(_cellCaches[j], _datas, index + j);
    } else if (_cellCaches[j]->gameObject()->activeSelf()) {
      _cellCaches[j]->gameObject()->SetActive(false);  // no row left for it
    }
  }
  _tmpRemoveds.clear();
}

void RecycleScrollRect::RecycleUp(int index) {
  _tmpRemoveds.clear();
  for (int i = static_cast<int>(_cellCaches.size()) - 1; i >= 0; --i)
    if (RowOf(_cellCaches[i]) > index + _displayContentCount) _tmpRemoveds.push_back(_cellCaches[i]);
  // The collected ones go to the front, each in front of the one before: the last collected first.
  size_t write = _cellCaches.size();
  // Walks backwards so that write never drops below the element being read. With objects on rows 4
  // to 9, index 1 and 5 displayed, rows 9, 8 and 7 are collected, rows 4 to 6 move to slots 3 to
  // 5, and slots 0 to 2 become rows 1 to 3.
  for (int i = static_cast<int>(_cellCaches.size()) - 1; i >= 0; --i) {
    RecycleCell* cell = _cellCaches[i];
    if (std::find(_tmpRemoveds.begin(), _tmpRemoveds.end(), cell) == _tmpRemoveds.end()) _cellCaches[--write] = cell;
  }
  for (size_t k = 0; k < _tmpRemoveds.size(); ++k) _cellCaches[_tmpRemoveds.size() - 1 - k] = _tmpRemoveds[k];
  const int rows = static_cast<int>(_datas.size());
  for (int j = 0; j < static_cast<int>(_tmpRemoveds.size()) && index + j < rows; ++j) {
    Place(_cellCaches[j], index + j, j);
    Fill(_cellCaches[j], _datas, index + j);
  }
  _tmpRemoveds.clear();
}

void RecycleScrollRect::SetUIData(const std::vector<std::shared_ptr<RecycleCellData>>& datas) {
  _datas = datas;
  UpdateUI();
}

void RecycleScrollRect::AddUIData(std::shared_ptr<RecycleCellData> data) {
  // Each call lays the objects out again, so a batch of rows is cheaper through SetUIData.
  _datas.push_back(std::move(data));
  UpdateUI();
}

void RecycleScrollRect::RemoveUIData(const std::shared_ptr<RecycleCellData>& data) {
  // Matches the same record object, not an equal GetID().
  auto it = std::find(_datas.begin(), _datas.end(), data);
  if (it != _datas.end()) _datas.erase(it);
  UpdateUI();
}

void RecycleScrollRect::CleanUIDatas() {
  _datas.clear();
  UpdateUI();
}

bool RecycleScrollRect::TryGetCell(int id, RecycleCell*& cell) const {
  for (RecycleCell* c : _cellCaches) {
    // Objects that were never filled have no Data and are skipped.
    if (c->Data && c->Data->GetID() == id) {
      cell = c;
      return true;
    }
  }
  cell = nullptr;
  return false;
}

}  // namespace framework

#pragma once
// RecycleScrollRect: a vertical list that shows any number of rows with a few row objects. The rows
// are records (RecycleCellData); the row objects (RecycleCell, made from CellTemplate under
// ContentRect) are kept in row order and refilled as they scroll out of view, so scrolling refills
// only the objects that left the view and allocates nothing.
//
// Row r sits at anchored y = -r * pitch in the content (pitch = row height + CellSpacing), the
// content being anchored to the top of the view; the content's anchored y is how far it has been
// scrolled. The view makes trunc(view height / row height + 2) row objects.
//
//   list->CellTemplate = ObjectTemplate::FromPath("ui/Rows/TaskRow");
//   list->ContentRect = content;
//   list->SetUIData(rows);
//
// Template fields: "cellTemplate" (template path), "content" (path of the content node),
// "cellSpacing".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/delay_get_component.h"
#include "framework/object_template.h"

namespace framework {

// A row record.
class RecycleCellData {
 public:
  virtual ~RecycleCellData() = default;
  virtual int GetID() const = 0;
};

// A row object.
class RecycleCell : public engine::Component {
 public:
  // The row it shows (empty before it is first filled).
  std::shared_ptr<RecycleCellData> Data;
  int Index = -1;  // the row number it was last filled with
  engine::ui::RectTransform* RectTransform() { return _rectTransform.Get(gameObject()); }
  // Stores the row; rows override it to fill themselves.
  virtual void SetUIData(const std::shared_ptr<RecycleCellData>& data, int index) {
    Data = data;
    Index = index;
  }

 private:
  DelayGetComponent<engine::ui::RectTransform> _rectTransform;
};

class RecycleScrollRect : public engine::Component {
 public:
  ObjectTemplate CellTemplate;
  engine::Ref<engine::ui::RectTransform> ContentRect;
  float CellSpacing = 5;
  bool IsInit = false;

  // Replaces all rows (copies the list) and redraws.
  void SetUIData(const std::vector<std::shared_ptr<RecycleCellData>>& datas);
  void AddUIData(std::shared_ptr<RecycleCellData> data);
  // Removes the row's first occurrence and redraws.
  void RemoveUIData(const std::shared_ptr<RecycleCellData>& data);
  void CleanUIDatas();
  bool HasUIDatas() const { return !_datas.empty(); }
  // The first row object showing a row of that id.
  bool TryGetCell(int id, RecycleCell*& cell) const;
  const std::vector<RecycleCell*>& AllCaches() const { return _cellCaches; }
  // Redraws from the content's position.
  void UpdateUI();

  int DisplayContentCount() const { return _displayContentCount; }
  int CurrentIndex() const { return _currentIndex; }
  float Pitch() const { return _cellSize.y + CellSpacing; }
  // Makes the row objects now (otherwise on the first data change or at start).
  void Init();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  int RowOf(RecycleCell* cell) const;
  void Place(RecycleCell* cell, int row, int siblingIndex);
  void RecycleDown(int index);
  void RecycleUp(int index);
  float ContentY() const;

  engine::Vec2 _layoutSize;
  engine::Vec2 _cellSize{0, 100};
  int _displayContentCount = 0;
  std::vector<std::shared_ptr<RecycleCellData>> _datas;
  std::vector<RecycleCell*> _cellCaches;
  std::vector<RecycleCell*> _tmpRemoveds;
  int _currentIndex = 0;
  std::string _contentPath;
};

}  // namespace framework

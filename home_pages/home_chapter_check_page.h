#pragma once
// HomeChapterCheckPage (page 20): the chapter select list, chapters 1 to 33 as rows (ChapterStrip)
// with their number and name, picture, lock, play button, reward boxes (ChapterSelectBox, each
// claimable once the chapter's best wave has passed its wave) and a tip button listing the chapter's
// run props and weapons (HomeChapterUnlockTip, page 23). Play closes the page, selects the chapter
// and hands the hero to the map's transport, whose end spends the energy and starts the run.
// Opened with [home element].
//
// Chapter numbers: chapter c is the ChapterSystem's SelectChapterNumber c (0 is the first battle,
// played from the loading scene, and has no row here); the tables' rows of chapter c (the map row,
// the chapter-box row, the battle's chapter row) have the id c + 1, and the battle keeps its best
// waves under that id, so the page reads them there (ChapterTableID).
//
// Box numbers: while the rows are built in chapter order every box takes the next number from 1;
// box n's claimed flag is the stored bool "ChapterSelectStrip_ChapterSelectGiftBox_{n}".
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "framework/chapter_number.h"
#include "framework/persistence_data.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/chapter_box_data.h"
#include "home/chapter_system.h"
#include "home/map_data.h"
#include "home_pages/page_kit.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace home_ui {
class Home;
}

namespace home_pages {

class HomeChapterCheckPage;

// The table id of chapter c's rows (map, chapter box, battle chapter and its best wave).
inline int ChapterTableID(int chapter) { return framework::ChapterNumber::TableID(chapter); }

class ChapterSelectBox : public engine::Component {
 public:
  static std::string GotKey(int index);

  void SetData(int index, bool isPass, const home::ChapterBox& reward);
  void GetReward();

  bool IsPass() const { return _isPass; }
  bool IsGot() const { return _isGot && _isGot->Value(); }
  int Index() const { return _index; }
  const home::ChapterBox& Reward() const { return _reward; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void Refresh();
  bool _resolved = false;
  std::unique_ptr<framework::PersistenceData<bool>> _isGot;
  bool _isPass = false;
  int _index = 0;
  home::ChapterBox _reward;
  engine::ui::Image* _box = nullptr;
  engine::GameObject* _gotTip = nullptr;
  engine::ui::Button* _chapterBoxButton = nullptr;
  ButtonBindings _bindings;
};

class ChapterStrip : public framework::Strip<home::MapData> {
 public:
  static constexpr const char* kTemplate = "ui/rows/ChapterStrip";
  static constexpr int kBoxWidgets = 3;

  // args = [chapter number (int), home element (Home*), page (HomeChapterCheckPage*)].
  void OnInit(const home::MapData& data, const framework::StripParams& args) override;
  void SetRewardBox();
  void Play();
  void OpenUnlockTip();

  int ChapterNumber() const { return _chapterNumber; }
  bool IsUnlocked() const;
  engine::ui::Button* PlayButton() const { return _playButton; }
  engine::ui::Button* TipButton() const { return _tipButton; }
  const std::vector<ChapterSelectBox*>& Boxes() const { return _boxes; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  home_ui::Home* _context = nullptr;
  HomeChapterCheckPage* _parent = nullptr;
  home::ChapterSystem* _chapterSystem = nullptr;
  int _chapterNumber = 0;
  engine::ui::Text* _chapterName = nullptr;
  engine::ui::Text* _bestWave = nullptr;
  engine::ui::Image* _map = nullptr;
  engine::GameObject* _lock = nullptr;
  engine::ui::Button* _playButton = nullptr;
  engine::ui::Button* _tipButton = nullptr;
  std::vector<ChapterSelectBox*> _boxes;
  ButtonBindings _bindings;
};

class HomeChapterCheckPage : public framework::UIBase<home::ChapterSystem> {
 public:
  static constexpr int kFirstMapRow = 2;
  static constexpr int kLastMapRow = 34;

  // Boxes numbered so far while the rows are built.
  int AllBoxNumber = 0;

  void OnShow(const framework::UIParams& params) override;
  void ShowAnim() override { SlideInFromBelow(*this); }
  void OpenUnlockTip(int chapter);

  const std::vector<ChapterStrip*>& Rows() const { return _rows; }
  ChapterStrip* RowOfChapter(int chapter) const;
  engine::ui::RectTransform* Content() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine MoveToPlayerChapter();
  bool _resolved = false;
  bool _pendingMove = false;
  home_ui::Home* _context = nullptr;
  engine::GameObject* _content = nullptr;
  engine::ui::Button* _maskButton = nullptr;
  std::vector<ChapterStrip*> _rows;
  ButtonBindings _bindings;
};

// HomeChapterUnlockTip (page 23): the run props and weapons of a chapter as icons. Opened with
// [chapter number]: the title is chapter c's map row (id c + 1), the icons come from the map row
// with id c (the props and weapons that chapter c - 1's win opened), -1 entries skipped.
class HomeChapterUnlockTip : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;
  void ShowAnim() override {}
  void Deserialize(const nlohmann::json& data) override;
  void SetUnlockInfo(int chapter);
  // The icon rows built by the last SetUnlockInfo, props first.
  int IconCount() const;
  bool ListShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  engine::ui::Text* _title = nullptr;
  engine::ui::Button* _maskButton = nullptr;
  engine::GameObject* _unlockContent = nullptr;
  // The icon template (`_unlockStrip`): an icon in its quality frame, without a count.
  std::string _unlockStrip = "ui/widgets/UnlockGoodsStrip";
  ButtonBindings _bindings;
};

// Whether a map row offers the unlock tip: it lists at least one run prop and at least one weapon.
bool HasUnlockTip(const home::MapData* row);

}  // namespace home_pages

namespace home_pages {

// HomeChapterBoxPage: the chapter boxes as one chain over all chapters (ChapterSystem's
// RewardUnlockProgress boxes unlocked by battle results, RewardPickUpProgress claimed): it shows the
// next box's rewards and claims it. The page table has no name for it, so the page manager never
// opens it; its template is assets/ui/HomeChapterBoxPage.json.
class HomeChapterBoxPage : public framework::UIBase<home::ChapterSystem> {
 public:
  static HomeChapterBoxPage* Instance() { return _instance.Get(); }
  engine::ui::Button* GotRewardButton = nullptr;

  void OnShow(const framework::UIParams& params) override;
  void ShowAnim() override {}
  void Refresh();
  // Claims the next box when one waits: the chain moves on, the reward page grants its rewards.
  void GetReward();
  const std::vector<framework::RewardData>& RewardData() const { return _rewardData; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Resolve();
  static inline engine::Ref<HomeChapterBoxPage> _instance;
  bool _resolved = false;
  std::vector<framework::RewardData> _rewardData;
  engine::ui::Text *_topTip = nullptr, *_downTip = nullptr, *_currentBoxTip = nullptr;
  engine::GameObject* _firstBox = nullptr;
  std::vector<engine::GameObject*> _goodsStrips;
  ButtonBindings _bindings;
};

// ChapterBoxStrip: a row of the chapter box chain (one ChapterBoxData row); it keeps its row and
// nothing more. Its template (kTemplate) holds the looks "_openNode", "_closeNode", "_lockNode" and
// the text "_intro", which no code writes; nothing makes the row yet.
class ChapterBoxStrip : public framework::Strip<home::ChapterBoxData> {
 public:
  static constexpr const char* kTemplate = "ui/rows/ChapterBoxStrip";
};

}  // namespace home_pages

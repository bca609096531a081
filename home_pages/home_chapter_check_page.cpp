/*
 * Builds the chapter list and its unlock tip, and runs a page that claims chapter boxes one after
 * another. HomeChapterCheckPage::OnShow makes a ChapterStrip for each map row it finds, and the
 * strip fills its ChapterSelectBox widgets with numbers drawn from the page's shared AllBoxNumber,
 * so build order decides which stored flag a box uses. Widgets are looked up once by Resolve,
 * which Awake, OnEnable and the show or init steps call, so whichever runs first finds them ready.
 * Buttons are bound on enable and released on disable.
 */
#include "home_pages/home_chapter_check_page.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/ldebug.h"
#include "framework/transform_extension.h"
#include "framework/ui_manager.h"
#include "home/leaf_system.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/map_controller.h"
#include "home_ui/resource_provider.h"

namespace home_pages {

using framework::App;

namespace {

// Logs a missing id and leaves the rest to the caller: the list skips that row, and the tip page
// leaves its title as it was.
const home::MapData* MapRowByID(int id) {
  const home::MapData* row = nullptr;
  if (!home::MapDataConfig::Instance().TryGetConfigByID(id, row))
    framework::LDebug::LogError("HomeChapterCheckPage", "No map row " + std::to_string(id));
  return row;
}

bool HasEntry(const std::vector<int>& ids) { return !ids.empty(); }

}  // namespace

// A null row gives false, so the result of a failed lookup can be passed straight in. One filled
// list is not enough: props without weapons also give false.
bool HasUnlockTip(const home::MapData* row) { return row && HasEntry(row->UnlockID) && HasEntry(row->WeapUnlockID); }

// [ChapterSelectBox] ----------------------------------------------------------------------------

std::string ChapterSelectBox::GotKey(int index) { return "ChapterSelectStrip_ChapterSelectGiftBox_" + std::to_string(index); }

void ChapterSelectBox::Awake() { Resolve(); }

void ChapterSelectBox::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _box = NodeComponent<engine::ui::Image>(gameObject(), "_box");
  _gotTip = Node(gameObject(), "_gotTip");
  _chapterBoxButton = NodeComponent<engine::ui::Button>(gameObject(), "_chapterBoxButton");
}

void ChapterSelectBox::OnEnable() {
  Resolve();
  _bindings.Bind(_chapterBoxButton, [this] { GetReward(); });
}

void ChapterSelectBox::OnDisable() { _bindings.Clear(); }

// Must run before the box can be claimed, as GetReward does nothing while _isGot is null. The
// flag's key depends on the index, so a new handle is made here, and it has to exist before
// Refresh asks IsGot.
void ChapterSelectBox::SetData(int index, bool isPass, const home::ChapterBox& reward) {
  Resolve();
  _index = index;
  _isGot = std::make_unique<framework::PersistenceData<bool>>(GotKey(index), false);
  _reward = reward;
  _isPass = isPass;
  if (_box) home_ui::ResourceProvider::Instance()->SetGray(_box, !isPass);
  Refresh();
  SetActive(gameObject(), true);
}

void ChapterSelectBox::Refresh() {
  SetActive(_box, !IsGot());
  SetActive(_gotTip, IsGot());
}

// The wave is tested before the claimed flag, so a box not yet passed names the wave it needs.
// Neither refusal changes any state.
void ChapterSelectBox::GetReward() {
  if (!_isGot) return;
  if (!_isPass) {
    Toast("unlock_waves_tip", {_reward.MonsterWave});
    return;
  }
  if (_isGot->Value()) {
    Toast("award_received");
    return;
  }
  ShowRewardPage(_reward.RewardDatas, "ChapterBox");
  // From here on a further press ends at the "award_received" toast. Refresh reads this flag, so
  // it has to come after the write.
  _isGot->Value(true);
  Refresh();
}

// [ChapterStrip] --------------------------------------------------------------------------------

void ChapterStrip::Awake() { Resolve(); }

void ChapterStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _chapterName = NodeComponent<engine::ui::Text>(self, "_chapterName");
  _bestWave = NodeComponent<engine::ui::Text>(self, "_bestWave");
  _map = NodeComponent<engine::ui::Image>(self, "_map");
  _lock = Node(self, "_lock");
  _playButton = NodeComponent<engine::ui::Button>(self, "_playButton");
  _tipButton = NodeComponent<engine::ui::Button>(self, "_tipButton");
  // A missing widget is skipped and the list closes up: without ChapterSelectBox1, _boxes holds
  // widgets 0 and 2, and the chapter's second box goes to widget 2. The _resolved guard keeps a
  // second pass from adding the same widgets again.
  for (int i = 0; i < kBoxWidgets; ++i)
    if (auto* box = NodeComponent<ChapterSelectBox>(self, "ChapterSelectBox" + std::to_string(i))) _boxes.push_back(box);
}

void ChapterStrip::OnEnable() {
  Resolve();
  _bindings.Bind(_playButton, [this] { Play(); });
  _bindings.Bind(_tipButton, [this] { OpenUnlockTip(); });
}

void ChapterStrip::OnDisable() { _bindings.Clear(); }

// False until OnInit has set the chapter system. With UnlockChapterNumber at 5, chapters 1 to 5
// are open and 6 is locked.
bool ChapterStrip::IsUnlocked() const {
  return _chapterSystem && _chapterSystem->UnlockChapterNumber->Value() >= _chapterNumber;
}

// The system, chapter number and page are set first, because IsUnlocked and SetRewardBox read
// them. Tint, lock and play button all follow the one unlocked value, so they can't disagree.
void ChapterStrip::OnInit(const home::MapData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  _chapterSystem = &App::Instance().GetSystem<home::ChapterSystem>();
  // The three arguments are taken together or not at all. The casts are by value, so an argument
  // of another type throws std::bad_any_cast; a null Home* passes as long as it has that type.
  if (args.size() >= 3) {
    _chapterNumber = std::any_cast<int>(args[0]);
    _context = std::any_cast<home_ui::Home*>(args[1]);
    _parent = std::any_cast<HomeChapterCheckPage*>(args[2]);
  }
  if (_map) _map->setSprite(home_ui::ResourceProvider::Instance()->GetIcon(data.ChapterIcon));
  const bool unlocked = IsUnlocked();
  SetActive(_playButton, unlocked);
  if (_map) _map->setTint(unlocked ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
  SetActive(_lock, !unlocked);
  SetText(_chapterName, Format("{0}.{1}", {_chapterNumber, Tr(data.ChapterNameTag)}));
  const int best = _chapterSystem->GetPassMonsterWaveByChapter(ChapterTableID(_chapterNumber));
  // A chapter with no recorded wave gets an empty text instead of a wave 0.
  SetText(_bestWave, best > 0 ? Tr("wave_x", {best}) : "");
  SetRewardBox();
  SetActive(gameObject(), true);
  // The tip lists what the win of the chapter before opened: the map row with id = chapter.
  SetActive(_tipButton, HasUnlockTip(MapRowByID(_chapterNumber)));
}

void ChapterStrip::SetRewardBox() {
  const home::ChapterBoxData* row = nullptr;
  // Without a row there is nothing to number or claim, so the widgets are hidden and AllBoxNumber
  // stays as it is.
  if (!home::ChapterBoxDataConfig::Instance().TryGetConfigByID(ChapterTableID(_chapterNumber), row)) {
    framework::LDebug::LogError("HomeChapterCheckPage", "No chapter-box row for chapter " + std::to_string(_chapterNumber));
    for (ChapterSelectBox* box : _boxes) SetActive(box->gameObject(), false);
    return;
  }
  const int best = _chapterSystem->GetPassMonsterWaveByChapter(ChapterTableID(_chapterNumber));
  for (size_t i = 0; i < _boxes.size(); ++i) {
    // Widgets beyond the chapter's boxes are hidden and take no number.
    if (i >= row->ChapterBoxes.size()) {
      SetActive(_boxes[i]->gameObject(), false);
      continue;
    }
    // The counter is raised before use, so the first box gets 1; if chapter 1 fills three widgets,
    // chapter 2 starts at 4. The number selects the saved claimed flag, so changing the order of
    // rows, the boxes shown per chapter or the number of calls ties old flags to other boxes.
    // Without a page the numbers restart at 1 in the row.
    const int number = _parent ? ++_parent->AllBoxNumber : static_cast<int>(i) + 1;
    // The comparison is strict: for a box at wave 10 a best wave of 10 is not enough, and 11 is.
    _boxes[i]->SetData(number, best > row->ChapterBoxes[i].MonsterWave, row->ChapterBoxes[i]);
  }
  // Surplus boxes are logged, not shown, and don't advance the numbering.
  if (row->ChapterBoxes.size() > _boxes.size())
    framework::LDebug::LogError("HomeChapterCheckPage", "Chapter " + std::to_string(_chapterNumber) +
                                                           " has more boxes than its row shows");
}

void ChapterStrip::Play() {
  if (!_chapterSystem) return;
  if (!IsUnlocked()) {
    Toast("chapter_lock_tip", {_chapterNumber});
    return;
  }
  // Four or fewer leaves stop the start here, so 5 is the lowest balance that goes on. This check
  // spends nothing.
  if (App::Instance().GetSystem<home::LeafSystem>().LeafValue() <= 4) {
    home_ui::HomeMainUI::ReportLackOfPower();
    return;
  }
  // Written after both checks, so a refused press leaves the earlier selection in place.
  _chapterSystem->SelectChapterNumber->Value(_chapterNumber);
  if (_parent) _parent->Close();
  home_ui::MapController* map = nullptr;
  // Contains is asked before GetController, so a page opened without a home, or with a home that
  // has no map controller, takes the direct start below.
  if (_context && _context->Controllers().Contains<home_ui::MapController>())
    map = _context->GetController<home_ui::MapController>();
  if (map) {
    map->StartTransportPlayer();
  } else {
    // Outside the home map (no transport to run) the run starts at once.
    home_ui::HomeMainUI::SpendAndEnterGame();
  }
}

void ChapterStrip::OpenUnlockTip() {
  if (_parent) _parent->OpenUnlockTip(_chapterNumber);
}

// [HomeChapterCheckPage] ------------------------------------------------------------------------

void HomeChapterCheckPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeChapterCheckPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _content = Node(gameObject(), "_content");
  _maskButton = NodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
}

void HomeChapterCheckPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton, [this] { Close(); });
  // The flag is cleared before the routine starts, so one show scrolls once, and enabling the page
  // again without a new show leaves the list alone.
  if (_pendingMove) {
    _pendingMove = false;
    StartRoutine(MoveToPlayerChapter());
  }
}

void HomeChapterCheckPage::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

engine::ui::RectTransform* HomeChapterCheckPage::Content() const {
  return _content ? _content->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void HomeChapterCheckPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _context = nullptr;
  if (!params.empty()) {
    // The pointer form of any_cast gives null for another type, so an unexpected argument leaves
    // _context null instead of throwing.
    if (const auto* home = std::any_cast<home_ui::Home*>(&params[0])) _context = *home;
  }
  if (!_content) return;
  // The chapter is the row id less one: row 2 becomes chapter 1 and row 34 chapter 33.
  for (int id = kFirstMapRow; id <= kLastMapRow; ++id) {
    const home::MapData* map = MapRowByID(id);
    // A gap in the table drops one chapter but doesn't renumber the later ones, as their numbers
    // come from the id and not from a count.
    if (!map) continue;
    engine::GameObject* object = engine::Templates::Instantiate(std::string(ChapterStrip::kTemplate), _content->transform());
    ChapterStrip* row = object ? object->GetComponent<ChapterStrip>() : nullptr;
    // Later rows use the same template, so building stops here. The return also skips
    // _pendingMove, and the list is not scrolled.
    if (!row) {
      framework::LDebug::LogError("HomeChapterCheckPage", "The row template is missing");
      return;
    }
    row->OnInit(*map, {id - 1, _context, this});
    _rows.push_back(row);
  }
  // The page is activated after its show step: the move starts when it is enabled.
  _pendingMove = true;
}

engine::Routine HomeChapterCheckPage::MoveToPlayerChapter() {
  co_await engine::WaitForSecondsRealtime(0.1f);
  const int unlocked = System->UnlockChapterNumber->Value();
  // Up to chapter 3 the list stays where it is. Each further chapter adds 400 units: chapter 4
  // gives 400 * 4 - 800 = 800, chapter 10 gives 3200.
  if (unlocked > 3) {
    if (engine::ui::RectTransform* content = Content())
      engine::tween::AnchorPosY(content, 400.0f * unlocked - 800.0f, 0.5f);
  }
}

// Searches by chapter number, not by index, since skipped map rows would shift the positions. A
// chapter without a row, such as 0, gives null.
ChapterStrip* HomeChapterCheckPage::RowOfChapter(int chapter) const {
  for (ChapterStrip* row : _rows)
    if (row->ChapterNumber() == chapter) return row;
  return nullptr;
}

// The chapter has to travel as an int: the tip's OnShow looks for exactly that type and falls back
// to chapter 0 otherwise.
void HomeChapterCheckPage::OpenUnlockTip(int chapter) {
  if (framework::UIManager* pages = framework::UIManager::Instance())
    pages->Show(framework::UIName::HomeChapterUnlockTip, {chapter});
}

// [HomeChapterUnlockTip] ------------------------------------------------------------------------

void HomeChapterUnlockTip::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  // The current value is handed in as the fallback, so the default template applies when the page
  // data names none.
  _unlockStrip = engine::ui::ReadString(data, "unlockStrip", _unlockStrip);
}

void HomeChapterUnlockTip::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeChapterUnlockTip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _title = NodeComponent<engine::ui::Text>(gameObject(), "_title");
  _maskButton = NodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
  _unlockContent = Node(gameObject(), "_unlockContent");
}

void HomeChapterUnlockTip::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton, [this] { Close(); });
}

void HomeChapterUnlockTip::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

void HomeChapterUnlockTip::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  int chapter = 0;
  if (!params.empty()) {
    if (const auto* c = std::any_cast<int>(&params[0])) chapter = *c;
  }
  // Title and icons read different rows: for chapter 5 the title uses row 6, while SetUnlockInfo
  // takes the icons from row 5.
  if (const home::MapData* row = MapRowByID(ChapterTableID(chapter))) SetText(_title, Tr(row->ChapterNameTag));
  SetUnlockInfo(chapter);
}

// Can be called again for another chapter: old icons go first, from the last child down to index
// 1, because immediate destruction would shift the indices in a forward loop. New icons are then
// added behind the template holder.
void HomeChapterUnlockTip::SetUnlockInfo(int chapter) {
  if (!_unlockContent) return;
  engine::Transform* content = _unlockContent->transform();
  // The first child holds the template and stays.
  for (int i = content->childCount() - 1; i >= 1; --i) engine::GameObject::DestroyImmediate(content->GetChild(i)->gameObject());
  const home::MapData* row = MapRowByID(chapter);
  // Set before the null return, so a missing row also hides a list that an earlier call left
  // visible.
  SetActive(_unlockContent, HasUnlockTip(row));
  if (!row) return;
  auto add = [this, content](int id, bool isWeapon) {
    if (id == -1) return;
    // Inside the lambda, row is the new icon object and hides the map row of the same name.
    engine::GameObject* row = engine::Templates::Instantiate(_unlockStrip, content);
    home_ui::GoodsStrip* icon = row ? row->GetComponent<home_ui::GoodsStrip>() : nullptr;
    if (!icon) {
      framework::LDebug::LogError("HomeChapterUnlockTip", "The icon template " + _unlockStrip + " holds no goods row");
      // IconCount works from the number of children, so an object left behind here would be
      // counted as an icon.
      if (row) engine::GameObject::DestroyImmediate(row);
      return;
    }
    framework::TransformExtension::ResetLocal(row->transform());
    icon->ShowGoods(id, isWeapon);
  };
  for (int id : row->UnlockID) add(id, false);
  for (int id : row->WeapUnlockID) add(id, true);
  // Lays the icons out at once instead of waiting for the next layout pass.
  if (auto* rt = _unlockContent->GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

// The template holder is not an icon: 4 children mean 3 icons. The lower bound turns the -1 of an
// empty container into 0.
int HomeChapterUnlockTip::IconCount() const {
  return _unlockContent ? std::max(0, _unlockContent->transform()->childCount() - 1) : 0;
}

bool HomeChapterUnlockTip::ListShown() const { return _unlockContent && _unlockContent->activeSelf(); }

}  // namespace home_pages

namespace home_pages {

// [HomeChapterBoxPage] --------------------------------------------------------------------------

void HomeChapterBoxPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeChapterBoxPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  GotRewardButton = NodeComponent<engine::ui::Button>(self, "GotRewardButton");
  _topTip = NodeComponent<engine::ui::Text>(self, "_topTip");
  _downTip = NodeComponent<engine::ui::Text>(self, "_downTip");
  _currentBoxTip = NodeComponent<engine::ui::Text>(self, "_currentBoxTip");
  _firstBox = Node(self, "_firstBox");
  // Slots must be numbered without gaps, as the search ends at the first missing name: with
  // _goodsStrip0, 1 and 3 present, slot 3 is not found.
  for (int i = 0;; ++i) {
    engine::GameObject* slot = Node(self, "_goodsStrip" + std::to_string(i));
    if (!slot) break;
    _goodsStrips.push_back(slot);
  }
}

void HomeChapterBoxPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _instance = this;
  Refresh();
}

void HomeChapterBoxPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(GotRewardButton, [this] { GetReward(); });
}

void HomeChapterBoxPage::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

void HomeChapterBoxPage::OnDestroy() {
  // Another page may have registered itself since, and its entry must survive the end of this one.
  if (_instance.Get() == this) _instance.Reset();
  UIBase::OnDestroy();
}

// The claimed count also addresses the box to show. With 2 claimed and 5 unlocked a box is
// waiting; at 5 and 5 the next box is shown with its wave tip but can't be claimed. A null box
// clears the texts and rewards.
void HomeChapterBoxPage::Refresh() {
  const int picked = System->RewardPickUpProgress->Value();
  const bool waiting = picked < System->RewardUnlockProgress->Value();
  const home::ChapterBox* box = home::ChapterBoxDataConfig::Instance().GetRewardBoxByProgress(picked);
  _rewardData = box ? box->RewardDatas : std::vector<framework::RewardData>{};
  const std::string waveTip = box ? Tr("unlock_waves_tip", {box->MonsterWave}) : "";
  SetText(_topTip, waveTip);
  SetText(_downTip, waveTip);
  // The box's chapter as the chapter list numbers it.
  SetText(_currentBoxTip, box ? Format("{0} {1}", {framework::ChapterNumber::OfTableID(box->Chapter), Tr("chapter")}) : "");
  SetActive(_firstBox, picked != 0);
  // Unused slots are hidden. Rewards beyond the last slot are not drawn here, though GetReward
  // still passes the box's whole list to the reward page.
  for (size_t i = 0; i < _goodsStrips.size(); ++i) {
    const bool shown = i < _rewardData.size();
    SetActive(_goodsStrips[i], shown);
    if (!shown) continue;
    if (home_ui::GoodsStrip* row = GoodsRowIn(_goodsStrips[i])) row->OnInit(_rewardData[i], {});
  }
  // Past the chain's end there is nothing left to claim, whatever the counters say.
  SetActive(GotRewardButton, waiting && box);
  // The exact opposite of the button's condition, so either the button or the wave tip is shown.
  SetActive(_downTip, !(waiting && box));
}

void HomeChapterBoxPage::GetReward() {
  // The returned box is the one just claimed, while the progress already points past it. That is
  // why the rewards come from box and not from _rewardData, and why Refresh then shows the next
  // one.
  const home::ChapterBox* box = System->ClaimChapterBox();  // moves the chain on and lights its dot
  if (!box) return;
  ShowRewardPage(box->RewardDatas, "ChapterBox");
  Refresh();
}

}  // namespace home_pages

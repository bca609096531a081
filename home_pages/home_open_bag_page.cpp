/*
 * Plays the opening of a bag or book: the goods appear one by one, then together in a grid if
 * there are several. OnShow stores the list, grants it and picks the animation; OnEnable starts
 * the first reveal, and each accepted tap on the close button calls OpenBag for the next step.
 * With three goods, the taps after the first reveal show the second, show the third, play the grid
 * and close the page. The steps are coroutines, held in order by _index, _isCanClick and
 * _playingGrid.
 */
#include "home_pages/home_open_bag_page.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/animator.h"
#include "engine/templates.h"
#include "engine/ui/json_fields.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio_clip_helper.h"
#include "framework/goods_config.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "home/equip_data.h"
#include "home/reward_claim_handle.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

using framework::RewardData;
using home_ui::FindNode;

namespace {

void PlayOpenSound() {
  if (framework::AudioClipHelper* audio = framework::AudioClipHelper::Instance()) audio->PlayOpenChest();
}

}  // namespace

HomeOpenBagPage* HomeOpenBagPage::Instance() {
  framework::UIManager* pages = framework::UIManager::Instance();
  // Gives null without a UIManager, or when the page found under that name is not of this class.
  return pages ? dynamic_cast<HomeOpenBagPage*>(pages->GetOpened(framework::UIName::HomeOpenBagPage)) : nullptr;
}

void HomeOpenBagPage::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  _gridTemplate = engine::ui::ReadString(data, "gridTemplate", _gridTemplate);
}

void HomeOpenBagPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeOpenBagPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _openBagAnimator = FindNode(self, "_openBagAnimator");
  _openBookAnimator = FindNode(self, "_openBookAnimator");
  _goodsStrip = NodeComponent<home_ui::GoodsStrip>(self, "_goodsStrip");
  _goodsName = NodeComponent<engine::ui::Text>(self, "_goodsName");
  _showNode = FindNode(self, "_showNode");
  _skipAnimButton = NodeComponent<engine::ui::Button>(self, "_skipAnimButton");
}

void HomeOpenBagPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _result.clear();
  bool fragment = false;
  // The pointer form of any_cast yields null for another type instead of throwing, so a missing or
  // unexpected argument leaves the list empty and the first OpenBag closes the page.
  if (!params.empty())
    if (const auto* list = std::any_cast<std::vector<RewardData>>(&params[0])) _result = *list;
  if (params.size() > 1)
    if (const bool* flag = std::any_cast<bool>(&params[1])) fragment = *flag;
  _index = 0;
  // A single entry gets no grid, so there is nothing to skip to.
  if (engine::ui::Button* skip = _skipAnimButton.Get()) skip->gameObject()->SetActive(_result.size() > 1);
  // The goods are the player's from here on, whatever happens to the page.
  if (!_granted) {
    // Keeps a repeated OnShow from granting again.
    _granted = true;
    home::RewardClaimHandle::ClaimRewardOrReport(_result, home::RewardGetType::System, "Treasure");
  }
  _animTarget = fragment ? _openBookAnimator : _openBagAnimator;
  if (engine::GameObject* other = (fragment ? _openBagAnimator : _openBookAnimator).Get()) other->SetActive(false);
  if (engine::GameObject* target = _animTarget.Get()) target->SetActive(true);
  // The page is activated after OnShow: the first reveal starts with it.
  _revealPending = true;
}

void HomeOpenBagPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Clear();
  // The base page binds its close button to Close; here the button reveals instead.
  if (engine::ui::Button* close = CloseButton()) close->onClick.RemoveAllListeners();
  // Must follow RemoveAllListeners, which would drop this handler as well. OpenBag itself closes
  // the page once everything has been shown.
  _bindings.Bind(CloseButton(), [this] { OpenBag(); });
  _bindings.Bind(_skipAnimButton.Get(), [this] { SkipOpenBagAnim(); });
  if (_revealPending) {
    _revealPending = false;
    OpenBag();
  }
}

void HomeOpenBagPage::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

bool HomeOpenBagPage::GridShown() const {
  engine::GameObject* grid = _showNode.Get();
  return grid && grid->activeSelf();
}

// Counts only active children, so an inactive node kept under the grid is left out.
int HomeOpenBagPage::GridCount() const {
  engine::GameObject* grid = _showNode.Get();
  if (!grid) return 0;
  int count = 0;
  for (engine::Transform* child : grid->transform()->children())
    if (child->gameObject()->activeSelf()) ++count;
  return count;
}

void HomeOpenBagPage::OpenBag() {
  if (IsClosed()) return;
  // The grid is tested first: once it is up, a tap can only close the page, and not before the
  // last entry has been placed.
  if (GridShown()) {
    if (!_playingGrid) Close();
    return;
  }
  // False from the start of a reveal to its end, so quick taps cannot start two reveals at once or
  // skip an entry.
  if (!_isCanClick) return;
  StartRoutine(OpenBagRoutine());
}

engine::Routine HomeOpenBagPage::OpenBagRoutine() {
  const int count = static_cast<int>(_result.size());
  // _index is the next entry to reveal. When it reaches the count, several goods lead to the grid,
  // while one or none closes the page.
  if (_index < count) {
    co_await Reveal();
    co_return;
  }
  if (count > 1) {
    engine::ui::Button* close = CloseButton();
    if (close) close->gameObject()->SetActive(false);
    co_await PlayAnim();
    // Fetched again because the button may have gone during the wait.
    if (engine::ui::Button* again = CloseButton()) again->gameObject()->SetActive(true);
    co_return;
  }
  Close();
}

engine::Routine HomeOpenBagPage::Reveal() {
  _isCanClick = false;
  // The first reveal comes with the chest that was just activated; the trigger replays the opening
  // for the later ones.
  if (_index > 0)
    if (engine::GameObject* target = _animTarget.Get())
      if (auto* animator = target->GetComponent<engine::Animator>()) animator->SetTrigger(Open);
  if (engine::ui::Text* name = _goodsName.Get()) name->setText("");
  // A copy, because it is used again after the waits, when _result may have been refilled.
  const RewardData entry = _result[static_cast<size_t>(_index)];
  home_ui::GoodsStrip* strip = _goodsStrip.Get();
  if (strip) {
    strip->OnInit(entry, {true});
    // Hidden, lowered and at half size until the delay has passed; the tweens below then raise it
    // to 265 and scale it to 1.
    strip->gameObject()->SetActive(false);
    strip->transform()->localPosition = {0, -300};
    strip->transform()->localScale = {0.5f, 0.5f};
  }
  ++_index;
  PlayOpenSound();
  co_await engine::WaitForSeconds(kRevealDelay);
  strip = _goodsStrip.Get();
  // The strip was destroyed during the delay: taps are allowed again, or the page could no longer
  // be advanced or closed by its button.
  if (!strip) {
    _isCanClick = true;
    co_return;
  }
  strip->gameObject()->SetActive(true);
  engine::tween::Scale(strip->transform(), 1.0f, kRevealMove);
  // Shared with the tween's callback, which may outlive this coroutine's frame.
  auto done = std::make_shared<bool>(false);
  engine::tween::LocalMoveY(strip->transform(), 265, kRevealMove).OnComplete([done] { *done = true; });
  co_await engine::WaitUntil([done] { return *done; });
  if (engine::ui::Text* name = _goodsName.Get()) {
    const framework::GoodsData* goods = nullptr;
    // The name was emptied above and stays empty for goods the config does not know.
    if (framework::GoodsConfig::Instance().TryGetConfigByID(entry.GoodsID, goods)) {
      name->setText(framework::LocalizationManager::Instance().GetTextByTag(goods->NameTag));
      try {
        name->setColor(home::EquipDataConfig::GetColorByEquipQuality(goods->Quality));
      } catch (const std::out_of_range&) {
        // Goods of the top quality keep the text's own colour.
      }
    }
  }
  _isCanClick = true;
}

engine::Routine HomeOpenBagPage::PlayAnim() {
  // Set before the grid becomes active, so a tap never finds a visible grid that seems finished.
  _playingGrid = true;
  engine::GameObject* grid = _showNode.Get();
  if (grid) grid->SetActive(true);
  if (home_ui::GoodsStrip* strip = _goodsStrip.Get()) strip->gameObject()->SetActive(false);
  if (engine::ui::Text* name = _goodsName.Get()) name->gameObject()->SetActive(false);
  // The grid takes the chest's place on screen.
  if (engine::GameObject* chest = _animTarget.Get()) chest->SetActive(false);
  if (engine::ui::Button* skip = _skipAnimButton.Get()) skip->gameObject()->SetActive(false);
  for (const RewardData& entry : _result) {
    // Read again for each entry, since the grid may be destroyed during the wait at the end of the
    // loop.
    grid = _showNode.Get();
    if (!grid) break;
    engine::GameObject* item = engine::Templates::Instantiate(_gridTemplate, grid->transform());
    if (!item) {
      engine::Console::Error("HomeOpenBagPage: the grid entry template " + _gridTemplate + " is missing");
      break;
    }
    if (auto* strip = item->GetComponent<home_ui::GoodsStrip>()) strip->OnInit(entry, {true});
    item->transform()->localPosition = {0, 0};
    item->transform()->localRotation = 0;
    item->transform()->localScale = {1.3f, 1.3f};
    item->SetActive(true);
    engine::tween::Scale(item->transform(), 1.0f, 0.5f);
    // Entries appear one after another; the last one is also followed by this gap before a tap may
    // close the page.
    co_await engine::WaitForSeconds(kGridGap);
  }
  _playingGrid = false;
}

// Goes straight to the grid, which lists the whole result however far _index has come. Unlike the
// normal route it leaves the close button visible, so _playingGrid alone holds back taps.
void HomeOpenBagPage::SkipOpenBagAnim() {
  if (IsClosed() || GridShown()) return;
  StartRoutine(SkipRoutine());
}

engine::Routine HomeOpenBagPage::SkipRoutine() { co_await PlayAnim(); }

}  // namespace home_pages

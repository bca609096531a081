/*
 * Sells the chapter gift bags through a pop-up for one bag and a sideways panel for all of them.
 * Both start from AvailableChapterBags, which lists the unlocked, unclaimed rows of the config
 * table. A buy button leads to OfferModule::Claim; its completion checks the claim state again,
 * hands out the goods and marks the bag. After that the dialog closes, while the panel rebuilds
 * its rows from the new state.
 */
#include "home_pages/new_hand_gift_dialog.h"

#include <algorithm>
#include <any>
#include <cstdio>

#include "engine/engine.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/floating_window.h"
#include "framework/scene_manager.h"
#include "framework/transform_extension.h"
#include "home/chapter_system.h"
#include "home/reward_claim_handle.h"
#include "home_pages/home_add_up_pay_page.h"
#include "home_pages/offer_module.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_pages {

using home_ui::FindNode;
using home_ui::FindNodeComponent;

namespace {

home::ChapterSystem& Chapters() { return framework::App::Instance().GetSystem<home::ChapterSystem>(); }

}  // namespace

std::vector<int> AvailableChapterBags() {
  const auto& rows = home::ChapterGiftBagDataConfig::Instance().All();
  std::vector<int> positions;
  if (rows.empty()) return positions;
  // The unlock value is itself the last position on offer, capped by the table: value 2 with 10
  // rows gives positions 0 to 2, value 12 gives 0 to 9.
  const int last = std::min(Chapters().UnlockChapterNumber->Value(), static_cast<int>(rows.size()) - 1);
  for (int i = 0; i <= last; ++i)
    if (!Chapters().GetChapterBagState(i)) positions.push_back(i);
  return positions;
}

// Returns true only when this call opened the dialog. With no bag, no dialog or one that is open
// already, it returns false and changes nothing.
bool OfferDialogs::ShowChapterGift() {
  if (AvailableChapterBags().empty()) return false;
  framework::DialogManager* dialogs = framework::DialogManager::Instance();
  NewHandGiftDialog* dialog = dialogs ? dialogs->GetDialog<NewHandGiftDialog>() : nullptr;
  if (!dialog || dialog->IsOpen()) return false;
  dialog->Activate();
  return true;
}

// ---- NewHandGiftDialog ----

void NewHandGiftDialog::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _content = FindNode(gameObject(), "_content");
  _maskButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
  _shopButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_shopButton");
  _closeButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_closeButton");
  _price = FindNodeComponent<engine::ui::Text>(gameObject(), "_price");
}

void NewHandGiftDialog::Activate() {
  // The base goes first because Deactivate does nothing unless the dialog is open, and OnInit
  // relies on Deactivate to close it when no bag is left.
  Dialog::Activate();
  OnInit();
}

void NewHandGiftDialog::OnInit() {
  Resolve();
  const std::vector<int> bags = AvailableChapterBags();
  if (bags.empty()) {
    Deactivate();
    return;
  }
  // Positions ascend, so the last one is the highest chapter: {0, 2} offers row 2. The pointer
  // leads into the config table, whose rows must stay in place while the dialog or a waiting claim
  // uses it.
  _data = &home::ChapterGiftBagDataConfig::Instance().All()[bags.back()];
  ClearChildren(_content.Get());
  for (const framework::RewardData& reward : _data->Goods) AddGoods(_content.Get(), reward);
  if (_price) {
    // Two decimals are always written, so 4.5 becomes "$4.50"; a longer text would be cut at the
    // buffer's end, not written past it.
    char price[32];
    std::snprintf(price, sizeof price, "$%.2f", _data->CurrentPrice);
    _price->setText(price);
  }
  // OnInit can run again on the same dialog, so earlier bindings go first; otherwise one tap would
  // run several handlers.
  _buttons.Clear();
  _buttons.Bind(_maskButton.Get(), [this] { Deactivate(); });
  _buttons.Bind(_closeButton.Get(), [this] { Deactivate(); });
  _buttons.Bind(_shopButton.Get(), [this] { Shop(); });
}

// Leaves _data set, which is why Shop also asks IsOpen before it claims.
void NewHandGiftDialog::Deactivate() {
  if (!IsOpen()) return;
  Dialog::Deactivate();
  _buttons.Clear();
  ClearChildren(_content.Get());
}

void NewHandGiftDialog::Shop() {
  // A bag already bought is not claimed again (nor counted as a purchase).
  if (!_data || !IsOpen() || Chapters().GetChapterBagState(_data->InitID - 1)) return;
  const home::ChapterGiftBagData* bag = _data;
  // The store may answer after the dialog is gone, so the callback keeps the table row and a Ref
  // that it checks before use, not a bare this.
  engine::Ref<NewHandGiftDialog> self(this);
  OfferModule::Claim(bag->StoreID, [self, bag](bool ok) {
    // Claimed once: a bag bought meanwhile is not handed out again.
    if (!ok || Chapters().GetChapterBagState(bag->InitID - 1)) return;
    // Asked once and kept, so the grant here and the reward page below follow the same answer and
    // exactly one of them hands out the goods.
    const bool home = InHomeScene();
    if (!home) home::RewardClaimHandle::ClaimRewardOrReport(bag->Goods, home::RewardGetType::Buy, "NewHandGiftBag");
    // Marking takes InitID while the state is read with InitID - 1: the bag with InitID 3 is read
    // at 2 and marked with 3.
    Chapters().SetChapterBagState(bag->InitID);
    if (NewHandGiftDialog* dialog = self.Get()) dialog->Deactivate();
    if (home) {
      ShowRewardPage(bag->Goods, "NewHandGift", home::RewardGetType::Buy);
    } else if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) {
      toast->Show(Tr("purchase_succeeds"));
    }
  });
}

// ---- ChapterGiftBagStrip ----

void ChapterGiftBagStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _bg = FindNodeComponent<engine::ui::Image>(self, "_bg");
  _contentBG = FindNodeComponent<engine::ui::Image>(self, "_contentBG");
  _buyButton = FindNodeComponent<engine::ui::Button>(self, "_buyButton");
  _title = FindNodeComponent<engine::ui::Text>(self, "_title");
  _tip = FindNodeComponent<engine::ui::Text>(self, "_tip");
}

void ChapterGiftBagStrip::OnInit(const home::ChapterGiftBagData& data, const framework::StripParams& args) {
  Strip::OnInit(data, args);
  Resolve();
  // The casts need the exact types: args[0] must hold a HomeChapterGiftBagUI* and args[1] an int,
  // or std::any_cast throws.
  if (!args.empty()) _parent = std::any_cast<HomeChapterGiftBagUI*>(args[0]);
  _index = args.size() > 1 ? std::any_cast<int>(args[1]) : 0;
  // The tag is "chapter_{the bag's chapter + 1}"; its text names the chapter as every screen numbers it.
  SetText(_title.Get(), Tr("chapter_" + std::to_string(data.Chapter + 1)));
  SetText(_tip.Get(), data.Tip);
  // Four backgrounds repeat: position 4 uses 0, 5 uses 1, 7 uses 3. The index is the table
  // position, so a bag keeps its look when earlier bags are claimed.
  if (_index >= 4) _index &= 3;
  if (home_ui::ResourceProvider* res = home_ui::ResourceProvider::Instance()) {
    if (_contentBG) _contentBG->setSprite(res->GetGiftBagBg(_index));
    if (_bg) _bg->setSprite(res->GetGiftBagBg2(_index));
  }
  FillGoodsCells(gameObject(), "_goods", data.Goods, 6);
}

void ChapterGiftBagStrip::OnEnable() {
  Resolve();
  _buttons.Bind(_buyButton.Get(), [this] { BuyBag(); });
}

void ChapterGiftBagStrip::OnDisable() { _buttons.Clear(); }

void ChapterGiftBagStrip::BuyBag() {
  // A copy, because the completion outlives this row: ResetChapterBag destroys the rows while the
  // callback is still running. For the same reason it captures the data and the parent but not
  // this.
  const home::ChapterGiftBagData data = Data;
  if (Chapters().GetChapterBagState(data.InitID - 1)) return;
  engine::Ref<HomeChapterGiftBagUI> parent = _parent;
  OfferModule::Claim(data.StoreID, [data, parent](bool ok) {
    if (!ok || Chapters().GetChapterBagState(data.InitID - 1)) return;
    ShowRewardPage(data.Goods, "ChapterBag", home::RewardGetType::Buy);
    Chapters().SetChapterBagState(data.InitID);
    // Must follow the marking above, since the rebuild asks for the claim states again and would
    // otherwise list the bag just bought.
    if (HomeChapterGiftBagUI* panel = parent.Get()) panel->ResetChapterBag();
  });
}

// ---- HomeChapterGiftBagUI ----

void HomeChapterGiftBagUI::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _content = FindNode(gameObject(), "_content");
  _nextBagButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_nextBagButton");
  _previousButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_previousButton");
}

// Reads the rows from the content node on each call, in child order, so no list has to be kept in
// step with a rebuild.
std::vector<ChapterGiftBagStrip*> HomeChapterGiftBagUI::Rows() const {
  std::vector<ChapterGiftBagStrip*> rows;
  if (engine::GameObject* content = _content.Get())
    for (engine::Transform* child : content->transform()->children())
      if (auto* strip = child->gameObject()->GetComponent<ChapterGiftBagStrip>()) rows.push_back(strip);
  return rows;
}

void HomeChapterGiftBagUI::OnEnable() {
  Resolve();
  _buttons.Bind(_nextBagButton.Get(), [this] { NextBag(); });
  _buttons.Bind(_previousButton.Get(), [this] { PreviousBag(); });
  ResetChapterBag();
}

void HomeChapterGiftBagUI::OnDisable() { _buttons.Clear(); }

void HomeChapterGiftBagUI::ResetChapterBag() {
  Resolve();
  const std::vector<int> bags = AvailableChapterBags();
  _bagIndex = 0;
  // A count, not the last index: with 3 bags _bagIndex runs from 0 to 2, and NextBag stops at 2.
  _maxIndex = static_cast<int>(bags.size());
  if (_maxIndex == 0) {
    gameObject()->SetActive(false);
    return;
  }
  SetActive(_nextBagButton ? _nextBagButton->gameObject() : nullptr, _maxIndex > 1);
  SetActive(_previousButton ? _previousButton->gameObject() : nullptr, false);
  engine::GameObject* content = _content.Get();
  if (!content) return;
  // Only x returns to the first bag; the height set in the template or by the layout is kept.
  if (auto* rect = content->GetComponent<engine::ui::RectTransform>()) rect->setAnchoredPosition({0, rect->anchoredPosition().y});
  // Rows are taken out at once, so the new ones are the only ones the layout sees.
  const std::vector<engine::Transform*> old = content->transform()->children();
  // Detaching a child changes the parent's list, so the loop walks a copy.
  for (engine::Transform* child : old) {
    child->SetParent(nullptr, false);
    engine::GameObject::Destroy(child->gameObject());
  }
  const auto& rows = home::ChapterGiftBagDataConfig::Instance().All();
  // Here i is a position in the table, not a place in the panel: bags {1, 3} make two neighbouring
  // rows that show entries 1 and 3.
  for (int i : bags) {
    engine::GameObject* row = engine::Templates::Instantiate(std::string(ChapterGiftBagStrip::kTemplate), content->transform());
    auto* strip = row ? row->GetComponent<ChapterGiftBagStrip>() : nullptr;
    if (!strip) continue;
    framework::TransformExtension::ResetLocal(row->transform());
    strip->OnInit(rows[i], {this, i});
    // Shown last, so the row appears already filled and placed.
    row->SetActive(true);
  }
  if (gameObject()->activeInHierarchy()) StartRoutine(RebuildLayout());
}

engine::Routine HomeChapterGiftBagUI::RebuildLayout() {
  // The content node is looked up again after the wait, as it may have been destroyed in that
  // frame.
  co_await engine::NextFrame();
  if (engine::GameObject* content = _content.Get())
    if (auto* rect = content->GetComponent<engine::ui::RectTransform>()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void HomeChapterGiftBagUI::NextBag() {
  if (_bagIndex >= _maxIndex - 1) return;
  ++_bagIndex;
  SetGiftBagState();
}

void HomeChapterGiftBagUI::PreviousBag() {
  if (_bagIndex <= 0) return;
  --_bagIndex;
  SetGiftBagState();
}

// The target x is worked out from _bagIndex and not from the current position, so a second tap
// during a slide still ends on a whole row: index 1 gives -1080, index 2 gives -2160.
void HomeChapterGiftBagUI::SetGiftBagState() {
  SetActive(_previousButton ? _previousButton->gameObject() : nullptr, _bagIndex > 0);
  SetActive(_nextBagButton ? _nextBagButton->gameObject() : nullptr, _bagIndex < _maxIndex - 1);
  if (engine::GameObject* content = _content.Get())
    if (auto* rect = content->GetComponent<engine::ui::RectTransform>())
      engine::tween::AnchorPosX(rect, -kRowWidth * static_cast<float>(_bagIndex), 0.5f);
}

}  // namespace home_pages

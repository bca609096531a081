#pragma once
// The chapter gift bags: one real-money bag per chapter, on offer from the moment its chapter is
// unlocked until it is claimed (ChapterSystem keeps the claims).
//   NewHandGiftDialog     the pooled pop-up (Dialogs/NewHandGiftDialog) offering the bag of the
//                         highest chapter on offer; it closes at once with none on offer;
//   HomeChapterGiftBagUI  a panel that pages sideways through every bag on offer, 1080 units apart;
//   ChapterGiftBagStrip   one bag of that panel.
// Claims go through OfferModule; in the home scene the reward page grants the goods ("NewHandGift"
// from the dialog, "ChapterBag" from the panel), elsewhere the dialog grants them itself
// ("NewHandGiftBag") and shows the toast "Purchase succeeds".
//
// Template nodes: the dialog "_content", "_maskButton", "_closeButton", "_price" (the bag's
// price), "_shopButton"; the panel "_content",
// "_nextBagButton", "_previousButton" (rows from "ui/widgets/ChapterGiftBagStrip"); a row "_bg",
// "_contentBG", "_buyButton", "_title", "_tip", "_goods0".."_goods5".
#include <vector>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/routine.h"
#include "framework/dialog.h"
#include "framework/strip.h"
#include "home/chapter_gift_bag_data.h"
#include "home_pages/page_kit.h"
#include "home_ui/home.h"


namespace home_pages {

// The row positions of the bags on offer, in ascending order.
std::vector<int> AvailableChapterBags();

class NewHandGiftDialog : public framework::Dialog {
 public:
  void Activate() override;
  void OnInit();
  void Deactivate() override;
  void Shop();
  const home::ChapterGiftBagData* Offered() const { return _data; }

 private:
  void Resolve();
  bool _resolved = false;
  const home::ChapterGiftBagData* _data = nullptr;
  engine::Ref<engine::GameObject> _content;
  engine::Ref<engine::ui::Button> _maskButton, _shopButton, _closeButton;
  engine::Ref<engine::ui::Text> _price;
  ButtonBindings _buttons;
};

class HomeChapterGiftBagUI;

// Opens the pooled chapter gift dialog for the home entry sequence.
class OfferDialogs : public home_ui::HomeOfferDialogs {
 public:
  bool ShowChapterGift() override;
};

class ChapterGiftBagStrip : public framework::Strip<home::ChapterGiftBagData> {
 public:
  static constexpr const char* kTemplate = "ui/widgets/ChapterGiftBagStrip";

  // args [HomeChapterGiftBagUI*, int row position].
  void OnInit(const home::ChapterGiftBagData& data, const framework::StripParams& args) override;
  void BuyBag();
  int BackgroundIndex() const { return _index; }
  engine::ui::Text* TitleText() const { return _title.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  int _index = 0;
  engine::Ref<HomeChapterGiftBagUI> _parent;
  engine::Ref<engine::ui::Image> _bg, _contentBG;
  engine::Ref<engine::ui::Button> _buyButton;
  engine::Ref<engine::ui::Text> _title, _tip;
  ButtonBindings _buttons;
};

class HomeChapterGiftBagUI : public engine::Component {
 public:
  static constexpr float kRowWidth = 1080;
  // A ready-made panel for a page to host.
  static constexpr const char* kTemplate = "ui/widgets/ChapterGiftBagPanel";

  // Rebuilds the rows and goes back to the first bag; hides the panel with no bag on offer.
  void ResetChapterBag();
  void NextBag();
  void PreviousBag();
  void SetGiftBagState();

  int BagIndex() const { return _bagIndex; }
  int MaxIndex() const { return _maxIndex; }
  std::vector<ChapterGiftBagStrip*> Rows() const;
  engine::ui::Button* NextButton() const { return _nextBagButton.Get(); }
  engine::ui::Button* PreviousButton() const { return _previousButton.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  engine::Routine RebuildLayout();
  bool _resolved = false;
  int _bagIndex = 0;
  int _maxIndex = 0;
  engine::Ref<engine::GameObject> _content;
  engine::Ref<engine::ui::Button> _nextBagButton, _previousButton;
  ButtonBindings _buttons;
};

}  // namespace home_pages

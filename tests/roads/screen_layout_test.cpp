// Every screen template laid out on every device, inside the running game: taps reach what takes
// them, nothing that takes taps or shows text leaves the safe area, every text fits its box, and
// every caption of a button stands out from the button's face (a contrast of at least 4.5 to 1).
// And every step of the home tutorial, on every device: while it shows, the control it points at
// is on screen, inside the safe area, and its copy takes the tap at its centre. And every hint of
// the first battle, as the battle shows it: its bubble lies inside the safe area, its text fits,
// and it covers no text or button of what it explains. And the first battle's hero, steered to each
// edge and corner of the map: it is drawn inside the safe area and under no picture or text of the HUD.
// And the battle's off-screen pointer, toward every direction: drawn inside the safe area, clear of
// the HUD, taking no touch. And the home's joystick: no button or tracker of the HUD takes a press on
// its touch area.
//
// Each template is built as the game builds it (a battle screen on the battle's canvas, a home page
// on the page canvas), shown, laid out and read. A failure names the template, the element and
// the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/preference_store.h"
#include "engine/render/sprite.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui_base.h"
#include "framework/ui_manager.h"
#include "battle/att_group.h"
#include "battle/pickups.h"
#include "battle/in_game_pool_manager.h"
#include "battle/fight_flow.h"
#include "battle/game_camera.h"
#include "battle_ui/in_game_pos_tips_ui.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "combat/main_player.h"
#include "combat/player_models.h"
#include "engine/render/graphics.h"
#include "home_ui/home.h"
#include "home_ui/home_new_player_guide_ui.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/map_controller.h"
#include "home_ui/map_label.h"
#include "home_ui/player_controller.h"
#include "support/battle_hand.h"
#include "support/engine_fixture.h"
#include "support/home_walk.h"
#include "support/saved_game.h"
#include "support/screen_player.h"

namespace {

using engine::GameObject;
using engine::Rect;
using test_support::ScreenDevice;
using test_support::ScreenPlayer;
namespace ui = engine::ui;

struct LayoutCase {
  std::string templatePath;  // "ui/battle/InGameShopUI"
  ScreenDevice device;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.templatePath << " on " << c.device.label; }

// The screens: every template directly under assets/ui and assets/ui/battle but the strips (rows
// that screens are made of, as the folders below them hold).
std::vector<LayoutCase> Cases() {
  std::vector<std::string> paths;
  const std::filesystem::path root = std::filesystem::path(GAME_ASSET_ROOT) / "ui";
  for (const std::string folder : {"", "battle"})
    for (const auto& entry : std::filesystem::directory_iterator(root / folder))
      if (entry.path().extension() == ".json" && !entry.path().stem().string().ends_with("Strip"))  // rows
        paths.push_back("ui/" + (folder.empty() ? "" : folder + "/") + entry.path().stem().string());
  std::sort(paths.begin(), paths.end());
  std::vector<LayoutCase> cases;
  for (const std::string& path : paths)
    for (const ScreenDevice& device : test_support::ScreenDevices()) cases.push_back({path, device});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<LayoutCase>& info) {
  std::string name = info.param.templatePath.substr(info.param.templatePath.rfind('/') + 1);
  return name + "_" + info.param.device.label;
}

bool TakesTaps(GameObject* node) {
  return ui::ExecuteEvents::CanHandle<ui::IPointerClickHandler>(node) ||
         ui::ExecuteEvents::CanHandle<ui::IPointerDownHandler>(node);
}

bool IsAncestor(GameObject* a, GameObject* b) {
  for (engine::Transform* t = b ? b->transform()->parent() : nullptr; t; t = t->parent())
    if (t->gameObject() == a) return true;
  return false;
}

// One failure's text: the header, then every fault on a line of its own.
std::string FaultList(const std::string& header, const std::vector<std::string>& faults) {
  std::ostringstream out;
  out << header << ":";
  for (const std::string& f : faults) out << "\n  " << f;
  return out.str();
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 1.5f) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

// Shows a screen template as the game shows it, alone: built and laid out, with nothing else on
// screen taking the raycasts. Null (and a failure) when it cannot be shown.
GameObject* ShowScreen(ScreenPlayer& game, const std::string& templatePath) {
  // The battle's canvas and the page canvas are both up once the first battle shows its pick.
  if (!game.WaitForScene("InGame", 60) || !game.WaitForText("Choose your first weapon", 20)) {
    ADD_FAILURE() << "the first battle's weapon pick never showed";
    return nullptr;
  }
  const bool battle = templatePath.rfind("ui/battle/", 0) == 0;
  GameObject* parent = nullptr;
  if (battle) {
    parent = game.Find("*/BattleScreens/BattleCanvas");
    if (!parent)
      for (GameObject* node : game.FindAll("*/BattleScreens/BattleCanvas")) parent = node;
  } else {
    // Home pages are drawn on a canvas of their own, as the page manager makes it.
    parent = GameObject::Create("LayoutPageCanvas");
    ui::RectTransform::Ensure(parent);
    parent->AddComponent<ui::CanvasScaler>()->screenMatchMode = ui::CanvasScaler::ScreenMatchMode::Expand;
    parent->AddComponent<ui::Canvas>()->setSortingOrder(500);
  }
  if (!parent) {
    ADD_FAILURE() << "no battle canvas";
    return nullptr;
  }
  // Everything else on screen steps aside, so only this screen takes the raycasts.
  for (GameObject* screen : game.FindAll("*/BattleScreens/BattleCanvas"))
    for (engine::Transform* child : screen->transform()->children()) child->gameObject()->SetActive(false);
  for (GameObject* cover : game.FindAll("TipsTransitionManager/TipsTransitionView")) cover->SetActive(false);

  GameObject* root = engine::Templates::Instantiate(templatePath, parent->transform());
  if (!root) {
    ADD_FAILURE() << templatePath << " cannot be built";
    return nullptr;
  }
  root->SetActive(true);
  game.Step(3);
  ui::Canvas::ForceUpdateCanvases();
  return root;
}

TEST_P(ScreenLayout, TapsReachTheirElementsAndTextsFitInsideTheSafeArea) {
  const LayoutCase& c = GetParam();
  ScreenPlayer game(c.device.profile);
  GameObject* root = ShowScreen(game, c.templatePath);
  ASSERT_NE(root, nullptr);

  const Rect safe = game.SafeArea();
  const Rect screen{0, 0, game.ScreenSize().x, game.ScreenSize().y};
  const float screenArea = screen.width * screen.height;
  std::vector<GameObject*> tappables;
  std::vector<ui::Text*> texts;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    if (!node->activeInHierarchy()) continue;
    for (engine::Transform* child : node->transform()->children()) stack.push_back(child->gameObject());
    if (!ScreenPlayer::Visible(node)) continue;
    if (TakesTaps(node)) tappables.push_back(node);
    if (auto* text = node->GetComponent<ui::Text>(); text && text->isActiveAndEnabled() && !text->plainText().empty())
      texts.push_back(text);
  }

  std::vector<std::string> faults;
  auto fault = [&](GameObject* node, const std::string& what) {
    faults.push_back("'" + ScreenPlayer::PathOf(node) + "' " + what);
  };
  for (GameObject* node : tappables) {
    const Rect r = game.ScreenRect(node);
    // A full-screen backdrop that closes its page on a tap is meant to cover everything.
    if (r.width * r.height >= 0.8f * screenArea) continue;
    if (!Inside(r, safe)) fault(node, "takes taps outside the safe area");
    if (!game.Reachable(node)) fault(node, "cannot be tapped at its centre: it reaches " + game.DescribeHit(r.Center()));
  }
  for (size_t i = 0; i < tappables.size(); ++i)
    for (size_t j = i + 1; j < tappables.size(); ++j) {
      GameObject* a = tappables[i];
      GameObject* b = tappables[j];
      if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
      const Rect ra = game.ScreenRect(a), rb = game.ScreenRect(b);
      if (ra.width * ra.height >= 0.8f * screenArea || rb.width * rb.height >= 0.8f * screenArea) continue;
      const Rect both = Intersection(ra, rb);
      const float smaller = std::min(ra.width * ra.height, rb.width * rb.height);
      if (both.width * both.height > 0.05f * smaller)
        fault(a, "overlaps '" + ScreenPlayer::PathOf(b) + "', which also takes taps");
    }
  for (ui::Text* text : texts) {
    GameObject* node = text->gameObject();
    const Rect r = game.ScreenRect(node);
    if (!Inside(r, safe)) fault(node, "shows \"" + text->plainText() + "\" outside the safe area");
    const ui::Text::Layout& layout = text->layout();
    const engine::Vec2 box = text->GetComponent<ui::RectTransform>()->size();
    const bool wraps = text->horizontalOverflow() == ui::HorizontalWrapMode::Wrap;
    if (layout.overflowed || (wraps && layout.width > box.x + 1) || layout.height > box.y + 1) {
      std::ostringstream what;
      what << "\"" << text->plainText() << "\" does not fit its " << box.x << " x " << box.y << " box at size "
           << layout.fontSize << (layout.overflowed ? " (lines are cut off" : " (") << " it needs "
           << std::max(layout.width, text->preferredWidth()) << " x " << text->preferredHeight() << ")";
      fault(node, what.str());
    }
  }
  if (!faults.empty()) ADD_FAILURE() << FaultList(c.templatePath + " on " + c.device.label, faults) << "\n  screenshot " << game.Screenshot("layout");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(Cases()), CaseName);

// ---- button captions against their faces -----------------------------------------------------

// Relative luminance of a colour (sRGB, 0..1 channels).
float Luminance(engine::Color c) {
  auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::string Hex(engine::Color c) {
  char out[8];
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return out;
}

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// `top` drawn over an opaque `under`.
engine::Color Over(engine::Color top, engine::Color under) {
  auto mix = [&](float t, float u) { return t * top.a + u * (1 - top.a); };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
}

// The colour an image paints over its whole rect, when it is a flat shape (pictures, rings and
// gradients have no one colour).
std::optional<engine::Color> FlatColour(ui::Image* image) {
  engine::Color colour = Times(image->color(), image->tint());
  if (const std::shared_ptr<engine::Sprite>& sprite = image->sprite()) {
    switch (sprite->desc().shape) {
      case engine::SpriteShape::Box:
      case engine::SpriteShape::Capsule:
      case engine::SpriteShape::Circle:
      case engine::SpriteShape::Polygon:
        colour = Times(colour, sprite->desc().color);
        break;
      default:
        return std::nullopt;
    }
  }
  return colour;
}

// Every caption of every button that takes taps, against the face drawn under it: the last opaque
// flat image under the button, in drawing order before the caption, that covers the caption's
// centre. A caption reads when each of its colours stands out from that face by 4.5 to 1.
void CheckCaptionContrast(ScreenPlayer& game, GameObject* root, std::vector<std::string>& faults) {
  constexpr float kOpaque = 0.75f, kLeast = 4.5f;
  std::vector<GameObject*> buttons;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    if (!node->activeInHierarchy()) continue;
    for (engine::Transform* child : node->transform()->children()) stack.push_back(child->gameObject());
    if (auto* button = node->GetComponent<ui::Button>(); button && button->IsInteractable() && ScreenPlayer::Visible(node))
      buttons.push_back(node);
  }
  for (GameObject* button : buttons) {
    // The button's nodes in drawing order: a node before its children, later siblings on top.
    std::vector<GameObject*> drawn;
    std::vector<GameObject*> next{button};
    while (!next.empty()) {
      GameObject* node = next.back();
      next.pop_back();
      if (!node->activeInHierarchy()) continue;
      drawn.push_back(node);
      const auto& children = node->transform()->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) next.push_back((*it)->gameObject());
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
      auto* text = drawn[i]->GetComponent<ui::Text>();
      if (!text || !text->isActiveAndEnabled() || text->plainText().empty() || !ScreenPlayer::Visible(drawn[i])) continue;
      const engine::Vec2 centre = game.ScreenRect(drawn[i]).Center();
      std::optional<engine::Color> face;
      for (size_t j = i; j-- > 0 && !face;) {
        auto* image = drawn[j]->GetComponent<ui::Image>();
        if (!image || !image->isActiveAndEnabled() || !game.ScreenRect(drawn[j]).Contains(centre)) continue;
        if (std::optional<engine::Color> colour = FlatColour(image); colour && colour->a >= kOpaque) face = colour;
      }
      if (!face) continue;  // drawn over the screen behind the button, not over a face
      const engine::Color textColour = Times(text->color(), text->tint());
      if (textColour.a < 0.05f) continue;  // not shown
      std::vector<engine::Color> colours{textColour};
      for (const ui::Text::Line& line : text->layout().lines)
        for (const ui::Text::Piece& piece : line.pieces)
          if (piece.tagged && !piece.text.empty()) colours.push_back(Times(piece.color, text->tint()));
      for (const engine::Color& colour : colours) {
        const float ratio = Contrast(Over(colour, *face), *face);
        if (ratio < kLeast) {
          std::ostringstream what;
          what.precision(3);
          what << "shows \"" << text->plainText() << "\" in " << Hex(colour) << " on " << Hex(*face) << " at " << ratio
               << ":1 (below " << kLeast << ":1)";
          faults.push_back("'" + ScreenPlayer::PathOf(drawn[i]) + "' " + what.str());
          break;
        }
      }
    }
  }
}

TEST_P(ScreenLayout, ButtonCaptionsStandOutFromTheirFaces) {
  const LayoutCase& c = GetParam();
  ScreenPlayer game(c.device.profile);
  GameObject* root = ShowScreen(game, c.templatePath);
  ASSERT_NE(root, nullptr);
  std::vector<std::string> faults;
  CheckCaptionContrast(game, root, faults);
  if (!faults.empty()) ADD_FAILURE() << FaultList(c.templatePath + " on " + c.device.label, faults) << "\n  screenshot " << game.Screenshot("contrast");
}

// A caption as the frame shows it, whatever lies over it: the face is the pixel drawn at faceAt
// (a point of the face beside the caption), the caption's colour the drawn pixel inside its box
// that differs most from it.
float DrawnContrast(ScreenPlayer& game, engine::Vec2 faceAt, GameObject* caption) {
  game.DrawFrame();
  const Rect box = game.ScreenRect(caption);
  const engine::Color under = game.Pixel(faceAt);
  float best = 1;
  for (float y = box.y; y < box.y + box.height; y += 2)
    for (float x = box.x; x < box.x + box.width; x += 2) best = std::max(best, Contrast(game.Pixel({x, y}), under));
  return best;
}

// A button's caption, its face read near the button's left end.
float DrawnContrast(ScreenPlayer& game, GameObject* button, GameObject* caption) {
  const Rect face = game.ScreenRect(button);
  return DrawnContrast(game, {face.x + 0.06f * face.width, face.Center().y}, caption);
}

framework::UIBase<>* OpenHomePage();
// Closes the pop-ups the home opens on entry (at most five), half a second after each.
void CloseEntryPopUps(ScreenPlayer& game);

class ScreenLayoutHints : public ::testing::TestWithParam<ScreenDevice> {};

// The first battle's weapon pick opens with a hint that lets taps through to the pick: what it
// asks the player to press must not look disabled under it.
TEST_P(ScreenLayoutHints, TheWeaponPicksOkReadsWhileItsHintShows) {
  ScreenPlayer game(GetParam().profile);
  ASSERT_TRUE(game.WaitForScene("InGame", 60));
  ASSERT_TRUE(game.WaitForText("Choose your first weapon", 20));
  ASSERT_TRUE(game.WaitUntil([&] { return game.Sees("*/InGameTutorialUI/pages/Page1"); }, 5));
  GameObject* ok = game.Find("*/InGameWeaponSelectedUI/Safe/Panel/btnOK");
  ASSERT_NE(ok, nullptr);
  GameObject* label = game.Find("*/InGameWeaponSelectedUI/Safe/Panel/btnOK/Label");
  ASSERT_NE(label, nullptr);
  game.DrawFrame();
  if (game.Pixel(game.ScreenRect(ok).Center()) == engine::Color::Clear()) GTEST_SKIP() << "nothing is drawn here";
  EXPECT_GE(DrawnContrast(game, ok, label), 4.5f) << "screenshot " << game.Screenshot("hint");
}

// The home's task tracker (a button: a tap claims the reward) once its task is done: the claim
// text on the card and the count on the full bar read as drawn.
TEST_P(ScreenLayoutHints, TheHomesTaskTrackerReadsOnceItsTaskIsDone) {
  test_support::TempDir data;
  ASSERT_TRUE(test_support::WriteSave(
      data, test_support::WithGuideChainsDone({{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1},
                                               {"PersistenceData_System.Boolean_HomeGuide_IsFirstBackHome", 0},
                                               {"PersistenceData_System.Int32_MainlineTaskSystem_TaskProgress0", 1}})));
  ScreenPlayer::Options options;
  options.device = GetParam().profile;
  options.dataDir = data.str();
  ScreenPlayer game(options);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  game.Play(1.0f);
  CloseEntryPopUps(game);
  const std::string card = "*/HomeMainUI/Safe/_taskNode/_completeTask";
  ASSERT_TRUE(game.WaitUntilTappable(card, 2)) << game.Screenshot("no-tracker");
  ASSERT_EQ(game.TextOf(card + "/Bar/_fillProgress"), "1/1");
  game.Play(1.0f);  // the bar fills
  game.DrawFrame();
  if (game.Pixel(game.ScreenRect(game.Find(card)).Center()) == engine::Color::Clear()) GTEST_SKIP() << "nothing is drawn here";
  const Rect r = game.ScreenRect(game.Find(card));
  GameObject* info = game.Find(card + "/_taskInfo");
  ASSERT_NE(info, nullptr);
  EXPECT_GE(DrawnContrast(game, {r.x + r.width - 10, game.ScreenRect(info).Center().y}, info), 4.5f)
      << game.TextOf(card + "/_taskInfo") << ", screenshot " << game.Screenshot("tracker");
  const Rect bar = game.ScreenRect(game.Find(card + "/Bar"));
  EXPECT_GE(DrawnContrast(game, {bar.x + 4, bar.Center().y}, game.Find(card + "/Bar/_fillProgress")), 4.5f)
      << "screenshot " << game.Screenshot("tracker-bar");
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutHints, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// ---- the home tutorial's steps ---------------------------------------------------------------

// The page on top of the home, or null.
framework::UIBase<>* OpenHomePage() {
  framework::UIManager* pages = framework::UIManager::Instance();
  if (!pages) return nullptr;
  for (framework::UIGroupName group : {framework::UIGroupName::PopPage, framework::UIGroupName::Fixed})
    if (framework::UIGroup* open = pages->GetUIGroup(group))
      for (framework::UIBase<>* page : open->UIBases())
        if (page && !page->IsClosed() && ScreenPlayer::Visible(page->gameObject())) return page;
  return nullptr;
}

void CloseEntryPopUps(ScreenPlayer& game) {
  for (int i = 0; i < 5; ++i)
    if (framework::UIBase<>* page = OpenHomePage()) {
      page->Close();
      game.Play(0.5f);
    }
}

class ScreenLayoutHomeGuide : public ::testing::TestWithParam<ScreenDevice> {};

TEST_P(ScreenLayoutHomeGuide, EveryStepPointsAtAControlOnScreenWhoseCopyTakesTheTap) {
  // Four chapters won, every building standing, no chain of the guide played yet: each chain comes
  // due in turn, the patrol camp's and the challenge gate's when the hero walks up to them.
  test_support::TempDir data;
  // The battle hero can pay its next level (the hero chain) and Warmonger's fragments are all there
  // (the merge chain).
  ASSERT_TRUE(test_support::WriteSave(data, {{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 4},
                                             {"PersistenceData_System.Int32_PlayerSystem_PlayerLevel", 5},
                                             {"PersistenceData_System.Int32_ShopSystem_StoreUnlockProgress", 3},
                                             {"PersistenceData_System.Int32_MapSystem_BuildUnlockLabel", 7},
                                             {"PersistenceData_System.Int32_CharacterItemNormal_Fragment", 10},
                                             {"PersistenceData_System.Int32_CharacterItemWarmonger_Fragment", 30}}));
  ScreenPlayer::Options options;
  options.device = GetParam().profile;
  options.dataDir = data.str();
  ScreenPlayer game(options);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  game.Play(1.0f);
  // The guide, looked up afresh each time: the challenge gate's chain ends in a battle, which takes
  // the home (and its guide) away.
  auto findGuide = [&]() -> home_ui::HomeNewPlayerGuideUI* {
    if (game.SceneName() != "Home") return nullptr;
    engine::GameObject* node = game.Find("*/HomeNewPlayerGuideUI");
    return node ? node->GetComponent<home_ui::HomeNewPlayerGuideUI>() : nullptr;
  };
  ASSERT_NE(findGuide(), nullptr);
  std::string chainsDone;

  const Rect safe = game.SafeArea();
  std::vector<std::string> faults;
  int checked = 0;
  size_t reported = 0;
  // The patrol camp's and the challenge gate's chains start when the hero walks up to them: a spot
  // on the road beside each, near enough for its marker and clear of its zone.
  const std::vector<std::pair<char, engine::Vec2>> walks = {{'C', {-1.5f, -6.4f}}, {'D', {-1.5f, -11.4f}}};
  size_t nextWalk = 0;
  for (int round = 0; round < 80 && !HasFatalFailure(); ++round) {
    home_ui::HomeNewPlayerGuideUI* guide = findGuide();
    if (!guide) break;
    for (char chain : std::string("ABCDE"))
      if (guide->IsChainDone(chain) && chainsDone.find(chain) == std::string::npos) chainsDone += chain;
    engine::GameObject* copy = guide->CurrentCopy();
    if (copy && ScreenPlayer::Visible(copy)) {
      const engine::Ref<GameObject> shown(copy);
      game.WaitUntil([&] {
        home_ui::HomeNewPlayerGuideUI* now = findGuide();
        return !now || !shown.Get() || now->CurrentCopy() != shown.Get() || game.Reachable(shown.Get());
      }, 2);
      if (findGuide() != guide || !shown.Get() || guide->CurrentCopy() != shown.Get()) continue;
      const std::string step = "step " + std::to_string(guide->CurrentStep());
      engine::GameObject* target = guide->CurrentTarget();
      if (!target || !target->activeInHierarchy()) {
        faults.push_back(step + ": its control is not there");
      } else if (target->GetComponent<ui::RectTransform>()) {
        // A control of a page: on screen, whole, inside the safe area (a page-wide "tap anywhere"
        // control is meant to cover the screen); its label shows on the copy where it shows on it.
        const Rect r = game.ScreenRect(target);
        const bool pageWide = r.width * r.height >= 0.8f * game.ScreenSize().x * game.ScreenSize().y;
        if (!pageWide && !Inside(r, safe))
          faults.push_back(step + ": '" + ScreenPlayer::PathOf(target) + "' lies outside the safe area");
        auto* label = target->GetComponentInChildren<ui::Text>();
        auto* copyLabel = copy->GetComponentInChildren<ui::Text>();
        if (label && copyLabel && ScreenPlayer::Visible(label->gameObject())) {
          const Rect a = game.ScreenRect(label->gameObject()), b = game.ScreenRect(copyLabel->gameObject());
          if (std::abs(a.Center().x - b.Center().x) > 2 || std::abs(a.Center().y - b.Center().y) > 2)
            faults.push_back(step + ": the copy shows \"" + copyLabel->plainText() + "\" away from where its control does");
        }
        if (pageWide) {
          ++checked;
          EXPECT_TRUE(game.TapElement(copy, step + "'s copy"));
          game.Play(0.3f);
          continue;
        }
      }
      const Rect r = game.ScreenRect(copy);
      if (!Inside(r, safe)) faults.push_back(step + ": its copy lies outside the safe area");
      if (!game.Reachable(copy)) faults.push_back(step + ": its copy cannot be tapped: " + game.DescribeHit(r.Center()));
      if (faults.size() > reported) {
        faults.back() += " (screenshot " + game.Screenshot("step-" + std::to_string(guide->CurrentStep())) + ")";
        reported = faults.size();
      }
      ++checked;
      EXPECT_TRUE(game.TapElement(copy, step + "'s copy"));
      game.Play(0.3f);
      continue;
    }
    if (guide->IsRunning()) {
      game.Play(0.3f);
      continue;
    }
    if (framework::UIBase<>* page = OpenHomePage()) {
      page->Close();  // what a step left open, or an entry pop-up: the roads close them by hand
      game.Play(0.5f);
      continue;
    }
    while (nextWalk < walks.size() && guide->IsChainDone(walks[nextWalk].first)) ++nextWalk;
    if (nextWalk == walks.size()) break;
    home_ui::PlayerController* hero = test_support::HomeHero();
    ASSERT_NE(hero, nullptr);
    const engine::Vec2 at = hero->transform()->position();
    const engine::Vec2 spot = walks[nextWalk].second;
    ASSERT_TRUE(test_support::WalkHomeHero(game, {{0, at.y}, {0, spot.y}, spot}));
    ++nextWalk;
    game.Play(1.0f);
  }
  if (home_ui::HomeNewPlayerGuideUI* guide = findGuide())
    for (char chain : std::string("ABCDE"))
      if (guide->IsChainDone(chain) && chainsDone.find(chain) == std::string::npos) chainsDone += chain;
  for (char chain : std::string("ABCDE"))
    EXPECT_NE(chainsDone.find(chain), std::string::npos) << "chain " << chain << " ran to its end (done: " << chainsDone
                                                          << ", " << checked << " steps checked)";
  if (!faults.empty()) ADD_FAILURE() << FaultList("the home tutorial on " + GetParam().label, faults);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutHomeGuide, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// ---- the battle tutorial's hints -------------------------------------------------------------

// What each hint talks about (by page): its bubble may cover anything else, never a text or a
// button of these.
const std::vector<std::vector<std::string>>& HintSubjects() {
  static const std::vector<std::vector<std::string>> subjects = {
      {},                                                   // 0: steering, over the battle itself
      {test_support::kWeaponPick},                          // 1: the weapon pick and its OK
      {"*/InGameShopUI/Safe/fourStrips"},                   // 2: the shop's cards
      {"*/InGameChooseBoxUI/Safe/contextObj"},              // 3: the box just found and its choices
      {"*/InGameUpgradeIntensifyUI/Safe/chooseStrips"},     // 4: the level-up cards
      {"*/InGameShopUI/Safe/btnRefreshByCrystal", "*/InGameShopUI/Safe/btnRefreshByAD"},  // 5: refresh
      {"*/InGameShopUI/Safe/fourStrips"},                   // 6: a second copy, among the cards
      {"*/InGameShopUI/Safe/WeaponPanel"},                  // 7: the weapon slots to merge in
      {"*/InGameShopUI/Safe/btnViewProps"},                 // 8: the props button
      {"*/InGameShopUI/Safe/btnViewAtt"},                   // 9: the stats button
  };
  return subjects;
}

// Why the text does not fit its box, or "".
std::string HintTextFault(ui::Text* text) {
  const ui::Text::Layout& layout = text->layout();
  const engine::Vec2 box = text->GetComponent<ui::RectTransform>()->size();
  const bool wraps = text->horizontalOverflow() == ui::HorizontalWrapMode::Wrap;
  if (!layout.overflowed && !(wraps && layout.width > box.x + 1) && layout.height <= box.y + 1) return "";
  std::ostringstream what;
  what << "\"" << text->plainText() << "\" does not fit its " << box.x << " x " << box.y << " box (it needs "
       << std::max(layout.width, text->preferredWidth()) << " x " << text->preferredHeight() << ")";
  return what.str();
}

// The nodes under root (and root) a player reads or taps: visible texts that show something and
// visible nodes that take taps.
std::vector<GameObject*> TextsAndButtons(GameObject* root) {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    if (!node->activeInHierarchy()) continue;
    for (engine::Transform* child : node->transform()->children()) stack.push_back(child->gameObject());
    if (!ScreenPlayer::Visible(node)) continue;
    auto* text = node->GetComponent<ui::Text>();
    if (TakesTaps(node) || (text && text->isActiveAndEnabled() && !text->plainText().empty())) out.push_back(node);
  }
  return out;
}

// The faults of an overlay (a hint's bubble or a tip) shown over its subjects: it lies outside the
// safe area, a text of its own does not fit, or it covers a text or button of a subject. With
// `allTexts` its texts are checked whether shown or not (a bubble shows every text it has).
void CheckOverlay(ScreenPlayer& game, GameObject* overlay, const std::vector<GameObject*>& subjects,
                  const std::string& what, bool allTexts, std::vector<std::string>& faults) {
  const Rect r = game.ScreenRect(overlay);
  if (!Inside(r, game.SafeArea(), 0.5f)) faults.push_back(what + " lies outside the safe area");
  for (ui::Text* text : overlay->GetComponentsInChildren<ui::Text>())
    if (allTexts || ScreenPlayer::Visible(text->gameObject()))
      if (std::string why = HintTextFault(text); !why.empty()) faults.push_back(what + ": " + why);
  for (GameObject* subject : subjects)
    for (GameObject* node : TextsAndButtons(subject)) {
      const Rect both = Intersection(r, game.ScreenRect(node));
      if (both.width < 1 || both.height < 1) continue;
      auto* text = node->GetComponent<ui::Text>();
      faults.push_back(what + " covers '" + ScreenPlayer::PathOf(node) + "'" +
                       (text ? " (\"" + text->plainText() + "\")" : std::string()));
    }
}

class ScreenLayoutBattleHints : public ::testing::TestWithParam<ScreenDevice> {};

TEST_P(ScreenLayoutBattleHints, EveryBubbleLiesInsideTheSafeAreaAndLeavesWhatItExplainsReadable) {
  ScreenPlayer game(GetParam().profile);
  test_support::BattleHand hand(game);
  std::vector<std::string> faults;
  std::vector<int> checked;
  hand.onHint = [&](int page) {
    if (std::find(checked.begin(), checked.end(), page) != checked.end()) return;
    checked.push_back(page);
    const std::string path = std::string(test_support::kHintPages) + "/Page" + std::to_string(page);
    // Looked at once the screen under it has settled (cards fly in, panels pop up).
    game.Play(1.2f);
    GameObject* bubble = game.Find(path + "/Bubble");
    const std::string step = "hint " + std::to_string(page);
    if (!bubble) {
      faults.push_back(step + ": no bubble shows");
      return;
    }
    const size_t before = faults.size();
    // A subject not on screen (an ad refresh with no ad loaded) has nothing to cover.
    std::vector<GameObject*> subjects;
    for (const std::string& subject : HintSubjects()[static_cast<size_t>(page)])
      if (GameObject* element = game.Find(subject)) subjects.push_back(element);
    CheckOverlay(game, bubble, subjects, step + ": its bubble", true, faults);
    // A hint whose hand points at a button asks the player to press it: its captions read as drawn
    // (the hand, which sits on the button by design, set aside while they are read).
    if (GameObject* hand = game.Find(path + "/handRect")) {
      hand->SetActive(false);
      for (const std::string& subject : HintSubjects()[static_cast<size_t>(page)])
        if (GameObject* button = game.Find(subject); button && button->GetComponent<ui::Button>())
          for (ui::Text* caption : button->GetComponentsInChildren<ui::Text>())
            if (const float ratio = DrawnContrast(game, button, caption->gameObject()); ratio < 4.5f)
              faults.push_back(step + ": \"" + caption->plainText() + "\" on the button it points at reads " +
                               std::to_string(ratio) + ":1 as drawn");
      hand->SetActive(true);
    }
    if (faults.size() > before) faults.back() += " (screenshot " + game.Screenshot("hint-" + std::to_string(page)) + ")";
  };

  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  // A box at the hero's feet, so the box hint comes too.
  combat::MainPlayer* hero = test_support::FindInScene<combat::MainPlayer>();
  ASSERT_NE(hero, nullptr);
  battle::BoxStone* box = battle::InGamePoolAbstractObject::Create<battle::BoxStone>();
  ASSERT_NE(box, nullptr);
  box->Transform()->setPosition(hero->Position());
  box->PlaySpawnAnim(hero->Position());
  const engine::Ref<battle::BoxStone> dropped(box);
  game.WaitUntil([&] { return !dropped.Get() || !dropped.Get()->gameObject()->activeInHierarchy(); }, 5);

  // Every hint the first battle asks for; a second copy's hint (6) is asked for by nothing.
  const std::vector<int> due = {0, 1, 2, 3, 4, 5, 7, 8, 9};
  auto allChecked = [&] {
    return std::all_of(due.begin(), due.end(), [&](int p) { return std::find(checked.begin(), checked.end(), p) != checked.end(); });
  };
  for (int round = 0; round < 200 && !allChecked() && !HasFatalFailure(); ++round) {
    if (!hand.SteerUntilAScreen(240)) break;
    if (hand.AnswerHint()) continue;
    if (game.Sees(test_support::kShop)) {
      hand.UseShop();
    } else if (game.Sees("*/InGameUpgradeIntensifyUI/Safe")) {
      hand.ChooseLevelUp();
    } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
      hand.Settle(1);  // its hint waits for the steering hint to end, then shows
      ASSERT_TRUE(hand.TakeTheBox());
    } else if (game.Sees("*/InGameOpenADBoxUI/Safe")) {
      ASSERT_TRUE(hand.DeclineTheAdBox());
    } else {
      break;  // the run's end, or a screen no hint belongs to
    }
  }
  std::string seen;
  for (int p : checked) seen += " " + std::to_string(p);
  EXPECT_TRUE(allChecked()) << "hints seen:" << seen;
  if (!faults.empty()) ADD_FAILURE() << FaultList("the battle's hints on " + GetParam().label, faults);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutBattleHints, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// ---- the hero at the battle map's edges ------------------------------------------------------

// A sprite's drawn rectangle in the world (unrotated: its size about its pivot).
Rect SpriteRect(engine::SpriteRenderer* sprite) {
  if (!sprite || !sprite->sprite()) return {};
  const engine::Vec2 size = sprite->worldSize(), pivot = sprite->sprite()->pivot();
  const engine::Vec2 at = sprite->transform()->position();
  return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

// A world rectangle on screen through a camera.
Rect OnScreen(const engine::Camera& camera, const Rect& world) {
  const engine::Vec2 a = camera.WorldToScreenPoint(world.Min()), b = camera.WorldToScreenPoint(world.Max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The hero as drawn: the screen rectangle round its model's sprites (not the weapons about it),
// through the battle camera.
Rect HeroOnScreen(combat::MainPlayer* hero) {
  auto* camera = test_support::FindInScene<battle::GameCamera>();
  engine::Transform* model = hero ? hero->transform()->Find("Pivot") : nullptr;
  if (!model || !camera || !camera->Camera) return {};
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto* sprite : model->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
    if (!sprite->isActiveAndEnabled()) continue;
    const Rect r = OnScreen(*camera->Camera, SpriteRect(sprite));
    if (r.width <= 0 || r.height <= 0) continue;
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
  }
  return x1 > x0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

// The HUD's pictures and texts on screen while the battle plays: its bars, its counters, its pause
// button and the joystick under the finger.
std::vector<GameObject*> HudDrawn(ScreenPlayer& game) {
  std::vector<GameObject*> out;
  for (const char* screen : {"*/BattleCanvas/InGamePlayingUI", "*/BattleCanvas/InGameTopDisplayUI",
                             "*/BattleCanvas/InGameDailyChallengeUI", "Joystick"}) {
    GameObject* root = game.Find(screen);
    if (!root) continue;
    for (auto* graphic : root->GetComponentsInChildren<ui::Graphic>()) {
      if (!graphic->isActiveAndEnabled() || !ScreenPlayer::Visible(graphic->gameObject())) continue;
      if (graphic->color().a * graphic->tint().a <= 0.02f) continue;  // a touch area, drawn clear
      if (auto* text = dynamic_cast<ui::Text*>(graphic); text && text->plainText().empty()) continue;
      out.push_back(graphic->gameObject());
    }
  }
  return out;
}

class ScreenLayoutBattleEdges : public ::testing::TestWithParam<ScreenDevice> {};

TEST_P(ScreenLayoutBattleEdges, TheHeroAtEveryEdgeAndCornerOfTheMapIsDrawnClearOfTheHud) {
  // The first battle: the hero steered against each wall and into each corner in turn, the finger
  // kept on the joystick; there no picture or text of the HUD lies over the hero.
  ScreenPlayer game(GetParam().profile);
  test_support::BattleHand hand(game);
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  hand.Settle(1);
  // The hero is steered at each edge's middle and each corner until it stands still there.
  const std::vector<std::pair<std::string, engine::Vec2>> edges = {
      {"top", {0, 1}},     {"top right", {1, 1}},    {"right", {1, 0}}, {"bottom right", {1, -1}},
      {"bottom", {0, -1}}, {"bottom left", {-1, -1}}, {"left", {-1, 0}}, {"top left", {-1, 1}}};
  std::vector<std::string> faults;
  for (const auto& entry : edges) {
    const std::string& edge = entry.first;
    const engine::Vec2 side = entry.second;  // a plain copy: clang 14 cannot capture a structured binding
    combat::MainPlayer* hero = test_support::FindInScene<combat::MainPlayer>();
    ASSERT_NE(hero, nullptr);
    engine::Vec2 last = hero->Position();
    float still = 0;
    auto arrived = [&] {
      const engine::Vec2 at = hero->Position();
      return still >= 0.5f && (side.x != 0 || std::abs(at.x) < 1) && (side.y != 0 || std::abs(at.y) < 1);
    };
    for (float t = 0; t < 40 && !arrived() && !HasFatalFailure(); t += 0.25f) {
      if (hand.ScreenUp()) {
        game.Release();
        ASSERT_FALSE(game.Sees("*/InGameFailedUI/Safe")) << "the hero fell on the way to the " << edge;
        if (hand.AnswerHint()) continue;
        if (game.Sees(test_support::kShop)) {
          ASSERT_TRUE(hand.TapThrough(std::string(test_support::kShop) + "/Safe/btnContinuePlay"));
        } else if (game.Sees("*/InGameUpgradeIntensifyUI/Safe")) {
          hand.ChooseLevelUp();
        } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
          hand.Settle(1);
          ASSERT_TRUE(hand.TakeTheBox());
        } else if (game.Sees("*/InGameOpenADBoxUI/Safe")) {
          ASSERT_TRUE(hand.DeclineTheAdBox());
        } else {
          hand.Settle(0.5f);
        }
        still = 0;
        continue;
      }
      // The walk is about the view, not the fight: the hero is kept at full health and no monster
      // stands in its way.
      if (hero->DataModel) hero->DataModel->ResetHPFull();
      if (auto* flow = test_support::FindInScene<battle::FightFlow>()) flow->ClearAllMonster();
      // Full into the walls, and back to the middle along an edge.
      const engine::Vec2 at = hero->Position();
      const engine::Vec2 towards{side.x != 0 ? side.x : std::clamp(-at.x, -1.0f, 1.0f),
                                 side.y != 0 ? side.y : std::clamp(-at.y, -1.0f, 1.0f)};
      game.HoldJoystick(towards, 0.25f, true);
      const engine::Vec2 now = hero->Position();
      still = engine::Vec2::Distance(now, last) < 0.02f ? still + 0.25f : 0;
      last = now;
    }
    ASSERT_TRUE(arrived()) << "the hero never came to rest at the " << edge << " " << game.Screenshot("edge");
    const Rect drawn = HeroOnScreen(hero);
    ASSERT_GT(drawn.width, 0) << "the hero is not drawn";
    const size_t before = faults.size();
    if (!Inside(drawn, game.SafeArea(), 0)) faults.push_back("at the " + edge + " the hero is drawn outside the safe area");
    for (GameObject* node : HudDrawn(game)) {
      const Rect both = Intersection(drawn, game.ScreenRect(node));
      if (both.width < 1 || both.height < 1) continue;
      auto* text = node->GetComponent<ui::Text>();
      faults.push_back("at the " + edge + " '" + ScreenPlayer::PathOf(node) + "'" +
                       (text ? " (\"" + text->plainText() + "\")" : std::string()) + " covers the hero");
    }
    if (faults.size() > before) faults.back() += " (screenshot " + game.Screenshot("edge-" + edge) + ")";
    game.Release();
  }
  if (!faults.empty()) ADD_FAILURE() << FaultList("the battle's edges on " + GetParam().label, faults);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutBattleEdges, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// ---- the off-screen pointers under the battle's HUD --------------------------------------------

// The HUD as fully dressed as a run shows it: the boss's health bar, the box counters and the four
// ad rewards' marks (each reward a wave still to run) alongside what the first battle shows by itself.
void DressTheHud(ScreenPlayer& game) {
  if (battle::AttGroup::IsInited()) {
    battle::AttGroup* run = battle::AttGroup::Instance();
    run->TreeDropSupplyDoubleWaveNum = run->EndCollectCrystalWaveNum = run->SlowMonsterMoveSpeedWaveNum =
        run->BoxDropAddWaveNum = 1;
  }
  const std::vector<std::pair<const char*, std::vector<std::string>>> extras = {
      {"*/BattleCanvas/InGamePlayingUI", {"Safe/bossHpUI"}},
      {"*/BattleCanvas/InGameTopDisplayUI", {"Safe/boxStripObj", "Safe/adBoxStripObj"}}};
  for (const auto& [screen, nodes] : extras)
    if (GameObject* root = game.Find(screen))
      for (const std::string& path : nodes)
        if (engine::Transform* node = root->transform()->Find(path)) node->gameObject()->SetActive(true);
  game.Step(2);
}

class ScreenLayoutBattlePointers : public ::testing::TestWithParam<ScreenDevice> {};

TEST_P(ScreenLayoutBattlePointers, EveryPointerLiesInsideTheSafeAreaAndClearOfTheHud) {
  // The first battle with its HUD fully dressed, and an ad building (the pointer with the most to
  // show: its mark, its arrow and its distance) far off screen in every direction in turn, 3 degrees
  // apart: the pointer is drawn whole inside the safe area, under no picture or text of the HUD,
  // and takes no touch (a thumb on the joystick's area walks wherever a pointer lies).
  ScreenPlayer game(GetParam().profile);
  test_support::BattleHand hand(game);
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  hand.Settle(1);
  auto* tips = test_support::FindInScene<battle_ui::InGamePosTipsUI>();
  combat::MainPlayer* hero = test_support::FindInScene<combat::MainPlayer>();
  ASSERT_TRUE(tips && hero);
  GameObject* target = GameObject::Create("FarAdBuilding");
  battle_ui::ScreenTipsStrip* strip = tips->CreateStrip(target->transform(), battle_ui::ScreenTipsStrip::PosType::ADBuild);
  ASSERT_NE(strip, nullptr);
  DressTheHud(game);

  std::vector<std::string> faults;
  int shown = 0, faulty = 0;
  for (int degrees = 0; degrees < 360 && !HasFatalFailure(); degrees += 3) {
    if (auto* flow = test_support::FindInScene<battle::FightFlow>()) flow->ClearAllMonster();
    if (hero->DataModel) hero->DataModel->ResetHPFull();
    const float a = static_cast<float>(degrees) * 3.14159265f / 180.0f;
    target->transform()->setPosition(hero->Position() + engine::Vec2{std::cos(a), std::sin(a)} * 60.0f);
    game.Step(2);
    ASSERT_FALSE(hand.ScreenUp()) << "a screen came up at " << degrees << " degrees " << game.Screenshot("pointer-screen");
    if (!ScreenPlayer::Visible(strip->Content())) {
      faults.push_back("at " + std::to_string(degrees) + " degrees the pointer is not drawn");
      continue;
    }
    ++shown;
    // One line for the direction: what of the pointer is wrong, and the HUD elements it lies over
    // (named by the screen's child that holds them: "btnPause", not its bars).
    std::vector<std::string> wrong;
    auto note = [&](const std::string& what) {
      if (std::find(wrong.begin(), wrong.end(), what) == wrong.end()) wrong.push_back(what);
    };
    const std::vector<GameObject*> hud = HudDrawn(game);
    for (auto* graphic : strip->Content()->GetComponentsInChildren<ui::Graphic>()) {
      GameObject* node = graphic->gameObject();
      if (!graphic->isActiveAndEnabled() || !ScreenPlayer::Visible(node)) continue;
      if (graphic->raycastTarget) note("its '" + node->name() + "' takes touches");
      const Rect r = game.ScreenRect(node);
      if (!Inside(r, game.SafeArea(), 0.5f)) note("its '" + node->name() + "' lies outside the safe area");
      for (GameObject* covered : hud) {
        const Rect both = Intersection(r, game.ScreenRect(covered));
        if (both.width < 1 || both.height < 1) continue;
        std::string element = ScreenPlayer::PathOf(covered);
        if (const size_t safe = element.find("/Safe/"); safe != std::string::npos)
          element = element.substr(0, element.find('/', safe + 6));
        note("it lies over '" + element + "'");
      }
    }
    const size_t before = faults.size();
    if (!wrong.empty()) {
      std::string line = "at " + std::to_string(degrees) + " degrees";
      for (size_t i = 0; i < wrong.size(); ++i) line += (i ? ", " : " ") + wrong[i];
      faults.push_back(line);
    }
    if (faults.size() > before && ++faulty <= 3)
      faults.back() += " (screenshot " + game.Screenshot("pointer-" + std::to_string(degrees)) + ")";
  }
  EXPECT_EQ(shown, 120) << "the pointer shows in every direction";
  if (!faults.empty()) ADD_FAILURE() << FaultList("the off-screen pointers on " + GetParam().label, faults);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutBattlePointers, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// ---- the battle's tips ------------------------------------------------------------------------

class ScreenLayoutBattleTips : public ::testing::TestWithParam<ScreenDevice> {};

TEST_P(ScreenLayoutBattleTips, EveryTipLiesInsideTheSafeAreaAndLeavesWhatWasTappedReadable) {
  // The first wave shop with a prop held (from a box at the hero's feet): the tips of its props,
  // its stats, its weapon slots and its cards' weapons, each opened by a tap on what it explains.
  ScreenPlayer game(GetParam().profile);
  test_support::BattleHand hand(game);
  ASSERT_TRUE(game.WaitForScene("InGame", 60)) << game.SceneName();
  ASSERT_TRUE(hand.PickTheFirstWeapon());
  combat::MainPlayer* hero = test_support::FindInScene<combat::MainPlayer>();
  ASSERT_NE(hero, nullptr);
  battle::BoxStone* box = battle::InGamePoolAbstractObject::Create<battle::BoxStone>();
  ASSERT_NE(box, nullptr);
  box->Transform()->setPosition(hero->Position());
  box->PlaySpawnAnim(hero->Position());
  const engine::Ref<battle::BoxStone> dropped(box);
  ASSERT_TRUE(game.WaitUntil([&] { return !dropped.Get() || !dropped.Get()->gameObject()->activeInHierarchy(); }, 5));
  const std::string shop = std::string(test_support::kShop) + "/Safe";
  for (int round = 0; round < 100 && !game.Sees(shop + "/btnContinuePlay") && !HasFatalFailure(); ++round) {
    if (hand.AnswerHint()) continue;
    if (game.Sees("*/InGameUpgradeIntensifyUI/Safe/chooseStrips")) {
      hand.ChooseLevelUp();
    } else if (game.Sees("*/InGameChooseBoxUI/Safe/contextObj")) {
      hand.Settle(1);
      ASSERT_TRUE(hand.TakeTheBox());
    } else {
      ASSERT_FALSE(game.Sees("*/InGameFailedUI/Safe"));
      hand.SteerUntilAScreen(5);
    }
  }
  ASSERT_TRUE(game.Sees(shop + "/btnContinuePlay")) << game.Screenshot("no-shop");
  hand.Settle(2);

  std::vector<std::string> faults;
  int tips = 0;
  // Taps the element, then looks at the tip it opens.
  auto checkTip = [&](GameObject* tapped, const std::string& tipPath, const std::string& what, bool mustShow = true) {
    if (!tapped) return;
    if (!game.TapElement(tapped, what)) return;
    game.Play(0.3f);
    GameObject* tip = game.Find(tipPath);
    if (!tip) {
      if (mustShow) faults.push_back(what + ": no tip shows");
      return;
    }
    ++tips;
    const size_t before = faults.size();
    CheckOverlay(game, tip, {tapped}, what, false, faults);
    if (faults.size() > before) faults.back() += " (screenshot " + game.Screenshot("tip-" + std::to_string(tips)) + ")";
  };

  // The props held.
  ASSERT_TRUE(hand.TapThrough(shop + "/btnViewProps"));
  const std::string props = "*/InGamePropsPackage/Safe/Panel";
  ASSERT_TRUE(game.WaitForElement(props, 2));
  game.Play(0.5f);
  const int before = tips;
  if (GameObject* list = game.Find(props + "/parent"))
    for (engine::Transform* row : list->transform()->children())
      if (ScreenPlayer::Visible(row->gameObject())) checkTip(row->gameObject(), props + "/detailPanel", "a prop's tip");
  EXPECT_GT(tips, before) << "the box's prop has its tip";
  EXPECT_TRUE(game.Tap(props + "/btnClose"));
  // The stats: the rows at the corners of the list.
  ASSERT_TRUE(hand.TapThrough(shop + "/btnViewAtt"));
  const std::string stats = "*/InGameAttViewUI/Safe/Panel";
  ASSERT_TRUE(game.WaitForElement(stats, 2));
  game.Play(0.5f);
  std::vector<GameObject*> rows;
  if (GameObject* list = game.Find(stats + "/attributePanel/allStrips"))
    for (engine::Transform* row : list->transform()->children())
      if (ScreenPlayer::Visible(row->gameObject())) rows.push_back(row->gameObject());
  ASSERT_GE(rows.size(), 4u);
  for (GameObject* row : {rows[0], rows[1], rows[rows.size() - 2], rows.back()}) {
    checkTip(row, stats + "/attributePanel/detailPanel", "the stat '" + row->name() + "''s tip");
    if (game.Sees(stats + "/attributePanel/detailPanel/btnClose")) {
      EXPECT_TRUE(game.Tap(stats + "/attributePanel/detailPanel/btnClose"));
    }
  }
  EXPECT_TRUE(game.Tap(stats + "/btnClose"));
  // The weapon held, and the weapons on offer.
  const std::string weaponTip = shop + "/WeaponPanel/weaponDetailPanel";
  checkTip(game.Find(test_support::ShopSlot(0) + "/btnClick"), weaponTip, "the first slot's weapon tip");
  if (game.Sees(weaponTip + "/btnClose")) {
      EXPECT_TRUE(game.Tap(weaponTip + "/btnClose"));
    }
  for (int i = 0; i < 4; ++i) {
    GameObject* icon = game.Find(test_support::ShopCard(i, "front/btnClickIcon"));
    if (!icon) continue;
    checkTip(icon, shop + "/detailPanel", "card " + std::to_string(i) + "'s weapon tip", false);  // a prop's card has none
    if (game.Sees(shop + "/detailPanel/btnClose")) {
      EXPECT_TRUE(game.Tap(shop + "/detailPanel/btnClose"));
    }
  }
  EXPECT_GE(tips, 7) << "a prop, four stats and a weapon held and on offer";
  if (!faults.empty()) ADD_FAILURE() << FaultList("the battle's tips on " + GetParam().label, faults);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutBattleTips, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// ---- the home map under its HUD ---------------------------------------------------------------

// The HUD's pictures and texts drawn over the home map: the header and the main HUD's buttons,
// offers and task tracker (the touch area of the joystick is drawn clear).
std::vector<GameObject*> HomeHudDrawn(ScreenPlayer& game) {
  std::vector<GameObject*> out;
  for (const char* page : {"*/HomeHallUI/Safe", "*/HomeMainUI/Safe"}) {
    GameObject* root = game.Find(page);
    if (!root) continue;
    for (auto* graphic : root->GetComponentsInChildren<ui::Graphic>()) {
      if (!graphic->isActiveAndEnabled() || !ScreenPlayer::Visible(graphic->gameObject())) continue;
      if (graphic->color().a * graphic->tint().a <= 0.02f) continue;
      if (auto* text = dynamic_cast<ui::Text*>(graphic); text && text->plainText().empty()) continue;
      out.push_back(graphic->gameObject());
    }
  }
  return out;
}

// What the home's camera shows of a building or the gate: the screen rectangles of its name and of
// its roof (none for the gate), and the faults: a name cut by the safe area's edge, a name or a roof
// a HUD picture or text lies over.
void CheckOnTheMap(ScreenPlayer& game, engine::Camera& camera, GameObject* building, const std::string& view,
                   std::vector<std::string>& faults) {
  const Rect screen{0, 0, game.ScreenSize().x, game.ScreenSize().y};
  const std::vector<GameObject*> hud = HomeHudDrawn(game);
  auto covered = [&](const Rect& r, const std::string& what) {
    for (GameObject* node : hud) {
      const Rect both = Intersection(r, game.ScreenRect(node));
      if (both.width < 1 || both.height < 1) continue;
      auto* text = node->GetComponent<ui::Text>();
      faults.push_back(view + ": '" + ScreenPlayer::PathOf(node) + "'" +
                       (text ? " (\"" + text->plainText() + "\")" : std::string()) + " lies over " + what);
    }
  };
  const std::string name = building->name();
  if (GameObject* node = home_ui::FindNode(building, "Name")) {
    auto* label = node->GetComponent<home_ui::MapLabel>();
    if (label && label->isActiveAndEnabled() && engine::Graphics::Get()) {
      const Rect r = label->ScreenRect(engine::Graphics::Get()->renderer(), camera);
      if (!Inside(r, game.SafeArea(), 0.5f))
        faults.push_back(view + ": " + name + "'s name \"" + label->Text + "\" is cut at the safe area's edge");
      covered(r, name + "'s name \"" + label->Text + "\"");
    }
  }
  if (GameObject* roof = home_ui::FindNode(building, "Roof")) {
    const Rect onScreen = Intersection(OnScreen(camera, SpriteRect(roof->GetComponent<engine::SpriteRenderer>())), screen);
    if (onScreen.width >= 1 && onScreen.height >= 1) covered(onScreen, name + "'s roof");
  }
}

class ScreenLayoutHomeMap : public ::testing::TestWithParam<ScreenDevice> {
 protected:
  // Back from the first battle with every building standing and the task tracker up, past the
  // opening (5 s under the clouds, the tour of the current task's building, back to the hero) and
  // the entry pop-ups. Null, with the failure added, when the home does not come.
  ScreenPlayer* EnterHome() {
    if (!test_support::WriteSave(data_, test_support::WithGuideChainsDone(
                                            {{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1},
                                             {"PersistenceData_System.Int32_MapSystem_BuildUnlockLabel", 7}}))) {
      ADD_FAILURE() << "the save could not be written";
      return nullptr;
    }
    ScreenPlayer::Options options;
    options.device = GetParam().profile;
    options.dataDir = data_.str();
    game_ = std::make_unique<ScreenPlayer>(options);
    if (!game_->WaitForScene("Home", 60)) {
      ADD_FAILURE() << "no home: " << game_->SceneName();
      return nullptr;
    }
    game_->Play(8.5f);
    CloseEntryPopUps(*game_);
    return game_.get();
  }

 private:
  test_support::TempDir data_;
  std::unique_ptr<ScreenPlayer> game_;  // after the data folder: it goes first
};

TEST_P(ScreenLayoutHomeMap, TheHudLeavesTheNamesAndRoofsItsViewsShowReadable) {
  // Back from the first battle with every building standing and the task tracker up: the first
  // visit's start view (the hero before the Tavern, the gate up the road), then the camera's look
  // at each building as the tracker's tour takes it. What a view is about has its name whole inside
  // the safe area and its name and roof under no picture or text of the HUD.
  ScreenPlayer* player = EnterHome();
  ASSERT_NE(player, nullptr);
  ScreenPlayer& game = *player;
  auto* home = test_support::FindInScene<home_ui::Home>();
  ASSERT_TRUE(home && home->PlayerCamera);
  engine::Camera& camera = *home->PlayerCamera.Get();
  auto* map = home->GetController<home_ui::MapController>();
  ASSERT_EQ(map->_mapBuilds.size(), 7u);
  ASSERT_TRUE(game.Sees("*/HomeMainUI/Safe/_taskNode/_completeTask")) << "the task tracker is up";
  home_ui::PlayerController* hero = test_support::HomeHero();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(camera.followTarget(), hero->gameObject());

  std::vector<std::string> faults;
  // The start view: the gate, and the building whose zone the hero stands nearest.
  GameObject* nearest = nullptr;
  float best = 1e9f;
  for (home_ui::MapBuild* build : map->_mapBuilds)
    if (GameObject* zone = home_ui::FindNode(build->gameObject(), "Zone")) {
      const float d = engine::Vec2::Distance(zone->transform()->position(), hero->transform()->position());
      if (d < best) {
        best = d;
        nearest = build->gameObject();
      }
    }
  ASSERT_NE(nearest, nullptr);
  size_t before = faults.size();
  CheckOnTheMap(game, camera, home_ui::FindNode(home->gameObject(), "PlayBuild"), "the start view", faults);
  CheckOnTheMap(game, camera, nearest, "the start view", faults);
  if (faults.size() > before) faults.back() += " (screenshot " + game.Screenshot("start-view") + ")";
  // Each building as the tour shows it.
  for (home_ui::MapBuild* build : map->_mapBuilds) {
    camera.SetFollowTarget(build->gameObject());
    game.Step(2);
    before = faults.size();
    CheckOnTheMap(game, camera, build->gameObject(), "the look at " + build->gameObject()->name(), faults);
    if (faults.size() > before) faults.back() += " (screenshot " + game.Screenshot("look-" + build->gameObject()->name()) + ")";
  }
  camera.SetFollowTarget(hero->gameObject());
  if (!faults.empty()) ADD_FAILURE() << FaultList("the home map on " + GetParam().label, faults);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutHomeMap, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// ---- the home's joystick under its HUD ---------------------------------------------------------

TEST_P(ScreenLayoutHomeMap, TheJoysticksTouchAreaLiesClearOfTheHudsButtonsAndTracker) {
  // Back from the first battle with the task tracker up and the offer buttons shown: a press
  // anywhere on the joystick's touch area (probed every 30 pixels) reaches the joystick, so a thumb
  // put down to walk never lands on a button or the tracker instead, and the tracker is drawn
  // clear of the area, where the thumb does not hide it.
  ScreenPlayer* player = EnterHome();
  ASSERT_NE(player, nullptr);
  ScreenPlayer& game = *player;
  GameObject* tracker = game.Find("*/HomeMainUI/Safe/_taskNode/_completeTask");
  ASSERT_NE(tracker, nullptr) << "the task tracker is up";
  ASSERT_TRUE(game.Sees("*/HomeMainUI/Safe/Offers/_bubbleButton")) << "the offers' column is down to its last";
  GameObject* area = game.Find("*/HomeMainUI/HomeJoystickUI");
  ASSERT_NE(area, nullptr);
  const Rect zone = game.ScreenRect(area);
  std::vector<std::string> faults;
  const Rect both = Intersection(zone, game.ScreenRect(tracker));
  if (both.width >= 1 && both.height >= 1) faults.push_back("the task tracker is drawn over the joystick's touch area");
  std::vector<std::string> takers;
  for (float y = zone.y + 15; y < zone.y + zone.height; y += 30)
    for (float x = zone.x + 15; x < zone.x + zone.width; x += 30) {
      const ui::RaycastResult hit = ui::EventSystem::current()->Raycast({x, y});
      if (hit.isValid() && (hit.gameObject == area || IsAncestor(area, hit.gameObject))) continue;
      const std::string taker = hit.isValid() ? ScreenPlayer::PathOf(hit.gameObject) : std::string("nothing");
      if (std::find(takers.begin(), takers.end(), taker) != takers.end()) continue;
      takers.push_back(taker);
      std::ostringstream what;
      what << "a press at (" << x << ", " << y << ") on the joystick's area reaches '" << taker << "'";
      faults.push_back(what.str());
    }
  if (!faults.empty())
    ADD_FAILURE() << FaultList("the home's joystick on " + GetParam().label, faults) << "\n  screenshot "
                  << game.Screenshot("home-joystick");
}

// ---- the home's attribute tip -----------------------------------------------------------------

class ScreenLayoutHomeTips : public ::testing::TestWithParam<ScreenDevice> {};

TEST_P(ScreenLayoutHomeTips, TheHerosAttributeTipLiesInsideTheSafeAreaAndLeavesItsRowReadable) {
  // A player with the first chapter won and the guide played: the hero's attribute list, a row
  // of each corner tapped.
  test_support::TempDir data;
  ASSERT_TRUE(test_support::WriteSave(data, test_support::WithGuideChainsDone(
                                                {{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", 1}})));
  ScreenPlayer::Options options;
  options.device = GetParam().profile;
  options.dataDir = data.str();
  ScreenPlayer game(options);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  for (int i = 0; i < 10; ++i) {
    game.Play(1.0f);
    framework::UIBase<>* page = OpenHomePage();
    if (!page) break;
    page->Close();  // the entry pop-ups
  }
  ASSERT_TRUE(test_support::OpenHeroAttributes(game));
  std::vector<GameObject*> rows;
  for (engine::Transform* row : game.Find(test_support::kHeroAttributeList)->transform()->children())
    if (ScreenPlayer::Visible(row->gameObject())) rows.push_back(row->gameObject());
  ASSERT_GE(rows.size(), 4u);
  std::vector<std::string> faults;
  for (GameObject* row : {rows[0], rows[1], rows[rows.size() - 2], rows.back()}) {
    const std::string what = "the attribute '" + row->name() + "''s tip";
    ASSERT_TRUE(game.TapElement(row, what));
    game.Play(0.3f);
    GameObject* tip = game.Find("*/HomePropertyPage/Safe/Panel/_detailPanel");
    ASSERT_NE(tip, nullptr) << what;
    const size_t before = faults.size();
    CheckOverlay(game, tip, {row}, what, false, faults);
    if (faults.size() > before) faults.back() += " (screenshot " + game.Screenshot("home-tip-" + row->name()) + ")";
    ASSERT_TRUE(game.Tap("*/_detailPanel/btnClose"));
  }
  if (!faults.empty()) ADD_FAILURE() << FaultList("the home's attribute tip on " + GetParam().label, faults);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutHomeTips, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

}  // namespace

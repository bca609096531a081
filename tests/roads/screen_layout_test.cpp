// Every screen template laid out on every device, inside the running game: taps reach what takes
// them, nothing that takes taps or shows text leaves the safe area, and every text fits its box.
// And every step of the home tutorial, on every device: while it shows, the control it points at
// is on screen, inside the safe area, and its copy takes the tap at its centre.
//
// Each template is built as the game builds it (a battle screen on the battle's canvas, a home page
// on the page canvas), shown, laid out and read. A failure names the template, the element and
// the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/preference_store.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui_base.h"
#include "framework/ui_manager.h"
#include "home_ui/home_new_player_guide_ui.h"
#include "home_ui/player_controller.h"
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

TEST_P(ScreenLayout, TapsReachTheirElementsAndTextsFitInsideTheSafeArea) {
  const LayoutCase& c = GetParam();
  ScreenPlayer game(c.device.profile);
  // The battle's canvas and the page canvas are both up once the first battle shows its pick.
  ASSERT_TRUE(game.WaitForScene("InGame", 60));
  ASSERT_TRUE(game.WaitForText("Choose your first weapon", 20));

  const bool battle = c.templatePath.rfind("ui/battle/", 0) == 0;
  GameObject* parent = battle ? game.Find("*/BattleScreens/BattleCanvas") : nullptr;
  if (!parent) {
    for (GameObject* node : game.FindAll("*/BattleScreens/BattleCanvas")) parent = node;
  }
  if (!battle) {
    // Home pages are drawn on a canvas of their own, as the page manager makes it.
    parent = GameObject::Create("LayoutPageCanvas");
    ui::RectTransform::Ensure(parent);
    parent->AddComponent<ui::CanvasScaler>()->screenMatchMode = ui::CanvasScaler::ScreenMatchMode::Expand;
    parent->AddComponent<ui::Canvas>()->setSortingOrder(500);
  }
  ASSERT_NE(parent, nullptr);
  // Everything else on screen steps aside, so only this screen takes the raycasts.
  for (GameObject* screen : game.FindAll("*/BattleScreens/BattleCanvas"))
    for (engine::Transform* child : screen->transform()->children()) child->gameObject()->SetActive(false);
  for (GameObject* cover : game.FindAll("TipsTransitionManager/TipsTransitionView")) cover->SetActive(false);

  GameObject* root = engine::Templates::Instantiate(c.templatePath, parent->transform());
  ASSERT_NE(root, nullptr) << c.templatePath;
  root->SetActive(true);
  game.Step(3);
  ui::Canvas::ForceUpdateCanvases();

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
  if (!faults.empty()) {
    std::ostringstream out;
    out << c.templatePath << " on " << c.device.label << ":";
    for (const std::string& f : faults) out << "\n  " << f;
    out << "\n  screenshot " << game.Screenshot("layout");
    ADD_FAILURE() << out.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(Cases()), CaseName);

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
  if (!faults.empty()) {
    std::ostringstream out;
    out << "the home tutorial on " << GetParam().label << ":";
    for (const std::string& f : faults) out << "\n  " << f;
    ADD_FAILURE() << out.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenLayoutHomeGuide, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

}  // namespace

// Every screen template laid out on every device, inside the running game: taps reach what takes
// them, nothing that takes taps or shows text leaves the safe area, and every text fits its box.
//
// Each template is built as the game builds it (a battle screen on the battle's canvas, a home page
// on the page canvas), shown, laid out and read. A failure names the template, the element and
// the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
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

}  // namespace

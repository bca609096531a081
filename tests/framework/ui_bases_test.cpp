// Battle-screen bases, list rows and the lazy component cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "framework/delay_get_component.h"
#include "framework/element_ui.h"
#include "framework/scene_element.h"
#include "framework/strip.h"
#include "log_capture.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

class Screenful : public SceneElement {
 public:
  void Init(const std::any&) override {}
};

class Part : public ElementSubUI<Screenful> {
 public:
  int inits = 0;
  Screenful* seen = nullptr;

 protected:
  // Context() is read here and not in a constructor, because the element is handed over after the
  // part has been made.
  void Init() override {
    ++inits;
    seen = Context();
  }
};

class Screen : public ElementUI<Screenful> {};

class Marker : public engine::Component {};

struct BaseRow {
  int id = 0;
};
class RowStrip : public Strip<BaseRow> {};

using UiBases = test_support::EngineFixture;

TEST_F(UiBases, ScreenHandsTheElementToEveryPartHiddenOnesIncluded) {
  auto* elementObject = engine::GameObject::Create("Element");
  auto* element = elementObject->AddComponent<Screenful>();
  auto* screenObject = engine::GameObject::Create("Screen");
  auto* shown = engine::GameObject::Create("Shown", screenObject->transform())->AddComponent<Part>();
  auto* hiddenObject = engine::GameObject::Create("Hidden", screenObject->transform());
  auto* hidden = engine::GameObject::Create("Deep", hiddenObject->transform())->AddComponent<Part>();
  // The second part sits two levels down under an inactive object, so a search that looks at
  // direct children or active objects alone would miss it.
  hiddenObject->SetActive(false);
  auto* screen = screenObject->AddComponent<Screen>();

  ElementComponents<Screenful> views(element);
  // Adding the screen is what passes the element on; both parts must then have been initialised
  // exactly once.
  views.Add(screen);

  for (Part* p : {shown, hidden}) {
    EXPECT_EQ(p->inits, 1);
    EXPECT_EQ(p->seen, element);
  }
  // Deactivate and Activate switch the game object and the component together, so both flags are
  // checked each way.
  screen->Deactivate();
  EXPECT_FALSE(screenObject->activeSelf());
  EXPECT_FALSE(screen->enabled());
  screen->Activate();
  EXPECT_TRUE(screenObject->activeSelf());
  EXPECT_TRUE(screen->enabled());
}

TEST_F(UiBases, PartClosesBeforeItsCallbackAndKeepsIt) {
  auto* part = engine::GameObject::Create("Part")->AddComponent<Part>();
  part->CloseUI();  // no callback: only hides
  EXPECT_FALSE(part->gameObject()->activeSelf());

  std::vector<bool> activeDuringCallback;
  // The callback records whether the part is still active when it runs. Two false entries show
  // that hiding comes first, and that a second CloseUI on a part already hidden calls it again.
  part->Show([&] { activeDuringCallback.push_back(part->gameObject()->activeSelf()); });
  EXPECT_TRUE(part->gameObject()->activeSelf());
  part->CloseUI();
  part->CloseUI();  // the callback stays stored
  EXPECT_EQ(activeDuringCallback, (std::vector<bool>{false, false}));
}

TEST_F(UiBases, DelayGetComponentLogsEachMissAndCachesOnceFound) {
  LogCapture log;
  auto* owner = engine::GameObject::Create("Owner");
  DelayGetComponent<Marker> cache;
  // A miss is not remembered: each failed Get searches again and logs again, which is why a Marker
  // added later can still be found.
  EXPECT_EQ(cache.Get(owner), nullptr);
  EXPECT_EQ(cache.Get(owner), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Owner not get component "), 2);

  auto* marker = owner->AddComponent<Marker>();
  EXPECT_EQ(cache.Get(owner), marker);
  EXPECT_EQ(cache.Get(nullptr), marker);  // once found, the target is not looked at
  // Still the two errors from before: neither the hit nor the call with a null target logged one.
  EXPECT_EQ(log.Errors(), 2);
}

TEST_F(UiBases, StripStoresItsRecord) {
  auto* strip = engine::GameObject::Create("Row")->AddComponent<RowStrip>();
  strip->OnInit(BaseRow{7}, {});
  EXPECT_EQ(strip->Data.id, 7);
  // This is mainly a compile-time check: a row with its own record type must convert to the common
  // Strip<> base.
  Strip<>* base = strip;
  EXPECT_NE(base, nullptr);
}

}  // namespace

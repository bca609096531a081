// The animator's states, parameters, transitions and events, and the particle emitter.
#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/templates.h"
#include "render_fixture.h"

using namespace engine;
using render_test::RenderFixture;

namespace {

const char* kChest = R"({
  "defaultState": "Idle",
  "parameters": { "Show": "trigger", "IsJumping": false },
  "states": [
    { "name": "Idle", "length": 1, "loop": true, "tracks": { "rotation": [[0, 0], [0.5, 10], [1, 0]] } },
    { "name": "Show", "length": 0.5, "next": "Idle",
      "tracks": { "scale": [[0, 0], [0.5, 2]], "alpha": [[0, 0], [0.5, 1]] },
      "events": [[0.25, "Half"]] },
    { "name": "Jump", "length": 0.5, "loop": true, "tracks": { "offset": [[0, [0, 0]], [0.25, [0, 1]], [0.5, [0, 0]]] } }
  ],
  "transitions": [
    { "from": "Any", "to": "Show", "trigger": "Show" },
    { "from": "Idle", "to": "Jump", "bool": "IsJumping", "value": true },
    { "from": "Jump", "to": "Idle", "bool": "IsJumping", "value": false }
  ] })";

struct Events {
  std::vector<std::string> list;
  int Attach(Animator* a) {
    return a->AddEventListener([this](const std::string& state, const std::string& ev) { list.push_back(state + ":" + ev); });
  }
};

}  // namespace

class AnimatorTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    host = GameObject::Create("Chest");
    host->transform()->localPosition = {5, 5};
    host->transform()->localScale = {2, 2};
    sprite = host->AddComponent<SpriteRenderer>();
    animator = host->AddComponent<Animator>();
    animator->SetController(AnimatorController::FromJson(nlohmann::json::parse(kChest), "Chest"));
    events.Attach(animator);
  }
  GameObject* host = nullptr;
  SpriteRenderer* sprite = nullptr;
  Animator* animator = nullptr;
  Events events;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsItsTracks) {
  StepFrames(4, 0.0625f);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(animator->GetCurrentState(), "Idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 1);
  EXPECT_NEAR(host->transform()->localRotation, 5, 1e-4);
  StepFrames(16, 0.0625f);  // 1.25 s: the second cycle
  EXPECT_NEAR(animator->GetNormalizedTime(), 1.25f, 1e-4);
  EXPECT_NEAR(host->transform()->localRotation, 5, 1e-4);
  EXPECT_EQ(std::count(events.list.begin(), events.list.end(), "Idle:ClipEnd"), 1);
}

TEST_F(AnimatorTest, TriggerPlaysAStateOnceThenItsNextWithEventsInOrder) {
  StepFrames(2, 0.0625f);
  animator->SetTrigger("Show");
  StepFrames(1, 0.0625f);  // the transition fires; Show starts at time 0
  EXPECT_TRUE(animator->IsInState("Show"));
  EXPECT_NEAR(host->transform()->localScale.x, 0, 1e-5);  // scale 0 times the object's 2
  StepFrames(4, 0.0625f);
  EXPECT_NEAR(host->transform()->localScale.x, 2, 1e-4);  // halfway: 1 x 2
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-4);
  StepFrames(4, 0.0625f);  // reaches the end: ClipEnd, then on to Idle
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(host->transform()->localScale.x, 2, 1e-4);  // Idle has no scale: back to the object's own
  EXPECT_EQ(events.list, (std::vector<std::string>{"Show:Half", "Show:ClipEnd"}));
  // The trigger was consumed: Show does not play again.
  StepFrames(3, 0.1f);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

// When a transition from any state and one out of the current state both may fire, the one from
// any state goes first; one from any state into the current state waits while it may not go to
// itself.
TEST_F(AnimatorTest, TransitionsFromAnyStateComeBeforeTheStatesOwn) {
  StepFrames(1, 0.0625f);
  animator->SetBool("IsJumping", true);
  animator->SetTrigger("Show");
  StepFrames(1, 0.0625f);
  EXPECT_TRUE(animator->IsInState("Show"));
  animator->SetTrigger("Show");
  StepFrames(1, 0.0625f);
  EXPECT_TRUE(animator->IsInState("Show"));
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.125f, 1e-4) << "Show did not start again";
  animator->SetTrigger("Show");  // (consumed only by a transition that fires)
  StepFrames(8, 0.0625f);  // Show ends, Idle comes, and Show again at once from any state
  EXPECT_TRUE(animator->IsInState("Show"));
}

TEST_F(AnimatorTest, BoolsSwitchBothWaysAndOffsetsComposeWithOtherMovement) {
  StepFrames(2, 0.0625f);
  animator->SetBool("IsJumping", true);
  EXPECT_TRUE(animator->GetBool("IsJumping"));
  StepFrames(1, 0.0625f);
  EXPECT_TRUE(animator->IsInState("Jump"));
  StepFrames(4, 0.0625f);
  EXPECT_NEAR(host->transform()->localPosition.y, 6, 1e-4);
  host->transform()->localPosition.x += 3;  // something else moves the object meanwhile
  StepFrames(2, 0.0625f);
  EXPECT_NEAR(host->transform()->localPosition.x, 8, 1e-4);
  EXPECT_NEAR(host->transform()->localPosition.y, 5.5f, 1e-4);
  animator->SetBool("IsJumping", false);
  StepFrames(2, 0.0625f);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_NEAR(host->transform()->localPosition.y, 5, 1e-4);
}

TEST_F(AnimatorTest, DisablingRestoresThePoseAndResetsParametersAndState) {
  animator->SetTrigger("Show");
  StepFrames(2, 0.1f);
  ASSERT_TRUE(animator->IsInState("Show"));
  host->SetActive(false);
  EXPECT_EQ(host->transform()->localScale, (Vec2{2, 2}));
  EXPECT_EQ(host->transform()->localRotation, 0);
  host->SetActive(true);
  StepFrames(1, 0.1f);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreReportedNotFatal) {
  animator->SetTrigger("Nope");
  animator->SetBool("Missing", true);
  animator->Play("Nowhere");
  StepFrames(1, 0.1f);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_TRUE(Logged("no trigger named Nope"));
  EXPECT_TRUE(Logged("no bool named Missing"));
  EXPECT_TRUE(Logged("no state named Nowhere"));
  EXPECT_FALSE(animator->HasParameter("Nope"));
  EXPECT_TRUE(animator->HasState("Jump"));
}

TEST_F(AnimatorTest, ExitTimeWaitsAndAListenerMaySwitchStates) {
  auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "states": [ { "name": "A", "length": 1 }, { "name": "B", "length": 0 }, { "name": "C", "length": 1 } ],
    "transitions": [ { "from": "A", "to": "B", "exitTime": 0.5 },
                     { "from": "Nowhere", "to": "A", "exitTime": 1 },
                     { "from": "B", "to": "A" } ] })"),
                                        "Test");
  EXPECT_TRUE(Logged("names an unknown state"));
  EXPECT_TRUE(Logged("has no condition"));
  animator->SetController(c);
  StepFrames(6, 0.0625f);
  EXPECT_TRUE(animator->IsInState("A"));
  StepFrames(2, 0.0625f);
  EXPECT_TRUE(animator->IsInState("B"));
  events.list.clear();
  animator->AddEventListener([this](const std::string& state, const std::string& ev) {
    if (state == "B" && ev == Animator::kClipEndEvent) animator->Play("C");
  });
  StepFrames(1, 0.1f);  // B has no length: it ends at once, and the listener moves on to C
  EXPECT_TRUE(animator->IsInState("C"));
  EXPECT_EQ(events.list, (std::vector<std::string>{"B:ClipEnd"}));
}

// An animator nobody listens to skips its event scan; one who starts listening hears the clip ends
// from then on, and none of those that passed before. Removing one of two listeners leaves the other
// hearing; removing the last leaves the walk going, unheard.
TEST_F(AnimatorTest, AListenerAddedLaterHearsOnlyTheClipEndsAfterIt) {
  GameObject* other = GameObject::Create("Walker");
  auto* walker = other->AddComponent<Animator>();
  walker->SetController(AnimatorController::FromJson(nlohmann::json::parse(kChest), "Walker"));
  StepFrames(24, 0.0625f);  // 1.5 cycles of Idle, unheard
  EXPECT_NEAR(other->transform()->localRotation, 10, 1e-4);
  Events heard, second;
  const int firstId = heard.Attach(walker);
  const int secondId = second.Attach(walker);
  StepFrames(12, 0.0625f);  // past the end of the second cycle, to 2.25 s
  EXPECT_EQ(heard.list, (std::vector<std::string>{"Idle:ClipEnd"}));
  EXPECT_EQ(second.list, heard.list);
  EXPECT_NEAR(other->transform()->localRotation, 5, 1e-4);

  walker->RemoveEventListener(secondId);
  StepFrames(16, 0.0625f);  // past the third end, to 3.25 s
  EXPECT_EQ(heard.list, (std::vector<std::string>{"Idle:ClipEnd", "Idle:ClipEnd"}));
  EXPECT_EQ(second.list.size(), 1u);

  walker->RemoveEventListener(firstId);
  StepFrames(16, 0.0625f);  // past the fourth end, to 4.25 s
  EXPECT_EQ(heard.list.size(), 2u);
  EXPECT_NEAR(other->transform()->localRotation, 5, 1e-4);
}

// Short tracks are walked, long ones searched: both give the same values between their keys, and a
// time that compares with nothing (NaN) stays inside the keys.
TEST(AnimTrackTest, SamplesBetweenKeysOfShortAndLongTracks) {
  for (const int keys : {2, 3, 8, 9, 40}) {
    AnimTrack track;
    track.property = AnimProperty::Offset;
    for (int k = 0; k < keys; ++k) track.keys.push_back({static_cast<float>(k), {k * 2.0f, -k * 1.0f}});
    for (const float t : {-1.0f, 0.0f, 0.25f, 1.0f, 1.5f, keys - 1.5f, keys - 1.0f, keys + 3.0f}) {
      const float want = std::clamp(t, 0.0f, keys - 1.0f);
      const std::vector<float> v = track.Sample(t);
      ASSERT_EQ(v.size(), 2u);
      EXPECT_NEAR(v[0], want * 2, 1e-4) << keys << " keys at " << t;
      EXPECT_NEAR(v[1], -want, 1e-4) << keys << " keys at " << t;
    }
    EXPECT_EQ(track.Sample(std::numeric_limits<float>::quiet_NaN()).size(), 2u);
  }
}

TEST_F(RenderFixture, AnimatorsComeFromTemplatesWithFramesAnimated) {
  auto doc = nlohmann::json::parse(R"({"name":"Coin","components":[
      {"type":"SpriteRenderer","frames":["circle","box","ring"]},
      {"type":"Animator","states":[{"name":"Spin","length":0.3,"loop":true,
         "tracks":{"frame":[[0,0],[0.1,1],[0.2,2],[0.3,2]]}}]}]})");
  GameObject* coin = Templates::Instantiate(doc);
  ASSERT_NE(coin, nullptr);
  auto* sr = coin->GetComponent<SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  StepFrames(1, 0.15f);
  EXPECT_EQ(sr->frame(), 1);  // frames step, they do not blend
  StepFrames(1, 0.1f);
  EXPECT_EQ(sr->frame(), 2);
  EXPECT_TRUE(coin->GetComponent<Animator>()->IsInState("Spin"));
}

// ---- particles ----

TEST_F(RenderFixture, ParticleBurstsRatesLifetimesAndCaps) {
  StartGraphics(RenderBackend::Null);
  auto* p = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
  p->playOnAwake = false;
  p->loop = false;
  p->duration = 1;
  p->burst = 10;
  p->rate = 20;
  p->lifetimeMin = p->lifetimeMax = 0.5f;
  p->Play();
  EXPECT_EQ(p->particleCount(), 10);
  p->Simulate(0.25f);  // five more from the rate, none died yet
  EXPECT_EQ(p->particleCount(), 15);
  p->Simulate(0.3f);   // the burst has died (0.55 s), the rate added six more
  EXPECT_EQ(p->particleCount(), 11);
  p->Simulate(0.5f);   // the cycle ended at 1 s: emission stops
  EXPECT_FALSE(p->isPlaying());
  EXPECT_TRUE(p->isAlive());
  p->Simulate(0.6f);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isAlive());

  p->maxParticles = 7;
  p->Emit(20);
  EXPECT_EQ(p->particleCount(), 7);
  p->Stop(true);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(RenderFixture, LoopingEmitterBurstsEachCycleAndColoursFollowLife) {
  StartGraphics(RenderBackend::Null);
  MakeCamera();
  auto doc = nlohmann::json::parse(R"({"name":"Sparks","components":[{"type":"ParticleEmitter",
      "loop":true,"duration":0.5,"rate":0,"burst":4,"lifetime":10,"speed":[1,2],
      "colorOverLife":[[1,"#0000FF"],[0,"#FF0000"]],"size":[0.5,0.1],"sortingLayer":"Effects"}]})");
  GameObject* o = Templates::Instantiate(doc);
  auto* p = o->GetComponent<ParticleEmitter>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->particleCount(), 4);  // plays on awake
  StepFrames(24, 0.0625f);  // 1.5 s: three more cycles
  EXPECT_EQ(p->particleCount(), 16);
  EXPECT_EQ(p->ColorAt(0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(p->ColorAt(0.5f), (Color{0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(p->ColorAt(2), (Color{0, 0, 1, 1}));
  EXPECT_EQ(graphics_->lastDrawn().size(), 1u);  // drawn as one batch
}

TEST_F(RenderFixture, ASpentEmitterRestsUntilItPlaysOrEmitsAgain) {
  StartGraphics(RenderBackend::Null);
  auto doc = nlohmann::json::parse(R"({"name":"Hit","components":[{"type":"ParticleEmitter",
      "loop":false,"duration":0.1,"rate":0,"burst":5,"lifetime":0.2,"speed":[1,1]}]})");
  GameObject* o = Templates::Instantiate(doc);
  auto* p = o->GetComponent<ParticleEmitter>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->particleCount(), 5);
  StepFrames(30, 0.02f);  // spent: the frame loop leaves it alone from here
  EXPECT_FALSE(p->isAlive());
  p->Emit(3);  // woken by its own emission: the frame loop ages those out
  StepFrames(5, 0.02f);
  EXPECT_EQ(p->particleCount(), 3);
  StepFrames(10, 0.02f);
  EXPECT_EQ(p->particleCount(), 0);
  o->SetActive(false);  // taken back to a pool and handed out again: plays on awake
  StepFrames(2, 0.02f);
  o->SetActive(true);
  EXPECT_EQ(p->particleCount(), 5);
  StepFrames(15, 0.02f);
  EXPECT_FALSE(p->isAlive());
  // Put away while its burst still flies (a pool makes each copy active and puts it away at once):
  // handed out again it shows its new burst alone, not the old one where it was left.
  o->SetActive(false);
  o->SetActive(true);
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(p->particleCount(), 5);
}

TEST_F(RenderFixture, ParticlesAreSeededPerEmitterAndLeaveTheGameRandomAlone) {
  auto make = [] {
    auto* p = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
    p->playOnAwake = false;
    p->SetSeed(42);
    p->burst = 50;
    p->Play();
    p->Simulate(0.1f);
    return p->WorldBounds();
  };
  EXPECT_EQ(make(), make());
}

// ---- trails ----

TEST_F(RenderFixture, TrailsKeepTheirTimeAndClearOnDemand) {
  StartGraphics(RenderBackend::Offscreen);
  MakeCamera();
  auto doc = nlohmann::json::parse(R"({"name":"Arrow","components":[{"type":"TrailRenderer",
      "time":0.27,"width":[0.5,0.5],"startColor":"#FF0000","endColor":"#FF0000","minVertexDistance":0.1}]})");
  GameObject* arrow = Templates::Instantiate(doc);
  auto* trail = arrow->GetComponent<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  for (int i = 0; i < 10; ++i) {
    arrow->transform()->localPosition = {-2.0f + i * 0.4f, 0};
    StepFrames(1, 0.05f);
  }
  // 0.27 s at 0.05 s a frame: the head and five older points.
  EXPECT_EQ(trail->positionCount(), 6);
  EXPECT_NEAR(graphics_->renderer().ReadPixel(100 + 20, 100).r, 1, 0.02f);  // world (1, 0): on the ribbon
  EXPECT_NEAR(graphics_->renderer().ReadPixel(100 - 30, 100).r, 0, 0.02f);  // world (-1.5, 0): expired
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = false;
  StepFrames(3, 0.05f);
  EXPECT_EQ(trail->positionCount(), 0);
}

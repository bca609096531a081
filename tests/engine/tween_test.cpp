// Tweens: easing, loops, delays, sequences, callbacks, time bases and owners that go away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Time;
using engine::Tween;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

// Fixture of the tween tests. Time moves just when a test steps it, in whole frames:
// Seconds(0.75f) rounds to 45 frames. Expected values are therefore worked out from frame counts,
// not from a real clock.
class Tweens : public test_support::EngineFixture {
 protected:
  GameObject* Obj(const std::string& name = "Obj") { return GameObject::Create(name); }
  // Steps whole seconds at 60 frames a second.
  void Seconds(float s) { StepFrames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace

// The loop runs from value 0 up to InOutBounce, so an ease placed after InOutBounce in the enum
// would not be checked here.
TEST(Ease, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(engine::EaseEvaluate(e, 0), 0) << engine::EaseName(e);
    EXPECT_FLOAT_EQ(engine::EaseEvaluate(e, 1), 1) << engine::EaseName(e);
    Ease parsed;
    // ASSERT rather than EXPECT, because parsed has no value until ParseEase succeeds and the next
    // line reads it.
    ASSERT_TRUE(engine::ParseEase(engine::EaseName(e), parsed));
    EXPECT_EQ(parsed, e);
  }
  struct Case {
    Ease ease;
    float t, value;
  };
  // Points that tell the curves apart. InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625; InSine at 0.5 is
  // 1 - cos(45 degrees) = 0.29289. OutBounce first touches 1 at t = 1/2.75, and InBounce mirrors
  // it, touching 0 at 1 - 1/2.75.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutQuad, 0.5f, 0.5f},   {Ease::InSine, 0.5f, 0.29289f},  {Ease::OutSine, 0.5f, 0.70711f},
      {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::InBounce, 1 - 1 / 2.75f, 0}, {Ease::InOutSine, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(engine::EaseEvaluate(c.ease, c.t), c.value, 1e-4f) << engine::EaseName(c.ease);
  // Back overshoots past the end on the way out and dips below the start on the way in.
  EXPECT_GT(engine::EaseEvaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(engine::EaseEvaluate(Ease::InBack, 0.3f), 0.0f);
  // The curve swings around its end value, so the highest point is searched for in steps of 0.01
  // instead of being assumed at one t.
  float peak = 0;
  for (float t = 0; t < 1; t += 0.01f) peak = std::max(peak, engine::EaseEvaluate(Ease::OutElastic, t));
  EXPECT_GT(peak, 1.1f);
}

TEST_F(Tweens, MovesOverItsDurationAndCompletesOnce) {
  GameObject* o = Obj();
  int completed = 0, killed = 0;
  // Linear makes the share of time equal the share of distance: 30 of 60 frames give (50, 25).
  Tween t = tween::LocalMove(o->transform(), {100, 50}, 1).SetEase(Ease::Linear);
  t.OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  EXPECT_TRUE(t.IsActive());
  StepFrames(30);
  EXPECT_NEAR(o->transform()->localPosition.x, 50, 0.01f);
  EXPECT_NEAR(o->transform()->localPosition.y, 25, 0.01f);
  StepFrames(30);
  // Compared exactly: the last step has to land on the target itself, without a float remainder.
  EXPECT_EQ(o->transform()->localPosition, (Vec2{100, 50}));
  EXPECT_EQ(completed, 1);
  // OnKill also runs when a tween ends by itself, not just after a call to Kill.
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(t.IsActive());
  StepFrames(10);
  EXPECT_EQ(completed, 1);
  // Operations on an ended tween do nothing.
  t.SetLoops(3).Kill(true);
  // Kill(true) completes a running tween, so a second completion would show here if the ended
  // handle still reached anything.
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, LoopsRestartYoyoAndRunWithoutEnd) {
  GameObject* o = Obj();
  int steps = 0;
  // Three loops of 0.5 s end at 1.5 s. The checks below fall at 0.75 s and 1.75 s, the latter
  // safely past the end.
  tween::LocalMoveX(o->transform(), 10, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart).OnStepComplete([&] {
    ++steps;
  });
  Seconds(0.75f);
  EXPECT_NEAR(o->transform()->localPosition.x, 5, 0.01f);  // half-way through the second loop
  Seconds(1);
  // The step callback runs once per loop, the last one included.
  EXPECT_EQ(steps, 3);
  EXPECT_NEAR(o->transform()->localPosition.x, 10, 0.01f);

  GameObject* y = Obj("Yoyo");
  // Scale goes from 1 to 3 in the first second and back in the next, so 1.5 s reads 2 and an even
  // number of yoyo loops ends at the start value.
  tween::ScaleX(y->transform(), 3, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Seconds(1.5f);
  EXPECT_NEAR(y->transform()->localScale.x, 2, 0.01f);  // on the way back
  Seconds(0.5f);
  EXPECT_NEAR(y->transform()->localScale.x, 1, 0.01f);

  GameObject* inf = Obj("Endless");
  Tween endless = tween::To(inf, [] { return 0.0f; }, [](float) {}, 1, 0.1f).SetLoops(-1);
  Seconds(10);
  EXPECT_TRUE(endless.IsActive());
  // 10 s hold 100 loops of 0.1 s; asking for 99 leaves room for rounding at the loop borders.
  EXPECT_GE(endless.CompletedLoops(), 99);
  endless.Kill();
  EXPECT_FALSE(endless.IsActive());

  // Incremental loops go on from where the last one ended.
  float v = 0;
  // Each loop adds the same distance of 2 to the last end: 0 to 2, 2 to 4, 4 to 6. Restarting
  // loops would finish at 2.
  tween::To(inf, [&] { return v; }, [&](float x) { v = x; }, 2, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Seconds(2);
  EXPECT_NEAR(v, 6, 1e-4f);
}

TEST_F(Tweens, DelaysAndTimeBases) {
  GameObject* o = Obj();
  float scaled = 0, unscaled = 0;
  tween::To(o, [&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  tween::To(o, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
  Seconds(0.5f);
  // The 0.5 s delay has just run out, so the scaled tween is still at its start while the
  // undelayed one is half-way.
  EXPECT_NEAR(scaled, 0, 1e-4f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
  // Paused game: the scaled tween stands still, the unscaled one finishes.
  Time::setTimeScale(0);
  const float held = scaled;
  Seconds(1);
  EXPECT_EQ(scaled, held);
  EXPECT_FLOAT_EQ(unscaled, 1);
  // Time has to run again before the next steps, or the scaled tween would stay at its held value.
  Time::setTimeScale(1);
  Seconds(0.5f);
  EXPECT_NEAR(scaled, 0.5f, 1e-4f);
  // The start value is read when the delay ends, not when the tween is made.
  float late = 0;
  // Half of the 1 s move is done after 1.5 s. From the late start of 5 that is 5 + 5 / 2 = 7.5; a
  // start read at creation would give 5.
  tween::To(o, [&] { return late; }, [&](float v) { late = v; }, 10, 1).SetEase(Ease::Linear).SetDelay(1);
  StepFrames(1);
  late = 5;
  StepFrames(89);  // 1.5 s in all
  EXPECT_NEAR(late, 7.5f, 1e-3f);
}

TEST_F(Tweens, SequencesAppendJoinInsertIntervalsAndCallbacks) {
  GameObject* o = Obj();
  std::vector<std::string> log;
  Sequence s = tween::NewSequence(o);
  // Timeline: the move takes 0 to 1 s with the joined scale beside it from 0 to 0.5 s, the
  // interval 1 to 1.5 s, the callback sits at 1.5 s and the way back takes 1.5 to 2.5 s. The
  // inserted callback has a fixed time and adds no length.
  s.Append(tween::LocalMoveX(o->transform(), 100, 1).SetEase(Ease::Linear))
      .Join(tween::ScaleX(o->transform(), 2, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("scaled"); }))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("callback"); })
      // Reads its start when reached: x is 100 by then.
      .Append(tween::LocalMoveX(o->transform(), 0, 1).SetEase(Ease::Linear))
      .InsertCallback(0.25f, [&] { log.push_back("quarter"); });
  s.OnComplete([&] { log.push_back("done"); });
  EXPECT_NEAR(s.Duration(), 2.5f, 1e-5f);

  Seconds(0.5f);
  EXPECT_NEAR(o->transform()->localPosition.x, 50, 0.01f);
  EXPECT_NEAR(o->transform()->localScale.x, 2, 0.01f);
  // Callbacks run in order of time, not of adding: the one inserted last, at 0.25 s, comes before
  // the scale's end at 0.5 s.
  EXPECT_EQ(log, (std::vector<std::string>{"quarter", "scaled"}));
  Seconds(1);  // 1.5 s: in the interval
  EXPECT_NEAR(o->transform()->localPosition.x, 100, 0.01f);
  EXPECT_EQ(log.back(), "callback");
  Seconds(0.5f);  // 2 s: half-way back
  EXPECT_NEAR(o->transform()->localPosition.x, 50, 0.01f);
  Seconds(0.5f);
  EXPECT_NEAR(o->transform()->localPosition.x, 0, 0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"quarter", "scaled", "callback", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, LoopingSequenceRestartsItsTweensFromTheirStart) {
  GameObject* o = Obj();
  int callbacks = 0;
  Sequence s = tween::NewSequence(o);
  // One loop lasts 1 s: y goes 0 to 10, then 10 to 30. The second loop has to put y back to 0 for
  // the first tween; 0.25 s into it, that tween is half done at 5.
  s.Append(tween::LocalMoveY(o->transform(), 10, 0.5f).SetEase(Ease::Linear))
      .Append(tween::LocalMoveY(o->transform(), 30, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0, [&] { ++callbacks; });
  s.SetLoops(2);
  Seconds(1.25f);  // second loop, a quarter in: back at the start, moving up again
  EXPECT_NEAR(o->transform()->localPosition.y, 5, 0.01f);
  // A callback at time 0 belongs to every loop, so it has run again as the second one began.
  EXPECT_EQ(callbacks, 2);
  Seconds(1);
  EXPECT_NEAR(o->transform()->localPosition.y, 30, 0.01f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, KillStopsOrCompletes) {
  GameObject* o = Obj();
  std::vector<std::string> log;
  Tween a = tween::LocalMoveX(o->transform(), 100, 1).SetEase(Ease::Linear);
  a.OnComplete([&] { log.push_back("a done"); }).OnKill([&] { log.push_back("a killed"); });
  Seconds(0.5f);
  // Without an argument Kill leaves the value where it is, here at 50, and runs OnKill but not
  // OnComplete.
  a.Kill();
  Seconds(1);
  EXPECT_NEAR(o->transform()->localPosition.x, 50, 0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"a killed"}));

  log.clear();
  Tween b = tween::LocalMoveX(o->transform(), 0, 1);
  b.OnComplete([&] { log.push_back("b done"); }).OnKill([&] { log.push_back("b killed"); });
  b.Kill(true);  // before it even started
  EXPECT_EQ(o->transform()->localPosition.x, 0);
  // A completing kill reports the completion first and the kill after it.
  EXPECT_EQ(log, (std::vector<std::string>{"b done", "b killed"}));

  // By target and by owner.
  GameObject* p = Obj("P");
  tween::Scale(p->transform(), 2, 1);
  tween::LocalRotate(p->transform(), 90, 1);
  EXPECT_TRUE(tween::IsTweening(p->transform()));
  // Kill by target returns how many tweens it ended: the scale and the rotation on this transform.
  EXPECT_EQ(tween::Kill(p->transform()), 2);
  EXPECT_FALSE(tween::IsTweening(p->transform()));
  float v = 0;
  tween::To(p, [&] { return v; }, [&](float x) { v = x; }, 1, 1);
  // This tween works through a getter and setter and is found by its owner p. Passing true
  // completes it, so v jumps to 1.
  EXPECT_EQ(tween::KillAll(p, true), 1);
  EXPECT_EQ(v, 1);
}

TEST_F(Tweens, RelativePunchAndShake) {
  GameObject* o = Obj();
  o->transform()->localRotation = 90;
  // Relative adds the value to the start: 90 + 360 = 450. The angle is not wrapped, so a full turn
  // stays a visible turn.
  tween::LocalRotate(o->transform(), 360, 0.5f).SetRelative();
  Seconds(0.5f);
  EXPECT_NEAR(o->transform()->localRotation, 450, 1e-3f);

  GameObject* p = Obj("Punch");
  float largest = 0;
  Tween punch = tween::PunchRotation(p->transform(), 30, 0.3f, 3, 1);
  // The punch ends where it began, so its swing has to be recorded on every update; the final
  // rotation alone would look like nothing happened.
  punch.OnUpdate([&] { largest = std::max(largest, std::fabs(p->transform()->localRotation)); });
  Seconds(0.5f);
  EXPECT_GT(largest, 10);
  EXPECT_LE(largest, 30);
  EXPECT_NEAR(p->transform()->localRotation, 0, 1e-4f);

  GameObject* s = Obj("Shake");
  // A start away from the origin tells a return to the start apart from a reset to zero.
  s->transform()->localPosition = {5, 5};
  bool moved = false;
  tween::ShakePosition(s->transform(), 0.5f, 20).OnUpdate([&] { moved |= s->transform()->localPosition != Vec2{5, 5}; });
  Seconds(1);
  EXPECT_TRUE(moved);
  EXPECT_NEAR(s->transform()->localPosition.x, 5, 1e-4f);
  EXPECT_NEAR(s->transform()->localPosition.y, 5, 1e-4f);
}

TEST_F(Tweens, FadesAndFillsOfUiAndSprites) {
  GameObject* o = Obj();
  auto* image = o->AddComponent<engine::ui::Image>();
  auto* group = o->AddComponent<engine::ui::CanvasGroup>();
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  image->setFillAmount(0);
  // The fade and the fill below share one image but change different properties, so they run side
  // by side without ending each other.
  tween::Fade(image, 0, 1).SetEase(Ease::Linear);
  tween::Fade(group, 0.5f, 1).SetEase(Ease::Linear);
  tween::FillAmount(image, 1, 1).SetEase(Ease::Linear);
  tween::ColorTo(sprite, {1, 0, 0, 0}, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(image->alpha(), 0.5f, 1e-3f);
  // The group goes from 1 to 0.5, so half-way is 0.75.
  EXPECT_NEAR(group->alpha, 0.75f, 1e-3f);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
  EXPECT_NEAR(sprite->color.g, 0.5f, 1e-3f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(image->alpha(), 0);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

TEST_F(Tweens, DiesWithItsDestroyedOwnerWithoutTouchingIt) {
  GameObject* o = Obj();
  int sets = 0, callbacks = 0;
  float v = 0;
  tween::To(o, [&] { return v; }, [&](float x) {
    v = x;
    ++sets;
  }, 1, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  Tween move = tween::LocalMove(o->transform(), {10, 10}, 1);
  Seconds(0.25f);
  // Makes sure the tween was really running, or the unchanged count after the destroy would prove
  // nothing.
  ASSERT_GT(sets, 0);
  const int before = sets;
  GameObject::Destroy(o);
  Seconds(2);  // would crash or write freed memory if anything still touched it
  EXPECT_EQ(sets, before);
  // Destroying the owner ends its tweens silently: neither OnComplete nor OnKill runs, unlike
  // deactivating it, which does run OnKill.
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(Tweens, DiesWhenItsOwnerGoesBackToThePool) {
  GameObject* coin = Obj("Coin");
  Tween fly = tween::LocalMove(coin->transform(), {500, 500}, 1).SetEase(Ease::Linear);
  int killed = 0;
  fly.OnKill([&] { ++killed; });
  Seconds(0.5f);
  // Given back to the pool and handed out again within the same frame.
  coin->SetActive(false);
  coin->SetActive(true);
  coin->transform()->localPosition = {0, 0};
  // Checked before any frame is stepped: the tween has to end during the deactivation itself. A
  // check of the active state at the next update would find the coin active again and carry on.
  EXPECT_FALSE(fly.IsActive());
  EXPECT_EQ(killed, 1);
  Tween again = tween::LocalMoveY(coin->transform(), -100, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  // Only the new tween moves it.
  EXPECT_EQ(coin->transform()->localPosition.x, 0);
  EXPECT_NEAR(coin->transform()->localPosition.y, -50, 0.01f);
  EXPECT_TRUE(again.IsActive());

  // A tween bound to another owner dies with that owner.
  GameObject* holder = Obj("Holder");
  float v = 0;
  // The coin stays active here, so the link to the holder alone can end this tween.
  Tween linked = tween::LocalMoveX(coin->transform(), 99, 1).SetLink(holder);
  tween::To(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 1).SetLink(holder);
  holder->SetActive(false);
  EXPECT_FALSE(linked.IsActive());
  Seconds(1);
  EXPECT_EQ(v, 0);
}

TEST_F(Tweens, RoutinesAwaitTheirTweens) {
  class Runner : public engine::Component {
   public:
    std::vector<std::string>* log;
    engine::Routine Play() {
      log->push_back("start");
      // The routine is suspended here until the tween completes, so "moved" is logged no earlier
      // than 0.5 s.
      co_await tween::LocalMoveX(transform(), 10, 0.5f).WaitForCompletion();
      log->push_back("moved");
      co_await tween::LocalMoveX(transform(), 20, 0.5f).SetDelay(0.25f).WaitForCompletion();
      log->push_back("moved again");
    }
  };
  std::vector<std::string> log;
  auto* r = Obj()->AddComponent<Runner>();
  // Set before the routine starts, because Play writes through this pointer at once.
  r->log = &log;
  r->StartRoutine(r->Play());
  Seconds(0.6f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "moved"}));
  // The second wait needs its delay as well, 0.25 + 0.5 s, so the routine is due at about 1.25 s;
  // 1.4 s leaves a few frames for resuming and starting.
  Seconds(0.8f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "moved", "moved again"}));
  EXPECT_FLOAT_EQ(r->transform()->localPosition.x, 20);
}

TEST_F(Tweens, ASequenceDiesWithWhatItAnimates) {
  GameObject* panel = Obj("Panel");
  int done = 0;
  Sequence s = tween::NewSequence();  // no owner: takes the panel's
  s.Append(tween::Scale(panel->transform(), 2, 1)).AppendCallback([&] {
    ++done;
    panel->SetActive(false);  // would touch a destroyed object
  });
  Seconds(0.5f);
  GameObject::Destroy(panel);
  // Runs past 1 s, when the callback would have been due.
  Seconds(1);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, CallbacksMayStartAndKillTweens) {
  GameObject* o = Obj();
  std::vector<std::string> log;
  // A chain: each tween's end starts the next one on the same object.
  tween::LocalMoveX(o->transform(), 10, 0.25f).OnComplete([&] {
    log.push_back("first");
    tween::LocalMoveX(o->transform(), 20, 0.25f).OnComplete([&] { log.push_back("second"); });
  });
  // A sequence whose callback kills the sequence half-way.
  Sequence s = tween::NewSequence(o);
  s.AppendInterval(0.25f).AppendCallback([&] {
    log.push_back("stop");
    s.Kill();
  });
  // This callback is due at 0.25 s too, the same moment as the one that kills the sequence, so the
  // kill has to stop the rest of the step already under way.
  s.AppendCallback([&] { log.push_back("never"); }).OnKill([&] { log.push_back("killed"); });
  Seconds(1);
  // The first move and the sequence's stop both fall at 0.25 s, the move having been made first;
  // the chained move ends at about 0.5 s.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "stop", "killed", "second"}));
  EXPECT_FLOAT_EQ(o->transform()->localPosition.x, 20);
}

TEST_F(Tweens, TweensMadeDuringAFrameStartAtTheNextOne) {
  // Whether the maker updates before or after the runner, the tween takes its first step in the
  // next frame: equal tweens end in the same frame.
  class Maker : public engine::Component {
   public:
    float value = 0;
    bool made = false;

   protected:
    void Update() override {
      if (made) return;
      made = true;
      tween::To(gameObject(), [this] { return value; }, [this](float v) { value = v; }, 1, 0.5f).SetEase(Ease::Linear);
    }
  };
  auto* early = Obj("Early")->AddComponent<Maker>();
  tween::To(nullptr, [] { return 0.0f; }, [](float) {}, 1, 1);  // makes the runner, between the two makers
  auto* late = Obj("Late")->AddComponent<Maker>();
  // The first frame makes the tweens and the second gives each one step: (1/60) / 0.5 = 1/30. If a
  // tween could step in the frame it was made, the early one would already be at 2/30.
  StepFrames(2);
  EXPECT_EQ(early->value, late->value);
  EXPECT_NEAR(late->value, 1 / 30.0f, 1e-4f);
}

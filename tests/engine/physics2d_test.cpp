/*
 * Drives the 2D physics world through whole engine frames and checks what game code can see of it:
 * object positions, contact callbacks and query results. A typical test builds objects with
 * Circle() and Box(), gives some of them a body with Body(), attaches a ContactLog with Log() and
 * advances time with Frames(). The contact logs of one test write into the fixture's single log,
 * so its order shows the order of delivery across objects. Contact callbacks arrive while frames
 * are stepped, so a test changes something, steps, and then compares the log. Several queries are
 * made without a step in between, to show which changes they see at once.
 */
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random.h"
#include "engine/sanitizer.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A speed of v units a second moves a body v * 0.02 a step: 5 gives 0.1 a frame, and 50 frames
// make one second.
constexpr float kStep = 0.02f;  // one frame = one fixed step

// Writes every contact callback it receives as "<object>:<Phase>:<other object>".
class ContactLog : public Component, public ICollisionHandler2D, public ITriggerHandler2D {
 public:
  // Set by Log() to the fixture's list; while it is null nothing is written, but onEvent still
  // runs.
  std::vector<std::string>* log = nullptr;
  // Lets a test act from inside a callback: throw, destroy or look at positions.
  std::function<void(const std::string& phase, Collider2D* other)> onEvent;
  // Copies of the Enter collisions, kept so their contact points can be checked after the step is
  // over.
  std::vector<Collision2D> collisions;
  // When false, Stay entries are kept out of the log; onEvent still receives them.
  bool logStay = true;

  void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    collisions.push_back(c);
    Note("CollisionEnter", c.collider);
  }
  void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c.collider); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }

 private:
  void Note(const std::string& phase, Collider2D* other) {
    // The search for "Stay" matches both TriggerStay and CollisionStay.
    if (log && (logStay || phase.find("Stay") == std::string::npos))
      log->push_back(gameObject()->name() + ":" + phase + ":" + other->gameObject()->name());
    // Comes after the entry is written: the hook may throw or destroy this very object, and the
    // event is in the log by then.
    if (onEvent) onEvent(phase, other);
  }
};

// Drops an entry that repeats the previous entry of the same object, so a sequence reads
// Enter, Stay, Exit.
std::vector<std::string> Collapse(const std::vector<std::string>& log) {
  // The comparison is made per object because two sides of a contact alternate in the log: a:Stay,
  // b:Stay, a:Stay, b:Stay becomes a:Stay, b:Stay, though no two neighbouring lines are equal.
  std::vector<std::string> out;
  std::map<std::string, std::string> last;
  for (const auto& s : log) {
    // The name runs up to the first colon, so object names in these tests must not contain one.
    const std::string who = s.substr(0, s.find(':'));
    // For an object not met before, last[who] creates an empty string, which no entry equals, so
    // its first entry is kept.
    if (last[who] != s) out.push_back(s);
    last[who] = s;
  }
  return out;
}

// Holds the world and the log the helpers share. The physics pointer belongs to the current
// engine, so a test that replaces the engine has to fetch it again.
class Physics2DTest : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    physics = &Physics2D::Get();
  }

  // Makes an object with a circle collider and no Rigidbody2D, which therefore stands still like a
  // wall until Body() is called on it. Layer and position are set before the collider is added.
  GameObject* Circle(const std::string& name, Vec2 pos, float radius, int layer = 0, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->setLayer(layer);
    o->transform()->localPosition = pos;
    auto* c = o->AddComponent<CircleCollider2D>();
    c->setRadius(radius);
    c->setIsTrigger(trigger);
    return o;
  }
  // The size is the full width and height: a box at x = 2 with width 1 spans 1.5 to 2.5.
  GameObject* Box(const std::string& name, Vec2 pos, Vec2 size, int layer = 0, bool trigger = false) {
    GameObject* o = GameObject::Create(name);
    o->setLayer(layer);
    o->transform()->localPosition = pos;
    auto* c = o->AddComponent<BoxCollider2D>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return o;
  }
  // Gives the object a body, which takes over a collider already on it. Rotation is frozen so that
  // a contact off the centre cannot turn the object and upset the expected positions.
  static Rigidbody2D* Body(GameObject* o, RigidbodyType2D type = RigidbodyType2D::Dynamic, Vec2 velocity = {}) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->setBodyType(type);
    rb->setFreezeRotation(true);
    rb->setVelocity(velocity);
    return rb;
  }
  // Attaches a recorder to the object; the returned pointer is for tests that set onEvent or
  // logStay.
  ContactLog* Log(GameObject* o) {
    auto* l = o->AddComponent<ContactLog>();
    l->log = &log;
    return l;
  }
  void Frames(int n) { StepFrames(n, kStep); }

  Physics2D* physics = nullptr;
  std::vector<std::string> log;
};

// ---- bodies ----

TEST_F(Physics2DTest, BodiesMoveByVelocityAndTheirObjectsFollow) {
  // One body of each type with a velocity. In one second the dynamic one goes from x = 0 to 2 and
  // the kinematic one from y = 5 to 4, while the static one ignores its velocity.
  GameObject* dyn = Circle("dyn", {0, 0}, 0.5f);
  Body(dyn, RigidbodyType2D::Dynamic, {2, 0});
  GameObject* kin = Circle("kin", {0, 5}, 0.5f);
  Body(kin, RigidbodyType2D::Kinematic, {0, -1});
  GameObject* fixed = Circle("fixed", {10, 10}, 0.5f);
  Body(fixed, RigidbodyType2D::Static, {3, 3});

  Frames(50);  // one second of fixed steps
  EXPECT_NEAR(dyn->transform()->position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(dyn->transform()->position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(kin->transform()->position().y, 4.0f, 1e-3f);
  EXPECT_EQ(fixed->transform()->position(), Vec2(10, 10));
  EXPECT_EQ(physics->gravity(), Vec2(0, 0));
}

TEST_F(Physics2DTest, GameCodeMovingAnObjectTeleportsItsBodyAndKeepsTheVelocity) {
  GameObject* o = Circle("o", {0, 0}, 0.5f);
  Rigidbody2D* rb = Body(o, RigidbodyType2D::Dynamic, {1, 0});
  Frames(10);
  // Written to the transform between two steps, as game code does; the next step must start from
  // here and not from where the body was.
  o->transform()->localPosition = {100, 100};
  Frames(1);
  // The step after the teleport still moves the body: 100 + 1 * 0.02 = 100.02.
  EXPECT_NEAR(o->transform()->position().x, 100.02f, 1e-3f);
  EXPECT_NEAR(rb->position().y, 100.0f, 1e-4f);
  EXPECT_EQ(rb->velocity(), Vec2(1, 0));
  // A child body under a moved parent follows in world space as well.
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = Circle("child", {1, 0}, 0.2f);
  child->transform()->SetParent(parent->transform(), false);
  Body(child, RigidbodyType2D::Dynamic, {0, 1});
  Frames(5);
  EXPECT_NEAR(child->transform()->position().y, 0.1f, 1e-3f);
  // The child's local x stays 1, so the parent's move to x = 5 must put the child's body at world
  // x = 6.
  parent->transform()->localPosition = {5, 0};
  Frames(1);
  EXPECT_NEAR(child->transform()->position().x, 6.0f, 1e-3f);
}

TEST_F(Physics2DTest, SwitchingToKinematicStopsBeingPushedAndBackAgain) {
  // The wall's near face is at x = 1.5, so a ball of radius 0.5 stops near x = 1; with no wall, 25
  // steps of 0.1 would take it to 2.5.
  GameObject* wall = Box("wall", {2, 0}, {1, 4});
  GameObject* mover = Circle("mover", {0, 0}, 0.5f);
  Rigidbody2D* rb = Body(mover, RigidbodyType2D::Dynamic, {5, 0});
  Frames(25);
  EXPECT_LT(mover->transform()->position().x, 1.1f);  // stopped by the wall
  rb->setIsKinematic(true);
  // Set again because the wall has taken the ball's speed. Starting near x = 1, another 25 steps
  // of 0.1 carry it to about 3.5, beyond the wall.
  rb->setVelocity({5, 0});
  Frames(25);
  EXPECT_GT(mover->transform()->position().x, 3.0f);  // kinematic bodies pass through static ones
  EXPECT_TRUE(rb->isKinematic());
  (void)wall;
}

// ---- contacts ----

TEST_F(Physics2DTest, TriggerCallbacksBeginStayEndInOrderAfterTheStep) {
  // The two circles overlap while the walker's centre is within 1 + 0.25 of the zone's. It starts
  // at x = -3 and makes 60 steps of 0.1, so it crosses the zone and ends at x = 3, well outside.
  GameObject* zone = Circle("zone", {0, 0}, 1.0f, 0, true);
  Log(zone);
  GameObject* walker = Circle("walker", {-3, 0}, 0.25f);
  Body(walker, RigidbodyType2D::Dynamic, {5, 0});
  ContactLog* wl = Log(walker);
  Vec2 seenAtEnter;
  wl->onEvent = [&](const std::string& phase, Collider2D*) {
    if (phase == "TriggerEnter") seenAtEnter = walker->transform()->position();
  };

  Frames(60);
  EXPECT_EQ(Collapse(log), (std::vector<std::string>{"zone:TriggerEnter:walker", "walker:TriggerEnter:zone",
                                                     "zone:TriggerStay:walker", "walker:TriggerStay:zone",
                                                     "zone:TriggerExit:walker", "walker:TriggerExit:zone"}));
  // Dispatched after the step: the object already stands where the step put it, inside the zone.
  EXPECT_LT(std::fabs(seenAtEnter.x), 1.25f);
  // 2.5 units of overlap at 0.1 a step: about 25 steps inside, the first one an Enter.
  const auto stays = std::count(log.begin(), log.end(), "zone:TriggerStay:walker");
  // The bounds leave room for a step or more at either edge of the overlap, where rounding decides
  // whether the circles touch.
  EXPECT_GE(stays, 20);
  EXPECT_LE(stays, 27);
  // The walker has left, so no pair may still be counted as touching.
  EXPECT_EQ(physics->touchingCount(), 0);
}

// A handler that throws (a pickup paying a reward the tables lack, say) is reported; the other
// side still hears the contact and later steps go on as before.
TEST_F(Physics2DTest, AHandlerThatThrowsIsReportedAndTheStepsGoOn) {
  GameObject* zone = Circle("zone", {0, 0}, 1.0f, 0, true);
  // Throws on the Enter alone, so exactly one error is expected. ContactLog writes its entry
  // before it calls this hook, which is why the zone's own Enter is still in the log below.
  Log(zone)->onEvent = [](const std::string& phase, Collider2D*) {
    if (phase == "TriggerEnter") throw std::out_of_range("Goods 107 has no row");
  };
  GameObject* walker = Circle("walker", {-3, 0}, 0.25f);
  Body(walker, RigidbodyType2D::Dynamic, {5, 0});
  Log(walker);
  std::vector<std::string> errors;
  // Collects what is reported above Info level while the frames run.
  auto previous = Console::SetSink([&](LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) errors.emplace_back(text);
  });
  Frames(60);
  // The sink refers to the local errors list, so the previous one is put back before that list
  // goes away.
  Console::SetSink(previous);
  EXPECT_EQ(errors, (std::vector<std::string>{"Physics2D: a contact handler on zone failed: Goods 107 has no row"}));
  EXPECT_EQ(Collapse(log), (std::vector<std::string>{"zone:TriggerEnter:walker", "walker:TriggerEnter:zone",
                                                     "zone:TriggerStay:walker", "walker:TriggerStay:zone",
                                                     "zone:TriggerExit:walker", "walker:TriggerExit:zone"}));
  // Unhindered, 60 steps of 0.1 take the walker from -3 to 3.
  EXPECT_GT(walker->transform()->position().x, 2.0f) << "the world kept stepping";
}

TEST_F(Physics2DTest, HandlersThatIgnoreStayAreSkippedForIt) {
  struct EnterOnly : Component, ITriggerHandler2D {
    // Stays are counted although the handler declines them, so that one delivered by mistake shows
    // up.
    int enters = 0, stays = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    bool WantsTriggerStay2D() const override { return false; }
  };
  GameObject* zone = Circle("zone", {0, 0}, 1.0f, 0, true);
  auto* quiet = zone->AddComponent<EnterOnly>();
  GameObject* walker = Circle("walker", {0, 0}, 0.2f);
  Body(walker);
  // The circles overlap from the start: one Enter is due, and the steps after it would each bring
  // a Stay.
  Frames(5);
  EXPECT_EQ(quiet->enters, 1);
  EXPECT_EQ(quiet->stays, 0);
  // Attached in the middle of the contact: the walker gets no belated Enter, just one Stay for
  // each of the two frames.
  Log(walker);  // the other side still wants them
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"walker:TriggerStay:zone", "walker:TriggerStay:zone"}));
}

TEST_F(Physics2DTest, CollisionCallbacksCarryContactPointsAndNormalsPointingAtTheReceiver) {
  GameObject* wall = Box("wall", {2, 0}, {1, 4});
  ContactLog* wallLog = Log(wall);
  GameObject* ball = Circle("ball", {0, 0}, 0.5f);
  Rigidbody2D* rb = Body(ball, RigidbodyType2D::Dynamic, {4, 0});
  ContactLog* ballLog = Log(ball);
  // Otherwise the steps in which the ball rests against the wall would fill the log with Stay
  // entries.
  ballLog->logStay = wallLog->logStay = false;

  // The gap is 1 unit (the wall's face at 1.5 less the radius 0.5) and a step covers 0.08, so the
  // ball arrives after about 13 of the 25 steps.
  Frames(25);
  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const Collision2D& c = ballLog->collisions[0];
  // Seen from the ball, gameObject is the other side and otherCollider is the ball's own collider.
  EXPECT_EQ(c.gameObject, wall);
  EXPECT_EQ(c.otherCollider, ball->GetComponent<Collider2D>());
  // Null because the wall has a collider but no Rigidbody2D; the wall's record of the same contact
  // names the ball's body.
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_GE(c.contactCount, 1);
  EXPECT_NEAR(c.GetContact(0).normal.x, -1.0f, 1e-4f);  // from the wall towards the ball
  EXPECT_NEAR(c.GetContact(0).point.x, 1.5f, 0.05f);
  ASSERT_EQ(wallLog->collisions.size(), 1u);
  EXPECT_NEAR(wallLog->collisions[0].GetContact(0).normal.x, 1.0f, 1e-4f);
  EXPECT_EQ(wallLog->collisions[0].rigidbody, rb);

  // Five steps of 0.08 take the ball about 0.4 away from the wall, enough to end the contact.
  rb->setVelocity({-4, 0});
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"wall:CollisionEnter:ball", "ball:CollisionEnter:wall",
                                           "wall:CollisionExit:ball", "ball:CollisionExit:wall"}));
}

TEST_F(Physics2DTest, ContactsReachTheBodysObjectFromChildColliders) {
  GameObject* hero = GameObject::Create("hero");
  // The hero has a body but no collider of its own. The trigger on its child belongs to that body,
  // so the contacts are expected at the hero's log.
  Body(hero, RigidbodyType2D::Dynamic, {2, 0});
  GameObject* pickupTrigger = Circle("pickup", {0, 0}, 0.5f, 0, true);
  pickupTrigger->transform()->SetParent(hero->transform(), false);
  Log(hero);
  GameObject* crystal = Circle("crystal", {2, 0}, 0.1f, 0, true);
  (void)crystal;
  // 100 steps of 0.04 move the hero from x = 0 to 4. The circles overlap while it is within 0.6 of
  // the crystal at x = 2, so all three phases occur.
  Frames(100);
  EXPECT_EQ(Collapse(log), (std::vector<std::string>{"hero:TriggerEnter:crystal", "hero:TriggerStay:crystal",
                                                     "hero:TriggerExit:crystal"}));
  EXPECT_EQ(pickupTrigger->GetComponent<Collider2D>()->attachedRigidbody(), hero->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(pickupTrigger->transform()->position().x, hero->transform()->position().x, 1e-6f);
}

TEST_F(Physics2DTest, DisablingOrDeactivatingAColliderEndsItsContacts) {
  GameObject* zone = Circle("zone", {0, 0}, 1.0f, 0, true);
  Log(zone)->logStay = false;
  GameObject* a = Circle("a", {0, 0}, 0.2f);
  Body(a);
  GameObject* b = Circle("b", {0.5f, 0}, 0.2f);
  Body(b);
  physics->IgnoreLayerCollision(0, 0);
  physics->IgnoreLayerCollision(0, 0, false);  // a no-op pair of calls must leave contacts alone
  Frames(2);
  // Drops the two Enter entries, leaving just what the deactivation causes.
  log.clear();

  a->SetActive(false);                             // object deactivated
  b->GetComponent<Collider2D>()->setEnabled(false);  // collider disabled
  // Takes effect at once; the Exit callbacks wait for the next step.
  EXPECT_FALSE(a->GetComponent<Collider2D>()->isSimulated());
  // An empty span has room for nothing, so the count is 0 although the zone does overlap.
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 2, kAllLayers, std::span<Collider2D*>()), 0);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone:TriggerExit:a", "zone:TriggerExit:b"}));
  Collider2D* hits[4];
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 2, kAllLayers, hits), 1);  // the zone alone

  log.clear();
  // Counts as a new contact, so the zone hears Enter again for a; b's collider is still disabled
  // and stays silent.
  a->SetActive(true);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone:TriggerEnter:a"}));
}

TEST_F(Physics2DTest, CallbacksThatDeactivateOrDestroyObjectsAreSafe) {
  // A bullet flies into a monster; one of the two acts on the Enter. Whichever side Box2D reports
  // first, nothing is delivered about an object once it is out of play, and nothing is left over.
  struct Case {
    const char* name;
    bool monsterActs;  // else the bullet acts
    // What the acting side does when it hears the Enter; self is the object whose log runs it.
    std::function<void(GameObject* self, GameObject* other)> act;
    // A deactivated object still exists but no longer counts in either number, so deactivating and
    // destroying leave the same 1 and 1.
    int colliders, bodies;  // left in the world afterwards
  };
  const Case cases[] = {
      {"bullet deactivates itself", false, [](GameObject* self, GameObject*) { self->SetActive(false); }, 1, 1},
      {"bullet destroys itself", false, [](GameObject* self, GameObject*) { GameObject::Destroy(self); }, 1, 1},
      {"bullet destroys the monster", false, [](GameObject*, GameObject* other) { GameObject::Destroy(other); }, 1, 1},
      {"bullet destroys the monster at once", false,
       [](GameObject*, GameObject* other) { GameObject::DestroyImmediate(other); }, 1, 1},
      {"monster deactivates the bullet", true, [](GameObject*, GameObject* other) { other->SetActive(false); }, 1, 1},
      {"monster destroys both", true,
       [](GameObject* self, GameObject* other) {
         GameObject::Destroy(other);
         GameObject::Destroy(self);
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    GameObject* monster = Circle("monster", {0, 0}, 0.5f, 8);
    Body(monster, RigidbodyType2D::Kinematic);
    // Moves 0.2 a step from x = -2 and touches the monster at a distance of 0.5 + 0.1 = 0.6,
    // around the fourth of the ten steps.
    GameObject* bullet = Circle("bullet", {-2, 0}, 0.1f, 6, true);
    Body(bullet, RigidbodyType2D::Dynamic, {10, 0});
    // The acting side gets the hook; the other side only records, so deliveries to it after the
    // act are seen too.
    ContactLog* actor = Log(c.monsterActs ? monster : bullet);
    Log(c.monsterActs ? bullet : monster);
    bool acted = false;
    actor->onEvent = [&, self = actor->gameObject(), &cs = c](const std::string& phase, Collider2D* other) {
      if (phase != "TriggerEnter" || acted) return;
      // Set before the act, so callbacks raised from inside it cannot start it a second time.
      acted = true;
      cs.act(self, other->gameObject());
    };
    Frames(10);
    EXPECT_TRUE(acted);
    EXPECT_EQ(physics->colliderCount(), c.colliders);
    EXPECT_EQ(physics->bodyCount(), c.bodies);
    EXPECT_EQ(physics->touchingCount(), 0);
    // One side is out of play from the Enter on, so a Stay would be about an object that is gone.
    for (const auto& s : log) EXPECT_EQ(s.find("Stay"), std::string::npos) << s;
    // Each side that saw the Enter and is still in the scene also saw the Exit.
    for (const char* who : {"monster", "bullet"}) {
      const std::string other = std::string(who) == "monster" ? "bullet" : "monster";
      const auto enters = std::count(log.begin(), log.end(), std::string(who) + ":TriggerEnter:" + other);
      const auto exits = std::count(log.begin(), log.end(), std::string(who) + ":TriggerExit:" + other);
      // Either side may miss the Enter, depending on which one is told first. What is ruled out is
      // a second Enter, or an Exit without one.
      EXPECT_LE(enters, 1);
      EXPECT_LE(exits, enters);
    }
    // Empties the scene, since the next case counts colliders and bodies from zero.
    for (GameObject* r : engine().ActiveScene()->GetRootGameObjects()) GameObject::DestroyImmediate(r);
  }
}

TEST_F(Physics2DTest, DestroyAskedInACallbackRemovesTheBodyBeforeTheNextStep) {
  GameObject* wall = Box("wall", {0, 0}, {1, 1}, 0, true);
  GameObject* hero = Circle("hero", {0, 0}, 0.3f);
  Body(hero);
  Log(wall)->onEvent = [&](const std::string& phase, Collider2D* other) {
    // Destroy() only marks the hero here; its name can still be read when the Exit is written.
    if (phase == "TriggerEnter") GameObject::Destroy(other->gameObject());
  };
  // Two fixed steps in one frame: the second one takes the body out before stepping, and the wall
  // hears the contact end while the hero still exists.
  StepFrames(1, 2 * kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"wall:TriggerEnter:hero", "wall:TriggerExit:hero"}));
  // The hero had the one Rigidbody2D, so no body is left; the wall has just a collider.
  EXPECT_EQ(physics->bodyCount(), 0);
  StepFrames(1, kStep);
  EXPECT_EQ(physics->colliderCount(), 1);
}

// ---- layers ----

TEST_F(Physics2DTest, TheLayerMatrixDecidesWhichLayersTouch) {
  physics->IgnoreLayerCollision(8, 8);
  EXPECT_TRUE(physics->GetIgnoreLayerCollision(8, 8));
  // The pair (8, 7) was not touched: layers collide unless told otherwise.
  EXPECT_FALSE(physics->GetIgnoreLayerCollision(8, 7));
  GameObject* m1 = Circle("m1", {-2, 0}, 0.5f, 8);
  Body(m1, RigidbodyType2D::Dynamic, {2, 0});
  GameObject* m2 = Circle("m2", {2, 0}, 0.5f, 8);
  Body(m2, RigidbodyType2D::Dynamic, {-2, 0});
  Log(m1);
  Frames(100);
  EXPECT_TRUE(log.empty());  // passed through each other
  // 100 steps of 0.04 from x = -2. Being pushed at the meeting point would have left it short of
  // 2.
  EXPECT_NEAR(m1->transform()->position().x, 2.0f, 1e-3f);

  // A layer beyond the first sixteen takes part like any other (17: fixed monsters).
  physics->SetLayerCollisionMask(17, 1u << 7);
  // Setting the mask of layer 17 also sets its bit in the mask of layer 7, because the matrix is
  // symmetric. The mask names layer 7 alone, so 17 and 8 now ignore each other.
  EXPECT_EQ(physics->GetLayerCollisionMask(7) & (1u << 17), 1u << 17);
  EXPECT_TRUE(physics->GetIgnoreLayerCollision(17, 8));
  // Falls from y = 5 by 0.04 a step and touches at y = 4, where the radii add up to the distance:
  // after about 25 of the 40 steps.
  GameObject* hero = Circle("hero", {0, 5}, 0.5f, 7);
  Body(hero, RigidbodyType2D::Dynamic, {0, -2});
  GameObject* fixed = Circle("fixed", {0, 3}, 0.5f, 17);
  Log(fixed)->logStay = false;
  Frames(40);
  EXPECT_EQ(log, (std::vector<std::string>{"fixed:CollisionEnter:hero"}));

  // Turning a pair off while they touch ends the contact at the next step.
  log.clear();
  physics->IgnoreLayerCollision(7, 17);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"fixed:CollisionExit:hero"}));

  // Bad layer numbers are refused.
  physics->IgnoreLayerCollision(40, 1);
  // Layers run from 0 to 31; for a number outside that range the setter does nothing and the mask
  // reads as 0.
  EXPECT_EQ(physics->GetLayerCollisionMask(40), 0u);
}

TEST_F(Physics2DTest, ChangingAnObjectsLayerAppliesToContactsAndQueries) {
  physics->IgnoreLayerCollision(9, 7);
  GameObject* stone = Circle("stone", {0, 0}, 0.3f, 9, true);
  GameObject* hero = Circle("hero", {0, 0}, 0.3f, 7);
  Body(hero);
  Log(stone);
  Frames(2);
  EXPECT_TRUE(log.empty());
  // The layer matrix rules contacts, not queries: the stone is found by its own layer although 9
  // and 7 ignore each other.
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 0.1f, 1u << 9), stone->GetComponent<Collider2D>());
  stone->setLayer(10);
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 0.1f, 1u << 9), nullptr);  // queries read the layer live
  Frames(1);
  // Layer 10 may touch layer 7, so the overlap that was there all along begins as a contact at the
  // next step.
  EXPECT_EQ(log, (std::vector<std::string>{"stone:TriggerEnter:hero"}));
}

// ---- queries ----

TEST_F(Physics2DTest, OverlapQueriesFilterByLayerMaskAndExactShape) {
  GameObject* monster = Circle("monster", {1, 0}, 0.5f, 8);
  GameObject* fixedMonster = Box("fixed", {0, 3}, {2, 2}, 17);
  GameObject* crystal = Circle("crystal", {-1, 0}, 0.2f, 9, true);
  // Half the diagonal of a 2 by 2 box is about 1.41, so the turned box reaches from 3.59 to 6.41
  // on both axes.
  Box("diamond", {5, 5}, {2, 2}, 8)->transform()->localRotation = 45;  // corners stick out along the axes
  Frames(1);
  Collider2D* buf[8];
  const LayerMask monsters = (1u << 8) | (1u << 17);

  struct Case {
    Vec2 point;
    float radius;
    LayerMask mask;
    int expected;
  };
  // The last two rows need the exact shape. The point (3.6, 3.6) lies within the turned box's
  // bounds, but its distance to the centre is 1.98 and the face is 1 from the centre, leaving a
  // gap of 0.98 for a radius of 0.3. The point (5, 6.3) is just below the corner at 6.41.
  const Case cases[] = {
      {{0, 0}, 0.6f, monsters, 1},      // the circle's edge reaches into the query
      {{0, 0}, 0.4f, monsters, 0},      // not quite
      {{0, 0}, 2.05f, monsters, 2},     // the box's lower edge at y = 2
      {{0, 0}, 1.0f, 1u << 9, 1},       // triggers are reported
      {{0, 0}, 5.0f, 0, 0},             // empty mask
      {{3.6f, 3.6f}, 0.3f, 1u << 8, 0}, // inside the turned box's bounds but outside the box
      {{5, 6.3f}, 0.2f, 1u << 8, 1},    // near its upper corner
  };
  for (const Case& c : cases)
    EXPECT_EQ(physics->OverlapCircle(c.point, c.radius, c.mask, buf), c.expected)
        << "at " << c.point.x << "," << c.point.y << " r " << c.radius;

  // Capacity bounds what is written; the vector form returns all.
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 10, kAllLayers, std::span<Collider2D*>(buf, 2)), 2);
  std::vector<Collider2D*> all;
  // The four are the monster, the fixed box, the crystal and the diamond, whose centre is about
  // 7.07 away. With triggers left out the crystal drops from the count.
  EXPECT_EQ(physics->OverlapCircleAll({0, 0}, 10, kAllLayers, all), 4);
  physics->queriesHitTriggers = false;
  EXPECT_EQ(physics->OverlapCircleAll({0, 0}, 10, kAllLayers, all), 3);
  physics->queriesHitTriggers = true;

  // The size is full width and height, so the strip covers x from -2.1 to 2.1. Turned by 90
  // degrees it covers that range in y and touches the fixed box, whose lower edge is at 2, while
  // its half width of 0.1 misses both circles.
  EXPECT_EQ(physics->OverlapBox({0, 0}, {4.2f, 0.2f}, 0, kAllLayers, buf), 2);  // monster and crystal
  EXPECT_EQ(physics->OverlapBox({0, 0}, {4.2f, 0.2f}, 90, kAllLayers, buf), 1);  // turned: the fixed box
  EXPECT_EQ(physics->OverlapPoint({0.5f, 3.5f}, kAllLayers, buf), 1);
  EXPECT_EQ(buf[0], fixedMonster->GetComponent<Collider2D>());
  (void)monster;
  (void)crystal;
}

TEST_F(Physics2DTest, FindNearestAgreesWithABruteForceSearch) {
  // A fixed seed gives the same colliders and queries in each run, so a failing query number can
  // be reproduced.
  Random::InitState(77);
  std::vector<Collider2D*> colliders;
  for (int i = 0; i < 300; ++i) {
    const Vec2 p{Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f)};
    // Every third collider is on a layer outside the mask and must not win even when it is
    // nearest.
    const int layer = i % 3 == 0 ? 17 : 8;
    GameObject* o = Circle("m" + std::to_string(i), p, Random::Range(0.1f, 0.6f), layer);
    // Moves the shape away from its object's position, so that measuring to the shape and
    // measuring to the object give different answers.
    if (i % 7 == 0) o->GetComponent<CircleCollider2D>()->setOffset({0.8f, 0});  // shapes off their centre
    colliders.push_back(o->GetComponent<Collider2D>());
  }
  Frames(1);
  const LayerMask mask = 1u << 8;
  for (int q = 0; q < 200; ++q) {
    const Vec2 p{Random::Range(-25.0f, 25.0f), Random::Range(-25.0f, 25.0f)};
    const float radius = Random::Range(0.5f, 30.0f);
    Collider2D* expected = nullptr;
    float best = 1e30f;
    // The rule FindNearest is held to: the shape decides whether a collider is in range, the
    // object's position decides which one is nearest. For a circle offset by 0.8 the two can
    // disagree.
    for (Collider2D* c : colliders) {
      if (c->layer() != 8) continue;
      // ClosestPoint returns p itself when p is inside the shape, so the distance is then 0 and
      // the collider counts as overlapping.
      const bool overlaps = (c->ClosestPoint(p) - p).Length() <= radius;
      const float d = (c->transform()->position() - p).SqrLength();
      if (overlaps && d < best) {
        best = d;
        expected = c;
      }
    }
    float distance = -1;
    Collider2D* found = physics->FindNearest(p, radius, mask, &distance);
    ASSERT_EQ(found, expected) << "query " << q;
    if (found) {
      // The search compares squared distances, while FindNearest reports the plain one.
      EXPECT_NEAR(distance, std::sqrt(best), 1e-4f);
    }
  }
  EXPECT_EQ(physics->FindNearest({100, 100}, 5, mask), nullptr);
}

TEST_F(Physics2DTest, RaycastsHitTheNearestColliderOnTheMask) {
  // A walled room of stage colliders (layer 11) with a monster inside.
  Box("right", {5, 0}, {1, 10}, 11);
  Box("left", {-5, 0}, {1, 10}, 11);
  GameObject* monster = Circle("monster", {2, 0}, 0.5f, 8);
  Frames(1);
  const LayerMask stage = 1u << 11;

  // The monster stands nearer, at 1.5, but is not on the mask; the hit is the wall's inner face at
  // 5 - 0.5 = 4.5.
  RaycastHit2D hit = physics->Raycast({0, 0}, {1, 0}, Physics2D::kMaxRayDistance, stage);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "right");
  EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 0.02f);

  hit = physics->Raycast({0, 0}, {3, 0});  // every layer, unnormalised direction
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, monster->GetComponent<Collider2D>());
  // Distances are in world units, not in multiples of the direction (3, 0): 2 less the radius 0.5
  // is 1.5.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

  // The ray meets the left wall's inner face, x = -4.5, at y = 4.5, just below the wall's end at y
  // = 5.
  const Vec2 diag = Vec2{-1, 1}.Normalized();
  hit = physics->Raycast({0, 0}, diag, 1e9f, stage);  // "unlimited": capped, still hits
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "left");
  EXPECT_NEAR(hit.point.y, 4.5f, 0.02f);

  EXPECT_FALSE(physics->Raycast({0, 0}, {1, 0}, 1.0f));           // too short
  EXPECT_FALSE(physics->Raycast({0, 0}, {0, 0}));                 // no direction
  EXPECT_FALSE(physics->Raycast({0, 0}, {0, 1}, 100, stage));     // out through the open side
  EXPECT_FALSE(physics->Raycast({2, 0}, {0, 1}, 100, 1u << 8));   // starts inside the monster

  RaycastHit2D hits[3];
  // Starts outside the room, so each collider is entered from its left: at x = -5.5, 1.5 and 4.5,
  // which is 4.5, 11.5 and 14.5 along the ray. The hits must come sorted by distance.
  ASSERT_EQ(physics->RaycastAll({-10, 0}, {1, 0}, 20, kAllLayers, hits), 3);
  EXPECT_EQ(hits[0].collider->gameObject()->name(), "left");
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "monster");
  EXPECT_EQ(hits[2].collider->gameObject()->name(), "right");
  EXPECT_LT(hits[0].distance, hits[1].distance);
}

// ---- resizing ----

TEST_F(Physics2DTest, ResizingCollidersAtRunTime) {
  GameObject* hero = Circle("hero", {0, 0}, 0.3f, 7);
  Body(hero);
  auto* body = hero->GetComponent<CircleCollider2D>();
  // The stone's near edge is at x = 0.9 and the hero ends at 0.3, so nothing touches until the
  // hero's radius reaches 0.9.
  GameObject* stone = Circle("stone", {1, 0}, 0.1f, 9, true);
  Log(stone);
  Frames(2);
  EXPECT_TRUE(log.empty());

  body->setRadius(0.95f);  // the hero grows: reaches the stone
  EXPECT_EQ(physics->OverlapCircle({0.9f, 0}, 0.01f, 1u << 7), body);  // the query sees it at once
  Frames(1);
  EXPECT_EQ(Collapse(log), (std::vector<std::string>{"stone:TriggerEnter:hero"}));
  // The resize must not be seen as an Exit followed by a new Enter.
  body->setRadius(0.96f);  // a small change keeps the contact going
  Frames(2);
  EXPECT_EQ(Collapse(log), (std::vector<std::string>{"stone:TriggerEnter:hero", "stone:TriggerStay:hero"}));

  // The offset puts the circle's foot at the origin, as the hero's body does.
  body->setRadius(0.3f);
  // The circle now spans y from 0 to 0.6 and is far from the stone, which ends the contact.
  body->setOffset({0, 0.3f});
  Frames(1);
  EXPECT_EQ(log.back(), "stone:TriggerExit:hero");
  // Nothing fits into an empty span, so the count is 0 although the point is inside; the same
  // query with room finds the hero.
  EXPECT_EQ(physics->OverlapPoint({0, 0.55f}, 1u << 7, std::span<Collider2D*>()), 0);
  Collider2D* buf[2];
  EXPECT_EQ(physics->OverlapPoint({0, 0.55f}, 1u << 7, buf), 1);
  EXPECT_EQ(physics->OverlapPoint({0, -0.05f}, 1u << 7, buf), 0);

  // Scaling the object scales its shape (noticed at the next step).
  GameObject* box = Box("box", {5, 0}, {1, 1}, 3);
  box->transform()->localScale = {3, 1};
  // The box now spans x from 3.5 to 6.5 and keeps its height, so (6.4, 0) is inside and (5, 0.6)
  // is above it.
  Frames(1);
  EXPECT_EQ(physics->OverlapPoint({6.4f, 0}, 1u << 3, buf), 1);
  EXPECT_EQ(physics->OverlapPoint({5, 0.6f}, 1u << 3, buf), 0);
  // Unlike the scale, a new size is seen by the next query without a step. The height becomes 2,
  // so y = 0.9 is inside, and the width stays 1 * 3.
  box->GetComponent<BoxCollider2D>()->setSize({1, 2});
  EXPECT_EQ(physics->OverlapPoint({5, 0.9f}, 1u << 3, buf), 1);
  EXPECT_NEAR(box->GetComponent<Collider2D>()->bounds().width, 3.0f, 1e-5f);
}

TEST_F(Physics2DTest, ColliderGeometryHelpers) {
  GameObject* box = Box("box", {2, 1}, {2, 1});
  box->transform()->localRotation = 90;
  // Turned by 90 degrees, the 2 by 1 box covers x from 1.5 to 2.5 and y from 0 to 2. No frame is
  // stepped here: the helpers must take the turn from the object as it is now.
  auto* c = box->GetComponent<BoxCollider2D>();
  const Vec2 p = c->ClosestPoint({2, 5});
  EXPECT_NEAR(p.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);  // turned: the long side runs along y
  // A point inside the shape is its own closest point.
  EXPECT_EQ(c->ClosestPoint({2.1f, 1.2f}), Vec2(2.1f, 1.2f));
  EXPECT_TRUE(c->OverlapPoint({2.4f, 1.9f}));
  EXPECT_FALSE(c->OverlapPoint({2.6f, 1.0f}));
  GameObject* ring = Circle("ring", {0, 0}, 1.0f);
  // (3, 4) is 5 away from the centre, so the point on the unit circle is (3/5, 4/5).
  const Vec2 q = ring->GetComponent<Collider2D>()->ClosestPoint({3, 4});
  EXPECT_NEAR(q.x, 0.6f, 1e-5f);
  EXPECT_NEAR(q.y, 0.8f, 1e-5f);
}

// ---- templates and lifecycle ----

TEST_F(Physics2DTest, TemplatesBuildBodiesAndColliders) {
  const auto doc = nlohmann::json::parse(R"({
    "name": "Bullet", "layer": 6, "position": [1, 2],
    "components": [
      { "type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": true, "velocity": [3, 0] },
      { "type": "CircleCollider2D", "radius": 0.25, "isTrigger": true, "offset": [0.1, 0] },
      { "type": "BoxCollider2D", "size": [1, 0.5] },
      { "type": "BoxCollider2D", "size": "wide" }
    ]})");
  GameObject* o = Templates::Instantiate(doc);
  ASSERT_NE(o, nullptr);
  auto* rb = o->GetComponent<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_TRUE(rb->freezeRotation());
  auto* circle = o->GetComponent<CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  // Counts the circle and both boxes: the one whose size is a word is still built.
  EXPECT_EQ(rb->attachedColliders().size(), 3u);  // the malformed box keeps its defaults
  Frames(50);
  // Starts at x = 1 and moves 3 units in 50 steps.
  EXPECT_NEAR(o->transform()->position().x, 4.0f, 1e-3f);
}

// A member of the wrong kind costs that member only: the fields after it are still read (a bad
// offset used to leave the collider solid, its trigger flag unread), and a velocity beyond a float
// used to crash the build.
TEST_F(Physics2DTest, ABadTemplateFieldCostsOnlyItself) {
  // Each component mixes members that cannot be used with ones that can. The value 1e39 is a valid
  // JSON number but beyond the largest float, about 3.4e38.
  const auto doc = nlohmann::json::parse(R"({
    "name": "Pickup",
    "components": [
      { "type": "Rigidbody2D", "mass": "heavy", "velocity": [1e39, 0], "bodyType": "Kinematic", "freezeRotation": true },
      { "type": "CircleCollider2D", "offset": "centre", "friction": true, "radius": 0.75, "isTrigger": true },
      { "type": "BoxCollider2D", "size": [-1, 2], "isTrigger": true }
    ]})");
  std::vector<std::string> errors;
  // Warnings and errors are collected in order, so the test can demand one message for each bad
  // member and nothing else.
  auto previous = Console::SetSink([&](LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) errors.emplace_back(text);
  });
  GameObject* o = Templates::Instantiate(doc);
  Console::SetSink(previous);
  ASSERT_NE(o, nullptr);
  auto* rb = o->GetComponent<Rigidbody2D>();
  auto* circle = o->GetComponent<CircleCollider2D>();
  auto* box = o->GetComponent<BoxCollider2D>();
  ASSERT_TRUE(rb && circle && box);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_TRUE(rb->freezeRotation());
  // The refused mass leaves the default of 1, as the refused offset below leaves (0, 0).
  EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
  EXPECT_FLOAT_EQ(circle->radius(), 0.75f);
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_EQ(circle->offset(), (Vec2{0, 0}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Template Pickup: Rigidbody2D on Pickup: \"mass\" must be a number, not \"heavy\"",
                        "Template Pickup: Rigidbody2D on Pickup: \"velocity\" must be [x, y], not [1e+39,0]",
                        "Template Pickup: CircleCollider2D on Pickup: \"offset\" must be [x, y], not \"centre\"",
                        "Template Pickup: CircleCollider2D on Pickup: \"friction\" must be a number, not true",
                        "Template Pickup: BoxCollider2D on Pickup: \"size\" must not be negative, not [-1,2]"}));
}

TEST_F(Physics2DTest, BodiesAddedOrRemovedAroundExistingColliders) {
  GameObject* o = Circle("o", {0, 0}, 0.5f);
  Collider2D* c = o->GetComponent<Collider2D>();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);  // a static body of its own
  // The collider moves from its own static body to the new one.
  Rigidbody2D* rb = Body(o, RigidbodyType2D::Dynamic, {1, 0});
  EXPECT_EQ(c->attachedRigidbody(), rb);
  Frames(10);
  EXPECT_NEAR(o->transform()->position().x, 0.2f, 1e-4f);
  // Without an enabled body the collider falls back to standing still by itself: it goes on taking
  // part in the world, and the object stays at 0.2.
  rb->setEnabled(false);
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  EXPECT_TRUE(c->isSimulated());
  Frames(10);
  EXPECT_NEAR(o->transform()->position().x, 0.2f, 1e-4f);
  rb->setEnabled(true);
  EXPECT_EQ(c->attachedRigidbody(), rb);
  // Another ten steps at the velocity from before the pause: 0.2 + 0.2 = 0.4.
  Frames(10);
  EXPECT_NEAR(o->transform()->position().x, 0.4f, 1e-4f);  // the velocity was kept
  Component::Destroy(rb);
  // Destroy() is carried out during the next frame, so the body count is read after it. The
  // collider outlives the body.
  Frames(1);
  EXPECT_EQ(physics->bodyCount(), 0);
  EXPECT_TRUE(c->isSimulated());
}

TEST_F(Physics2DTest, AWorldBelongsToOneEngineContext) {
  GameObject* o = Circle("o", {0, 0}, 0.5f);
  Body(o);
  EXPECT_EQ(Physics2D::Current(), physics);
  // The object and its body are still alive here, so their components are torn down together with
  // the world.
  engine_.reset();  // the world goes with its context; components let go of it safely
  EXPECT_EQ(Physics2D::Current(), nullptr);
  engine_ = std::make_unique<Engine>();
  engine_->RegisterScene("Test", [] {});
  engine_->LoadSceneImmediate("Test");
  // A new engine has no world until Get() asks for one.
  EXPECT_EQ(Physics2D::Current(), nullptr);
  Physics2D& fresh = Physics2D::Get();
  EXPECT_EQ(fresh.bodyCount(), 0);
  // The old pointer refers to the world that went with the first engine.
  physics = &fresh;
}

// Box2D keeps the room its world grew for the world's life (its block allocator's chunks, the
// tree's nodes, the pair buffers): a scene of thousands of touching bodies, left for an empty one,
// gives back what it grew. The world made anew keeps its settings and serves the next scene.
TEST_F(Physics2DTest, LeavingASceneOfThousandsOfBodiesGivesBackWhatItsWorldGrew) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's allocator keeps freed blocks in quarantine";
#if !defined(__GLIBC__)
  GTEST_SKIP() << "the heap in use is read from glibc";
#else
  auto heapInUse = [] {
    // The keyword struct is needed because the function of the same name hides the type.
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps separately are counted in hblkhd and not in uordblks, so both
    // are added.
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
  };
  engine().RegisterScene("Crowd", [this] {
    // A grid of 64 columns with 0.5 between neighbours; circles of radius 0.3 reach 0.6, so each
    // touches those beside, above and below it.
    for (int i = 0; i < 4000; ++i) Body(Circle("m", {(i % 64) * 0.5f, (i / 64) * 0.5f}, 0.3f));  // neighbours touch
  });
  engine().RegisterScene("Empty", [] {});
  // Set before the scenes change, to show further down that the renewed world has kept it.
  physics->setGravity({0, -2});
  const int64_t before = heapInUse();
  engine().LoadSceneImmediate("Crowd");
  Frames(3);
  // Makes sure the crowd really made the world grow; otherwise the comparison of heap sizes would
  // prove nothing.
  ASSERT_GT(physics->touchingCount(), 4000);
  const int64_t crowd = heapInUse();
  engine().LoadSceneImmediate("Empty");
  const int64_t after = heapInUse();
  // At most a quarter of the growth may remain: had the crowd added 8 MB, less than 2 MB could
  // still be in use.
  EXPECT_LT(after - before, (crowd - before) / 4)
      << "heap in use " << before / 1024 << " KB, " << crowd / 1024 << " KB with the crowd, " << after / 1024 << " KB after";

  EXPECT_EQ(physics->gravity(), Vec2(0, -2));
  // Uses the same physics object as before, now in the empty scene, to show that contacts and
  // gravity still work.
  GameObject* zone = Circle("zone", {0, 0}, 1.0f, 0, true);
  Log(zone);
  GameObject* walker = Circle("walker", {0, 0.5f}, 0.25f);
  Body(walker);
  Frames(2);
  EXPECT_EQ(Collapse(log).front(), "zone:TriggerEnter:walker");
  EXPECT_LT(walker->transform()->position().y, 0.5f) << "falls under the gravity set before";
#endif
}

TEST_F(Physics2DTest, ACrowdRunsTheSameWayInAFreshContext) {
  auto run = [&] {
    // Seeded inside the run, so both runs place the crowd alike.
    Random::InitState(5);
    for (int i = 0; i < 100; ++i) {
      GameObject* m = Circle("m", {Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f)}, 0.3f, 8);
      // Each velocity points at the origin and would bring its circle there in one second, so the
      // crowd collides in the middle and the outcome depends on the order in which contacts are
      // solved.
      Body(m)->setVelocity(-m->transform()->position());
    }
    Frames(100);
    double hash = 0;
    int i = 0;
    // The weight grows with the object's index and x counts three times, so two objects trading
    // places or swapped axes change the sum.
    for (GameObject* r : engine().ActiveScene()->GetRootGameObjects())
      hash += (++i) * (r->transform()->position().x * 3 + r->transform()->position().y);
    return hash;
  };
  const double first = run();
  // Replaces the engine and its world by hand; SetUp() has to follow, since the fixture is torn
  // down once more at the end of the test.
  TearDown();
  SetUp();
  // Compared exactly, with no tolerance: the second run must repeat the first, not merely come
  // close.
  EXPECT_EQ(first, run());
}

}  // namespace

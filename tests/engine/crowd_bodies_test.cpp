// Crowd bodies (colliders flagged "crowd") seen through the physics world the game uses: moved,
// separated and walled in by the crowd's grid, with contacts, layers and queries as for Box2D bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

constexpr float kCrowdStep = 0.02f;

class CrowdContactLog : public Component, public ICollisionHandler2D, public ITriggerHandler2D {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<Collision2D> enters;
  void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    enters.push_back(c);
    Note("CollisionEnter", c.collider);
  }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c.collider); }
  void OnCollisionStay2D(const Collision2D& c) override { ++stays, lastStay = c; }
  bool WantsTriggerStay2D() const override { return false; }
  bool WantsCollisionEnter2D() const override { return wantsEnter; }
  bool wantsEnter = true;
  int stays = 0;
  Collision2D lastStay;

 private:
  void Note(const char* phase, Collider2D* other) {
    if (log) log->push_back(gameObject()->name() + ":" + phase + ":" + other->gameObject()->name());
  }
};

class CrowdTest : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    physics = &Physics2D::Get();
  }

  // A crowd member: a dynamic body with a crowd circle on one object.
  Rigidbody2D* Member(const std::string& name, Vec2 pos, float radius = 0.3f, int layer = 8) {
    GameObject* o = GameObject::Create(name);
    o->setLayer(layer);
    o->transform()->localPosition = pos;
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->setFreezeRotation(true);
    auto* c = o->AddComponent<CircleCollider2D>();
    c->setRadius(radius);
    c->setCrowd(true);
    return rb;
  }
  GameObject* Wall(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false, int layer = 0) {
    GameObject* o = GameObject::Create(name);
    o->setLayer(layer);
    o->transform()->localPosition = pos;
    auto* c = o->AddComponent<BoxCollider2D>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return o;
  }
  CrowdContactLog* Log(GameObject* o) {
    auto* l = o->AddComponent<CrowdContactLog>();
    l->log = &log;
    return l;
  }
  void Frames(int n) { StepFrames(n, kCrowdStep); }
  // The member leaves the crowd for a step, then comes back at `at`: its touches there are new.
  void TouchAgain(Rigidbody2D* member, Vec2 at) {
    Collider2D* c = member->GetComponent<Collider2D>();
    c->setEnabled(false);
    Frames(1);
    member->transform()->localPosition = at;
    c->setEnabled(true);
    Frames(2);
  }

  Physics2D* physics = nullptr;
  std::vector<std::string> log;
};

TEST_F(CrowdTest, ACrowdPressedIntoAPenSeparatesStaysInsideAndRunsTheSameTwice) {
  auto run = [&] {
    Random::InitState(11);
    const float half = 3;
    Wall("left", {-half - 0.5f, 0}, {1, 2 * half + 2});
    Wall("right", {half + 0.5f, 0}, {1, 2 * half + 2});
    Wall("bottom", {0, -half - 0.5f}, {2 * half + 2, 1});
    Wall("top", {0, half + 0.5f}, {2 * half + 2, 1});
    GameObject* hero = GameObject::Create("hero");
    hero->AddComponent<CircleCollider2D>()->setRadius(0.3f);
    std::vector<Rigidbody2D*> crowd;
    for (int i = 0; i < 120; ++i)
      crowd.push_back(Member("m", {Random::Range(-2.5f, 2.5f), Random::Range(-2.5f, 2.5f)}, 0.2f));
    for (int f = 0; f < 200; ++f) {
      for (Rigidbody2D* rb : crowd) {
        const Vec2 p = rb->transform()->position();
        // Half of them press at the left wall, half at the hero in the centre.
        rb->setVelocity(&rb - &crowd[0] < 60 ? Vec2{-3, 0} : (-p).Normalized() * 2);
      }
      Frames(1);
    }
    EXPECT_EQ(physics->crowdCount(), 120);
    float worstOverlap = 0;
    double hash = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
      const Vec2 p = crowd[i]->transform()->position();
      EXPECT_LE(std::fabs(p.x), half - 0.2f + 0.02f) << i;
      EXPECT_LE(std::fabs(p.y), half - 0.2f + 0.02f) << i;
      for (size_t j = i + 1; j < crowd.size(); ++j)
        worstOverlap = std::max(worstOverlap, 0.4f - Vec2::Distance(p, crowd[j]->transform()->position()));
      hash += static_cast<double>(i + 1) * (p.x * 3 + p.y);
    }
    EXPECT_LT(worstOverlap, 0.2f);  // pressed, but never piled onto each other
    return hash;
  };
  const double first = run();
  TearDown();
  SetUp();
  EXPECT_EQ(first, run());
}

TEST_F(CrowdTest, ContactsWithOtherCollidersArriveThroughTheSameCallbacks) {
  GameObject* zone = Wall("zone", {2, 0}, {1, 4}, true);
  Log(zone);
  GameObject* wall = Wall("wall", {5, 0}, {1, 4});
  CrowdContactLog* wallLog = Log(wall);
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  CrowdContactLog* mLog = Log(m->gameObject());
  m->setVelocity({4, 0});
  Frames(75);
  // Through the trigger, then stopped by the wall, touching it.
  EXPECT_EQ(log, (std::vector<std::string>{"zone:TriggerEnter:m", "m:TriggerEnter:zone", "zone:TriggerExit:m",
                                           "m:TriggerExit:zone", "wall:CollisionEnter:m", "m:CollisionEnter:wall"}));
  EXPECT_NEAR(m->transform()->position().x, 4.0f, 0.03f);
  ASSERT_EQ(mLog->enters.size(), 1u);
  const Collision2D& c = mLog->enters[0];
  EXPECT_EQ(c.gameObject, wall);
  EXPECT_EQ(c.otherCollider, m->GetComponent<Collider2D>());
  ASSERT_GE(c.contactCount, 1);
  EXPECT_NEAR(c.GetContact(0).normal.x, -1.0f, 1e-3f);  // from the wall towards the member
  EXPECT_NEAR(wallLog->enters[0].GetContact(0).normal.x, 1.0f, 1e-3f);
  EXPECT_EQ(wallLog->enters[0].rigidbody, m);
  EXPECT_GT(wallLog->stays, 10);
  EXPECT_NEAR(wallLog->lastStay.GetContact(0).point.x, 4.5f, 0.05f);

  // Two members meeting report each other; a layer that ignores the wall walks through it.
  log.clear();
  Rigidbody2D* n = Member("n", {3.2f, 0}, 0.5f);
  Log(n->gameObject());
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"m:CollisionEnter:n", "n:CollisionEnter:m"}));
  log.clear();
  physics->IgnoreLayerCollision(8, 0);
  m->setVelocity({4, 0});
  Frames(40);
  EXPECT_GT(m->transform()->position().x, 6.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"wall:CollisionExit:m", "m:CollisionExit:wall", "m:CollisionExit:n",
                                           "n:CollisionExit:m"}));
}

TEST_F(CrowdTest, AnEnterTheHandlerDeclinesIsNotCalledButItsExitStillArrives) {
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Rigidbody2D* n = Member("n", {0.9f, 0}, 0.5f);
  Log(m->gameObject());
  CrowdContactLog* nLog = Log(n->gameObject());
  nLog->wantsEnter = false;
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"m:CollisionEnter:n"}));
  EXPECT_TRUE(nLog->enters.empty());

  log.clear();
  n->transform()->setPosition({5, 0});
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"m:CollisionExit:n", "n:CollisionExit:m"}));

  // Asked anew for every Enter.
  log.clear();
  nLog->wantsEnter = true;
  n->transform()->setPosition({0.9f, 0});
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"m:CollisionEnter:n", "n:CollisionEnter:m"}));
}

TEST_F(CrowdTest, AHandlerAddedToATouchNobodyListenedToGetsItsStaysAndItsExit) {
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Rigidbody2D* n = Member("n", {0.9f, 0}, 0.5f);
  Frames(3);  // the touch begins and goes on with no handler on either side
  EXPECT_EQ(physics->touchingCount(), 1);

  CrowdContactLog* late = Log(m->gameObject());
  Frames(3);
  EXPECT_GT(late->stays, 0) << "the new handler is asked for Stay while the touch goes on";
  EXPECT_TRUE(late->enters.empty()) << "the touch began before it came";

  n->transform()->setPosition({5, 0});
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"m:CollisionExit:n"}));
}

// With no relaxation passes the members overlap as they stand, and their touches are still found.
TEST_F(CrowdTest, WithoutRelaxationPassesTouchesAreStillFoundAndNobodyIsPushed) {
  physics->crowdPasses = 0;
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Rigidbody2D* n = Member("n", {0.6f, 0}, 0.5f);
  Log(m->gameObject());
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"m:CollisionEnter:n"}));
  EXPECT_NEAR(n->transform()->position().x - m->transform()->position().x, 0.6f, 1e-5f);
  EXPECT_EQ(physics->touchingCount(), 1);
}

// Listens for the Enter of solid touches only, and only while asked to (as monsters' skills do).
class EnterOnly : public Component, public ICollisionHandler2D {
 public:
  void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
  bool WantsCollisionEnter2D() const override { return listening; }
  bool WantsCollisionStay2D() const override { return false; }
  bool WantsCollisionExit2D() const override { return false; }
  bool listening = false;
  int enters = 0;
};

TEST_F(CrowdTest, ATouchNobodyListenedToEndsWithAnExitForAHandlerThatCameWhenAMemberLeaves) {
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Rigidbody2D* n = Member("n", {0.9f, 0}, 0.5f);
  Frames(2);
  Log(m->gameObject());
  n->GetComponent<Collider2D>()->setEnabled(false);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"m:CollisionExit:n"}));
  EXPECT_EQ(physics->touchingCount(), 0);
}

TEST_F(CrowdTest, AMemberThatLeavesAndComesBackBeginsItsTouchesAnew) {
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Rigidbody2D* n = Member("n", {0.9f, 0}, 0.5f);
  auto* skill = m->gameObject()->AddComponent<EnterOnly>();
  Frames(2);
  EXPECT_EQ(physics->touchingCount(), 1);
  skill->listening = true;
  Frames(2);
  EXPECT_EQ(skill->enters, 0) << "the touch began before anyone listened";

  // Out and back between two steps: a new touch, whose Enter is asked for.
  Collider2D* c = n->GetComponent<Collider2D>();
  c->setEnabled(false);
  c->setEnabled(true);
  Frames(1);
  EXPECT_EQ(skill->enters, 1);
  EXPECT_EQ(physics->touchingCount(), 1);
}

// As EnterOnly, but it tells the physics when its answer changes, so the answer is kept meanwhile.
class AnnouncedEnterOnly : public EnterOnly {
 public:
  bool AnnouncesEnterWants() const override { return true; }
  // Announces for every member, or (given its own collider) for its own alone.
  void Listen(bool on, const Collider2D* own = nullptr) {
    listening = on;
    if (own) Physics2D::EnterWantsChanged(own);
    else Physics2D::EnterWantsChanged();
  }
};

TEST_F(CrowdTest, AnAnnouncedEnterWishIsKeptUntilItsHandlerTellsOfAChange) {
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Rigidbody2D* n = Member("n", {3, 0}, 0.5f);
  auto* skill = m->gameObject()->AddComponent<AnnouncedEnterOnly>();
  auto touchAgain = [&] { TouchAgain(n, {0.9f, 0}); };  // touching m: a new touch, asked about
  touchAgain();
  EXPECT_EQ(skill->enters, 0);
  skill->Listen(true);
  touchAgain();
  EXPECT_EQ(skill->enters, 1);
  skill->Listen(false);
  touchAgain();
  EXPECT_EQ(skill->enters, 1);
  skill->listening = true;  // not told: the kept answer stands, the touch is taken for quiet
  touchAgain();
  EXPECT_EQ(skill->enters, 1);
  skill->Listen(true);
  touchAgain();
  EXPECT_EQ(skill->enters, 2);
}

TEST_F(CrowdTest, AnAnnouncementForOneMemberLeavesTheOthersKeptAnswersStanding) {
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Rigidbody2D* p = Member("p", {1.8f, 0}, 0.5f);
  Rigidbody2D* n = Member("n", {5, 0}, 0.5f);
  auto* mSkill = m->gameObject()->AddComponent<AnnouncedEnterOnly>();
  auto* pSkill = p->gameObject()->AddComponent<AnnouncedEnterOnly>();
  auto touchAgain = [&] { TouchAgain(n, {0.9f, 0}); };  // between m and p, touching both
  touchAgain();
  EXPECT_EQ(mSkill->enters + pSkill->enters, 0);
  pSkill->listening = true;  // not told
  mSkill->Listen(true, m->GetComponent<Collider2D>());
  touchAgain();
  EXPECT_EQ(mSkill->enters, 1);
  EXPECT_EQ(pSkill->enters, 0) << "only m's answer was read again";
  pSkill->Listen(true, p->GetComponent<Collider2D>());
  touchAgain();
  EXPECT_EQ(mSkill->enters, 2);
  EXPECT_EQ(pSkill->enters, 1);
  // Told for a collider outside the crowd: every member's answer is read again.
  pSkill->listening = false;
  mSkill->listening = false;
  Physics2D::EnterWantsChanged(nullptr);
  touchAgain();
  EXPECT_EQ(mSkill->enters, 2);
  EXPECT_EQ(pSkill->enters, 1);
}

// Members under a moving member: a child written back after its parent lands where its body is,
// though a sibling written before the parent had seen the parent where it was. (The sibling itself
// then sits where the parent's move takes it, until the next step.)
TEST_F(CrowdTest, AMemberWrittenBackAfterItsMovingParentLandsWhereItsBodyIs) {
  Rigidbody2D* early = Member("early", {10, 3});  // before its parent among the bodies
  Rigidbody2D* parent = Member("parent", {0, 0});
  Rigidbody2D* late = Member("late", {-10, 3});
  early->transform()->SetParent(parent->transform());
  late->transform()->SetParent(parent->transform());
  parent->transform()->localScale = {2, 2};
  for (int i = 0; i < 5; ++i) {
    parent->setVelocity({3, 1});
    early->setVelocity({-1, 0});
    late->setVelocity({1, 2});
    Frames(1);
    EXPECT_LT((late->transform()->position() - late->position()).Length(), 1e-4f) << "frame " << i;
  }
}

TEST_F(CrowdTest, DisablingOrDeactivatingAMemberEndsItsContactsAndHidesItFromQueries) {
  GameObject* zone = Wall("zone", {0, 0}, {4, 4}, true);
  Log(zone);
  Rigidbody2D* a = Member("a", {0, 0});
  Rigidbody2D* b = Member("b", {1, 0});
  Frames(2);
  EXPECT_EQ(physics->touchingCount(), 2);
  log.clear();

  a->gameObject()->SetActive(false);
  b->GetComponent<Collider2D>()->setEnabled(false);
  EXPECT_FALSE(a->GetComponent<Collider2D>()->isSimulated());
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 2, 1u << 8), nullptr);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone:TriggerExit:a", "zone:TriggerExit:b"}));
  EXPECT_EQ(physics->touchingCount(), 0);

  log.clear();
  a->gameObject()->SetActive(true);
  b->GetComponent<Collider2D>()->setEnabled(true);
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zone:TriggerEnter:a", "zone:TriggerEnter:b"}));
  EXPECT_TRUE(a->GetComponent<Collider2D>()->inCrowd());

  // A destroyed member leaves the crowd and its contacts with it.
  GameObject::Destroy(b->gameObject());
  Frames(2);
  EXPECT_EQ(physics->crowdCount(), 1);
  EXPECT_EQ(physics->touchingCount(), 1);
}

TEST_F(CrowdTest, AMemberThatGrowsOrChangesLayerIsSeenSoInTheNextStep) {
  Rigidbody2D* m = Member("m", {0, 0}, 0.5f);
  Frames(2);
  EXPECT_EQ(physics->OverlapCircle({0.8f, 0}, 0.01f, 1u << 8), nullptr);
  m->transform()->localScale = {2, 2};  // the circle doubles with its object
  Frames(1);
  EXPECT_NE(physics->OverlapCircle({0.8f, 0}, 0.01f, 1u << 8), nullptr);
  m->gameObject()->setLayer(9);
  Frames(1);
  EXPECT_EQ(physics->OverlapCircle({0.8f, 0}, 0.01f, 1u << 8), nullptr);
  EXPECT_NE(physics->OverlapCircle({0.8f, 0}, 0.01f, 1u << 9), nullptr);
}

// The sync compares a member's own circle with what its slot keeps of it: a circle that moves in the
// world's collider list when another collider leaves is still found changed, the collider that takes
// its old place is still synced, and a circle asked to be destroyed leaves the world at the next step.
TEST_F(CrowdTest, TheSyncFollowsACircleThatMovesInTheColliderListOrIsAskedToGo) {
  GameObject* first = Wall("first", {-20, 0}, {1, 1});
  Rigidbody2D* a = Member("a", {0, 0}, 0.5f);
  Rigidbody2D* b = Member("b", {5, 0}, 0.5f);
  Frames(2);
  GameObject::Destroy(first);  // b's circle, the last collider, takes the first place
  Frames(1);
  GameObject* later = Wall("later", {20, 0}, {1, 1});  // in the place b's circle had
  Frames(1);
  later->transform()->localPosition = {30, 0};
  Frames(1);
  EXPECT_EQ(physics->OverlapCircle({20, 0}, 0.1f, 1u), nullptr);
  EXPECT_NE(physics->OverlapCircle({30, 0}, 0.1f, 1u), nullptr);
  b->transform()->localScale = {2, 2};
  Frames(1);
  EXPECT_NE(physics->OverlapCircle({5.8f, 0}, 0.01f, 1u << 8), nullptr);

  const int colliders = physics->colliderCount();
  Collider2D* circle = a->GetComponent<Collider2D>();
  Component::Destroy(circle);
  physics->Simulate(kCrowdStep);  // a step before the end of the frame
  EXPECT_EQ(physics->colliderCount(), colliders - 1);
  EXPECT_FALSE(circle->isSimulated());
  Frames(1);
  EXPECT_EQ(physics->OverlapCircle({0, 0}, 0.1f, 1u << 8), nullptr);
}

// The sync walks the crowd by slot without reading the bodies: a body asked to go still leaves the
// world at the next step (its object, or the body alone), and the members beside it still take the
// moves of their objects and give theirs back.
TEST_F(CrowdTest, ABodyAskedToGoLeavesAtTheNextStepAndItsNeighboursStillSync) {
  Rigidbody2D* a = Member("a", {0, 0}, 0.5f);
  Rigidbody2D* b = Member("b", {5, 0}, 0.5f);
  Rigidbody2D* c = Member("c", {-5, 0}, 0.5f);
  Frames(2);
  const int bodies = physics->bodyCount();
  ASSERT_EQ(physics->crowdCount(), 3);
  GameObject::Destroy(b->gameObject());
  Component::Destroy(c);
  a->transform()->localPosition = {2, 3};  // a teleport by its object
  physics->Simulate(kCrowdStep);  // a step before the end of the frame
  EXPECT_EQ(physics->bodyCount(), bodies - 2);
  EXPECT_EQ(physics->crowdCount(), 1);
  EXPECT_NE(physics->OverlapCircle({2, 3}, 0.1f, 1u << 8), nullptr);
  a->setVelocity({1, 0});
  Frames(1);
  EXPECT_GT(a->transform()->position().x, 2.0f);  // written back by the step
  EXPECT_EQ(physics->OverlapCircle({5, 0}, 0.1f, 1u << 8), nullptr);
}

TEST_F(CrowdTest, QueriesSeeMembersWhereTheyStand) {
  Rigidbody2D* near = Member("near", {2, 0});
  Rigidbody2D* far = Member("far", {5, 0});
  Member("other", {3, 3}, 0.3f, 9);
  Wall("box", {8, 0}, {1, 1});
  Frames(1);
  Collider2D* hits[8];
  EXPECT_EQ(physics->OverlapCircle({2, 0.5f}, 0.3f, 1u << 8, hits), 1);
  EXPECT_EQ(hits[0]->gameObject(), near->gameObject());
  EXPECT_EQ(physics->OverlapBox({3.5f, 0}, {4, 1}, 0, 1u << 8, hits), 2);
  EXPECT_EQ(physics->OverlapCircle({3, 3}, 0.5f, 1u << 8), nullptr);  // on layer 9
  EXPECT_EQ(physics->FindNearest({4, 0}, 10, 1u << 8)->gameObject(), far->gameObject());

  RaycastHit2D hit = physics->Raycast({0, 0}, {1, 0}, 100, kAllLayers);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), near->gameObject());
  EXPECT_NEAR(hit.distance, 1.7f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  RaycastHit2D all[4];
  ASSERT_EQ(physics->RaycastAll({0, 0}, {1, 0}, 100, kAllLayers, all), 3);
  EXPECT_EQ(all[1].collider->gameObject(), far->gameObject());
  EXPECT_EQ(all[2].collider->gameObject()->name(), "box");
  EXPECT_FALSE(physics->Raycast({2, 0}, {0, 1}, 10, 1u << 8));  // starts inside "near"

  // A teleport is seen at once.
  near->setPosition({-4, 0});
  EXPECT_EQ(physics->FindNearest({-3, 0}, 3, 1u << 8)->gameObject(), near->gameObject());
}

// The grid is built once a step, before the pushes: a member a wall pushed several cells away and
// one the relaxation pushed off a pile are still found where they landed, before the next step.
TEST_F(CrowdTest, MembersPushedFarInAStepAreFoundWhereTheyLand) {
  Member("anchor", {-6, 0});
  Rigidbody2D* walled = Member("walled", {0, 0});
  Wall("slab", {0.3f, 0}, {4, 8});  // its nearest side is 1.7 to the member's left: out that way
  std::vector<Rigidbody2D*> pile;
  for (int i = 0; i < 12; ++i) pile.push_back(Member("pile", {6 + 0.01f * i, 0.005f * i}));
  Frames(1);
  const Vec2 landed = walled->transform()->position();
  ASSERT_LT(landed.x, -1.5f);  // pushed past the slab's left side, over 1.5 from where it stood
  Collider2D* hits[16];
  ASSERT_EQ(physics->OverlapCircle(landed, 0.05f, 1u << 8, hits), 1);
  EXPECT_EQ(hits[0]->gameObject(), walled->gameObject());
  EXPECT_EQ(physics->FindNearest(landed + Vec2{0, 0.4f}, 0.5f, 1u << 8)->gameObject(), walled->gameObject());
  for (Rigidbody2D* m : pile) {
    const Vec2 p = m->transform()->position();
    EXPECT_NE(physics->OverlapCircle(p, 0.01f, 1u << 8), nullptr) << p.x << ", " << p.y;
  }
}

// A member's velocity lives in its crowd slot; a body that leaves the crowd (its circle no longer
// a crowd circle, or the body switched off) keeps the last velocity it was given there.
TEST_F(CrowdTest, ABodyLeavingTheCrowdKeepsTheVelocityItWasGiven) {
  struct Case {
    const char* how;
    void (*leave)(Rigidbody2D*);
  };
  const Case cases[] = {
      {"circle no longer crowd", [](Rigidbody2D* m) { m->GetComponent<CircleCollider2D>()->setCrowd(false); }},
      {"body switched off", [](Rigidbody2D* m) { m->setEnabled(false); }},
  };
  float y = 0;
  for (const Case& c : cases) {
    Rigidbody2D* m = Member(c.how, {0, y += 5});
    m->setVelocity({1, 0});
    Frames(1);
    m->setVelocity({3, 0});
    c.leave(m);
    EXPECT_EQ(physics->crowdCount(), 0) << c.how;
    EXPECT_NEAR(m->velocity().x, 3.0f, 1e-5f) << c.how;
    GameObject::Destroy(m->gameObject());
    Frames(1);
  }
}

TEST_F(CrowdTest, ImpulsesKinematicDashesTeleportsAndMassesWorkOnMembers) {
  Rigidbody2D* m = Member("m", {0, 0});
  m->setMass(2);
  m->AddForce({4, 0}, true);
  EXPECT_NEAR(m->velocity().x, 2.0f, 1e-5f);
  Frames(10);
  EXPECT_NEAR(m->transform()->position().x, 0.4f, 1e-4f);

  // Game code moving the object teleports the member, keeping its velocity.
  m->transform()->setPosition({-5, 0});
  Frames(1);
  EXPECT_NEAR(m->transform()->position().x, -4.96f, 1e-4f);
  EXPECT_NEAR(m->velocity().x, 2.0f, 1e-5f);

  // A kinematic dash goes through a wall and shoves members aside; it is never pushed itself.
  m->setVelocity({});
  m->transform()->setPosition({0, 0});
  Wall("wall", {2, 0}, {0.5f, 4});
  Rigidbody2D* blocker = Member("blocker", {4, 0.1f});
  m->setIsKinematic(true);
  m->setVelocity({5, 0});
  Frames(40);
  EXPECT_NEAR(m->transform()->position().x, 4.0f, 1e-3f);
  EXPECT_NEAR(m->transform()->position().y, 0.0f, 1e-6f);
  EXPECT_GT(Vec2::Distance(blocker->transform()->position(), {4, 0.1f}), 0.3f);
  EXPECT_GE(Vec2::Distance(blocker->transform()->position(), m->transform()->position()), 0.58f);

  // A Box2D body of the same mass shares the push with a member.
  m->setIsKinematic(false);
  m->setVelocity({});
  GameObject* hero = GameObject::Create("hero");
  hero->transform()->localPosition = {10, 0};
  auto* heroBody = hero->AddComponent<Rigidbody2D>();
  heroBody->setFreezeRotation(true);
  hero->AddComponent<CircleCollider2D>()->setRadius(0.3f);
  Rigidbody2D* pusher = Member("pusher", {9.5f, 0});
  Frames(1);
  EXPECT_GT(hero->transform()->position().x, 10.04f);
  EXPECT_LT(pusher->transform()->position().x, 9.46f);
}

}  // namespace

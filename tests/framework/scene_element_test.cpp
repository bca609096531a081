/*
 * Exercises the life of scene elements: the registry stores them by class and id, injects the
 * pointers they declare, calls Init, and calls Free when they are unregistered or their scene
 * ends. On top of that it drives a door element whose model value steers a state machine, its
 * views, controllers and models, and a lighter element that finds its components in its children.
 * The test classes report their callbacks through ElementTrace into the running fixture's vector,
 * so most checks compare the order of those strings.
 */
#include "framework/scene_element.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "log_capture.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

// Points at the running fixture's vector between SetUp and TearDown. While it is null ElementTrace
// drops its text, so a late callback cannot write into a vector that is gone.
std::vector<std::string>* g_elementTrace = nullptr;
void ElementTrace(const std::string& s) {
  if (g_elementTrace) g_elementTrace->push_back(s);
}

class Beta;

class Alpha : public SceneElement {
 public:
  Beta* Partner = nullptr;
  void Init(const std::any&) override { ElementTrace("init:" + ID); }
  void Free() override { ElementTrace("free:" + ID); }
  // The declared type of the field chooses the class to look up, so this asks for a Beta without
  // naming an id.
  void DeclareInjections(ElementInjections& inject) override { inject.Element(Partner); }
};

class Beta : public SceneElement {
 public:
  Alpha* Partner = nullptr;
  Alpha* Named = nullptr;
  std::string wantedName;
  void Init(const std::any& data) override {
    ElementTrace("init:" + ID);
    // The pointer form of any_cast gives null for empty data or another type, so an element
    // registered without an int adds no data line instead of throwing.
    if (const int* n = std::any_cast<int>(&data)) ElementTrace("data:" + std::to_string(*n));
  }
  void Free() override { ElementTrace("free:" + ID); }
  void DeclareInjections(ElementInjections& inject) override {
    inject.Element(Partner);
    // wantedName is read when the registry asks for the declarations, so a test has to set it
    // before it registers the element.
    inject.Element(Named, wantedName);
  }
};

// A subclass counts as its own class: the registry keys by the exact runtime class.
class AlphaPlus : public Alpha {};

// Gives each test an empty registry and a fresh trace. The registry is a singleton that outlives
// the tests, so it is cleared both before and after.
class SceneElements : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneElementManager::Instance().ClearElements();
    g_elementTrace = &trace;
  }
  void TearDown() override {
    // Detached before the engine is torn down, so callbacks run by the teardown are not recorded.
    g_elementTrace = nullptr;
    EngineFixture::TearDown();
    SceneElementManager::Instance().ClearElements();
  }
  template <class T>
  T* Make(const std::string& id) {
    // The component exists before its ID is assigned, and nothing is registered here. A test
    // registers the element afterwards, when the id that the registry looks it up by is in place.
    T* e = engine::GameObject::Create(id)->AddComponent<T>();
    e->ID = id;
    return e;
  }
  SceneElementManager& registry() { return SceneElementManager::Instance(); }
  std::vector<std::string> trace;
};

TEST_F(SceneElements, SceneListInjectsBothWaysThenInitialisesInListOrder) {
  Alpha* a = Make<Alpha>("A");
  Beta* b = Make<Beta>("B");
  // Adding the config with its list performs the whole registration. B comes first and still
  // receives A, so the list must be stored completely before injection starts. Both Init calls
  // then follow in list order.
  engine::GameObject::Create("Elements")->AddComponent<SceneElementConfig>(std::vector<SceneElement*>{b, a});
  EXPECT_EQ(a->Partner, b);
  EXPECT_EQ(b->Partner, a);
  EXPECT_EQ(trace, (std::vector<std::string>{"init:B", "init:A"}));
  EXPECT_EQ(registry().Resolve<Alpha>(), a);

  // The scene's end unregisters them in list order, running Free().
  trace.clear();
  engine().RegisterScene("Other", [] {});
  engine().LoadSceneImmediate("Other");
  EXPECT_EQ(trace, (std::vector<std::string>{"free:B", "free:A"}));
  EXPECT_EQ(registry().Count(), 0u);
  EXPECT_EQ(registry().Resolve<Alpha>(), nullptr);
}

TEST_F(SceneElements, ResolvesBySoleElementFirstRegisteredOrIdOfTheSameClass) {
  Alpha* first = Make<Alpha>("A");
  Alpha* second = Make<Alpha>("B");
  Beta* beta = Make<Beta>("Beta");
  for (SceneElement* e : {static_cast<SceneElement*>(first), static_cast<SceneElement*>(second),
                          static_cast<SceneElement*>(beta)})
    ASSERT_TRUE(registry().TryAddElementToDictioinary(e));

  // With two Alphas registered the id decides. Without an id the one registered first answers, and
  // an id that nobody has gives null.
  EXPECT_EQ(registry().Resolve<Alpha>("B"), second);
  EXPECT_EQ(registry().Resolve<Alpha>(), first);
  EXPECT_EQ(registry().Resolve<Alpha>("nobody"), nullptr);
  EXPECT_EQ(registry().Resolve<Beta>("A"), beta) << "a sole element answers whatever id is asked";
  EXPECT_EQ(registry().Resolve<AlphaPlus>(), nullptr) << "no element of exactly that class";

  // An id that belongs to an element of another class gives none (and says so).
  LogCapture log;
  // The capture starts after the lookups above, so the single error counted next belongs to this
  // one: "Beta" exists, but as the id of a Beta.
  EXPECT_EQ(registry().Resolve<Alpha>("Beta"), nullptr);
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(SceneElements, NamedInjectionPicksTheElementOfThatId) {
  Alpha* first = Make<Alpha>("A1");
  Alpha* second = Make<Alpha>("A2");
  registry().RegisterElement(first);
  registry().RegisterElement(second);
  Beta* b = Make<Beta>("B");
  b->wantedName = "A2";
  // The 7 travels in the std::any handed to Init and comes back as "data:7". Partner names no id
  // and gets A1, the first registered, while Named asks for A2.
  registry().RegisterElement(b, 7);
  EXPECT_EQ(b->Partner, first);
  EXPECT_EQ(b->Named, second);
  EXPECT_EQ(trace.back(), "data:7");
}

TEST_F(SceneElements, DuplicateIdIsRefusedAndNeitherInjectedNorInitialised) {
  Alpha* keeper = Make<Alpha>("Same");
  registry().RegisterElement(keeper);
  // A Beta is registered so that an injected Alpha would receive a non-null Partner. The null
  // checked on the intruder therefore shows that injection was skipped, not that it found nothing.
  registry().RegisterElement(Make<Beta>("Partner"));
  Alpha* intruder = Make<Alpha>("Same");
  trace.clear();
  LogCapture log;
  registry().RegisterElement(intruder);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "An element with the same id [Same] already exists."), 1);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(intruder->Partner, nullptr);

  // Unregistering the refused one leaves the owner of the id registered.
  registry().UnregisterElement(intruder);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Element manager doesn't contain an element with ID [Same]"), 1);
  // Removal must compare the element itself and not just its id. Matching by id alone would have
  // thrown out the keeper, which shares "Same" with the intruder.
  EXPECT_EQ(registry().Resolve<Alpha>(), keeper);
}

TEST_F(SceneElements, UnregisterRunsFreeAndDropsTheEmptyClass) {
  Alpha* a = Make<Alpha>("A");
  registry().RegisterElement(a);
  trace.clear();
  registry().UnregisterElement(a);
  EXPECT_EQ(trace, (std::vector<std::string>{"free:A"}));
  EXPECT_EQ(registry().Resolve<Alpha>(), nullptr);
  EXPECT_FALSE(registry().ContainsElement(a));

  LogCapture log;
  // Unregistering twice is tolerated: the second call finds nothing to remove and logs an error
  // with the element's id.
  registry().UnregisterElement(a);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Element manager doesn't contain an element with ID [A]"), 1);
}

TEST_F(SceneElements, MissingDependencyIsNullAndDestroyedElementLeavesTheRegistry) {
  Beta* b = Make<Beta>("B");
  b->Partner = Make<Alpha>("Unregistered");  // overwritten with null: no Alpha is registered
  registry().RegisterElement(b);
  EXPECT_EQ(b->Partner, nullptr);

  // No UnregisterElement call is made: destroying the game object is enough to take the element
  // out of the registry, so later lookups do not return a dead pointer.
  engine::GameObject::DestroyImmediate(b->gameObject());
  EXPECT_EQ(registry().Count(), 0u);
  EXPECT_EQ(registry().Resolve<Beta>(), nullptr);
}

// ---- state machine ----

enum class DoorState { Null = 0, Closed = 1, Open = 2, Broken = 3 };
// Supplies the names used in the recorded events, such as "Null>Closed". The return after the
// switch covers values outside the enumerators, which a cast can produce, by printing the number.
std::string ToString(DoorState s) {
  switch (s) {
    case DoorState::Null: return "Null";
    case DoorState::Closed: return "Closed";
    case DoorState::Open: return "Open";
    case DoorState::Broken: return "Broken";
  }
  return std::to_string(static_cast<int>(s));
}

class Door;
class ClosedState : public SKState<Door> {
 public:
  void begin() override { ElementTrace("begin:Closed"); }
  void end() override { ElementTrace("end:Closed"); }
};
class OpenState : public SKState<Door> {
 public:
  // Set by a test to make begin() ask for Closed while the change to Open is still running.
  bool bounce = false;
  // Defined after Door, because the body calls a method through _context and needs the complete
  // class.
  void begin() override;
  void end() override { ElementTrace("end:Open"); }
};

class DoorModel : public ElementModel {
 public:
  void Reset() override { ElementTrace("reset"); }
};

class DoorView : public ElementBehavior<Door> {
 protected:
  void OnInit() override { ElementTrace(std::string("view:OnInit context=") + (Context ? "set" : "null")); }
  void HandleSub() override { ElementTrace(std::string("view:HandleSub inited=") + (IsInited() ? "1" : "0")); }
};

class Door : public GenericSceneElement<Door, DoorState> {
 public:
  OpenState* open = nullptr;

 protected:
  // Runs during registration and builds the machine. Null gets no state object, and Closed to Open
  // is the one transition allowed, so the way back is refused unless a test adds it.
  void OnInit(const std::any&) override {
    Models().AddNew<DoorModel>();
    AddState(std::make_unique<ClosedState>(), DoorState::Closed);
    auto openState = std::make_unique<OpenState>();
    // The raw pointer is taken before ownership moves away in the next call. It stays usable as
    // long as the state object lives there.
    open = openState.get();
    AddState(std::move(openState), DoorState::Open);
    AddStateTransition<ClosedState, OpenState>();
  }
};

void OpenState::begin() {
  ElementTrace("begin:Open");
  if (bounce) {
    // Cleared before the nested change, so a later entry into Open does not bounce again.
    bounce = false;
    _context->StateModel().SetCurrentState(DoorState::Closed);
  }
}

class StateMachine : public SceneElements {
 protected:
  void SetUp() override {
    SceneElements::SetUp();
    // Registration comes first because it runs OnInit, which adds the states. The listener and the
    // trace.clear() follow, so a test sees just the events and callbacks it causes itself.
    door = Make<Door>("Door");
    registry().RegisterElement(door);
    door->StateModel().OnStateChange.Add([this](DoorState from, DoorState to) {
      events.push_back(ToString(from) + ">" + ToString(to));
    });
    trace.clear();
  }
  Door* door = nullptr;
  std::vector<std::string> events;
};

TEST_F(StateMachine, FirstChangeRunsOnlyBeginAndRepeatingTheValueDoesNothing) {
  // Null has no state object, so there is no end() to run on the way to Closed. The repeated call
  // finds the value unchanged and causes neither a callback nor an event.
  door->StateModel().SetCurrentState(DoorState::Closed);
  door->StateModel().SetCurrentState(DoorState::Closed);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin:Closed"}));
  EXPECT_EQ(events, (std::vector<std::string>{"Null>Closed"}));
}

TEST_F(StateMachine, RefusesTransitionsOffTheWhitelist) {
  door->StateModel().SetCurrentState(DoorState::Closed);
  door->StateModel().SetCurrentState(DoorState::Open);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin:Closed", "end:Closed", "begin:Open"}));
  trace.clear();

  LogCapture log;
  // SetCurrentState stores the value and raises the event even though the machine refuses the
  // move. Model and machine then disagree: the model says Closed while the machine stays in Open.
  door->StateModel().SetCurrentState(DoorState::Closed);
  EXPECT_EQ(log.Count(engine::LogLevel::Error,
                      "StateMachine not`t have transition from (anonymous namespace)::OpenState to "
                      "(anonymous namespace)::ClosedState"),
            1);
  EXPECT_TRUE(trace.empty()) << "no end or begin runs";
  EXPECT_EQ(door->StateMachine().currentState(), door->open);
  // The model already holds the requested value and the event still comes.
  EXPECT_EQ(door->StateModel().CurrentState(), DoorState::Closed);
  EXPECT_EQ(events.back(), "Open>Closed");
}

TEST_F(StateMachine, ARequestedStateTheMachineRefusesLeavesTheValueAsItWas) {
  EXPECT_TRUE(door->RequestState(DoorState::Closed));
  EXPECT_TRUE(door->RequestState(DoorState::Open));
  trace.clear();
  events.clear();
  // The two values are refused for different reasons: Closed because Open to Closed is not on the
  // whitelist, Null because no state is bound to it. RequestState leaves value, machine and
  // listeners alone in both cases, unlike SetCurrentState.
  for (DoorState refused : {DoorState::Closed, DoorState::Null}) {
    // Created inside the loop so that the count starts at zero for each refused value.
    LogCapture log;
    EXPECT_FALSE(door->RequestState(refused));
    EXPECT_EQ(log.Errors(), 1) << "the refusal is logged as usual";
    EXPECT_EQ(door->StateModel().CurrentState(), DoorState::Open);
    EXPECT_EQ(door->StateMachine().currentState(), door->open);
  }
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(events.empty()) << "no change event for a refused request";
  EXPECT_TRUE(door->RequestState(DoorState::Open)) << "the current value is no refusal";
}

TEST_F(StateMachine, UnboundValueLogsItsMemberName) {
  door->StateModel().SetCurrentState(DoorState::Closed);
  LogCapture log;
  door->StateModel().SetCurrentState(DoorState::Null);
  EXPECT_EQ(log.Count(engine::LogLevel::Error,
                      "Failed to change state to [Null] because it's not added in StateMachine."),
            1);
  EXPECT_EQ(events.back(), "Closed>Null");
}

TEST_F(StateMachine, ChangeInsideBeginCompletesFirstAndListenersSeeItsPairTwice) {
  // Open -> Closed is refused, so allow it for this case.
  door->StateMachine().addTransition<OpenState, ClosedState>();
  door->StateModel().SetCurrentState(DoorState::Closed);
  trace.clear();
  events.clear();
  door->open->bounce = true;
  door->StateModel().SetCurrentState(DoorState::Open);
  // The inner change runs to its end inside the outer begin(): Closed ends, Open begins, asks for
  // Closed, ends, and Closed begins.
  EXPECT_EQ(trace, (std::vector<std::string>{"end:Closed", "begin:Open", "end:Open", "begin:Closed"}));
  // The inner change reports Open>Closed first. The outer one reports after its begin() has
  // returned and by then sees the same latest pair, so Closed>Open does not reach the listeners.
  EXPECT_EQ(events, (std::vector<std::string>{"Open>Closed", "Open>Closed"}));
}

class Twice;
class TwiceA : public SKState<Twice> {};
class TwiceB : public SKState<Twice> {};
class Twice : public GenericSceneElement<Twice, DoorState> {
 public:
  bool sameClass = false;

 protected:
  void OnInit(const std::any&) override {
    AddState(std::make_unique<TwiceA>(), DoorState::Closed);
    // With the flag one class is bound to both Closed and Open. Without it two classes compete for
    // Closed.
    if (sameClass) AddState(std::make_unique<TwiceA>(), DoorState::Open);
    else AddState(std::make_unique<TwiceB>(), DoorState::Closed);
  }
};

TEST_F(StateMachine, DuplicateStateBindingThrows) {
  Twice* t = engine::GameObject::Create("t")->AddComponent<Twice>();
  EXPECT_THROW(t->Init({}), std::logic_error) << "two objects for one value";
  t->sameClass = true;
  EXPECT_THROW(t->Init({}), std::logic_error) << "two objects of one class";
}

TEST_F(StateMachine, PrintStateLogNamesTheElementAndStates) {
  door->PrintStateLog = true;
  LogCapture log;
  door->StateModel().SetCurrentState(DoorState::Closed);
  // "None" stands for the machine having no current state before the first change. The state
  // appears by class name without its namespace, the element by its ID.
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Door] changes from None to ClosedState"), 1);
}

// ---- parts ----

class DoorController : public ElementBehavior<Door> {};

TEST_F(StateMachine, PartsAreInitialisedOnAddAndLookedUpByExactClass) {
  auto* view = door->gameObject()->AddComponent<DoorView>();
  door->Views().Add(view);
  // Add sets Context before OnInit, so a view can use its element there. IsInited still answers
  // false inside HandleSub and turns true once Add has finished.
  EXPECT_EQ(trace, (std::vector<std::string>{"view:OnInit context=set", "view:HandleSub inited=0"}));
  EXPECT_TRUE(view->IsInited());
  EXPECT_EQ(view->Context, door);
  EXPECT_EQ(door->GetView<DoorView>(), view);

  view->Deactivate();
  EXPECT_FALSE(view->enabled());
  view->Activate();
  EXPECT_TRUE(view->enabled());

  // Never added: Get throws, Contains answers false.
  EXPECT_THROW(door->GetController<DoorController>(), std::out_of_range);
  EXPECT_FALSE(door->Controllers().Contains<DoorController>());

  // A second controller of one class replaces the first.
  auto* c1 = door->gameObject()->AddComponent<DoorController>();
  auto* c2 = door->gameObject()->AddComponent<DoorController>();
  door->Controllers().Add(c1);
  door->Controllers().Add(c2);
  EXPECT_EQ(door->GetController<DoorController>(), c2);
  EXPECT_EQ(door->Controllers().Components().size(), 1u);

  // A destroyed view is no longer handed out.
  engine::Component::Destroy(view);
  // Destroy is given a frame to take effect before the container is asked, unlike the
  // DestroyImmediate used in the registry test.
  StepFrames(1);
  EXPECT_FALSE(door->Views().Contains<DoorView>());

  LogCapture log;
  door->Views().Add(static_cast<IElementComponent*>(nullptr));
  door->Views().Remove(nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Tried to add a null view for Element type ["), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Tried to remove a null component."), 1);
}

TEST_F(StateMachine, ModelsShareTheContainerAndResetInOrder) {
  auto* model = door->GetModel<DoorModel>();
  EXPECT_TRUE(model->IsInited());
  // A model can reach its sibling models through the shared container, here the state model that
  // belongs to the door itself.
  EXPECT_EQ(model->GetModel<ElementStateModel<DoorState>>(), &door->StateModel());
  door->ResetAllModels();
  EXPECT_EQ(trace, (std::vector<std::string>{"reset"}));
}

// ---- simple element ----

class Monster : public SimpleElement {};
class MonsterMove : public SimpleElementComponent<Monster> {
 protected:
  void OnInit() override { ElementTrace("move:OnInit"); }
};
class MonsterShoot : public SimpleElementComponent<Monster> {};
class MonsterBurn : public SimpleElementComponent<Monster> {};

TEST_F(SceneElements, SimpleElementFindsComponentsOnInactiveChildren) {
  engine::GameObject* root = engine::GameObject::Create("Monster");
  Monster* m = root->AddComponent<Monster>();
  auto* move = root->AddComponent<MonsterMove>();
  engine::GameObject* child = engine::GameObject::Create("Gun", root->transform());
  // The child is switched off before the shoot component is added, so finding that component
  // proves the search includes inactive objects.
  child->SetActive(false);
  auto* shoot = child->AddComponent<MonsterShoot>();
  m->InitSimpleElement<Monster>();
  EXPECT_EQ(m->GetBehaviour<MonsterMove>(), move);
  EXPECT_EQ(m->GetBehaviour<MonsterShoot>(), shoot);
  EXPECT_EQ(shoot->Context, m);
  // A class with no component in the hierarchy gives null, where GetController on a door throws.
  EXPECT_EQ(m->GetBehaviour<MonsterBurn>(), nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"move:OnInit"}));

  // A second component of one class is reported and the first kept.
  auto* extra = engine::GameObject::Create("Extra", root->transform())->AddComponent<MonsterMove>();
  LogCapture log;
  // The extra object was created after InitSimpleElement, so it is unknown until this call scans
  // it. Its MonsterMove clashes with the one already held, which stays.
  m->AddSimpleElements<Monster>(extra->gameObject());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_EQ(m->GetBehaviour<MonsterMove>(), move);
}

}  // namespace

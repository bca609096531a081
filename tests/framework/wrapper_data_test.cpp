/*
 * Pins down how value wrappers and their change events behave. A handler records old/new pairs
 * while the tests write values, and the recorded list is then compared with the writes that should
 * have raised something. The later tests add the derived parts: a cap, and a percentage of the
 * gains that is added on top of the base. Silent operations (reset, new cap, copy) are checked by
 * the list staying as it was.
 */
#include "framework/wrapper_data.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace framework;

using Changes = std::vector<std::pair<int, int>>;

// The handler keeps a reference to out, so out has to outlive each raise of w.
template <class W>
Changes* Record(W& w, Changes& out) {
  w.OnValueChange.Add([&out](int o, int n) { out.emplace_back(o, n); });
  return &out;
}

TEST(Event, HandlersMayAddAndRemoveDuringARaise) {
  Event<int> e;
  std::vector<std::string> calls;
  // Declared before the first handler because that handler captures it by reference; the real
  // token is filled in below, before the first raise.
  Event<int>::Token second = 0;
  e.Add([&](int v) {
    calls.push_back("a" + std::to_string(v));
    e.Remove(second);                                                  // not called in this raise
    e.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });  // called from the next one
  });
  second = e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  Event<int>::Token self = 0;
  self = e.Add([&](int v) {
    calls.push_back("c" + std::to_string(v));
    e.Remove(self);
  });
  e.Invoke(1);
  // b1 is missing because the first handler removed it before its turn; the handler added during
  // the raise is not run yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
  calls.clear();
  e.Invoke(2);
  // The second raise adds another late handler, but only the one from the first raise runs, so
  // late2 appears once.
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late2"}));
  // The handler already removed itself during the first raise, so there is nothing left to remove.
  EXPECT_FALSE(e.Remove(self));
  EXPECT_EQ(e.Add(nullptr), 0u);
}

TEST(WrapperData, RaisesOldAndNewOnlyOnChange) {
  WrapperData<int> w(3);
  Changes changes;
  Record(w, changes);
  w.Value(5);
  w.Value(5);
  EXPECT_EQ(changes, (Changes{{3, 5}}));
  w.ResetValue(9);  // silent, and the same value written afterwards is no change
  w.Value(9);
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(w.Value(), 9);

  WrapperData<bool> flag(false);
  // Starts at -1 so that a handler that never ran (-1) differs from one that saw the old value
  // (0).
  int seen = -1;
  flag.OnValueChange.Add([&](bool, bool n) { seen = n && flag.Value(); });  // sees the new value
  flag.Value(true);
  EXPECT_EQ(seen, 1);
}

TEST(WrapperAdditionData, BaseChangesRaiseCappedValues) {
  WrapperAdditionData<int> stat(10, 99999);
  Changes changes;
  Record(stat, changes);
  stat.Base(10);
  stat.Base(12);
  EXPECT_EQ(changes, (Changes{{10, 12}}));

  WrapperAdditionData<int> capped(50, 60);
  Changes c2;
  Record(capped, c2);
  capped.Base(70);
  capped.Base(80);  // raised although the capped value stays
  EXPECT_EQ(c2, (Changes{{50, 60}, {60, 60}}));

  capped.SetMaxValue(40);  // silent drop to the new cap
  EXPECT_EQ(capped.Value(), 40);
  EXPECT_EQ(c2.size(), 2u);

  // The cap bounds from above only; a negative base is not lifted to 0.
  WrapperAdditionData<int> negative(-5, 100);
  EXPECT_EQ(negative.Value(), -5);
}

TEST(WrapperAdditionData, FixPercentageAddsRoundedShareOfLaterGains) {
  WrapperAdditionData<int> stat(0, 99999);
  stat.FixPercentage = 10;
  struct Step {
    int base, addition, value;
  };
  // Ten percent of 5, 10 and 25 is 0.5, 1.0 and 2.5, giving 0, 1 and 2: a half goes to the even
  // neighbour.
  for (Step s : {Step{5, 0, 5}, Step{10, 1, 11}, Step{25, 2, 27}}) {
    stat.Base(s.base);
    EXPECT_EQ(stat.Addition(), s.addition) << "base " << s.base;
    EXPECT_EQ(stat.Value(), s.value) << "base " << s.base;
  }

  // Gains made while the percentage is 0 are not counted; the new percentage acts from the next change.
  WrapperAdditionData<int> late(0, 99999);
  late.Base(100);
  late.FixPercentage = 10;
  EXPECT_EQ(late.Addition(), 0);
  // Only the gain of 20 made under the new percentage counts: 10% of 20 is 2, so 120 + 2 = 122.
  late.Base(120);
  EXPECT_EQ(late.FixValue(), 20);
  EXPECT_EQ(late.Addition(), 2);
  EXPECT_EQ(late.Value(), 122);
}

TEST(WrapperAdditionData, WorkedRoundingValues) {
  struct Case {
    int fix, percentage, addition;
  };
  // The ties show the rule: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and 4.5 gives 4.
  for (Case c : {Case{5, 10, 0}, Case{15, 10, 2}, Case{25, 10, 2}, Case{7, 30, 2}, Case{100, 30, 30},
                 Case{450, 1, 4}}) {
    // A new object for each case, since gains add up over the life of one.
    WrapperAdditionData<int> stat(0, 99999);
    stat.FixPercentage = c.percentage;
    stat.Base(c.fix);
    EXPECT_EQ(stat.Addition(), c.addition) << c.fix << " x " << c.percentage << "%";
  }
}

TEST(WrapperAdditionData, CopyToKeepsTargetCapAndSubscribers) {
  WrapperAdditionData<int> from(0, 1000);
  from.FixPercentage = 50;
  from.Base(40);  // addition 20
  WrapperAdditionData<int> to(1, 30);
  Changes changes;
  Record(to, changes);
  from.CopyTo(to);
  EXPECT_EQ(to.Base(), 40);
  EXPECT_EQ(to.Addition(), 20);
  EXPECT_EQ(to.FixPercentage, 50);
  EXPECT_EQ(to.Value(), 30);  // its own cap
  EXPECT_TRUE(changes.empty());
  to.Base(42);  // fix value 21 continues from the copy
  EXPECT_EQ(to.Addition(), 21);
  // The uncapped sum is 42 + 21 = 63, so both sides of the pair are the cap of 30, and the event
  // is still raised.
  EXPECT_EQ(changes, (Changes{{30, 30}}));
}

}  // namespace

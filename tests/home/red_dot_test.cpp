// The red-dot tree: leaves take values, inner nodes sum their children one frame per level, and
// refused paths and writes leave the tree as it was.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object.h"
#include "home/red_dot_manager.h"
#include "home/red_point_node.h"
#include "home_fixture.h"

namespace {

using home::RedDotManager;

// Checks the tree of red-dot counters and the badge component that displays one of its paths. A
// write to a leaf takes effect and calls its listeners at once, while each parent's sum is
// refreshed a frame later, so the tests step one frame for every level they expect a change to
// climb. Paths are created on demand, even by a read. The tree is reached through its singleton,
// and what a test finds under the root includes nodes it did not ask for itself.
class RedDots : public home_test::HomeFixture {
 protected:
  RedDotManager& tree() { return *RedDotManager::Instance(); }
};

TEST_F(RedDots, RefusedPathsNameTheirFaultAndLeaveNoNodes) {
  home_test::ConsoleLines console;
  struct Case {
    const char* path;
    const char* error;
  };
  for (const Case& c : {Case{"", "路径不合法，不能为空"},
                        Case{"Character//Ranger", "路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：Character//Ranger"},
                        Case{"/Character", "路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：/Character"},
                        Case{"Character/", "路径不合法，不能以路径分隔符结尾：Character/"}}) {
    EXPECT_EQ(tree().GetTreeNode(c.path), nullptr) << c.path;
    EXPECT_EQ(console.Count(c.error), 1) << c.path;
  }
  // Checking the root shows that a path refused for its end, such as "Character/", did not leave
  // its valid first part behind.
  EXPECT_EQ(tree().Root()->ChildrenCount(), 0) << "nothing was made on the way";
}

TEST_F(RedDots, LeavesSumUpwardOneLevelPerFrameAndTheRootIsNeverRecomputed) {
  // Creating a child first turns Character into an inner node, which is why the direct write below
  // is refused.
  tree().GetTreeNode("Character/Normal");
  home_test::ConsoleLines console;
  tree().ChangeValue("Character", 1);
  EXPECT_EQ(console.Count("不允许直接改变非叶子节点的值：Character"), 1);
  EXPECT_EQ(tree().GetValue("Character"), 0);

  tree().ChangeValue("Character/Upgrade/Ranger", 1);
  EXPECT_EQ(tree().GetValue("Character/Upgrade"), 0) << "not before the frame";
  StepFrames(1);
  EXPECT_EQ(tree().GetValue("Character/Upgrade"), 1);
  EXPECT_EQ(tree().GetValue("Character"), 0) << "two levels up: two frames";
  StepFrames(1);
  EXPECT_EQ(tree().GetValue("Character"), 1);
  tree().ChangeValue("Character/Normal", 1);
  // Character/Normal sits directly under Character, so one frame is enough for the sum to become 1
  // + 1 = 2.
  StepFrames(1);
  EXPECT_EQ(tree().GetValue("Character"), 2);
  StepFrames(1);
  EXPECT_EQ(tree().Root()->Value(), 0);
  // Only Character comes from the paths used above; the other three children are not requested by
  // this test.
  EXPECT_EQ(tree().Root()->ChildrenCount(), 4);
}

TEST_F(RedDots, CallbacksRunOnRealChangesOnly) {
  std::vector<int> values;
  const auto token = tree().AddListener("Equip/Merge/311_1_2", [&](int v) { values.push_back(v); });
  ASSERT_NE(token, 0u);
  // Token 0 means that nothing was registered, which is the answer to a null callback.
  EXPECT_EQ(tree().AddListener("Equip/Merge/311_1_2", nullptr), 0u);
  tree().ChangeValue("Equip/Merge/311_1_2", 1);
  tree().ChangeValue("Equip/Merge/311_1_2", 1);
  tree().ChangeValue("Equip/Merge/311_1_2", 0);
  tree().RemoveListener("Equip/Merge/311_1_2", token);
  tree().ChangeValue("Equip/Merge/311_1_2", 1);
  // Four writes give two calls: the repeated 1 is no change, and the last 1 arrives after the
  // listener was removed.
  EXPECT_EQ(values, (std::vector<int>{1, 0}));
  EXPECT_EQ(tree().GetValue("Never/Used"), 0);
  EXPECT_NE(tree().GetTreeNode("Never/Used"), nullptr) << "reading creates the path";
}

TEST_F(RedDots, RemovingANodeDropsItsShareAndForgetsItsSubtree) {
  tree().ChangeValue("Equip/Upgrade/a", 1);
  tree().ChangeValue("Equip/Upgrade/b", 1);
  // The first frame brings Equip/Upgrade to 2, the second brings Equip to 2.
  StepFrames(2);
  EXPECT_EQ(tree().GetValue("Equip"), 2);
  EXPECT_TRUE(tree().RemoveTreeNode("Equip/Upgrade/a"));
  EXPECT_FALSE(tree().RemoveTreeNode("Equip/Upgrade/a"));
  StepFrames(1);
  EXPECT_EQ(tree().GetValue("Equip/Upgrade"), 1) << "the parent's sum drops in the next frame";

  // A removed inner node takes its leaves along; asking for them again makes live nodes.
  EXPECT_TRUE(tree().RemoveTreeNode("Equip/Upgrade"));
  StepFrames(1);
  EXPECT_EQ(tree().GetValue("Equip"), 0);
  tree().ChangeValue("Equip/Upgrade/b", 1);
  // The result is 1 and not 2, because only b was made again; the share of a went with its
  // removal.
  StepFrames(2);
  EXPECT_EQ(tree().GetValue("Equip"), 1);
  tree().RemoveAllTreeNode();
  EXPECT_EQ(tree().Root()->ChildrenCount(), 0);
}

TEST_F(RedDots, TheRangeKeysCompareAndHashTheirCharactersOnly) {
  const std::string a = "Character/Ranger";
  const std::string b = "Ranger";
  // Both ends of a range are inclusive: in "Character/Ranger" the separator is at 9 and "Ranger"
  // fills 10 to 15.
  EXPECT_EQ(home::RangeString(a, 10, 15), home::RangeString(b, 0, 5));
  // Equal ranges must hash alike, or a lookup keyed by part of a path would miss the entry stored
  // under another string.
  EXPECT_EQ(home::RangeString(a, 10, 15).GetHashCode(), home::RangeString(b, 0, 5).GetHashCode());
  EXPECT_FALSE(home::RangeString(a, 0, 8) == home::RangeString(b, 0, 5));
  // An end one below the start denotes the empty range, equal to a default-constructed one.
  EXPECT_EQ(home::RangeString("", 0, -1), home::RangeString());
  EXPECT_FALSE(home::RangeString("", 0, -1) == home::RangeString(b, 0, 5));
  EXPECT_EQ(home::RangeString(b, 0, 5).ToString(), "Ranger");
}

TEST_F(RedDots, ABadgeShowsWhileItsPathIsAboveZero) {
  engine::GameObject* owner = engine::GameObject::Create("Badge");
  engine::GameObject* tip = engine::GameObject::Create("Tip", owner->transform());
  auto* badge = owner->AddComponent<home::RedPointNode>();
  // The tip has to be set before InitRedNode, which already shows or hides it from the current
  // value.
  badge->SetRedTip(tip);
  tree().ChangeValue("Patrol", 1);
  badge->InitRedNode("Patrol");
  EXPECT_TRUE(tip->activeSelf()) << "shown at once from the current value";
  tree().ChangeValue("Patrol", 0);
  // No frame is stepped, since Patrol is a leaf here and its listeners run within the write.
  EXPECT_FALSE(tip->activeSelf());
  badge->SetNodeState(true);
  EXPECT_TRUE(tip->activeSelf());
  badge->setEnabled(false);
  tree().ChangeValue("Patrol", 0);
  EXPECT_TRUE(tip->activeSelf()) << "a disabled badge no longer listens";
}

}  // namespace

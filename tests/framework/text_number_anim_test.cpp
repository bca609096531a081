// Counting a text from one number to another in 0.05 s steps of game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "framework/text_number_anim_helper.h"
#include "support/engine_fixture.h"

namespace {

using framework::TextNumberAnimHelper;

class TextNumberAnim : public test_support::EngineFixture {
 protected:
  // Every text written, read after each 0.05 s frame, until the count completes.
  template <class T>
  std::vector<std::string> Count(T from, T to, float duration) {
    engine::GameObject* o = engine::GameObject::Create("Count");
    auto* text = o->AddComponent<engine::ui::Text>();
    bool done = false;
    std::vector<std::string> texts;
    o->AddComponent<engine::Component>()->StartRoutine(
        TextNumberAnimHelper::PlayNumberChangeAnim(engine::Ref<engine::ui::Text>(text), from, to, duration, [&] { done = true; }));
    // The start value is already written when StartRoutine returns, so it is read before any frame
    // runs.
    texts.push_back(text->text());
    // The cap of 400 frames, 20 s of game time, ends the loop if the callback is never called.
    for (int i = 0; i < 400 && !done; ++i) {
      StepFrames(1, TextNumberAnimHelper::StepTime);
      // A frame that leaves the text unchanged adds nothing, so the lists show the values and not
      // how long each stood.
      if (texts.back() != text->text()) texts.push_back(text->text());
    }
    EXPECT_TRUE(done);
    return texts;
  }
};

TEST_F(TextNumberAnim, WholeNumbersStepByTheTruncatedShareAndNeverCountDown) {
  // 0.5 s holds ten steps, and 60 / 10 gives 6 a step.
  EXPECT_EQ(Count(100, 160, 0.5f), (std::vector<std::string>{"100", "106", "112", "118", "124", "130", "136", "142",
                                                               "148", "154", "160"}));
  EXPECT_EQ(Count(0, 3, 0.01f), (std::vector<std::string>{"0", "1", "2", "3"})) << "no step count: steps of one";
  // 7 over five steps is 1.4, cut to 1, so the count needs seven steps and outlasts its 0.25 s.
  EXPECT_EQ(Count(0, 7, 0.25f), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}))
      << "a share below one steps by one";
  EXPECT_EQ(Count(50, 20, 0.5f), (std::vector<std::string>{"20"})) << "a lower end is written at once";
}

TEST_F(TextNumberAnim, FractionsStepByTheExactShareWithTwoDecimals) {
  // 0.1 s holds two steps, and 0.5 / 2 gives 0.25 a step.
  EXPECT_EQ(Count(1.0f, 1.5f, 0.1f), (std::vector<std::string>{"1.00", "1.25", "1.50"}));
  EXPECT_EQ(Count(1.0f, 2.0f, 0.0f), (std::vector<std::string>{"2.00"})) << "no step count: the end at once";
  EXPECT_EQ(Count(2.0f, 1.0f, 0.5f), (std::vector<std::string>{"1.00"}));
}

}  // namespace

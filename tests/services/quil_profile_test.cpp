// The profile store: its stored text, the typing of values and the upload after every change.
#include <gtest/gtest.h>

#include <string>

#include "services/quil_profile.h"
#include "services_fixture.h"
#include "support/engine_fixture.h"

namespace {

using services::QuilProfile;
using services::QuilProfileUnit;

class Profile : public test_support::EngineFixture {};

TEST_F(Profile, AFreshStoreHoldsTheInitFlagAndASetStoresTheWholeObject) {
  services_test::ConsoleLines console;
  EXPECT_EQ(QuilProfile::LocalJson(), R"({"init":false})");
  EXPECT_FALSE(QuilProfile::IsInit());
  // A missing key gives the caller's default and a warning that names the key; it is not an error.
  EXPECT_FALSE(QuilProfile::Get<bool>("ADRemoved", false));
  EXPECT_TRUE(console.Contains("You use key:ADRemoved get profile is not exist", engine::LogLevel::Warning));
  QuilProfile::Set<bool>("ADRemoved", true);
  EXPECT_EQ(QuilProfile::LocalJson(), R"({"init":false,"ADRemoved":true})");
  // The key joins the value's type, the class and the field, and the value is the complete profile
  // text, so each Set rewrites the whole object.
  EXPECT_EQ(framework::Storage::Instance().GetString("PersistenceData_System.String_QuilProfile_LocalJson"),
            R"({"init":false,"ADRemoved":true})");

  Restart();  // read back from the store
  EXPECT_TRUE(QuilProfile::Get<bool>("ADRemoved", false));

  // An empty text is not the same as a fresh store: the init member is gone, so IsInit warns, and
  // the next Set builds an object that holds just its own key.
  QuilProfile::UpdateLocalJsonData("");
  EXPECT_EQ(QuilProfile::LocalJson(), "");
  console.Clear();
  EXPECT_FALSE(QuilProfile::IsInit());
  EXPECT_TRUE(console.Contains("You use key:init get profile is not exist"));
  QuilProfile::Set<bool>("ADRemoved", false);
  EXPECT_EQ(QuilProfile::LocalJson(), R"({"ADRemoved":false})");
}

TEST_F(Profile, ValuesAreTypedFromTheirTextAndAWrongTypeGivesZero) {
  services_test::ConsoleLines console;
  const QuilProfileUnit unit(R"({"a":"true","b":"12","c":1.0,"d":2.5,"e":"hello","f":false,"g":null,"h":[1,2],"i":"FALSE"})");
  EXPECT_TRUE(unit.Get<bool>("a", false)) << "the JSON string true reads as a bool";
  EXPECT_EQ(unit.Get<int>("b", 0), 12);
  EXPECT_EQ(unit.Get<int>("c", 0), 1) << "1.0 reads as the int 1";
  EXPECT_FLOAT_EQ(unit.Get<float>("d", 0), 2.5f);
  EXPECT_EQ(unit.Get<std::string>("e", ""), "hello");
  EXPECT_FALSE(unit.Get<bool>("f", true));
  EXPECT_FALSE(unit.Get<bool>("i", true));
  EXPECT_EQ(unit.Get<std::string>("h", ""), "[1,2]") << "an array is kept as its text";
  console.Clear();
  // The member c was typed as the int 1, so asking for a float is a type mismatch: it logs an
  // error and gives 0, ignoring the 9. The default is for absent keys, which is also why the null
  // member g gives 5.
  EXPECT_EQ(unit.Get<float>("c", 9.0f), 0.0f) << "the zero value, not the default";
  EXPECT_TRUE(console.Contains("Parse error. check type", engine::LogLevel::Error));
  EXPECT_EQ(unit.Get<int>("g", 5), 5) << "a null member is left out";

  // Malformed text does not throw: it leaves an empty profile and logs an error.
  const QuilProfileUnit broken("{not json");
  EXPECT_TRUE(broken.KeyToObj().empty());
  EXPECT_TRUE(console.Contains("QuilProfile: the profile text is not a JSON object", engine::LogLevel::Error));
}

TEST_F(Profile, WritingFollowsTheTypingOfEachValuesText) {
  QuilProfileUnit unit("");
  // The type used in Set is not kept in the text: 5.0f is written as 5 and the string "42" as a
  // bare number. 0.1f shows the digits of the float widened to a double.
  unit.Set<float>("whole", 5.0f);
  unit.Set<std::string>("digits", "42");
  unit.Set<float>("tenth", 0.1f);
  unit.Set<bool>("flag", true);
  unit.Set<std::string>("word", "text");
  // The second Set keeps the position of the first, so flag still stands before word in the
  // written text.
  unit.Set<bool>("flag", false);  // replaced in place
  EXPECT_EQ(unit.DicToJsonString(), R"({"whole":5,"digits":42,"tenth":0.10000000149011612,"flag":false,"word":"text"})");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ActionData.h"
#include "data/Constants.h"
#include "foundation/Json.h"

namespace mz {
namespace {

ActionData Read(const std::string& text) {
    return ActionData::Deserialize(Json::Deserialize(text));
}

TEST(ActionData, WritesTheFixedKeysThenOnlyTheParametersThatAreSet) {
    ActionData a;
    a.id = 57;
    a.action = Constants::ACTION_TUTORIAL_DONE;
    a.timeParam1 = -3;
    a.intParam1 = 4;
    EXPECT_EQ(a.Serialize(), R"({"id":57,"action":107,"timeParam1":-3,"intParam1":4})");
    EXPECT_EQ(ActionData().Serialize(), R"({"id":0,"action":0,"timeParam1":0})");
}

TEST(ActionData, WritesEveryParameterInItsPlace) {
    ActionData a;
    a.id = 9000000000LL;
    a.action = 2;
    a.timeParam1 = 1700000000;
    a.intParam2 = -1;
    a.intParam4 = 8;
    a.stringParam1 = "T\"1";
    a.stringParam3 = "C";
    a.longParam1 = 5000000000LL;
    a.intList = {1, 2};
    a.strList = {"a"};
    EXPECT_EQ(a.Serialize(),
              R"({"id":9000000000,"action":2,"timeParam1":1700000000,"intParam2":-1,"intParam4":8,)"
              R"("stringParam1":"T\"1","stringParam3":"C","longParam1":5000000000,"intList":[1,2],"strList":["a"]})");
    EXPECT_EQ(Read(a.Serialize()).Serialize(), a.Serialize());
}

TEST(ActionData, WrongListElementEndsTheReadSilently) {
    // strList is read before intList and the texts, so a number in it stops them all.
    const ActionData a = Read(R"({"id":3,"action":101,"intParam1":5,"strList":["x",7],"intList":[1],)"
                              R"("stringParam1":"s","timeParam1":9})");
    EXPECT_EQ(a.id, 3);
    EXPECT_EQ(a.intParam1, 5);
    EXPECT_EQ(a.strList, std::vector<std::string>{"x"});
    EXPECT_TRUE(a.intList.empty());
    EXPECT_EQ(a.stringParam1, "");
    EXPECT_EQ(a.timeParam1, 0);

    const ActionData b = Read(R"({"intList":[1,2.5,3],"longParam1":4})");
    EXPECT_EQ(b.intList, std::vector<int>{1});
    EXPECT_EQ(b.longParam1, 0);
}

TEST(ActionData, NonObjectReadsTheDefaults) {
    for (const char* text : {"", "null", "[1]", "12"})
        EXPECT_EQ(Read(text).Serialize(), ActionData().Serialize()) << text;
}

TEST(ActionData, CloneIsIndependent) {
    ActionData a;
    a.intList = {1};
    ActionData b = a.Clone();
    b.intList.push_back(2);
    b.stringParam2 = "x";
    EXPECT_EQ(a.intList, std::vector<int>{1});
    EXPECT_EQ(a.stringParam2, "");
}

TEST(ActionData, RefreshSocialAndWheelActionsStayOutOfTheHistory) {
    const int outside[] = {Constants::ACTION_REFRESH_MESSAGES, Constants::ACTION_REFRESH_TOURNAMENTS,
                           Constants::ACTION_FACEBOOK_UPDATE,  Constants::ACTION_FACEBOOK_LOG_OUT,
                           Constants::ACTION_FRIENDS_UPDATE,   Constants::ACTION_GET_WHEEL};
    const int inside[] = {Constants::ACTION_GAME_STARTED, Constants::ACTION_TUTORIAL_DONE,
                          Constants::ACTION_UPDATE_STATS, Constants::ACTION_ANALYTICS_EVENT,
                          Constants::ACTION_SETTINGS_UPDATE};
    ActionData a;
    for (const int code : outside) {
        a.action = code;
        EXPECT_FALSE(a.IsHistoryAction()) << code;
    }
    for (const int code : inside) {
        a.action = code;
        EXPECT_TRUE(a.IsHistoryAction()) << code;
    }
}

}  // namespace
}  // namespace mz

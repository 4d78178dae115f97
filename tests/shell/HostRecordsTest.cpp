/*
 * Checks the JSON texts exchanged with the host and what may reach the log. A login is parsed with
 * FromJson and must either yield a full record or throw; a quit record is written with ToJson.
 * WithoutUserToken and FieldForLog prepare texts for logging by blanking the token and cutting
 * long fields. All of it is text in and text out, so no fixture is needed.
 */
#include "shell/host/HostRecords.h"

#include "engine/core/Data.h"

#include <gmock/gmock.h>

namespace billiards {
namespace {

using namespace testing;

TEST(HostRecords, ALoginKeepsDefaultsForWhatIsMissingOrNull) {
    const auto login = KinetUserLoginDataDef::FromJson(
        R"({"liMoney": 9007199254740993, "roomCode": 4294967295, "groupId": null, "szNickName": null,
            "iServerIP": -1062731775, "llVipInfullNum": [5, 6], "unknown": {}})");
    // This is 2^53 + 1, which a double cannot hold, so it survives only if integers are never
    // parsed as floating point.
    EXPECT_EQ(login.liMoney, 9007199254740993);
    EXPECT_EQ(login.roomCode, 4294967295U);
    EXPECT_FALSE(login.groupId);
    EXPECT_EQ(login.iServerIP, -1062731775);
    EXPECT_EQ(login.iLaguageType, 1);
    // An array that is too short fills the first places and leaves the rest at 0.
    EXPECT_THAT(login.llVipInfullNum, ElementsAre(5, 6, 0, 0));
    EXPECT_EQ(engine::Data::Parse(login.ToJson()).Members().size(), 43U);
}

TEST(HostRecords, AFaultyLoginIsRefusedWithoutBeingQuoted) {
    // After broken syntax and wrong types come the range limits: 2147483648 is one more than an
    // int holds, -1 does not fit an unsigned field, and 1e999 exceeds a double. The 100,000 open
    // brackets would exhaust the stack of a parser that recurses without a depth limit.
    for (const std::string& text :
         {std::string(R"({"szUserToken": "SECRET)"), std::string(R"(["SECRET"])"),
          std::string(R"({"iUserID": "SECRET"})"), std::string(R"({"iUserID": 2147483648})"),
          std::string(R"({"roomCode": -1})"), std::string(R"({"liMoney": 1e999})"), std::string(100'000, '[')}) {
        EXPECT_THAT([&] { KinetUserLoginDataDef::FromJson(text); },
                    ThrowsMessage<HostRecordError>(Not(HasSubstr("SECRET"))))
            << text.substr(0, 40);
    }
}

TEST(HostRecords, AQuitRecordCarriesAllFifteenKeysInOrder) {
    // The text is compared exactly, so the order of the keys matters, and so does 0.0 staying a
    // fraction.
    EXPECT_EQ(KinetBackCocosDataDef().ToJson(),
              R"({"iUserID":0,"fNowExp":0.0,"liMoney":0,"liYBNum":0,"iGemValue":0,"iTotalInfullNum":0,"iActiCoin":0,)"
              R"("iRemainReliefTimes":0,"iBackScene":0,"iBackEventType":0,"szBackEventValue":"","iBlockGameID":0,)"
              R"("iBlockCenterServerID":0,"iBlockServerID":0,"errorMessage":""})");
    // An error text may hold any bytes, and the quit must not fail on them.
    EXPECT_THAT(KinetBackCocosDataDef{.errorMessage = "a\n\xFF"}.ToJson(), HasSubstr("a\\n\uFFFD"));
}

TEST(HostRecords, TheTokenIsBlankedWhereverItHides) {
    EXPECT_EQ(WithoutUserToken(R"({"iUserID": 7, "szUserToken": "SECRET"})"), R"({"iUserID":7,"szUserToken":""})");
    for (const char* text : {R"({"szUser\u0054oken": "SECRET"})", R"([{"a": {"szUserToken": ["SECRET"]}}])",
                             R"({"eventId": "e", "data": "{\"szUserToken\": \"SECRET\"}"})",
                             R"({"data": "szUserToken=SECRET"})", R"({"szUserToken": "SECRET" oops)"})
        EXPECT_THAT(WithoutUserToken(text), Not(HasSubstr("SECRET"))) << text;
}

TEST(HostRecords, ALongTextIsCutForTheLogBetweenCharacters) {
    const std::string ok(kLoggedFieldBytes, 'a');
    // The total of 259 bytes is the limit plus 3, so the limit is 256. A cut there would split the
    // first two-byte character, so it moves back to 255; the note gives the full length.
    const std::string accents = std::string(kLoggedFieldBytes - 1, 'a') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(FieldForLog(ok), ok);
    EXPECT_EQ(FieldForLog(accents), std::string(kLoggedFieldBytes - 1, 'a') + "...(259 bytes)");
    // The token lies in JSON inside a string field that is itself too long, so blanking and
    // cutting must both work on the same value.
    const std::string envelope =
        fmt::format(R"({{"data": "{{\"szUserToken\": \"SECRET\", \"x\": \"{}\"}}"}})", ok + ok);
    EXPECT_THAT(WithoutUserToken(envelope), AllOf(Not(HasSubstr("SECRET")), HasSubstr("...(")));
}

} // namespace
} // namespace billiards

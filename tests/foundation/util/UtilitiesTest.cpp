/*
 * Pins the exact results of the utility functions, largely through tables of input and expected
 * text, with odd input and values at the limits of their types. Some of the functions read
 * process-wide state such as the clock, the storage paths, the built-in resources and the random
 * generator. The tests that change the clock, the paths or the resources put them back at the end.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/packs/BuiltIn.h"
#include "engine/platform/Paths.h"
#include "foundation/util/CommonMethod.h"
#include "foundation/util/EnumUtils.h"
#include "foundation/util/FileTools.h"
#include "foundation/util/HexUtil.h"
#include "foundation/util/ListUtil.h"
#include "foundation/util/NetUtils.h"
#include "foundation/util/Tools.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WireTesting.h"

#include <gmock/gmock.h>

namespace billiards {

enum class Suit { Solid = 1, Stripe = 9 };

template <>
struct EnumTable<Suit> {
    static constexpr std::string_view kName = "Suit";
    // The third value is the label. Stripe has none, which the label test relies on.
    static constexpr EnumEntry<Suit> kEntries[] = {{Suit::Solid, "Solid", "Solids"}, {Suit::Stripe, "Stripe"}};
};

namespace {

using testing::ElementsAre;

TEST(Utilities, TheTwoMoneyFormatters) {
    // Amounts are cut, not rounded: 999,999 stays 999.99K and type 2 turns 1,999,999 into 1M.
    // INT64_MIN is included because its magnitude does not fit the type, so it cannot simply be
    // negated. The formatters differ in the zeros left after cutting (1005), in the suffix for
    // 10^18, and in type 33, where only the second shortens, to three digits: 12,345 becomes
    // 12.3K.
    const struct {
        std::int64_t money;
        int type;
        const char *tools, *common;
    } cases[] = {
        {999, 0, "999", "999"},
        {1000, 0, "1K", "1K"},
        {1005, 0, "1.0K", "1K"},
        {1050, 0, "1.05K", "1.05K"},
        {-1500, 0, "-1.5K", "-1.5K"},
        {999'999, 0, "999.99K", "999.99K"},
        {1'999'999, 2, "1M", "1M"},
        {INT64_MIN, 0, "-9.22BB", "-9.22MT"},
        {-123'456, 1, "-123,456", "-123,456"},
        {1'234'567, 4, "1.234.567", "1.234.567"},
        {1234, 3, "1234", "1234"},
        {1200, 33, "1200", "1.20K"},
        {12'345, 33, "12345", "12.3K"},
        {123'456, 33, "123456", "123K"},
    };
    for (const auto& [money, type, tools, common] : cases) {
        EXPECT_EQ(Tools::GetMonyString(money, type), tools);
        EXPECT_EQ(CommonMethod::MoneyString(money, type), common);
    }
    EXPECT_EQ(Tools::GetMonyString(0, 0, true), "+0");
}

TEST(Utilities, NumbersAreReadLooselyAndFailuresGiveZero) {
    const LogCapture log;
    // Empty pieces are skipped, blanks and a plus sign are accepted, and fractions are cut towards
    // zero, so -3.9 gives -3. Eight hex digits fill all 32 bits, so 0XFFFFFFFF is -1. A piece that
    // is no number still takes its place as 0.
    EXPECT_THAT(Tools::splitStrToIntArr(",0x10,,0XFFFFFFFF,-3.9, +7 ,12|3,", ","), ElementsAre(16, -1, -3, 7, 0));
    EXPECT_THAT(Tools::splitStr("0", ",", true), ElementsAre());
    EXPECT_EQ(log.Count(LogType::Error), 0);
    for (const std::string bad : {"abc", "2147483648", "0x100000000", "1.0e30", "1x"}) {
        EXPECT_EQ(Tools::str2int(bad), 0);
        EXPECT_TRUE(log.Contains("转换" + bad + "为int失败"));
    }
}

TEST(Utilities, TheTimeStampCountsFromEightOClockLocalTime) {
    // Sets the clock so that local time shows the given seconds in whatever time zone the test
    // runs. The first call is needed to read the local offset near that date; the second subtracts
    // it.
    const auto setWallClock = [](double seconds) {
        Clock::SetUtcSeconds(seconds);
        Clock::SetUtcSeconds(seconds - (Clock::LocalSeconds() - Clock::UtcSeconds()));
    };
    Clock::Reset();
    setWallClock(1'709'211'906.5);
    EXPECT_EQ(Tools::getCurrentDateTimeStr(), "2024-02-29 13:05:06");
    // Eight hours are 28,800 seconds: 1,709,211,906.5 - 28,800 = 1,709,183,106.5. Halves go to the
    // even neighbour, so this gives 106 at the end while the next second's 107.5 gives 108. At 3e9
    // the result no longer fits an int and throws.
    EXPECT_EQ(Tools::GetTimeStamp(), 1'709'183'106);
    setWallClock(1'709'211'907.5);
    EXPECT_EQ(Tools::GetTimeStamp(), 1'709'183'108);
    setWallClock(3e9);
    EXPECT_THROW(Tools::GetTimeStamp(), std::overflow_error);
    EXPECT_EQ(Tools::KinetTimeToFormat(86'400'042, "yyyy/M/d HH:mm.fff"), "0001/1/2 00:00.042");
    Clock::Reset();
}

TEST(Utilities, NamesAndIdsAreMasked) {
    // A name is cut at the first blank after its leading ones. Length counts characters, not
    // bytes: eight are kept whole, nine become five and three dots.
    for (const auto& [name, shown] : {std::pair{"   ", "*******"},
                                      {"  Ann  Lee", "Ann"},
                                      {"一二三四五六七八", "一二三四五六七八"},
                                      {"一二三四五六七八九", "一二三四五..."}})
        EXPECT_EQ(CommonMethod::GetHideNickName(name), shown);
    // The result is eight characters wide and shows at most the last four of the number.
    for (const auto& [id, shown] : {std::pair{7, "*******7"}, {-12, "*****-12"}, {123456, "****3456"}})
        EXPECT_EQ(CommonMethod::GetHideIDString(id), shown);
}

TEST(Utilities, AddressesDigestsAndHexTexts) {
    // The first part of the address lands in the lowest byte: 192 is C0 and 200 is C8, hence
    // 0xC801A8C0.
    EXPECT_EQ(NetUtils::LiteralIp2Int("192.168.1.200"), static_cast<int>(0xC801A8C0));
    EXPECT_EQ(NetUtils::LiteralIp2Int("0.0.0.255"), static_cast<int>(0xFF000000));
    EXPECT_EQ(Tools::GetStrIP(static_cast<int>(0xC801A8C0)), "192.168.1.200");
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "1.2.x.4", "300.0.0.1", "-1.0.0.1", "256.0.0.1", "1..2.3",
                            "1.2.3.4 ", "+1.2.3.4", "1.2.3.0x4", "1.2.3.0004"}) {
        try {
            NetUtils::LiteralIp2Int(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), fmt::format("not a valid ipV4 ip: [{}]", bad));
        }
    }

    EXPECT_EQ(Tools::StrToMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A character outside ASCII is hashed as a single "?", so different texts can share a digest.
    EXPECT_EQ(Tools::StrToMD5("a中b"), Tools::StrToMD5("a?b"));
    EXPECT_EQ(Tools::IntTo0xStr(-1), "0xFFFFFFFF");
    EXPECT_EQ(HexUtil::ConvertStringToHex("z中"), "7AE4B8AD");
    // The pair "x2" gives F2, and the unpaired last digit is dropped.
    EXPECT_EQ(HexUtil::HexString2Bytes("0aFfx21"), Hex("0A FF F2"));
}

TEST(Utilities, FilesAndResourcesMayBeStoredInHex) {
    const LogCapture log;
    const TempFolder folder;
    const std::string path = folder.Path() + "file";
    EXPECT_THROW(FileTools::GetFileContentNoResource(path), std::runtime_error);
    // Only upper-case digits are decoded as hex, so 4a does not give "J". An odd count of digits
    // returns the stored text untouched and logs the length, 3 for "414".
    for (const auto& [stored, read] : {std::pair{"HEXMODE|41424A", "ABJ"},
                                       {"HEXMODE|414", "HEXMODE|414"},
                                       {"HEXMODE|4a", "?"},
                                       {"plain", "plain"}}) {
        ReplaceFile(path, AsBytes(stored));
        BuiltIn::OverrideText("resource", stored);
        EXPECT_EQ(AsText(FileTools::GetFileContentNoResource(path).value()), read);
        EXPECT_EQ(AsText(FileTools::GetFileContent("resource").value()), read);
    }
    EXPECT_TRUE(log.Contains("FileTools UnPackHexBytes Error iHexLen:3"));

    ReplaceFile(path, {});
    BuiltIn::OverrideText("resource", "");
    // An empty file gives no value, whereas a missing one throws.
    EXPECT_FALSE(FileTools::GetFileContentNoResource(path));
    EXPECT_FALSE(FileTools::GetFileContent("resource"));
    EXPECT_TRUE(log.Contains("resource---read fail"));
    BuiltIn::ClearOverrides();
}

TEST(Utilities, TheStorageFolderLiesBesideTheDataFolderOrElseInIt) {
    const TempFolder folder;
    const std::string usual = Paths::PersistentData();
    Paths::SetPersistentData(folder.Path() + "data");
    // A plain file takes the name beside the data folder, so no folder can be made there and the
    // one inside it is used.
    ReplaceFile(folder.Path() + "blocked", {});
    for (const auto& [name, path] : {std::pair{"store", "store/"}, {"blocked", "data/blocked/"}}) {
        Tools::SetSDResFolder(name);
        EXPECT_EQ(Tools::GetSDResPath(), folder.Path() + path);
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + path));
        Tools::SetSDResPath("");
    }
    Tools::SetSDResFolder("");
    Paths::SetPersistentData(usual);
}

TEST(Utilities, EnumerationsByNumberAndLabel) {
    EXPECT_EQ(EnumUtils::ValueOf<Suit>(9), Suit::Stripe);
    EXPECT_THAT([] { EnumUtils::ValueOf<Suit>(2); },
                testing::ThrowsMessage<std::invalid_argument>("no such value for Enum: [Suit] with rawValue: [2]"));
    EXPECT_EQ(EnumLabelAttribute::GetEnumLabel(Suit::Solid), "Solids");
    // A number without a member has no label, but a member without a label throws.
    EXPECT_EQ(EnumLabelAttribute::GetEnumLabel(Suit{2}), std::nullopt);
    EXPECT_THROW(EnumLabelAttribute::GetEnumLabel(Suit::Stripe), std::invalid_argument);
}

TEST(Utilities, EveryOrderOfAShuffleIsEquallyLikely) {
    Random::Shared().Seed(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i)
        ++counts[ListUtil::RandomSort<int>({1, 2, 3})];
    EXPECT_EQ(counts.size(), 6u);
    // Six orders share 6000 draws, 1000 each. The standard deviation is about 29, so 90 allows
    // roughly three of them; the fixed seed makes the outcome repeatable.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 1000, 90);
}

} // namespace
} // namespace billiards

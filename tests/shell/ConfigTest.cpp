/*
 * Checks how configuration files, player preferences and text tables are read, and what happens
 * when they are absent, damaged or incomplete. Most tests hand text to a parser or put a file into
 * the temporary data folder, then look at the values held by the static profile classes. Those
 * values stay between calls, so the order of parsing within a test matters. For the preferences,
 * Unload stands for a restart: the next read has to come from disk.
 */
#include "engine/core/Files.h"
#include "foundation/wire/ServiceSettings.h"
#include "shell/config/AgentProfiles.h"
#include "shell/config/GameProfiles.h"
#include "shell/config/ServerProfiles.h"
#include "shell/config/ShopProfiles.h"
#include "shell/config/UserPrefs.h"
#include "shell/data/GDUtil.h"
#include "shell/text/GlobeText.h"
#include "tests/shell/ShellFixture.h"

#include <filesystem>

namespace billiards {
namespace {

using namespace testing;

class Configuration : public ShellFixture {
protected:
    Configuration() { GDUtil::init(); }

    // An absolute name replaces the data folder when the paths are joined, which lets the search
    // through all files pass full paths.
    std::string FileText(const std::string& name) const {
        return std::string(AsText(ReadFile(std::filesystem::path(dataFolder.Path()) / name).value()));
    }
    // Each value is its section number plus one, so section 0 holds 1.
    static std::string Sections(int first, int last, std::string_view key) {
        std::string text;
        for (int number = first; number <= last; ++number)
            text += fmt::format("[{}]\n{}={}\n", number, key, number + 1);
        return text;
    }
};

TEST_F(Configuration, TheAgentChoosesTheServerSection) {
    const char* server = "[release]\nhttp_url=live\n[test]\nhttp_url=trial\nresource_url2=packs\nsign_salt=salt";
    ServerProfiles::ParseConfFile(AsBytes(server));
    EXPECT_EQ(ServerProfiles::GetHttpURL(), "live");

    AgentProfiles::ParseConfFile(AsBytes("[agent_info]\nuse_section=test"));
    // The same text is parsed again because the agent's choice of section came after the first
    // parse.
    ServerProfiles::ParseConfFile(AsBytes(server));
    EXPECT_EQ(AgentProfiles::GetLobbyGameID(), 999);
    EXPECT_EQ(ServerProfiles::GetHttpURL() + ServerProfiles::GetResourceURL2(), "trialpacks");
    EXPECT_EQ(ServiceSettings::Current().signatureSalt, "salt");
    // 500 does not fit a part of an IPv4 address, and the parser refuses it with an exception.
    EXPECT_THROW(ServerProfiles::ParseConfFile(AsBytes("[debug_info]\ndebug_server_ip=10.0.0.500")),
                 std::invalid_argument);
}

TEST_F(Configuration, ACachedFileComesFirstAndAMissingOneChangesNothing) {
    const TempFolder shipped;
    ReplaceFile(shipped.Path() + "server.conf", AsBytes("[release]\nhttp_url=shipped"));
    ServerProfiles::LoadAssetConfig(shipped.Path());
    // A folder without the file leaves the earlier URL in place and only writes to the log.
    ServerProfiles::LoadAssetConfig("/nowhere");
    EXPECT_EQ(ServerProfiles::GetHttpURL(), "shipped");
    EXPECT_TRUE(log.Contains("read /nowhere/server.conf error"));

    ReplaceFile(dataFolder.Path() + "server.conf", AsBytes("[release]\nhttp_url=cached"));
    ServerProfiles::LoadAssetConfig(shipped.Path());
    EXPECT_EQ(ServerProfiles::GetHttpURL(), "cached");
}

TEST_F(Configuration, NumberedListsEndAtTheirFirstGapOrTheirLimit) {
    // Section 2 is absent, so section 3 is not reached and two games remain. Without a lobby
    // section the list of shown games falls back to its defaults.
    GameProfiles::ParseConfFile(AsBytes(Sections(0, 1, "game_id") + Sections(3, 3, "game_id")));
    EXPECT_EQ(GameProfiles::m_vcGameInfo.size(), 2U);
    EXPECT_THAT(GameProfiles::m_vcLobbyMainShowGameID, ElementsAre(10, 11, 12, 15));
    // Of the 250 sections only 200 are taken, and a single shown game replaces the whole default
    // list.
    GameProfiles::ParseConfFile(AsBytes(Sections(0, 249, "game_id") + "[lobby_info]\nlobby_main_show_gameid_1=37"));
    EXPECT_EQ(GameProfiles::m_vcGameInfo.size(), 200U);
    EXPECT_THAT(GameProfiles::m_vcLobbyMainShowGameID, ElementsAre(37));

    ShopProfiles::ParseConfFile(AsBytes(Sections(901, 915, "charge_id") +
                                        "[0]\ncharge_id=a\nsms_cz_id=3,7\n"
                                        "[1]\ncharge_id=a\n[2]\ncharge_id=new\nshow_min_version=20002\n"
                                        "[3]\ncharge_id=b\nshow_min_version=20001\n[5]\ncharge_id=c"));
    // The second "a" is dropped as a duplicate, "new" needs a later version than the running one,
    // and "c" comes after the gap at section 4.
    EXPECT_THAT(ShopProfiles::GetAllProductID(), ElementsAre("a", "b"));
    EXPECT_THAT(ShopProfiles::GetChargeInfo().at(0).vcSMSCZID, ElementsAre(3, 7));
    EXPECT_EQ(ShopProfiles::m_vcRecallChargeInfo.size(), 15U);
    EXPECT_EQ(ShopProfiles::m_vcThreeChoiceInfo.size(), 5U);
    EXPECT_EQ(ShopProfiles::m_TXSCChargeInfo.iID, 999);
}

TEST_F(Configuration, UserPrefsSurviveARestartInsideTheirFolder) {
    Tools::SetSDResPath(dataFolder.Path() + "sd");
    UserPrefs::SetInt("n", 4, false);
    UserPrefs::SetBool("b", true, false);
    UserPrefs::SetFloat("f", 0.1f, false);
    UserPrefs::SetString("blank", " ", false);
    UserPrefs::SetString("s", "<a&b>\r\n", false);
    // The earlier values wait in memory until this call writes them all. The key n keeps its first
    // place in the file with the new value.
    UserPrefs::SetInt("n", 5, true);
    EXPECT_THAT(
        FileText("sd/UserPrefs.xml"),
        AllOf(StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserDefaultRoot>\n\t<n>5</n>\n\t<b>True</b>\n"),
              EndsWith("</s>\n</UserDefaultRoot>")));
    UserPrefs::Unload();
    EXPECT_EQ(std::tuple(UserPrefs::GetInt("n"), UserPrefs::GetBool("b"), UserPrefs::GetFloat("f")),
              std::tuple(5, true, 0.1f));
    // Whitespace, markup characters and the carriage return must be escaped on writing, or an XML
    // reader would alter or reject them.
    EXPECT_EQ(UserPrefs::GetString("blank") + UserPrefs::GetString("s"), " <a&b>\r\n");
    EXPECT_EQ(UserPrefs::GetInt("s", -1), -1);
    // The key becomes an element name, so one with angle brackets would break the file.
    EXPECT_THROW(UserPrefs::SetInt("a><b", 1, true), std::invalid_argument);

    // The document is cut off, so nothing from it is used, not even the readable 5.
    ReplaceFile(dataFolder.Path() + "sd/UserPrefs.xml", AsBytes("<UserDefaultRoot><n>5"));
    UserPrefs::Unload();
    EXPECT_EQ(UserPrefs::GetInt("n", -1), -1);
}

TEST_F(Configuration, TheGuestCodeMovesOutOfEveryFile) {
    ReplaceFile(dataFolder.Path() + "UserPrefs.xml",
                AsBytes("<UserDefaultRoot><login_guest_code>SECRET-1</login_guest_code></UserDefaultRoot>"));
    // Reading the code is enough to move it: the check after it finds the plain file already
    // without it.
    EXPECT_EQ(UserPrefs::GetString("login_guest_code"), "SECRET-1");
    EXPECT_THAT(FileText("UserPrefs.xml"), Not(HasSubstr("SECRET")));
    UserPrefs::SetString("login_guest_code", "SECRET-2", true);
    UserPrefs::Unload();
    EXPECT_EQ(UserPrefs::GetString("login_guest_code"), "SECRET-2");
    // The search includes the store's own file, so the code must not be readable there either.
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path()))
        EXPECT_THAT(file.is_regular_file() ? FileText(file.path()) : "", Not(HasSubstr("SECRET"))) << file;
    EXPECT_FALSE(log.Contains("SECRET"));
}

TEST_F(Configuration, AGuestCodeStaysInTheFileUntilTheCredentialStoreHasTakenIt) {
    // A folder where the sealed file should go: nothing can be written there.
    const std::filesystem::path inTheWay = std::filesystem::path(dataFolder.Path()) / "credentials.bin" / "x";
    // A folder that is not empty now has the sealed file's name, so handing over the code fails.
    std::filesystem::create_directories(inTheWay);
    ReplaceFile(dataFolder.Path() + "UserPrefs.xml",
                AsBytes("<UserDefaultRoot><login_guest_code>SECRET-1</login_guest_code></UserDefaultRoot>"));
    EXPECT_EQ(UserPrefs::GetString("login_guest_code"), "SECRET-1");
    UserPrefs::SetString("login_guest_code", "SECRET-2", false);
    // Writing the other preferences must not lose the code that could not be moved. The new code
    // was not taken either, so file and reader both stay with the first.
    UserPrefs::SetInt("n", 1, true);
    EXPECT_THAT(FileText("UserPrefs.xml"), HasSubstr("SECRET-1"));
    EXPECT_EQ(UserPrefs::GetString("login_guest_code"), "SECRET-1");

    // With the way clear, the next read after a restart completes the move and removes the code
    // from the file.
    std::filesystem::remove_all(inTheWay.parent_path());
    UserPrefs::Unload();
    EXPECT_EQ(UserPrefs::GetString("login_guest_code"), "SECRET-1");
    EXPECT_THAT(FileText("UserPrefs.xml"), Not(HasSubstr("SECRET")));
}

TEST_F(Configuration, TextTablesAreReadAsTheyStandAndOnlyWhileEmpty) {
    // Only the first equals sign splits, an empty key is valid, and text without a sign is
    // skipped. A written \n becomes a line break, the carriage return stays, and the first of two
    // equal keys wins.
    BuiltIn::OverrideText("table", "a=b=c\n=x\nno sign\nlines=1\\n2\r\na=second");
    GlobeText::ReadGameText("missing", 0);
    EXPECT_TRUE(log.Contains("szFileName=missing textAsset == null"));
    GlobeText::ReadGameText("table", GlobeText::kBuiltIn);
    // The table is already filled, so this read must add nothing.
    GlobeText::ReadGameText("Configs/Common/base_text_1", GlobeText::kBuiltIn);
    EXPECT_THAT(GlobeText::g_dicGameText, ElementsAre(Pair("", "x"), Pair("a", "b=c"), Pair("lines", "1\n2\r")));
    // An unknown key gives the default, or the key itself if there is none.
    EXPECT_EQ(GlobeText::GetGameText("key", "default") + GlobeText::GetGameText("key"), "defaultkey");

    BuiltIn::OverrideText("list", "one\n\ntwo");
    // The list starts with its own name, and empty lines keep their place.
    EXPECT_THAT(GlobeText::ReadListText("list", GlobeText::kBuiltIn), Optional(ElementsAre("list", "one", "", "two")));
}

TEST_F(Configuration, EveryLanguageHasEveryBaseText) {
    const auto tableOf = [](int language) {
        return GlobeText::ReadDicText(fmt::format("Configs/Common/base_text_{}", language), GlobeText::kBuiltIn)
            .value();
    };
    const GlobeText::Table english = tableOf(1);
    // Tips numbered after loadingTips would not be checked here.
    for (int tip = 0; tip <= static_cast<int>(Tips::loadingTips); ++tip)
        EXPECT_TRUE(english.contains(TipKey(static_cast<Tips>(tip)))) << tip;
    const GlobeText::Table indonesian = tableOf(0);
    // Every English key must exist with a different text, so a copied, untranslated entry fails
    // too.
    for (const auto& [key, text] : english)
        EXPECT_THAT(indonesian, Contains(Pair(key, Ne(text))));
    EXPECT_EQ(tableOf(2), english);
    EXPECT_EQ(tableOf(3), english);
    // A language number without a table falls back to English.
    GlobeText::ReadBaseText(17);
    EXPECT_EQ(GlobeText::g_dicBaseText, english);
}

} // namespace
} // namespace billiards

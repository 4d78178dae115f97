/*
 * Tests the lookups that turn names into sprites and fonts, and the readers for configuration text
 * and sprite sheets. Assets are first placed in group 2 and then added to a registry by name and
 * group. Much of what is checked is what happens to duplicate, unknown or malformed input: some is
 * skipped, some is logged and some throws.
 */
#include "engine/core/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Font.h"
#include "resources/readers/ConfFileReader.h"
#include "tests/resources/kit/KitFixture.h"

namespace billiards {
namespace {

using Registries = KitFixture;

TEST_F(Registries, TheFirstAtlasKeepsASpriteNameUntilCleared) {
    const auto first = LoadAtlas("first", {"x"});
    const auto second = LoadAtlas("second", {"x", "y(Clone)"});
    // Adding "first" again is silent. The one warning expected below comes from "second", whose x
    // clashes with the x already known; its own x can still be reached through the atlas name.
    for (const char* name : {"first", "second", "first"})
        UISpriteAtlas::AddSpriteAtlas(name, 2);

    EXPECT_EQ(UISpriteAtlas::GetSprite("x"), first->Sprites()[0]);
    EXPECT_EQ(UISpriteAtlas::GetSprite("second", "x"), second->Sprites()[0]);
    // The sprite was added as "y(Clone)", and the ending is dropped for the lookup.
    EXPECT_TRUE(UISpriteAtlas::GetSprite("y"));
    EXPECT_FALSE(UISpriteAtlas::GetSprite("third", "x"));
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("target sprite: [x] already loaded, skip"));

    UISpriteAtlas::Clear();
    EXPECT_FALSE(UISpriteAtlas::GetSprite("x") || UISpriteAtlas::GetSprite("first", "x"));
}

// An asset of another type and a missing one are both passed over. The second font called "digits"
// doesn't replace the first.
TEST_F(Registries, OnlyFontsBecomeFonts) {
    const auto font = Add("digits", std::make_shared<Font>());
    AssetUtil::SetAsset(2, "digits", font);
    LoadAtlas("atlas", {});
    for (const char* name : {"digits", "atlas", "missing"})
        UIFont::AddFont(name, 2);
    UIFont::AddFont(Add("digits", std::make_shared<Font>()));
    EXPECT_EQ(UIFont::GetFont("digits"), font);
    EXPECT_FALSE(UIFont::GetFont("atlas"));
}

TEST(ConfFile, ReadsSectionsKeysAndNumbers) {
    const LogCapture log;
    ConfFileReader reader;
    reader.LoadStr("stale=1");
    // Covers a byte order mark, both line endings, spaces around names and a section opened twice.
    // A line that starts with # is a comment, but an indented one is a key. "[]" is refused with a
    // log entry, while "[ ]" returns to the unnamed section, where "late" lands.
    reader.Load(AsBytes("\xEF\xBB\xBFtop=1\r\n[ Game ]\ra=1\na=2\n#c=1\n  #x=1\n k = a=b \n[]\n[ ]\nlate=2\n"
                        "[Game]\nplus= +12\nreal=1.5\nhuge=2147483648\nempty="));
    // The fallback "-" marks a key that wasn't found, which differs from "empty", found with no
    // value. "stale" is gone because Load replaces the earlier text. Of the two values for a, the
    // first stays.
    const char* cases[][3] = {{"", "top", "1"},    {"", "late", "2"},    {"", "stale", "-"},
                              {"Game", "a", "1"},  {"game", "a", "-"},   {"Game", "#c", "-"},
                              {"Game", "#x", "1"}, {"Game", "k", "a=b"}, {"Game", "empty", ""}};
    for (const auto& [section, key, value] : cases)
        EXPECT_EQ(reader.GetString(section, key, "-"), value) << key;
    EXPECT_EQ(reader.GetInt("Game", "plus", -1), 12);
    // 2147483648 is one more than a 32-bit int can hold, so it gives the fallback just as text
    // that is no whole number does.
    for (const char* key : {"real", "huge", "empty", "missing"})
        EXPECT_EQ(reader.GetInt("Game", key, -1), -1) << key;
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "conf in bad format: []");
}

class SpriteSheets : public KitFixture {
public:
    std::string WriteSheet(const std::string& name, const std::string& frames, int format = 2) {
        const std::string path = folder.Path() + name;
        ReplaceFile(path + ".png", Bitmap(64, 64).EncodePng());
        ReplaceFile(path + ".plist",
                    AsBytes(fmt::format("<plist><dict><key>frames</key><dict>{}</dict><key>metadata</key><dict>"
                                        "<key>format</key><integer>{}</integer><key>size</key>"
                                        "<string>{{64, 64}}</string></dict></dict></plist>",
                                        frames, format)));
        return path;
    }
    static std::string Frame(const std::string& name, bool rotated, const char* rect = "{{2,4},{10,20}}") {
        // A bool is formatted as the word true or false, which makes the tag that a property list
        // uses for it.
        return fmt::format("<key>{}</key><dict><key>frame</key><string>{}</string><key>rotated</key><{}/></dict>", name,
                           rect, rotated);
    }
};

TEST_F(SpriteSheets, FramesAreCutFromTheTopAndTurnedOnesAreShownUpright) {
    const std::string path = WriteSheet("sheet", Frame("flat.png", false) + Frame("turned.jpg", true));
    UISpriteFrame::AddPlist(path);
    UISpriteFrame::AddPlist(path + ".plist");
    ASSERT_TRUE(UISpriteFrame::GetSprite("flat") && UISpriteFrame::GetSprite("turned"));
    // Sheets count y from the top and sprites from the bottom: 64 - 4 - 20 = 40. A turned frame
    // lies on its side in the sheet, 20 wide and 10 high, so its y is 64 - 4 - 10 = 50.
    EXPECT_EQ(UISpriteFrame::GetSprite("flat")->PixelRect(), Rect(2, 40, 10, 20));
    EXPECT_EQ(UISpriteFrame::GetSprite("turned")->PixelRect(), Rect(2, 50, 20, 10));

    const auto node = Node::Create("Image");
    UISpriteFrame::SetSprite("turned", node->AddComponent<Image>());
    // The node is turned to set the picture upright, while its size stays that of the lying cut.
    EXPECT_THAT(node->LocalEulerAngles(), IsAt(0, 0, 90));
    EXPECT_EQ(node->Size(), Vector2(20, 10));

    EXPECT_EQ(UISpriteFrame::GetSpriteWithFile(path + ".png")->Size(), Vector2(64, 64));
    EXPECT_FALSE(UISpriteFrame::GetSpriteWithFile(folder.Path() + "missing.png"));
}

TEST_F(SpriteSheets, BadSheetsAreRefused) {
    // An unsupported format is passed over without an exception, unlike the malformed sheets that
    // follow.
    UISpriteFrame::AddPlist(WriteSheet("newer", Frame("a", false), 3));
    EXPECT_THROW(UISpriteFrame::AddPlist(WriteSheet("short", Frame("a", false, "{{2,4},{10}}"))), DataError);
    EXPECT_THROW(UISpriteFrame::AddPlist(WriteSheet("cut", "<key>")), DataError);
    EXPECT_FALSE(UISpriteFrame::GetSprite("a"));

    // Without their extensions both names are "a". The sheet fails at the second one: the first
    // stays registered, and b, which comes later, is never reached.
    const std::string twice = Frame("a.png", false) + Frame("a.jpg", false) + Frame("b", false);
    EXPECT_THROW(UISpriteFrame::AddPlist(WriteSheet("twice", twice)), DataError);
    EXPECT_TRUE(UISpriteFrame::GetSprite("a") && !UISpriteFrame::GetSprite("b"));
}

} // namespace
} // namespace billiards

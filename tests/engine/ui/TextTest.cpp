/*
 * Checks how a text node breaks lines, shrinks, colours and finds its glyphs. All tests share one
 * node at font size 20 and read back its layout, mesh or preferred width. Widths are taken from
 * the font by measuring other words rather than written as numbers, so the expectations do not
 * hang on exact glyph sizes.
 */
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine {
namespace {

class TextTest : public UIFixture {
public:
    // Replaces the node's text, so a test must set the words it wants to look at after measuring.
    float WidthOf(std::string words) {
        text->SetText(std::move(words));
        return text->PreferredWidth();
    }
    /// What is shown, with a bar where a line ends.
    std::string Lines() const {
        std::u32string shown;
        int line = 0;
        for (const TextLayout::Character& character : text->Layout().characters) {
            // The bar goes before the first character of a new line. A line feed therefore stays
            // in front of it, as in "a\n|b".
            if (std::exchange(line, character.line) != character.line)
                shown += U'|';
            shown += character.code;
        }
        return EncodeUtf8(shown);
    }

    // Set up after the base class, whose canvas Show needs.
    Handle<Text> text = Show(R"({"Text": {"fontSize": 20}})")->GetComponent<Text>();
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    struct Case {
        const char* words;
        const char* asWideAs;
        const char* lines;
    };
    // A line ends after a blank or a hyphen, in the middle of a word only when nothing else fits,
    // and between any two Chinese characters. A Chinese comma may not begin a line, so in the last
    // case it takes the character before it along.
    const Case cases[] = {{"pot the black", "pot the black", "pot the black"},
                          {"pot the black", "pot the bl", "pot the |black"},
                          {"eight-ball", "eight-ba", "eight-|ball"},
                          {"a\nb", "wide", "a\n|b"},
                          {"mmmmm", "mm", "mm|mm|m"},
                          {"打进黑八", "打进黑", "打进黑|八"},
                          {"打进黑，八", "打进黑", "打进|黑，八"}};
    for (const Case& c : cases) {
        text->GetNode().SetSize({WidthOf(c.asWideAs), 0});
        text->SetText(c.words);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(TextTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const float full = WidthOf("Congratulations");
    text->SetShrinkToFit(12);
    // 0.8 of the width needs 0.8 * 20 = 16. A fifth would need 4, which the minimum of 12 stops,
    // and a double width does not enlarge the text.
    for (const auto& [share, size] : {std::pair(1.0f, 20), {0.8f, 16}, {0.2f, 12}, {2.0f, 20}}) {
        text->GetNode().SetSize({full * share, 100});
        EXPECT_EQ(text->Layout().fontSize, size);
        // The preferred width stays that of the full size, whatever the layout shrinks to.
        EXPECT_EQ(text->PreferredWidth(), full);
    }
}

TEST_F(TextTest, ColourTagsCountOnlyWhenAskedForAndWellFormed) {
    const std::string tagged = "a<color=#ff0000ff>b<color=#00ff00>c</color> </color>e";
    text->SetText(tagged);
    EXPECT_EQ(Lines(), tagged);

    text->SetRichText(true);
    text->SetAlpha(0.5f);
    std::vector<Color> colors;
    for (const UIQuad& quad : text->GetMesh().Quads())
        colors.push_back(quad[0].color);
    // The node's alpha scales that of the tags. The blank follows the inner closing tag, so it is
    // red again, the colour around it.
    const Color own(1, 1, 1, 0.5f), red(1, 0, 0, 0.5f), green(0, 1, 0, 0.5f);
    EXPECT_EQ(colors, (std::vector{own, red, green, red, own})) << "a quad for each character, the blank included";

    for (const char* broken : {"</color>", "<color=#12>x", "<color=#ff0000", "1 < 2"}) {
        text->SetText(broken);
        EXPECT_EQ(Lines(), broken);
    }
}

TEST_F(TextTest, TheKitsFontKernsAndFallsBackToChinese) {
    // The margin of half a unit keeps rounding from passing as kerning.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    const Font::Glyph latin = text->GetFont()->FindGlyph(U'é'), chinese = text->GetFont()->FindGlyph(U'球');
    // Index 0 is the glyph fonts keep for characters they lack.
    EXPECT_NE(latin.index, 0u);
    EXPECT_NE(chinese.index, 0u);
    EXPECT_NE(latin.typeface, chinese.typeface);
}

TEST_F(TextTest, BrokenUtf8LosesNoneOfItsNeighbours) {
    // The pattern leaves open how many replacement characters a broken sequence gives, but both
    // letters must survive. The letter after a hex escape must be no hex digit, or the escape
    // would swallow it.
    for (const char* broken : {"a\xffz", "a\xe7\x90z", "a\xc0\xafz", "a\xed\xa0\x80z", "a\xf7\xbf\xbf\xbfz"}) {
        text->SetText(broken);
        EXPECT_THAT(Lines(), testing::MatchesRegex("a(\uFFFD)+z"));
    }
}

} // namespace
} // namespace engine

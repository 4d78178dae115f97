/*
 * Checks the expansion of JSON templates: small sources go through an expander with one constant
 * and two parts, and the result is compared as JSON text. Good sources are checked by content and
 * by member name, bad ones by a piece of the error message that names the place.
 */
#include "tools/packer/expand/Expander.h"

#include <gmock/gmock.h>

namespace packer {
namespace {

// With its defaults Row gets an inner width of 400 - 80 = 320, and its null icon drops both the
// sprite key and the Icon child. Loop includes itself, to provoke the endless case.
const Data kParts = Data::Parse(R"({
    "Row": {"params": {"label": "?", "width": 400, "inner": "${width - 80}", "icon": null},
            "size": ["$width", 56], "Image": {"sprite": "$icon", "color": "$gold"},
            "children": [{"name": "Label", "size": "$inner", "text": "$label", "children": [{"name": "Shadow"}]},
                         {"name": "Icon", "if": "$icon"}]},
    "Loop": {"children": [{"include": "Loop"}]}})");

std::vector<FamilyMember> ExpandText(std::string_view json, const std::string& name = "File") {
    const Expander expander({{"gold", "#fc0"}}, [](std::string_view part) { return kParts.Find(part); });
    return expander.ExpandFile(name, Data::Parse(json));
}

TEST(Expander, ExpandsVariablesRepeatsAndIncludes) {
    // In the first case a is -(10 + 2) * 6 / 4 = -18, and b pads 10 % 3 to 01. A value that is
    // just "$l" keeps its list type, while "$w" inside longer text stays as written. In the
    // second, index counts from 0 and n from 1, so "unless" gives 1, 0 and 3 and keeps the middle
    // item alone. In the last, width 100 makes the label 20, null removes a key or child, and new
    // children go after the part's own.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"params": {"w": 10, "l": [4, 6]}, "a": "${-(w + 2) * l[1] / 4}", "b": "n${w % 3:2}_${floor(w / 4)}",
             "c": "$l", "d": "$5 or $w"})",
         R"({"a": -18, "b": "n01_2", "c": [4, 6], "d": "$5 or $w"})"},
        {R"({"l": [0, {"each": {"n": "1..3", "x": [5, 6, 7]}, "unless": "${n - 2 * (index % 2)}", "v": "$x"},
                   {"each": [{"k": "a"}, {"k": "b"}], "${k}": "$index"}]})",
         R"({"l": [0, {"v": 6}, {"a": 0}, {"b": 1}]})"},
        {R"({"include": "Row"})",
         R"({"size": [400, 56], "Image": {"color": "#fc0"},
             "children": [{"name": "Label", "size": 320, "text": "?", "children": [{"name": "Shadow"}]}]})"},
        {R"({"params": {"w": 100}, "include": "Row", "with": {"width": "$w", "icon": "i"}, "size": null,
             "Image": {"color": "#000"}, "override": {"Label/Shadow": {"x": 1}, "Icon": null},
             "children": [{"name": "More"}]})",
         R"({"Image": {"sprite": "i", "color": "#000"},
             "children": [{"name": "Label", "size": 20, "text": "?", "children": [{"name": "Shadow", "x": 1}]},
                          {"name": "More"}]})"},
    };
    // Both sides pass through the same writer, so spacing in the expected text does not matter.
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(ExpandText(source).at(0).content.ToJson(), Data::Parse(expected).ToJson());
}

TEST(Expander, MakesFamilies) {
    const auto summary = [](const std::vector<FamilyMember>& members) {
        std::string text;
        for (const FamilyMember& member : members)
            text += member.name + member.content.ToJson();
        return text;
    };
    // A repeated file needs the variable in its name: 9 becomes 09 with the width of 2. Variants
    // instead replace the last part of the path, and their values override the defaults, so c is 1
    // for a and the constant for b.
    EXPECT_EQ(summary(ExpandText(R"({"each": {"n": "9..10"}, "v": "$n"})", "ball_{n:2}")),
              R"(ball_09{"v":9}ball_10{"v":10})");
    EXPECT_EQ(summary(ExpandText(R"({"params": {"c": 1}, "variants": {"a": {}, "b": {"c": "$gold"}}, "v": "$c"})",
                                 "kit/button")),
              R"(kit/a{"v":1}kit/b{"v":"#fc0"})");
}

TEST(Expander, SaysWhatIsWrongAndWhere) {
    // The first case shows the full path down to the faulty value. In the last, items count from
    // 0, so a list of one has no item 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "size": "$wide"}]})", "children: A: size: ${wide}: no parameter or constant"},
        {R"({"include": "Row", "with": {"lable": 1}})", R"(include "Row": "lable" is not among)"},
        {R"({"include": "Row", "override": {"Label/No": {}}})", R"(override "Label/No": no child "No")"},
        {R"({"include": "Missing"})", "no such part"},
        {R"({"include": "Loop"})", "includes itself"},
        {R"({"l": [{"each": {"a": [1], "b": [1, 2]}}]})", "differ in length"},
        {R"({"each": {"n": "1..2"}})", "needs a variable in its name"},
        {R"({"a": "${1 / 0}"})", "division by zero"},
        {R"({"a": "${(1"})", "never closed"},
        {R"({"params": {"l": [1]}, "a": "${l[1]}"})", "has no item 1"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { ExpandText(fault.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
}

} // namespace
} // namespace packer

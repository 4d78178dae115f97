/*
 * Cuts a system font down to the characters that the game needs and measures its kerning, both
 * with HarfBuzz. ImportFont opens the face once and uses it for two things: MeasureKerning shapes
 * every pair of the "kerned" characters, and Subset writes a smaller font file. The kerning
 * travels as plain numbers in the record's data, because the smaller file no longer has the tables
 * it came from.
 */
#include "tools/packer/fonts/FontImporter.h"

#include <hb-subset.h>
#include <hb.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace packer {
namespace {

constexpr std::string_view kSystemFontFolder = "/usr/share/fonts/";
constexpr hb_codepoint_t kLastCodePoint = 0x10FFFF;

// HarfBuzz objects are counted references, and the destroy function given as deleter releases one
// of them.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;
using Characters = std::vector<hb_codepoint_t>;

// Takes bare hexadecimal digits and nothing after them. The upper limit also lets the loop in
// ReadRanges end: with the largest 32-bit number as its last code, ++code would wrap round to 0.
hb_codepoint_t ReadCodePoint(std::string_view hex) {
    hb_codepoint_t code = 0;
    const auto [end, error] = std::from_chars(hex.begin(), hex.end(), code, 16);
    if (error != std::errc() || end != hex.end() || code > kLastCodePoint)
        throw DataError("expected a character such as \"20AC\" or a range such as \"0020-007E\"");
    return code;
}

Characters ReadRanges(const Data& ranges) {
    Characters characters;
    for (const Data& item : ranges.Items()) {
        const std::string_view range = item.AsText();
        const std::size_t dash = range.find('-');
        // A single character is a range of one: without a dash both ends are read from the whole
        // text. "0020-007E" gives 95 characters.
        const hb_codepoint_t last = ReadCodePoint(dash == range.npos ? range : range.substr(dash + 1));
        for (hb_codepoint_t code = ReadCodePoint(range.substr(0, dash)); code <= last; ++code)
            characters.push_back(code);
    }
    return characters;
}

Owned<hb_face_t> OpenFace(const std::string& path) {
    const Owned<hb_blob_t> file(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
    Owned<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
    // HarfBuzz answers a missing or unreadable file with an empty object and not with null, so the
    // glyph count is what tells. The face keeps its own reference to the blob, which may therefore
    // be released on return.
    if (hb_face_get_glyph_count(face.get()) == 0)
        throw DataError("there is no font at " + path);
    return face;
}

/// Only outlines and measures are kept: the game does no shaping.
Bytes Subset(hb_face_t* face, const Characters& characters) {
    const Owned<hb_subset_input_t> input(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const hb_codepoint_t code : characters)
        hb_set_add(hb_subset_input_unicode_set(input.get()), code);
    // These are added to the tables that HarfBuzz drops by default. The -1 says that the name ends
    // with a null character.
    for (const char* table : {"GSUB", "GPOS", "GDEF", "vhea", "vmtx"})
        hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), hb_tag_from_string(table, -1));
    // Keeps the shape of glyph 0, which stands in for characters the font lacks; a subset would
    // otherwise leave it blank.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

    const Owned<hb_face_t> subset(hb_subset_or_fail(face, input.get()), hb_face_destroy);
    if (!subset)
        throw DataError("the font cannot be reduced to these ranges");
    const Owned<hb_blob_t> file(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(file.get(), &size);
    // The bytes belong to the blob, so they are copied before it goes.
    return Bytes(bytes, bytes + size);
}

/// How much closer or wider than their plain advances two characters are set, in font units.
int MeasurePair(hb_font_t* font, hb_buffer_t* buffer, hb_codepoint_t left, hb_codepoint_t right) {
    constexpr hb_feature_t kNoSubstitutions[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                                 {HB_TAG('c', 'a', 'l', 't'), 0, 0, HB_FEATURE_GLOBAL_END}};
    const hb_codepoint_t pair[] = {left, right};
    // The buffer still holds the glyphs of the previous pair. Clearing also resets direction and
    // script, which is why they are set anew each time.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_codepoints(buffer, pair, 2, 0, 2);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(font, buffer, kNoSubstitutions, std::size(kNoSubstitutions));
    // Some other substitution may still have merged or split the pair; its advances then say
    // nothing about kerning.
    if (hb_buffer_get_length(buffer) != 2)
        return 0;
    const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer, nullptr)[0].codepoint;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // After shaping, "codepoint" is a glyph index. With a plain advance of 600, a shaped one of
    // 560 and no offset, the result is -40.
    return positions[0].x_advance + positions[1].x_offset - hb_font_get_glyph_h_advance(font, first);
}

// A flat list of left, right and distance in ems. A new HarfBuzz font is scaled to the face's
// units per em, so -40 units of 2048 become -0.02. Pairs that round to 0 are left out. The work
// grows with the square of the count: 95 characters mean 9025 shapings.
Data MeasureKerning(hb_face_t* face, const Characters& characters) {
    const Owned<hb_font_t> font(hb_font_create(face), hb_font_destroy);
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    std::vector<Data> triples;
    for (const hb_codepoint_t left : characters) {
        for (const hb_codepoint_t right : characters) {
            const double units = MeasurePair(font.get(), buffer.get(), left, right);
            if (const double ems = std::round(units * 1000 / hb_face_get_upem(face)) / 1000; ems != 0)
                triples.insert(triples.end(), {int(left), int(right), ems});
        }
    }
    return Data::Array(std::move(triples));
}

} // namespace

void ImportFont(const Source& source, std::vector<AssetRecord>& out) {
    const Data& json = source.json;
    if (json.Find("strip"))
        return out.push_back({source.name, "font", json, {}});

    json.AllowOnly({"file", "ranges", "kerned", "fallback"});
    const Owned<hb_face_t> face = OpenFace(std::string(kSystemFontFolder) + json["file"].AsText());
    Data data = Data::Object();
    if (const Data* fallback = json.Find("fallback"))
        data.Set("fallback", *fallback);
    // Measured on the full face, since Subset drops GPOS.
    if (const Data* kerned = json.Find("kerned"))
        data.Set("kerning", MeasureKerning(face.get(), ReadRanges(*kerned)));
    out.push_back({source.name, "font", std::move(data), Subset(face.get(), ReadRanges(json["ranges"]))});
}

} // namespace packer

/*
 * Runs the zip extractor over archives built by the tests and checks what is left in the pack
 * folder. Extract writes the bytes to a file, has Open make a helper from it, starts the helper
 * and steps the world until the progress callback has disposed of it. The string it returns is
 * "refused" for a zip turned down at opening, or else the last count with "done" or "failed".
 * Tests compare that string with the files on disk, because a zip that fails must leave the old
 * ones as they were.
 */
#include "resources/packs/ZipFileHelper.h"
#include "tests/resources/packs/PackFixture.h"

#include <set>

namespace billiards {
namespace {

// Server zips are made through createDownloaded and count against the bytes that one start may
// unpack; Application zips go through create and do not.
enum class From { Application, Server };

class Unzipping : public PackFixture {
protected:
    /// The extractor, or none for a zip that is refused.
    Handle<ZipFileHelper> Open(const std::string& zip, From from) {
        // The archive has the same name each time, so a later call in a test replaces the one
        // before.
        WriteFiles(data.Path(), {{"zip", zip}});
        try {
            return from == From::Application ? ZipFileHelper::create(data.Path() + "zip")
                                             : ZipFileHelper::createDownloaded(data.Path() + "zip");
        } catch (const std::runtime_error&) {
            // Only a runtime_error counts as a refusal; an exception of another type leaves Open
            // and fails the test.
            return {};
        }
    }
    /// The last report, or "refused".
    std::string Extract(const std::string& zip, From from = From::Application) {
        const Handle<ZipFileHelper> helper = Open(zip, from);
        if (!helper)
            return "refused";
        std::string last;
        // The callback refers to last and helper, so Extract must not return before the helper is
        // gone. Disposing of it on the final report is also what ends the wait below.
        helper->onExtractProgress = [&](std::int64_t done, std::int64_t total, ZipFileHelper::Status status) {
            if (status == ZipFileHelper::Status::Extracting)
                return;
            last = fmt::format("{}/{} {}", done, total, status == ZipFileHelper::Status::Done ? "done" : "failed");
            helper->Dispose();
        };
        helper->extract(local);
        RunUntil([&] { return !helper; });
        return last;
    }
};

TEST_F(Unzipping, ReplacesFilesAndMakesFolders) {
    WriteFiles(local, {{"a", "old"}});
    // A folder entry and an empty file each count as one, hence four. Since ContentOf gives
    // "missing" for an absent file, the bare "newb" also proves that "empty" was created.
    EXPECT_EQ(Extract(ZipOf({{"a", "new"}, {"deep/b", "b"}, {"empty", ""}, {"folder/", ""}})), "4/4 done");
    EXPECT_EQ(ContentOf(local + "a") + ContentOf(local + "deep/b") + ContentOf(local + "empty"), "newb");
    // A zip without entries is just its end record, 4 bytes of signature and 18 zeros. It
    // succeeds, with a total of 1 rather than 0.
    EXPECT_EQ(Extract(std::string("PK\5\6") + std::string(18, '\0')), "0/1 done");
}

TEST_F(Unzipping, RefusesAWholeZipForOneHostileEntry) {
    // The names are an absolute path, two climbs out of the folder, one climb with a backslash,
    // and a symbolic link to "..". "!first" sorts ahead of them, so a harmless entry precedes the
    // bad one and must not be written either.
    for (const std::string& name : {data.Path() + "evil", {"../evil"}, {"x/../../evil"}, {"..\\evil"}, {"link"}})
        EXPECT_EQ(Extract(ZipOf({{"!first", "x"}, {name, ".."}})), "refused") << name;

    // The unpacked size sits 24 bytes into an entry of the central directory, lowest byte first.
    // The new bytes claim 2,147,483,647 for an entry that holds one.
    constexpr std::size_t kSizeInDirectoryEntry = 24;
    std::string bomb = ZipOf({{"bomb", "x"}});
    bomb.replace(bomb.find("PK\1\2") + kSizeInDirectoryEntry, 4, "\xff\xff\xff\x7f");
    EXPECT_EQ(Extract(bomb), "refused");
    EXPECT_FALSE(std::filesystem::exists(local) || std::filesystem::exists(data.Path() + "evil"));
}

/// A zip whose entries are whole except the last, which has a byte changed.
std::string ZipWithADamagedLastEntry(const FileSet& whole, const std::string& lastName) {
    // The map sorts by name, so lastName must sort after the names in whole. The entries are
    // stored, not deflated, so the text can be found in the archive, and one flipped bit breaks
    // its checksum.
    FileSet files = whole;
    files[lastName] = "the damaged content";
    std::string zip = ZipOf(files);
    zip[zip.rfind("the damaged content")] ^= 1;
    return zip;
}

TEST_F(Unzipping, AZipThatFailsLeavesTheFolderAsItWas) {
    WriteFiles(local, {{"a", "old"}, {"c", "old"}});
    EXPECT_EQ(Extract(ZipWithADamagedLastEntry({{"a", "new"}, {"deep/b", "b"}}, "z")), "2/3 failed");
    // The folder of the last entry is a file here, which only the move finds.
    EXPECT_EQ(Extract(ZipOf({{"a", "new"}, {"b/", ""}, {"c/d", "d"}})), "3/3 failed");
    EXPECT_EQ(ContentOf(local + "a") + ContentOf(local + "c"), "oldold");
    // The walk counts folders too, so 2 means just "a" and "c": no "deep", no "b" and no leftover
    // of the unpacking.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(local), {}), 2);
}

TEST_F(Unzipping, TheFirstZipOfAStartSweepsAwayWhatAKilledOneWasUnpacking) {
    WriteFiles(local, {{"other.zip.unpacking/entries/big", "half"}, {"zip.unpacking/entries/a", "half"}});
    EXPECT_EQ(Extract(ZipOf({{"a", "a"}})), "1/1 done");
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(local), {}), 1);
}

TEST_F(Unzipping, TheZipsFromServersOfOneStartLeaveNoMoreThanItsShareTogether) {
    constexpr std::uint64_t kShare = ZipFileHelper::kMostBytesPerStart;
    const auto zeros = [](std::uint64_t bytes) { return std::string(bytes, '\0'); };
    // Within the limit of one zip, but beyond the share of a start; it is refused before a byte is written.
    EXPECT_EQ(Extract(ZipOf({{"bomb", zeros(kShare + 1)}}, true), From::Server), "refused");
    EXPECT_FALSE(std::filesystem::exists(local));
    // One that fails gives its share back. Its middle lies in what the entry packs to.
    std::string damaged = ZipOf({{"damaged", zeros(kShare)}}, true);
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_EQ(Extract(damaged, From::Server), "0/1 failed");

    // Two halves use up the share, which works only if the damaged zip gave its own back. After
    // that even one byte is too much.
    EXPECT_EQ(Extract(ZipOf({{"first", zeros(kShare / 2)}}, true), From::Server), "1/1 done");
    EXPECT_EQ(Extract(ZipOf({{"second", zeros(kShare / 2)}}, true), From::Server), "1/1 done");
    EXPECT_EQ(Extract(ZipOf({{"third", "x"}}), From::Server), "refused");
    EXPECT_EQ(ContentOf(local + "third"), "missing");
    // The application's own zips are not held to what the downloads left.
    EXPECT_EQ(Extract(ZipOf({{"third", "x"}})), "1/1 done");
}

TEST_F(Unzipping, AZipFromAServerStoppedOnceItsEntriesAreWholeMovesThemInAndKeepsItsShareSpent) {
    constexpr std::uint64_t kShare = ZipFileHelper::kMostBytesPerStart;
    // Enough entries that the move takes a while, and one that no list of packs would name.
    FileSet files{{"readme.txt", "not a pack"}, {"half", std::string(kShare / 2, '\0')}};
    for (int entry = 0; entry < 1000; ++entry)
        files[fmt::format("packs/{}", entry)] = "x";
    const Handle<ZipFileHelper> helper = Open(ZipOf(files, true), From::Server);
    ASSERT_TRUE(helper);
    // Disposes as soon as the last entry is counted, even if the status is still Extracting, so
    // the helper is stopped between unpacking and its final report.
    helper->onExtractProgress = [&](std::int64_t done, std::int64_t total, ZipFileHelper::Status status) {
        if (status != ZipFileHelper::Status::Extracting || done == total)
            helper->Dispose();
    };
    helper->extract(local);
    RunUntil([&] { return !helper; });

    EXPECT_EQ(ContentOf(local + "readme.txt") + ContentOf(local + "packs/999"), "not a packx");
    EXPECT_EQ(std::filesystem::file_size(local + "half"), kShare / 2);
    // The three are "half", "packs" and "readme.txt"; no folder used for unpacking remains beside
    // them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local), {}), 3);
    // The first zip spent half the share, 1000 bytes for the packs and 10 for the readme, so what
    // is left falls 1010 bytes short of another half.
    EXPECT_EQ(Extract(ZipOf({{"more", std::string(kShare / 2, '\0')}}, true), From::Server), "refused");
}

// For each position, one archive is cut off there and another has one bit flipped there. Some
// changes may do no harm, so a successful run is allowed, but "a" must hold either the old text or
// the whole new one.
TEST_F(Unzipping, NoCutOrChangedByteGivesAWrongFile) {
    const std::string zip = ZipOf({{"a", "the new content"}});
    std::set<std::string> outcomes;
    for (std::size_t at = 0; at < zip.size(); ++at) {
        std::string changed = zip;
        changed[at] ^= 0x04;
        for (const std::string& damaged : {zip.substr(0, at), changed}) {
            WriteFiles(local, {{"a", "old"}});
            outcomes.insert(Extract(damaged));
            EXPECT_THAT(ContentOf(local + "a"), testing::AnyOf("old", "the new content")) << at;
        }
    }
    // Both ways of failing must turn up, at opening and during unpacking; otherwise the loop would
    // have tried only one of them.
    EXPECT_THAT(outcomes, testing::IsSupersetOf({"refused", "0/1 failed"}));
}

} // namespace
} // namespace billiards

/*
 * Checks the table of pack hashes that is kept in static memory and saved as XML. Opening replaces
 * the table with what the file holds, so a reopened store shows only what was really saved. The
 * rest is about writes that fail or are killed half way, which must leave the former file
 * readable.
 */
#include "resources/packs/AssetFileHash.h"
#include "tests/resources/packs/PackFixture.h"
#include "tests/support/FullDisk.h"

namespace billiards {
namespace {

// Opens the file first, so hashes that were set but not saved are lost.
std::string StoredHash(const TempFolder& folder, const std::string& pack) {
    AssetFileHash::OpenAssetBundleData(folder.Path(), "store");
    return AssetFileHash::GetAssetBundleData(pack).assetBundleHash;
}

TEST(HashStore, StartsOverFromGarbageAndSurvivesAFailedWrite) {
    const TempFolder folder;
    AssetFileHash::SetAssetBundleData("a&b", "stale");
    // The file breaks off inside a tag. Opening it must also clear the stale entry from memory.
    WriteFiles(folder.Path(), {{"store", "<ArrayOfAssetBundleData><Asset"}});
    EXPECT_EQ(StoredHash(folder, "a&b"), "");

    AssetFileHash::SetAssetBundleData("a&b", "first");
    // Setting a name again replaces its record, so the file below holds one.
    AssetFileHash::SetAssetBundleData("a&b", "second");
    AssetFileHash::SaveAssetBundleData(folder.Path(), "store");
    EXPECT_EQ(ContentOf(folder.Path() + "store"), R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfAssetBundleData xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <AssetBundleData>
    <assetBundleName>a&amp;b</assetBundleName>
    <assetBundleManifest>a&amp;b.manifest</assetBundleManifest>
    <assetBundleHash>second</assetBundleHash>
    <assetBundleDone>false</assetBundleDone>
    <assetBundleManifestDone>false</assetBundleManifestDone>
  </AssetBundleData>
</ArrayOfAssetBundleData>
)");

    AssetFileHash::SetAssetBundleData("a&b", "third");
    {
        // Writes fail while this object lives. The hash third never reaches the disk, and second
        // must still be there.
        const FullDisk full;
        AssetFileHash::SaveAssetBundleData(folder.Path(), "store");
    }
    EXPECT_EQ(StoredHash(folder, "a&b"), "second");
}

TEST(HashStore, AKillInMidWriteKeepsWhatWasSaved) {
    const TempFolder folder;
    const auto save = [&](const char* hash) {
        AssetFileHash::SetAssetBundleData("a", hash);
        AssetFileHash::SaveAssetBundleData(folder.Path(), "store");
    };
    save("first");
    // Runs in a child process. The comma keeps the temporary FullDisk alive until save has run,
    // and the parent then reads the file the child left.
    EXPECT_EXIT((FullDisk(FullDisk::Kill), save("second")), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(StoredHash(folder, "a"), "first");
}

} // namespace
} // namespace billiards

/*
 * Checks how the quality level is picked at start, stored and stepped through, in both games.
 * Start sets up the preferences and the device before it adds the component, since the level is
 * already settled when the component comes back. The device and the quality settings are global,
 * so the fixture resets them for the tests that follow.
 */
#include "engine/app/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "tests/match/view3d/ViewFixture.h"

namespace billiards::view_test {
namespace {

class Quality : public ViewFixture, public testing::WithParamInterface<TableKind> {
protected:
    Quality() : ViewFixture(GetParam()) {}
    ~Quality() override {
        Device::Current() = m_device;
        QualitySettings::Current() = {};
    }

    static QualityManage& Start(int stored, int memoryMegabytes, const char* graphics = "OpenGL ES 3.0") {
        Preferences::SetInt(QualityManage::SAVE_KEY_LEVEL, stored);
        Device::Current().memoryMegabytes = memoryMegabytes;
        Device::Current().graphics.version = graphics;
        if (GetParam() == TableKind::Pool)
            return *Node::Create("Quality")->AddComponent<EB_QualityManage>();
        return *Node::Create("Quality")->AddComponent<SNK_QualityManage>();
    }

private:
    Device m_device = Device::Current();
};

TEST_P(Quality, AStoredLevelOrElseTheMemoryDecidesAndIsSaved) {
    // Stored levels outside 1 to 4 give way to the memory, whose steps lie at 4670, 3646 and 2622
    // megabytes. A stored 1 wins even over 9000.
    for (const auto& [stored, memory, level] : std::vector<std::array<int, 3>>{
             {-1, 4670, 4}, {0, 4669, 3}, {5, 3646, 3}, {-1, 3645, 2}, {-1, 2622, 2}, {-1, 2621, 1}, {1, 9000, 1}})
        EXPECT_EQ(Start(stored, memory).CurQualityLevel(), level) << memory;

    // Vulkan brings the stored 4 down to 2, and the lower level is written back.
    EXPECT_EQ(Start(4, 9000, "Vulkan 1.1").CurQualityLevel(), 2);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt(QualityManage::SAVE_KEY_LEVEL), 2);
}

TEST_P(Quality, LevelsComeWithTheirPipelinesOnceTheAssetsAreIn) {
    const QualitySettings& settings = QualitySettings::Current();
    QualityManage& quality = Start(1, 0);
    quality.ChangeQuality(1);
    EXPECT_EQ(quality.CurQualityLevel(), 1);
    EXPECT_EQ(settings.antiAliasing, 1) << "the medium settings";
    EXPECT_FALSE(settings.pipeline);

    quality.ApplyQualityWithAssets();
    // Steps wrap around the four levels: from 4, six steps reach 2, and from there seven back
    // reach 3.
    for (const auto& [steps, level, samples] :
         std::vector<std::array<int, 3>>{{0, 1, 0}, {-1, 4, 8}, {6, 2, 2}, {-7, 3, 4}}) {
        quality.ChangeQuality(steps);
        EXPECT_EQ(quality.CurQualityLevel(), level);
        EXPECT_EQ(settings.antiAliasing, level - 1);
        ASSERT_TRUE(settings.pipeline);
        EXPECT_EQ(settings.Multisamples(), samples);
    }
    // Stepping alone does not save: level 3 is in use now.
    EXPECT_EQ(Preferences::GetInt(QualityManage::SAVE_KEY_LEVEL), 1);
}

INSTANTIATE_TEST_SUITE_P(BothGames, Quality, testing::Values(TableKind::Pool, TableKind::Snooker));

} // namespace
} // namespace billiards::view_test

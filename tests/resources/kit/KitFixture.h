/*
 * Gives the resource tests a scene world whose static registries and asset groups start and end
 * empty. The constructor registers the components and points the persistent data at a temporary
 * folder; the destructor empties what the tests filled, so that nothing leaks into the next test.
 */
#pragma once

#include "engine/platform/Paths.h"
#include "engine/render/SpriteAtlas.h"
#include "resources/RegisterComponents.h"
#include "resources/packs/AssetUtil.h"
#include "resources/registries/UIFont.h"
#include "resources/registries/UISpriteAtlas.h"
#include "resources/registries/UISpriteFrame.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempFolder.h"

namespace billiards {

/// A world with this library's components, empty registries and a data folder of its own.
class KitFixture : public SceneFixture {
public:
    KitFixture() {
        resources::RegisterComponents(Registry::Global());
        Paths::SetPersistentData(folder.Path() + "data");
    }
    // The body runs before the members are destroyed, so the folder still exists while the
    // registries let go of their sprites and fonts.
    ~KitFixture() override {
        UIFont::Clear();
        UISpriteAtlas::Clear();
        UISpriteFrame::Clear();
        AssetUtil::DestoryAsset();
    }

    /// Puts it into asset group 2.
    std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& name, const std::vector<std::string>& spriteNames) {
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (const std::string& spriteName : spriteNames)
            sprites.push_back(AddSprite(spriteName));
        const auto atlas = Add(name, std::make_shared<SpriteAtlas>(sprites));
        AssetUtil::SetAsset(2, name, atlas);
        return atlas;
    }

    TempFolder folder;
};

} // namespace billiards

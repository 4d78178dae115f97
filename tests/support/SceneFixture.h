/*
 * Gives a test a world, a log capture and a store of named assets. Build and the JSON form of Add
 * decode with the fixture itself as resolver, so a name in the data leads to Resolve, which
 * searches what was added before. Add assets first, then whatever names them.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace engine {

/// A world in which nodes and assets are made from JSON, without packs.
class SceneFixture : public testing::Test, public AssetResolver {
public:
    SceneFixture() { RegisterComponents(Registry::Global()); }
    ~SceneFixture() override { Screen::SetSize(Screen::kDefaultSize); }

    Handle<Node> Build(std::string_view json, Handle<Node> parent = nullptr) {
        return Template::Decode({"Root", "template", Data::Parse(json), {}}, *this)->Instantiate(parent);
    }
    /// From now on, data can name it.
    template <class T>
    std::shared_ptr<T> Add(std::string name, std::shared_ptr<T> asset) {
        asset->SetName(std::move(name));
        m_assets.push_back(asset);
        return asset;
    }
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, std::string_view json) {
        // Decoding comes before the asset is stored, so the JSON can name earlier assets but not
        // itself.
        return Add(name, T::Decode({name, "", Data::Parse(json), {}}, *this));
    }
    std::shared_ptr<Sprite> AddSprite(std::string name, int width = 10, int height = 10) {
        return Add(std::move(name), std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(width, height))));
    }

    std::shared_ptr<Asset> Resolve(std::string_view name, Filter accepts) override {
        // Assets of different kinds may share a name, as the filter picks between them. Of two
        // that it accepts, the one added first wins.
        for (const auto& asset : m_assets)
            if (asset->Name() == name && accepts(*asset))
                return asset;
        return nullptr;
    }

    // Declared before the world, so that it also captures what the world logs while it is made and
    // destroyed.
    LogCapture log;
    World world;

private:
    std::vector<std::shared_ptr<Asset>> m_assets;
};

// Each axis may be off by 0.01 on its own; it is no limit on the distance.
inline testing::Matcher<Vector3> IsAt(float x, float y, float z = 0) {
    return testing::AllOf(testing::Field("x", &Vector3::x, testing::FloatNear(x, 1e-2f)),
                          testing::Field("y", &Vector3::y, testing::FloatNear(y, 1e-2f)),
                          testing::Field("z", &Vector3::z, testing::FloatNear(z, 1e-2f)));
}

} // namespace engine

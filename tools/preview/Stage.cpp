/*
 * Builds a preview world from packs whose scenes and templates have lost the components that the
 * registry does not know. Add finds an asset by name and puts it in the current world; sprites and
 * panels without a scaler share one canvas root, made when first needed. The setters then look
 * nodes up by path in that world, so they must follow the Add that brings the node. EnsureCamera
 * also belongs after the last Add, or it would miss a camera that comes later.
 */
#include "tools/preview/Stage.h"

#include "engine/packs/SceneAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

#include <cctype>

namespace preview {

using namespace engine;

namespace {

constexpr Color kBackground = Color::Hex(0x151d30);

// A key that starts with a capital counts as a component name and is dropped if it is not
// registered. Other keys, "children" among them, stay, and the children are treated the same way,
// to any depth.
void RemoveGameComponents(Data& node) {
    std::erase_if(node.Members(), [](const Data::Member& member) {
        // The cast is needed because std::isupper is undefined for negative char values.
        return std::isupper(static_cast<unsigned char>(member.key[0])) && !Registry::Global().FindComponent(member.key);
    });
    for (Data::Member& member : node.Members())
        if (member.key == "children")
            for (Data& child : member.value.Items())
                RemoveGameComponents(child);
}

// Strips the raw records before the PackSet is built from them, so whatever is loaded later is
// already without those components. Entries of other types pass unchanged.
std::vector<PackFile> ReadPacksWithoutGame() {
    std::vector<PackFile> packs = PackSet::ReadFolder();
    for (PackFile& pack : packs)
        for (PackEntry& entry : pack.entries)
            if (entry.record.type == "template" || entry.record.type == SceneAsset::kType)
                RemoveGameComponents(entry.record.data);
    return packs;
}

Node& RequireNode(const std::string& path) {
    const Handle<Node> node = World::Current().Find(path);
    if (!node)
        throw std::runtime_error(fmt::format("There is no node \"{}\".", path));
    return *node;
}

/// The component that "PATH=VALUE" names, and the value.
template <class T>
std::pair<T&, std::string> ReadAssignment(const std::string& assignment) {
    // The first '=' divides, so "Title=a=b" gives the path "Title" and the value "a=b". Without
    // one, the whole string is looked up as a path, and a missing node is reported before the
    // missing value.
    const std::size_t equals = assignment.find('=');
    const Handle<T> target = RequireNode(assignment.substr(0, equals)).GetComponentInChildren<T>(true);
    if (!target || equals == std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" gives no value to a text or an image.", assignment));
    return {*target, assignment.substr(equals + 1)};
}

} // namespace

Stage::Stage() : m_packs(ReadPacksWithoutGame()) {}

// The kinds are tried in a fixed order: for a name that fits both a template and a scene, the
// template is taken.
void Stage::Add(const std::string& name) {
    if (const auto nodes = m_packs.Load<Template>(name)) {
        const Handle<Node> root = nodes->Instantiate();
        root->SetActive(true);
        // A panel's own canvas only orders it; the one that scales is the scene's.
        if (root->GetComponentInChildren<Graphic>(true) && !root->GetComponentInChildren<CanvasScaler>(true))
            root->SetParent(InterfaceRoot());
    } else if (const auto scene = m_packs.Load<SceneAsset>(name)) {
        // Builder() returns something callable; the second pair of parentheses runs it.
        scene->Builder()();
    } else if (const auto sprite = m_packs.Load<Sprite>(name)) {
        const Handle<Node> node = Node::Create(name, InterfaceRoot());
        node->AddComponent<Image>()->SetSprite(sprite);
        node->SetSize(sprite->Size());
    } else {
        throw std::runtime_error(fmt::format("No pack has a scene, a template or a sprite called \"{}\".", name));
    }
}

void Stage::EnsureCamera(float viewHeight) const {
    // Light and camera are checked apart from each other, so a scene with its own camera but no
    // light still gets this light.
    if (!World::Current().FindComponent<Light>())
        Node::Create("PreviewLight")->AddComponent<Light>()->GetNode().SetEulerAngles({34, 142, 0});
    if (Camera::Main())
        return;
    // Looks straight down from a height of 5. With the clip planes at 0.1 and 10 it shows what
    // lies between heights 4.9 and -5.
    const Handle<Node> node = Node::Create("PreviewCamera");
    node->SetPosition({0, 5, 0});
    node->SetEulerAngles({90, 0, 0});
    const Handle<Camera> camera = node->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half of the visible height: 1.8 becomes 0.9.
    camera->SetOrthographicSize(viewHeight / 2);
    camera->SetClipPlanes(0.1f, 10);
    camera->SetBackground(kBackground);
}

void Stage::SetActive(const std::string& path, bool active) {
    RequireNode(path).SetActive(active);
}

void Stage::SetText(const std::string& assignment) {
    // The pair is const, but its first half is a reference, so the text changes in the component
    // itself.
    const auto [text, value] = ReadAssignment<Text>(assignment);
    text.SetText(value);
}

void Stage::SetSprite(const std::string& assignment) {
    const auto [image, name] = ReadAssignment<Image>(assignment);
    const auto sprite = m_packs.Load<Sprite>(name);
    if (!sprite)
        throw std::runtime_error(fmt::format("No pack has a sprite called \"{}\".", name));
    image.SetSprite(sprite);
}

Handle<Node> Stage::InterfaceRoot() {
    if (!m_interfaceRoot) {
        m_interfaceRoot = Node::Create("PreviewCanvas");
        // The design size follows the screen's orientation at the moment the root is made and is
        // not chosen again later.
        const Vector2 design = Screen::IsPortrait() ? Vector2(720, 1280) : Vector2(1280, 720);
        m_interfaceRoot->AddComponent<CanvasScaler>()->SetReferenceResolution(design);
        m_interfaceRoot->AddComponent<Canvas>()->FitToScreen();
    }
    return m_interfaceRoot;
}

} // namespace preview

/*
 * Clones scene templates for panels and plays panel sounds by switching an audio source on and
 * off. Attach has to run before the other PanelSound calls, which use the source it creates.
 */
#include "match/panels/PanelParts.h"

#include "engine/audio/AudioSource.h"
#include "foundation/scene/TransformUtil.h"
#include "resources/packs/AssetUtil.h"
#include "resources/screen/NodeScreenAdapter.h"
#include "shell/scene/AssetGroup.h"
#include "shell/sound/SoundFactory.h"

namespace billiards {
namespace {

constexpr float kBackButtonShareOfRoom = 0.6f;
/// Ahead of the balls' sounds when there are too many at once.
constexpr int kPanelSoundPriority = 120;

} // namespace

Handle<Node> PlaceTemplateCopy(const std::string& asset, Node& parent, std::string name) {
    // Works on a clone, so the template stays unchanged for the next copy.
    Handle<Node> copy = AssetUtil::RequireNode(AssetGroup::kScene, asset)->Clone();
    copy->SetName(std::move(name));
    TransformUtil::setChildParent(&parent, copy);
    return copy;
}

void KeepBackButtonAtEdge(const Handle<Node>& button) {
    NodeScreenAdapter::SetAdapterInfo(button, NodeScreenAdapter::LEFT, kBackButtonShareOfRoom);
}

void PanelSound::Attach(Node& node, bool loop) {
    m_source = node.AddComponent<AudioSource>();
    // Enabling the source is what starts the sound here, so it stays off until Start, and a clip
    // can be set first.
    m_source->SetEnabled(false);
    m_source->SetLoop(loop);
    m_source->SetPriority(kPanelSoundPriority);
}

void PanelSound::SetClip(const std::string& name) {
    m_source->SetClip(AssetUtil::GetAsset<AudioClip>(AssetGroup::kScene, name));
}

void PanelSound::Start() {
    m_source->SetEnabled(SoundFactory::GetInstance().GetEffectSoundOff());
}

void PanelSound::Stop() {
    m_source->SetEnabled(false);
}

} // namespace billiards

/*
 * Clones a node for each throw and hands it to a FaceAni that removes itself when done, so no list
 * of props is kept here.
 */
#include "match/panels/chat/FaceAniLayer.h"

#include "foundation/scene/CommonExtensions.h"
#include "foundation/util/CommonMethod.h"
#include "match/panels/chat/FaceAni.h"
#include "resources/packs/AssetUtil.h"
#include "shell/scene/AssetGroup.h"

#include <fmt/format.h>

namespace billiards {

void FaceAniLayer::ShowFaceAni(int iFaceID, Vector3 posBegin, Vector3 posEnd) {
    // Looked up before the clone is made, so that an unknown id leaves no node behind.
    const Prop* prop = Prop::Find(iFaceID);
    if (!prop)
        return;
    const Handle<Node> node = AssetUtil::GetNode(AssetGroup::kScene, "a_game_ani_face")->Clone(&GetNode());
    node->SetName(fmt::format("ani_face_{0}", iFaceID));
    CommonMethod::AjustOrder(node, BaseOrder);
    node->AddComponent<FaceAni>()->SetAniInfo(*prop, posBegin, posEnd);
}

void FaceAniLayer::ClearAll() {
    CommonExtensions::RemoveAllChildren<FaceAni>(GetNode());
}

} // namespace billiards

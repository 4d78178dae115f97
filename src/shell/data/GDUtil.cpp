/*
 * Forgets the per-scene objects and runs the hand-over step of init.
 */
#include "shell/data/GDUtil.h"

#include "engine/scene/World.h"

namespace billiards {

void GDUtil::Reset() {
    _dicTableItem.clear();
    _dicGlobalParams.clear();
    _dicPlayerNode.clear();
    _strLastSceneName.clear();
}

const std::string& GDUtil::ActiveScene() {
    return World::Current().ActiveSceneName();
}

void GDUtil::HandOver(std::initializer_list<ISyncData*> objects) {
    for (ISyncData* object : objects) {
        if (object)
            object->SyncData(_strLastSceneName);
    }
    // Stored after the loop, since SyncData needs the name of the scene before this one.
    _strLastSceneName = ActiveScene();
}

} // namespace billiards

#include "foundation/scene/CommonExtensions.h"

namespace billiards {

Routine CommonExtensions::AutoRemoveSceneNode::DelayToAutoRemove(float duration) {
    co_await Wait::Seconds(duration);
    Remove(GetNode());
}

void CommonExtensions::InitTimer_CallBack(Node& node, CallBack_OnTimer callback) {
    CheckTimerComponent(node).SetCallBack(std::move(callback));
}

CommonExtensions::Timer& CommonExtensions::CheckTimerComponent(Node& node) {
    return *node.GetOrAddComponent<Timer>();
}

bool CommonExtensions::SetTimer(Node& node, int iTimerID, float fTimeITv, int iLoopCount) {
    return CheckTimerComponent(node).SetTimer(iTimerID, fTimeITv, iLoopCount);
}

void CommonExtensions::KillTimer(Node& node, int iTimerID) {
    CheckTimerComponent(node).KillTimer(iTimerID);
}

void CommonExtensions::KillAllTimer(Node& node) {
    CheckTimerComponent(node).KillAllTimer();
}

void CommonExtensions::AutoRemoveAfter(Node& node, float fDelayTime) {
    node.AddComponent<AutoRemoveSceneNode>()->SetDelayTime(fDelayTime);
}

void CommonExtensions::RemoveAllChildren(Node& parent) {
    for (const Handle<Node>& child : parent.Children()) {
        if (child)
            Remove(*child);
    }
}

void CommonExtensions::Remove(Node& node) {
    node.SetActive(false);
    node.Destroy();
}

} // namespace billiards

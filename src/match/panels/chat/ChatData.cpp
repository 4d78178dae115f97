/*
 * Looks up quick words by id in a config asset that is read on first use, and starts emotes by
 * their ids. A word lookup runs the loader itself, so nobody has to load first. The emote half is
 * static and touches none of the instance's state.
 */
#include "match/panels/chat/ChatData.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/packs/TextAsset.h"
#include "lobby/kit/Wording.h"
#include "resources/packs/AssetUtil.h"
#include "resources/readers/ConfFileReader.h"
#include "shell/scene/AssetGroup.h"

#include <algorithm>
#include <array>

namespace billiards {
namespace {

constexpr int kMostChatWords = 199;
constexpr const char* kEmoteAnimation = "animation";
constexpr std::array<const char*, ChatData::kChoiceCount> g_strSkeletonDataName{
    "eff_tarvo_vremq_jmbq_hi_SkeletonData",     "eff_tarvo_vremq_jmbq_shengqi_SkeletonData",
    "eff_tarvo_vremq_jmbq_huachi_SkeletonData", "eff_tarvo_vremq_jmbq_polengshui_SkeletonData",
    "eff_tarvo_vremq_jmbq_zzz_SkeletonData",    "eff_tarvo_vremq_jmbq_jigu_SkeletonData",
    "eff_tarvo_vremq_jmbq_yumen_SkeletonData",  "eff_tarvo_vremq_jmbq_ganbei_SkeletonData",
    "eff_tarvo_vremq_jmbq_555_SkeletonData"};

} // namespace

void ChatData::CheckAndLoadData() {
    // The flag is set before anything can fail, so a missing asset leaves the list empty and later
    // calls end here until Reset.
    if (std::exchange(g_bIsLoadData, true))
        return;
    const std::string key = fmt::format("0_urge_text_{0}_{1}", m_gameId, TextLanguage());
    Log::Info("chat content asset key: [{}]", key);
    const auto file = AssetUtil::GetAsset<TextAsset>(AssetGroup::kScene, key);
    if (!file)
        return;

    ConfFileReader reader;
    reader.Load(file->GetBytes());
    // Sections must be numbered from 1 without gaps, because the first one that lacks sound_index
    // ends the list: with sections 1, 2 and 4, only 1 and 2 are read.
    for (int number = 1; number <= kMostChatWords; ++number) {
        const std::string section = std::to_string(number);
        const int id = reader.GetInt(section, "sound_index", -1);
        if (id == -1)
            break;
        g_allChatWord.push_back({id, reader.GetString(section, "text")});
    }
}

std::string ChatData::GetChatWord(int iID) {
    CheckAndLoadData();
    // Ids come from sound_index and need not match the place in the list, so the word is searched
    // for, not indexed.
    const auto word = std::ranges::find(g_allChatWord, iID, &ChatWordInfo::iID);
    return word == g_allChatWord.end() ? std::string() : word->strText;
}

std::string ChatData::GetChatAniSkeletonDataName(int iID) {
    // The bounds check guards the array access: -1 and 9 both give the empty name.
    return iID >= 0 && iID < kChoiceCount ? g_strSkeletonDataName[iID] : "";
}

float ChatData::PlayEmote(SkeletonGraphic& view, int iID) {
    view.SetSkeletonData(AssetUtil::GetAsset<SkeletonData>(AssetGroup::kScene, GetChatAniSkeletonDataName(iID)));
    view.SetAnimation(0, kEmoteAnimation, true);
    return view.DurationOf(kEmoteAnimation);
}

} // namespace billiards

#pragma once

#include "foundation/dispatch/DispatcherInfo.h"
#include "foundation/dispatch/SceneInitInfo.h"
#include "shell/panels/BasePanel.h"
#include "shell/scene/BaseScene.h"

#include <string>
#include <string_view>
#include <vector>

namespace billiards::samples {

/// The steps that the sample login, lobby and games share.
class SampleScene : public BaseScene {
protected:
    using Names = std::vector<std::string>;

    static constexpr const char* kMainLayer = "UI Canvas/0";
    static constexpr const char* kDialogLayer = "UI Canvas/10";
    static constexpr const char* kLoadingLayer = "UI Canvas/90";

    /// A description with the UI on, whose assets are those of the group.
    static SceneInitInfo DescribeUI(int assetGroup);
    /// Adds the packs of these tags, to be loaded into the UI's group from wherever the lists say.
    static void AddListedPacks(SceneInitInfo& info, Names lists, Names tags);

    /// Moves a loaded template to the end of a layer; false when the packs lack it.
    bool TryPlaceAsset(const std::string& asset, std::string_view layerPath) const;
    /// The same for one that the scene cannot do without: throws std::runtime_error.
    void PlaceAsset(const std::string& asset, std::string_view layerPath) const;
    /// Lists the panels that are shown now.
    void CollectPanels();

    /// Puts each listed panel into the slot of its class, and returns those that fit none.
    template <class... Panels>
    std::vector<Handle<BasePanel>> HandOverPanels(Handle<Panels>&... slots) const {
        std::vector<Handle<BasePanel>> others;
        for (const Handle<BasePanel>& panel : m_lisComponents) {
            if (!((panel.As<Panels>() && (slots = panel.As<Panels>())) || ...))
                others.push_back(panel);
        }
        return others;
    }
    /// Logs each one's name as an error.
    static void ReportStrayPanels(const std::vector<Handle<BasePanel>>& panels);

    /// These three run the built-in loading bar.
    void CallBackLoadingBefor() override;
    void CallBackLoadingProcess(int iType, float process) override;
    void CallBackLoadingFinal() override;
    /// Makes the click sound available, and hides the loading bar.
    void InitFinal() override;
};

} // namespace billiards::samples

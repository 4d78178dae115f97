#pragma once

#include "shell/data/FactoryGlobalParams.h"
#include "shell/data/FactoryTableItem.h"

#include <map>

namespace billiards {

/// Each scene's player, table and parameters, by the scene's name. Lookups give an empty handle before that scene's
/// `init`, and for an object that is not a T. Main thread only.
class GDUtil {
public:
    template <class T>
    using ByScene = std::map<std::string, std::shared_ptr<T>, std::less<>>;

    /// Makes the active scene's three objects, then lets each take over from the scene that called this last.
    /// `void` stands for the base class, without that hand-over.
    template <class Player = void, class Table = void, class Params = void>
    static void init() {
        const std::string& scene = ActiveScene();
        const auto table = Create<Table>(_dicTableItem[scene]);
        const auto params = Create<Params>(_dicGlobalParams[scene]);
        const auto player = Create<Player>(_dicPlayerNode[scene]);
        HandOver({table, params, player});
    }

    /// The active scene's.
    static Handle<FactoryTableItem> tableItem() { return TableItem<FactoryTableItem>(); }
    static Handle<FactoryGlobalParams> globalParams() { return GlobalParams<FactoryGlobalParams>(); }
    static Handle<FactoryPlayerNode> myPlay() { return MyPlay<FactoryPlayerNode>(); }
    static void SetMyPlay(std::shared_ptr<FactoryPlayerNode> player) {
        _dicPlayerNode[ActiveScene()] = std::move(player);
    }
    template <class T>
    static Handle<T> TableItem() {
        return Find<T>(_dicTableItem, ActiveScene());
    }
    template <class T>
    static Handle<T> GlobalParams() {
        return GetGlobalParams<T>(ActiveScene());
    }
    template <class T>
    static Handle<T> MyPlay() {
        return GetPlay<T>(ActiveScene());
    }

    /// Any scene's. They last until a scene of that name starts again.
    template <class T = FactoryPlayerNode>
    static Handle<T> GetPlay(std::string_view strSceneName) {
        return Find<T>(_dicPlayerNode, strSceneName);
    }
    template <class T = FactoryGlobalParams>
    static Handle<T> GetGlobalParams(std::string_view strSceneName) {
        return Find<T>(_dicGlobalParams, strSceneName);
    }
    static const ByScene<FactoryTableItem>& allTableItem() { return _dicTableItem; }
    static const ByScene<FactoryGlobalParams>& allGlobalParams() { return _dicGlobalParams; }
    static const ByScene<FactoryPlayerNode>& allPlay() { return _dicPlayerNode; }

    /// Forgets every scene.
    static void Reset();

private:
    static const std::string& ActiveScene();
    static void HandOver(std::initializer_list<ISyncData*> objects);

    /// Gives the new object if it is to take over data, else null.
    template <class T, class Base>
    static ISyncData* Create(std::shared_ptr<Base>& entry) {
        entry = std::make_shared<std::conditional_t<std::is_void_v<T>, Base, T>>();
        return std::is_void_v<T> ? nullptr : dynamic_cast<ISyncData*>(entry.get());
    }
    template <class T, class Base>
    static Handle<T> Find(const ByScene<Base>& entries, std::string_view scene) {
        const auto entry = entries.find(scene);
        return entry == entries.end() ? nullptr : Handle<Base>(entry->second.get()).template As<T>();
    }

    static inline ByScene<FactoryTableItem> _dicTableItem;
    static inline ByScene<FactoryGlobalParams> _dicGlobalParams;
    static inline ByScene<FactoryPlayerNode> _dicPlayerNode;
    static inline std::string _strLastSceneName;
};

} // namespace billiards

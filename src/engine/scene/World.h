#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <typeindex>

namespace engine {

class Scheduler;

/// Something that exists once in a world, from its first use on, and outlives every node; see World::Get.
class Service : public Object {
public:
    /// Before the components' start and frame callbacks: the place for input.
    virtual void OnFrameBegin() {}
    /// After frame callbacks, timed calls and routines, before the late-frame callbacks: the place for animation.
    virtual void OnFrame() {}
};

/// A scene change under way. It happens at the end of the first frame in which it is allowed.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    /// 0.9 while it waits for allowActivation, 1 when done.
    float progress = 0;
    bool isDone = false;
};

/// Owns all nodes and steps the frames. There is one at a time; making it resets the Clock.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Throws when there is none.
    static World& Current();
    static bool Exists();

    /// Runs one frame that took this many real seconds.
    void Step(double realSeconds);
    /// Runs frames of 1/60 s until this much real time has passed.
    void Run(double realSeconds);
    /// Tells the components of active nodes.
    void SetFocus(bool hasFocus);

    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_roots; }
    /// The first node, depth first, at which a name or a path of names begins; active nodes are preferred.
    Handle<Node> Find(std::string_view path) const;
    /// The node of that name, or else a new root.
    Handle<Node> FindOrCreate(const std::string& name);
    template <class T>
    std::vector<Handle<T>> FindComponents(bool includeInactive = false) const {
        return Node::Select<T>(Collect(includeInactive));
    }
    template <class T>
    Handle<T> FindComponent(bool includeInactive = false) const {
        const auto found = FindComponents<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// The world's one T, which derives from Service.
    template <class T>
    T& Get() {
        return static_cast<T&>(
            GetService(typeid(T), []() -> std::unique_ptr<Service> { return std::make_unique<T>(); }));
    }

    /// Names a scene, with the function that makes its nodes; a name may be given again.
    void AddScene(std::string name, std::function<void()> build);
    /// Asked for a scene that has not been added; returns its function, or an empty one.
    void SetSceneFinder(std::function<std::function<void()>(const std::string&)> finder);
    bool HasScene(const std::string& name);
    /// At the end of the frame, destroys every root that is not kept across scenes and then builds the scene.
    /// A later request replaces an earlier one. An unknown name logs an error and gives null.
    std::shared_ptr<SceneLoad> LoadScene(const std::string& name);
    /// Changes after the old scene is torn down and before the new one is built.
    const std::string& ActiveSceneName() const { return m_activeScene; }

private:
    friend class Component;
    friend class Node;

    Service& GetService(std::type_index type, std::unique_ptr<Service> (*create)());
    std::vector<Component*> Collect(bool includeInactive) const;
    void Enlist(Component& component);
    void StartComponents();
    void CallRunning(std::vector<Handle<Component>>& components, void (Component::*callback)());
    void CallServices(void (Service::*callback)());
    void DestroyDoomed();
    void DestroyRoots(bool keptToo);
    void ChangeScene();
    void FreeMemory();

    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> m_services;
    std::unique_ptr<Scheduler> m_scheduler;
    std::vector<std::unique_ptr<Node>> m_roots;
    std::vector<Handle<Component>> m_unstarted;
    std::vector<Handle<Component>> m_frameComponents;
    std::vector<Handle<Component>> m_lateFrameComponents;
    std::vector<Handle<Node>> m_doomedNodes;
    std::vector<Handle<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Object>> m_graveyard;

    std::map<std::string, std::function<void()>> m_scenes;
    std::function<std::function<void()>(const std::string&)> m_sceneFinder;
    std::shared_ptr<SceneLoad> m_sceneLoad;
    std::string m_activeScene;
};

} // namespace engine

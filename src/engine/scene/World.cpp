/*
 * Owns the roots, services and scenes of the one current world and drives its frames. Step runs
 * callbacks in a fixed order: services, starts, frame callbacks, timed calls, routines, then the
 * late part. Destruction and scene changes asked for meanwhile are carried out at the end of the
 * frame. Destroyed objects then pass through a graveyard, which FreeMemory empties once no
 * callback of the frame is running.
 */
#include "engine/scene/World.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

World* g_currentWorld = nullptr;

Handle<Node> FindFrom(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view first, std::string_view rest,
                      bool activeOnly) {
    for (const auto& node : nodes) {
        if (activeOnly && !node->IsActive())
            continue;
        // A node with the right first name but without the rest of the path below it does not end
        // the search, which goes on among its children.
        Handle<Node> found = node->Name() == first ? node->Find(rest) : nullptr;
        if (!found || (activeOnly && !found->IsActiveInHierarchy()))
            found = FindFrom(node->ChildList(), first, rest, activeOnly);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

World::World() : m_scheduler(std::make_unique<Scheduler>()) {
    if (g_currentWorld)
        throw std::logic_error("There is a world already");
    g_currentWorld = this;
    Clock::Reset();
}

World::~World() {
    DestroyRoots(false);
    // Kept roots go in a second round, so they still exist while the others are torn down.
    DestroyRoots(true);
    FreeMemory();
    m_scenes.clear();
    // Services go in reverse order. One that another asked for in its constructor was listed
    // earlier, so it outlives its user.
    while (!m_services.empty()) {
        // Out of the list first: its destructor may ask for another service.
        const std::unique_ptr<Service> last = std::move(m_services.back().second);
        m_services.pop_back();
    }
    // Cleared last, because destructors above may still call Current.
    g_currentWorld = nullptr;
}

World& World::Current() {
    if (!g_currentWorld)
        throw std::logic_error("There is no world");
    return *g_currentWorld;
}

bool World::Exists() {
    return g_currentWorld != nullptr;
}

void World::Step(double realSeconds) {
    Clock::Advance(realSeconds);
    Log::Flush();
    CallServices(&Service::OnFrameBegin);
    StartComponents();
    CallRunning(m_frameComponents, &Component::OnFrame);
    m_scheduler->RunCalls();
    m_scheduler->RunRoutines(false);
    CallServices(&Service::OnFrame);
    // A second pass, so that components made during this frame's callbacks have started before the
    // late-frame callbacks, which skip those that have not.
    StartComponents();
    CallRunning(m_lateFrameComponents, &Component::OnLateFrame);
    m_scheduler->RunRoutines(true);
    DestroyDoomed();
    ChangeScene();
    FreeMemory();
}

void World::Run(double realSeconds) {
    for (const double end = Clock::RealTime() + realSeconds; !HasReached(Clock::RealTime(), end);)
        Step(1.0 / 60);
}

void World::SetFocus(bool hasFocus) {
    // The list is a snapshot, so each component is tested again just before its call: an earlier
    // callback may have switched it off or destroyed it.
    for (Component* component : Collect(false))
        if (component->GetNode().IsActiveInHierarchy() && component->IsAlive())
            Guarded([&] { component->OnFocus(hasFocus); });
}

Handle<Node> World::Find(std::string_view path) const {
    // "Ship/Gun" splits into "Ship" and "/Gun". Without a slash the first part is the whole path
    // and the rest is empty.
    const std::string_view first = path.substr(0, path.find('/'));
    const Handle<Node> active = FindFrom(m_roots, first, path.substr(first.size()), true);
    // Inactive nodes get a search of their own, so an active match anywhere wins over an inactive
    // one that comes earlier.
    return active ? active : FindFrom(m_roots, first, path.substr(first.size()), false);
}

Handle<Node> World::FindOrCreate(const std::string& name) {
    const Handle<Node> found = Find(name);
    return found ? found : Node::Create(name);
}

void World::AddScene(std::string name, std::function<void()> build) {
    m_scenes[std::move(name)] = std::move(build);
}

void World::SetSceneFinder(std::function<std::function<void()>(const std::string&)> finder) {
    m_sceneFinder = std::move(finder);
}

bool World::HasScene(const std::string& name) {
    // A function that the finder returns is added, so the finder is not asked for that name again.
    if (!m_scenes.contains(name) && m_sceneFinder)
        if (std::function<void()> build = m_sceneFinder(name))
            AddScene(name, std::move(build));
    return m_scenes.contains(name);
}

std::shared_ptr<SceneLoad> World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("There is no scene named {}", name);
        return nullptr;
    }
    // A caller that holds the replaced request never sees its isDone become true.
    return m_sceneLoad = std::make_shared<SceneLoad>(SceneLoad{name});
}

Service& World::GetService(std::type_index type, std::unique_ptr<Service> (*create)()) {
    for (const auto& [known, service] : m_services)
        if (known == type)
            return *service;
    // Created before it is listed, because its constructor may ask for other services and make the
    // list grow.
    std::unique_ptr<Service> service = create();
    return *m_services.emplace_back(type, std::move(service)).second;
}

std::vector<Component*> World::Collect(bool includeInactive) const {
    std::vector<Component*> components;
    for (const auto& root : m_roots)
        if (includeInactive || root->IsActive())
            root->CollectInto(components, true, includeInactive);
    return components;
}

void World::Enlist(Component& component) {
    if (component.m_class->hasFrame)
        m_frameComponents.emplace_back(&component);
    if (component.m_class->hasLateFrame)
        m_lateFrameComponents.emplace_back(&component);
}

void World::StartComponents() {
    // By index: components that one start makes are started in the same pass.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        // The flag is set before OnStart runs, so a start that fails is not repeated. The exchange
        // comes last in the test, so a component that is not running is not marked as started.
        if (component && component->m_running && !std::exchange(component->m_started, true))
            Guarded([&] { component->OnStart(); });
    }
    m_unstarted.clear();
}

void World::CallRunning(std::vector<Handle<Component>>& components, void (Component::*callback)()) {
    std::erase(components, nullptr);
    // The count is fixed, so components enlisted by a callback wait for the next pass. Entries are
    // fetched by index because such an addition can move the vector's storage.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].Get();
        if (component && component->m_running && component->m_started)
            Guarded([&] { (component->*callback)(); });
    }
}

void World::CallServices(void (Service::*callback)()) {
    // The size is read anew each time, so a service first used during this pass is called in it
    // too.
    for (std::size_t i = 0; i < m_services.size(); ++i)
        Guarded([&] { (*m_services[i].second.*callback)(); });
}

void World::DestroyDoomed() {
    // Teardown can doom more objects. Each list is swapped out before it is walked, and the loop
    // goes on until both stay empty.
    while (!m_doomedComponents.empty() || !m_doomedNodes.empty()) {
        for (const Handle<Component>& component : std::exchange(m_doomedComponents, {}))
            if (component)
                component->DestroyNow();
        for (const Handle<Node>& node : std::exchange(m_doomedNodes, {}))
            if (node)
                node->DestroyNow();
    }
}

void World::DestroyRoots(bool keptToo) {
    const auto doomedRoots = [&] {
        std::vector<Node*> doomed;
        for (const auto& root : m_roots)
            if (keptToo || !root->m_keptAcrossScenes)
                doomed.push_back(root.get());
        return doomed;
    };
    // Every callback first, so that a teardown still finds the rest of its scene. Nodes that it makes go too.
    constexpr int kMaxRounds = 8;
    // The limit stops a teardown that makes a new root each time from going on forever.
    for (int round = 0; round < kMaxRounds && !doomedRoots().empty(); ++round) {
        const std::vector<Node*> doomed = doomedRoots();
        for (Node* root : doomed)
            for (Component* component : root->Collect(true, true))
                component->Retire();
        for (Node* root : doomed)
            root->DestroyNow();
    }
}

void World::ChangeScene() {
    if (!m_sceneLoad)
        return;
    m_sceneLoad->progress = 0.9f;
    if (!m_sceneLoad->allowActivation)
        return;
    // Taken out first, so that a LoadScene called during teardown or building is kept as a new
    // request for a later frame.
    const std::shared_ptr<SceneLoad> load = std::exchange(m_sceneLoad, nullptr);
    // A copy, because the build may add a scene of the same name and so replace the stored
    // function while it runs.
    const std::function<void()> build = m_scenes.at(load->name);
    DestroyRoots(false);
    DestroyDoomed();
    // The old scene's memory is released before the new one is built, so the two need not be held
    // together.
    FreeMemory();
    m_activeScene = load->name;
    Guarded(build);
    load->progress = 1;
    load->isDone = true;
}

void World::FreeMemory() {
    // Routines before their owners: a routine's locals may refer to its component.
    m_scheduler->Purge();
    // A destructor may bury further objects. They land in the fresh, empty list and are freed in
    // the next round.
    while (!m_graveyard.empty())
        std::exchange(m_graveyard, {}).clear();
}

} // namespace engine

/*
 * Turns scene requests by name or index into calls on the engine, which owns the build list, the
 * loaded scenes, the active scene and the listeners. Names are resolved to a build index first, so
 * an unknown name is logged here and does not reach the engine's load request.
 */
#include "core/Scene.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Log.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return roots_; }

namespace {
Engine& E() { return Engine::Get(); }

// With duplicate names the first entry wins. The pointer goes into the build list itself, so it
// must not be kept across SetBuildList.
const SceneDef* ByName(std::string_view name) {
    for (auto& d : E().buildList)
        if (d.name == name) return &d;
    return nullptr;
}
}  // namespace

void SceneManager::SetBuildList(std::vector<SceneDef> scenes) { E().buildList = std::move(scenes); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(E().buildList.size()); }

bool SceneManager::HasScene(std::string_view name) { return ByName(name) != nullptr; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const SceneDef* d = ByName(name);
    if (!d) {
        log::Error("scene '{}' is not in the build list; nothing is loaded", name);
        return;
    }
    E().RequestLoad(d->buildIndex, mode, false);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { E().RequestLoad(buildIndex, mode, false); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const SceneDef* d = ByName(name);
    if (!d) {
        log::Error("scene '{}' is not in the build list; nothing is loaded", name);
        auto op = std::make_shared<AsyncOperation>();
        // done_ stays false, so a routine awaiting this operation keeps waiting; a caller has to
        // look at failed() to learn of the bad name.
        op->failed_ = true;
        return op;
    }
    return E().RequestLoad(d->buildIndex, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return E().RequestLoad(buildIndex, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) { return E().RequestUnload(name); }

Scene& SceneManager::GetActiveScene() {
    // One shared placeholder with handle 0, so callers get a reference even without an active
    // scene and can test it with IsValid().
    static Scene none;
    Scene* s = E().activeScene;
    return s ? *s : none;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    E().activeScene = scene;
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(E().scenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& v = E().scenes();
    if (index < 0 || index >= static_cast<int>(v.size())) return nullptr;
    // The engine's list keeps ownership; callers get a borrowed pointer.
    return v[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : E().scenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    // The id is the only key for removal, so callers that want to unsubscribe must keep it.
    int id = E().nextListenerId++;
    E().loadedListeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(E().loadedListeners, [id](auto& p) { return p.first == id; });
}

}  // namespace engine

/*
 * Looks a name up through the engine's own Find, then walks the root objects of each loaded scene.
 */
#include "bike/SceneLookup.h"

#include "menu/ChildLookup.h"

engine::GameObject* FindSceneObject(std::string_view name) {
    if (engine::GameObject* go = engine::GameObject::Find(name)) return go;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        // A null scene is skipped and the search goes on.
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (engine::GameObject* go = getChildObject(root, name)) return go;
    }
    return nullptr;
}

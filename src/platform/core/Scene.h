#pragma once
// Scenes: a build list of named builders, loaded by name or build index, at once or
// asynchronously, alone (single) or beside the others (additive). Loads requested during a
// frame apply after it; two single-mode requests in one frame collapse to the last.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Routine.h"

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    bool IsValid() const { return handle_ != 0; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // True when the request named no scene in the build; such a load never completes.
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    WaitSpec AsWait() const;

private:
    friend class Engine;
    friend class SceneManager;
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
};

// Builds a scene's objects; runs with Awake deferred until it returns.
using SceneBuilder = std::function<void(Scene&)>;

struct SceneDef {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
};

class SceneManager {
public:
    static void SetBuildList(std::vector<SceneDef> scenes);
    static int sceneCountInBuildSettings();
    static bool HasScene(std::string_view name);

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // The active scene; an empty, invalid scene before the first load.
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);

    // Called after a scene has been built and its objects awoken and enabled.
    using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int id);
};

}  // namespace engine

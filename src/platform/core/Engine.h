#pragma once
// The frame loop. One frame, in this order:
//
//   1. clocks: real time += dt; game time += dt * timeScale
//   2. systems' BeginFrame (input is read here)
//   3. pending Start calls
//   4. fixed steps: the accumulator gains the scaled dt; while it holds a whole step of 0.02 s,
//      each step runs every FixedUpdate, then the systems' FixedStep (one physics world step
//      and its trigger/collision events), then routines waiting for the fixed update.
//      At most 8 steps run in one frame; the rest of the backlog is dropped, so under load the
//      game slows down instead of spiralling. Time scale 0 runs none, 0.4 runs 0.4 as many of
//      the same size.
//   5. pending Start calls (objects made during the fixed steps)
//   6. Update
//   7. routines that are due, then calls by name (Invoke) that are due
//   8. systems' BeforeLateUpdate (moving bodies show their pose between the last two fixed
//      steps, for the cameras and the drawing, until step 10 ends), then LateUpdate
//   9. routines waiting for the end of the frame
//  10. systems' EndFrame (drawing, screenshots), then their AfterEndFrame (the stepped poses back)
//  11. destruction requested this frame (OnDisable, OnDestroy, freeing)
//  12. scene loads requested this frame; then the frame counter advances
//
// Everything runs on the main thread. Headless runs step frames with a fixed dt
// (StepFrames), which makes every test deterministic.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Routine.h"
#include "core/Scene.h"

namespace engine {

// Engine-wide services outside the component model (input, physics, drawing).
class System {
public:
    virtual ~System() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float dt) {}
    virtual void BeforeLateUpdate() {}
    virtual void EndFrame() {}
    virtual void AfterEndFrame() {}
    virtual void OnSceneLoaded(Scene& scene) {}
    // Before the scene's objects are destroyed.
    virtual void OnSceneUnloading(Scene& scene) {}
};

struct RoutineState {
    int id = 0;
    Handle<Component> owner;
    Component* ownerRaw = nullptr;
    std::string name;
    Routine::handle_type root;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    double due = 0;
    int64_t stampFrame = 0;
    bool running = false;
    bool done = false;
    bool stopped = false;
};

class Engine {
public:
    static Engine& Get();
    // Drops every object, scene, routine, system and clock: a fresh engine for tests.
    static void Reset();

    // One frame of dt real seconds (see the order above).
    void Frame(double dt);
    void StepFrames(int n, double dt = 1.0 / 60.0);

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        systemLookups_.clear();
        return raw;
    }
    // Kept per type until a system is added: input and physics ask on every key read and step.
    template <class T>
    T* GetSystem() const {
        const std::type_info* type = &typeid(T);
        for (const SystemLookup& l : systemLookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found = t;
                break;
            }
        systemLookups_.push_back({type, found});
        return found;
    }

    // Application events, delivered to every active and enabled component.
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool paused);
    void RequestQuit();
    bool quitRequested() const { return quitRequested_; }

    // Objects created while a builder scope is open are awoken when the outermost scope closes,
    // so a builder can set fields before Awake runs.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    size_t objectCount() const { return objects_.size(); }
    // Every live component of type T on an object active in the hierarchy, in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy() || o->destroyPending()) continue;
            for (const auto& c : o->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType() const {
        auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    size_t routineCount() const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    // Frame-loop internals used by GameObject, Component, Time and SceneManager.
    struct Clock {
        double unscaledTime = 0, time = 0, fixedTime = 0, accumulator = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        int64_t frameCount = 0;
        bool inFixedStep = false;
    };
    Clock clock;

    GameObject* NewObject(std::string name, Transform* parent);
    void OnAttached(Component* c);
    void OnActiveChanged(GameObject* go, bool nowActive);
    void OnEnabledChanged(Component* c);
    void QueueDestroy(GameObject* go, float delay);
    void QueueDestroy(Component* c, float delay);
    void DestroyNow(GameObject* go);
    void MakePersistent(GameObject* go);
    Scene* targetScene();
    Scene* persistentScene();
    void DetachRoot(GameObject* go);
    void AttachRoot(GameObject* go, Scene* scene, int index = -1);

    Coroutine StartRoutine(Component* owner, Routine r, std::string name);
    void StopRoutine(int id);
    void StopRoutines(Component* owner, std::string_view name = {});
    void OnRoutineSuspended(RoutineState* s, const WaitSpec& w);
    void ScheduleInvoke(Component* owner, std::string name, double delay, double period);
    void CancelInvokes(Component* owner, std::string_view name = {});
    bool HasInvoke(const Component* owner, std::string_view name) const;

    // Scene management (SceneManager forwards here).
    std::vector<SceneDef> buildList;
    std::shared_ptr<AsyncOperation> RequestLoad(int buildIndex, LoadSceneMode mode, bool async);
    std::shared_ptr<AsyncOperation> RequestUnload(std::string_view name);
    Scene* activeScene = nullptr;
    std::vector<std::pair<int, SceneManager::LoadedListener>> loadedListeners;
    int nextListenerId = 1;

private:
    Engine();
    ~Engine();

    void FlushAwake();
    void FlushStarts();
    void RunFixedSteps();
    enum Phase { kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase, kPhaseCount };
    void RunPhase(Phase phase);
    void ResumeRoutines(WaitKind phase);
    void RunInvokes();
    void ProcessDestroys();
    void ApplySceneRequests();
    void LoadNow(const SceneDef& def, LoadSceneMode mode);
    void UnloadNow(Scene* scene);
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void NotifyDestroy(GameObject* go);
    void FreeMarked();
    void Resume(RoutineState* s);
    void Kill(RoutineState* s);
    template <class F>
    void ForEachLive(F&& f);
    // By index: a system may be added (installed on first use) while the others run.
    template <class F>
    void ForEachSystem(F&& f) {
        for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // attach order; null once destroyed
    // Per phase, indices into behaviours_ of the started components that have that phase, in the
    // same order: the phases walk these only (a scene's many never-started components of
    // inactive objects, and the widgets that have no Update, cost nothing). Rebuilt when a
    // component starts, behaviours_ is compacted, or a component turns out to have no such phase.
    std::vector<size_t> phaseLists_[kPhaseCount];
    bool phaseDirty_[kPhaseCount] = {true, true, true};
    bool startedDirty_ = true;
    bool needsCompaction_ = false;  // behaviours_ holds nulls of destroyed components
    std::vector<Handle<Component>> pendingAwake_;
    std::vector<Handle<Component>> pendingStart_;
    int buildDepth_ = 0;

    std::vector<std::unique_ptr<RoutineState>> routines_;
    int nextRoutineId_ = 1;

    struct Scheduled {
        Handle<Component> owner;
        const Component* ownerRaw;
        std::string name;
        double due;
        double period;  // < 0: once
        bool cancelled = false;
    };
    std::vector<Scheduled> invokes_;

    struct DelayedDestroy {
        Handle<GameObject> go;
        Handle<Component> comp;
        double due;
    };
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool freeing_ = false;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    int nextSceneHandle_ = 1;
    struct LoadRequest {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    std::unique_ptr<LoadRequest> pendingSingle_;
    std::vector<LoadRequest> pendingAdditive_;
    std::vector<std::pair<std::string, std::shared_ptr<AsyncOperation>>> pendingUnloads_;

    std::vector<std::unique_ptr<System>> systems_;
    struct SystemLookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<SystemLookup> systemLookups_;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool inFrame_ = false;
};

// Application-level switches the game code reads.
class Application {
public:
    static void Quit() { Engine::Get().RequestQuit(); }
    static bool isEditor;      // the "editor" setting: keyboard controls on
    static bool isHeadless;    // no window, no audio device
};

}  // namespace engine

/*
 * Owns the game objects, scenes, routines and scheduled calls, and drives them one frame at a
 * time. Frame advances the clock, then runs starts, fixed steps, updates, routines, invokes and
 * late updates; destruction and scene changes are queued and applied at its end, when no component
 * walk is under way. Lists that callbacks can grow are walked by index or from a copy, and dead
 * entries are nulled or flagged first and erased later. Lifecycle flags are set before the
 * callback they stand for, so a callback that re-enters the engine does not get the same call
 * twice.
 */
#include "core/Engine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>

#include "core/Log.h"
#include "core/Time.h"

namespace engine {

bool Application::isEditor = false;
bool Application::isHeadless = true;

namespace {
// Made on the first Get and replaced by Reset, which frees the old engine with its objects, so no
// reference or raw pointer may be kept across a Reset.
Engine* g_engine = nullptr;
constexpr double kFixedStep = 0.02;
// Caps the catch-up at 8 * 0.02 = 0.16 s of fixed time per frame, so that one slow frame does not
// make the next ones slower still.
constexpr int kMaxFixedStepsPerFrame = 8;
// Tolerance so that sums of frame times that are whole steps in decimal still count as such.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

Engine& Engine::Get() {
    if (!g_engine) g_engine = new Engine();
    return *g_engine;
}

void Engine::Reset() {
    delete g_engine;
    g_engine = new Engine();
}

// The persistent scene is kept outside scenes_, so a single load, which unloads everything in
// scenes_, leaves it alone.
Engine::Engine() : persistent_(std::make_unique<Scene>()) {
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->handle_ = -1;
    persistent_->loaded_ = true;
}

Engine::~Engine() {
    // Silent teardown: no callbacks, routines first since their frames may refer to components.
    for (auto& r : routines_)
        if (r->root && !r->running) r->root.destroy();
    routines_.clear();
    invokes_.clear();
    systems_.clear();
    systemLookups_.clear();
    behaviours_.clear();
    // Makes DestroyNow return at once if a destructor calls it while objects_ is being cleared.
    freeing_ = true;
    objects_.clear();
}

// Finished routines stay in the list until ResumeRoutines sweeps them, so they are left out of the
// count.
size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r->done) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Objects

Scene* Engine::persistentScene() { return persistent_.get(); }

Scene* Engine::targetScene() {
    // While a scene builder runs, new roots belong to the scene being built, even if an additive
    // load has left another scene active.
    if (building_) return building_;
    if (activeScene) return activeScene;
    // Objects made before any scene load (tests, start-up) go to an implicit scene.
    auto s = std::make_unique<Scene>();
    s->name_ = "";
    s->handle_ = nextSceneHandle_++;
    s->loaded_ = true;
    activeScene = s.get();
    scenes_.push_back(std::move(s));
    return activeScene;
}

// objects_ owns the object; the returned pointer only refers to it. A child takes its parent's
// scene and does not appear in the scene's roots, which list only objects without a parent.
GameObject* Engine::NewObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        raw->scene_ = parent->gameObject()->scene_;
    } else {
        AttachRoot(raw, targetScene());
    }
    raw->RefreshActiveInHierarchy();
    return raw;
}

// Only takes the object off the root list; scene_ keeps its value until AttachRoot sets a new one.
void Engine::DetachRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& roots = go->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
}

void Engine::AttachRoot(GameObject* go, Scene* scene, int index) {
    go->scene_ = scene;
    auto& roots = scene->roots_;
    // A negative index, or one at or past the end, appends: with three roots, 1 inserts second and
    // 3 goes last.
    if (index < 0 || index >= static_cast<int>(roots.size())) roots.push_back(go);
    else roots.insert(roots.begin() + index, go);
}

void Engine::MakePersistent(GameObject* go) {
    // The whole tree moves, because a child cannot belong to another scene than its parent.
    Transform* root = go->transform()->root();
    GameObject* r = root->gameObject();
    if (r->scene_ == persistent_.get()) return;
    if (r != go) log::Warn("DontDestroyOnLoad of '{}' keeps its root '{}'", go->name(), r->name());
    DetachRoot(r);
    AttachRoot(r, persistent_.get());
    // AttachRoot sets the scene of the root alone, so the children are walked here. A
    // std::function lets the lambda call itself.
    std::function<void(GameObject*)> setScene = [&](GameObject* g) {
        g->scene_ = persistent_.get();
        for (Transform* c : g->transform_.children_) setScene(c->gameObject());
    };
    setScene(r);
}

void Engine::OnAttached(Component* c) {
    behaviours_.push_back(c);
    pendingStart_.emplace_back(c);
    if (c->owner_->activeInHierarchy_) {
        if (buildDepth_ > 0) {
            // Inside a BuildScope, Awake waits until the outermost scope closes, so it can find
            // objects that the builder makes later.
            pendingAwake_.emplace_back(c);
        } else {
            // Set before the call, so that an Awake which switches its own object off and on is
            // not run again by Activate.
            c->awoken_ = true;
            c->Awake();
            if (c->enabled_ && !c->destroyPending_ && c->owner_->activeInHierarchy_) {
                c->enableNotified_ = true;
                c->OnEnable();
            }
        }
    }
}

Engine::BuildScope::BuildScope() { ++Engine::Get().buildDepth_; }

// Scopes nest: closing the inner one takes the depth from 2 to 1 and wakes nothing, and only the
// step to 0 flushes.
Engine::BuildScope::~BuildScope() {
    auto& e = Engine::Get();
    if (--e.buildDepth_ == 0) e.FlushAwake();
}

void Engine::FlushAwake() {
    // Index loop: Awake may create more objects.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i].get();
        // Components on objects that the builder left inactive are dropped here with awoken_ still
        // false; Activate wakes them when their object comes on.
        if (!c || c->awoken_ || c->destroyPending_ || !c->owner_->activeInHierarchy_) continue;
        c->awoken_ = true;
        c->Awake();
        // Awake may have switched the component off, or OnEnable may already have been delivered
        // through OnEnabledChanged.
        if (c->enabled_ && !c->enableNotified_ && c->owner_->activeInHierarchy_) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
    // A BuildScope closed inside an Awake runs this function again. The inner pass skips what is
    // awoken, wakes the rest and clears the list, which also ends the outer loop.
    pendingAwake_.clear();
}

void Engine::Activate(GameObject* go) {
    // go has just become active in the hierarchy; wake and enable it, then its active children.
    std::vector<Component*> comps;
    // A copy, because callbacks may add components and so move the storage of components_; the
    // added ones are woken by OnAttached.
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroyPending_) continue;
        // Starts wait only for active objects (FlushStarts drops the others).
        if (!c->started_) pendingStart_.emplace_back(c);
        if (!c->awoken_) {
            if (buildDepth_ > 0) {
                // FlushAwake delivers OnEnable as well, so nothing more is done for this component
                // here.
                pendingAwake_.emplace_back(c);
                continue;
            }
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->enableNotified_ && go->activeInHierarchy_) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
    }
    for (Transform* ch : std::vector<Transform*>(go->transform_.children_)) {
        GameObject* cg = ch->gameObject();
        // Only a child whose flag goes from off to on is walked, so a branch that stays inactive
        // is left alone and one already active is not woken again.
        bool before = cg->activeInHierarchy_;
        cg->RefreshActiveInHierarchy();
        if (!before && cg->activeInHierarchy_) Activate(cg);
    }
}

// Routines are ended for good: switching the object back on does not resume them. Scheduled
// invokes are kept and go on firing, since RunInvokes does not look at the active state.
void Engine::Deactivate(GameObject* go) {
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        StopRoutines(c);
        // Pairs OnDisable with an OnEnable that was delivered; a component that was switched off
        // already gets none.
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
    for (Transform* ch : std::vector<Transform*>(go->transform_.children_)) {
        GameObject* cg = ch->gameObject();
        bool before = cg->activeInHierarchy_;
        cg->RefreshActiveInHierarchy();
        if (before && !cg->activeInHierarchy_) Deactivate(cg);
    }
}

// The caller must have updated the object's own activeInHierarchy_ already; the walks below
// refresh only the children.
void Engine::OnActiveChanged(GameObject* go, bool nowActive) {
    if (nowActive) Activate(go);
    else Deactivate(go);
}

void Engine::OnEnabledChanged(Component* c) {
    // On an inactive object the changed flag is merely remembered; Activate reads it later.
    if (c->destroyPending_ || !c->owner_ || !c->owner_->activeInHierarchy_) return;
    if (c->enabled_) {
        if (!c->awoken_) return;  // Awake still pending; it will enable
        if (!c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        }
        // FlushStarts drops awoken components that are switched off, so one that has not started
        // must be queued again. A duplicate entry does no harm, as started_ is checked before
        // Start.
        if (!c->started_) pendingStart_.emplace_back(c);
    } else if (c->enableNotified_) {
        // Unlike deactivating the object, switching a component off does not stop its routines.
        c->enableNotified_ = false;
        c->OnDisable();
    }
}

void Engine::QueueDestroy(GameObject* go, float delay) {
    if (delay > 0) {
        // Due in game time, so a time scale of 0 holds it back. If the object goes earlier by
        // another way, its handle yields null and the entry lapses.
        delayedDestroys_.push_back({go, nullptr, clock.time + delay});
        return;
    }
    if (go->destroyPending_) return;
    // Stops the object from being queued twice. Its components have flags of their own, set in
    // NotifyDestroy, so they keep running until the frame ends.
    go->destroyPending_ = true;
    destroyQueue_.emplace_back(go);
}

void Engine::QueueDestroy(Component* c, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({nullptr, c, clock.time + delay});
        return;
    }
    if (c->destroyPending_) return;
    // The component's flag is not set here, because ProcessDestroys passes over components that
    // already carry it. Two entries for one component are harmless: after the first, the handle no
    // longer resolves.
    componentDestroyQueue_.emplace_back(c);
}

void Engine::NotifyDestroy(GameObject* go) {
    // OnDisable for the whole tree first, then OnDestroy, then the children's.
    if (go->notified_) return;
    // Guards against a second round of callbacks and marks the object for FreeMarked.
    go->notified_ = true;
    if (go->activeInHierarchy_) {
        // Cleared before the walk, since Deactivate refreshes the children against their parent's
        // state.
        go->activeInHierarchy_ = false;
        Deactivate(go);
    }
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        StopRoutines(c);
        CancelInvokes(c);
        c->destroyPending_ = true;
        go->ForgetLookups();
        // A component that never ran Awake gets no OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
    go->destroyPending_ = true;
    for (Transform* ch : std::vector<Transform*>(go->transform_.children_)) NotifyDestroy(ch->gameObject());
}

// Notifies, unlinks and frees at once instead of waiting for the end of the frame, so the pointer
// is dead on return. Null is ignored.
void Engine::DestroyNow(GameObject* go) {
    if (!go || freeing_) return;
    NotifyDestroy(go);
    if (Transform* p = go->transform_.parent_) {
        auto& v = p->children_;
        v.erase(std::remove(v.begin(), v.end(), &go->transform_), v.end());
        go->transform_.parent_ = nullptr;
    } else {
        DetachRoot(go);
    }
    FreeMarked();
}

void Engine::FreeMarked() {
    // Frees every object marked for destruction that is no longer attached to a live parent.
    std::unordered_set<const Component*> deadComps;
    for (auto& o : objects_)
        if (o->notified_)
            for (auto& c : o->components_) deadComps.insert(c.get());
    // Slots are nulled, not erased: the phase lists hold indices into behaviours_, and a walk may
    // be in progress. Compaction comes later.
    for (auto& b : behaviours_)
        if (b && (deadComps.count(b) || b->destroyPending_)) b = nullptr;
    needsCompaction_ = true;
    freeing_ = true;
    // Detach the marked objects from live parents' child lists before freeing.
    for (auto& o : objects_) {
        if (!o->notified_) continue;
        // A parent that is itself marked goes in the same sweep, so its child list needs no
        // repair.
        if (Transform* p = o->transform_.parent_; p && !p->gameObject()->notified_) {
            auto& v = p->children_;
            v.erase(std::remove(v.begin(), v.end(), &o->transform_), v.end());
        } else if (!p) {
            DetachRoot(o.get());
        }
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->notified_; });
    freeing_ = false;
}

void Engine::ProcessDestroys() {
    for (auto& d : delayedDestroys_) {
        if (d.due > clock.time) continue;
        // With delay 0 this only adds to the immediate queues, so the list being walked does not
        // change.
        if (auto* go = d.go.get()) QueueDestroy(go, 0);
        if (auto* c = d.comp.get()) QueueDestroy(c, 0);
        d.due = -1e300;  // handled
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.due == -1e300; });

    bool any = false;
    // Destroy handlers may queue more; loop until quiet.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The batch is moved out first, because OnDisable and OnDestroy may queue more; those are
        // taken in the next round.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c || c->destroyPending_) continue;
            StopRoutines(c);
            CancelInvokes(c);
            c->destroyPending_ = true;
            c->owner_->ForgetLookups();
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            for (auto& b : behaviours_)
                if (b == c) b = nullptr;
            needsCompaction_ = true;
            GameObject* owner = c->owner_;
            // The component is freed here, after its slot in behaviours_ has been nulled.
            std::erase_if(owner->components_, [c](const std::unique_ptr<Component>& u) { return u.get() == c; });
            owner->ForgetLookups();
        }
        auto gos = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : gos) {
            if (GameObject* go = h.get()) {
                NotifyDestroy(go);
                any = true;
            }
        }
    }
    // Freeing waits until both queues are empty, so objects notified in an early round still exist
    // while later handlers run.
    if (any) FreeMarked();
    // Only after a destruction: a scan of every component each frame costs more than a ride's step.
    if (needsCompaction_) {
        std::erase(behaviours_, nullptr);
        startedDirty_ = true;
        needsCompaction_ = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Frame

void Engine::FlushStarts() {
    // The size is read again on each turn, so a component attached by a Start, and awoken by then,
    // is started in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || c->started_ || c->destroyPending_) continue;
        if (!c->awoken_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
        c->started_ = true;
        startedDirty_ = true;
        c->Start();
    }
    // Components of inactive objects, and awoken ones switched off, wait in no list: a scene
    // holds many inactive objects (the bike models not ridden), and walking them every step
    // costs more than the ride itself. Activate and OnEnabledChanged put them back.
    std::erase_if(pendingStart_, [](const Handle<Component>& h) {
        Component* c = h.get();
        return !c || c->started_ || !c->owner_->activeInHierarchy_ || (!c->enabled_ && c->awoken_);
    });
}

void Engine::RunPhase(Phase phase) {
    // The phase is an index into this table and the number of its bit in phasesUnused_, so both
    // must keep the same order.
    static constexpr void (Component::*kCalls[kPhaseCount])() = {&Component::FixedUpdate, &Component::Update,
                                                                 &Component::LateUpdate};
    // Update, phase 1, gives the mask 2.
    const auto unused = static_cast<uint8_t>(1u << phase);
    if (startedDirty_) {
        for (bool& d : phaseDirty_) d = true;
        startedDirty_ = false;
    }
    std::vector<size_t>& list = phaseLists_[phase];
    // The list is rebuilt only after a start, a compaction or a dropped phase. It holds indices,
    // so a component destroyed meanwhile shows up as a null slot.
    if (phaseDirty_[phase]) {
        list.clear();
        for (size_t i = 0; i < behaviours_.size(); ++i)
            if (behaviours_[i] && behaviours_[i]->started_ && !(behaviours_[i]->phasesUnused_ & unused)) list.push_back(i);
        phaseDirty_[phase] = false;
    }
    // Components attached meanwhile have not started: they wait for the next phase, as before.
    bool dropped = false;
    for (size_t i : list) {
        if (i >= behaviours_.size()) break;
        Component* c = behaviours_[i];
        // Disabled and inactive components stay in the list and are tested on each walk, so
        // switching them on needs no rebuild.
        if (!c || !c->started_ || !c->enabled_ || c->destroyPending_ || !c->owner_->activeInHierarchy_) continue;
        (c->*kCalls[phase])();
        // A class without an override is called once: the base version sets the bit, and the next
        // rebuild leaves the component out.
        dropped = dropped || (c->phasesUnused_ & unused);
    }
    if (dropped) phaseDirty_[phase] = true;  // the next walk leaves out those that have no such phase
}

void Engine::RunFixedSteps() {
    clock.accumulator += static_cast<double>(clock.deltaTime);
    int steps = 0;
    // Frame time arrives as a float: 0.02f is about 4.5e-10 below 0.02, and the tolerance still
    // counts it as one step. A frame of 0.05 s runs two steps and keeps 0.01 for later.
    while (clock.accumulator + kStepEpsilon >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        clock.accumulator -= kFixedStep;
        clock.fixedTime += kFixedStep;
        clock.inFixedStep = true;
        // Components made during one step get Start before the next step's FixedUpdate.
        FlushStarts();
        RunPhase(kFixedUpdatePhase);
        ForEachSystem([](System& s) { s.FixedStep(static_cast<float>(kFixedStep)); });
        ResumeRoutines(WaitKind::FixedUpdate);
        clock.inFixedStep = false;
        ++steps;
    }
    // Whole steps beyond the cap are dropped and the fraction is kept: 0.25 s runs 8 steps,
    // leaving 0.09, which is cut to 0.01.
    if (steps == kMaxFixedStepsPerFrame && clock.accumulator >= kFixedStep)
        clock.accumulator = std::fmod(clock.accumulator, kFixedStep);
    // A step taken on the tolerance leaves a tiny negative rest.
    if (clock.accumulator < 0) clock.accumulator = 0;
}

void Engine::Frame(double dt) {
    if (dt < 0) dt = 0;
    // OnRoutineSuspended reads this to tell a wait begun in a frame from one begun between frames.
    inFrame_ = true;
    clock.unscaledDeltaTime = static_cast<float>(dt);
    clock.unscaledTime += dt;
    // With a time scale of 0, game time stands still and no fixed step comes due, while Update and
    // real-time waits go on.
    clock.deltaTime = static_cast<float>(dt * clock.timeScale);
    clock.time += dt * clock.timeScale;

    ForEachSystem([](System& s) { s.BeginFrame(); });
    FlushStarts();
    RunFixedSteps();
    // Picks up components made by the last fixed step, so that their Start comes before this
    // frame's Update.
    FlushStarts();
    RunPhase(kUpdatePhase);
    ResumeRoutines(WaitKind::NextFrame);
    RunInvokes();
    ForEachSystem([](System& s) { s.BeforeLateUpdate(); });
    RunPhase(kLateUpdatePhase);
    ResumeRoutines(WaitKind::EndOfFrame);
    ForEachSystem([](System& s) { s.EndFrame(); });
    ForEachSystem([](System& s) { s.AfterEndFrame(); });
    // Destruction comes before scene requests, so an object destroyed this frame is gone before a
    // new scene is built.
    ProcessDestroys();
    ApplySceneRequests();
    if (quitRequested_ && !quitDelivered_) {
        // Quit is announced once, at the end of the frame, and only to live components.
        quitDelivered_ = true;
        ForEachLive([](Component* c) { c->OnApplicationQuit(); });
    }
    ++clock.frameCount;
    inFrame_ = false;
}

void Engine::StepFrames(int n, double dt) {
    // A quit request lets the current frame finish and stops the ones after it.
    for (int i = 0; i < n && !quitRequested_; ++i) Frame(dt);
}

template <class F>
void Engine::ForEachLive(F&& f) {
    // The count is fixed up front, so components attached by a callback are not visited in this
    // walk. Start need not have run, only Awake.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->enabled_ && !c->destroyPending_ && c->owner_->activeInHierarchy_ && c->awoken_) f(c);
    }
}

void Engine::SendApplicationFocus(bool focus) {
    ForEachLive([focus](Component* c) { c->OnApplicationFocus(focus); });
}
void Engine::SendApplicationPause(bool paused) {
    ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}
void Engine::RequestQuit() { quitRequested_ = true; }

// ---------------------------------------------------------------------------------------------
// Routines

Coroutine Engine::StartRoutine(Component* owner, Routine r, std::string name) {
    if (!r) return {};
    // Only the object must be active; a disabled component may still start routines.
    if (!owner || owner->destroyPending_ || !owner->owner_ || !owner->owner_->activeInHierarchy_) {
        log::Warn("routine {} not started: its object '{}' is inactive", name.empty() ? "(unnamed)" : name,
                  owner ? owner->name() : "?");
        return {};
    }
    auto s = std::make_unique<RoutineState>();
    s->id = nextRoutineId_++;
    s->owner = owner;
    s->ownerRaw = owner;
    s->name = std::move(name);
    // The coroutine frame now belongs to the state; Kill or the engine's destructor destroys it.
    s->root = r.release();
    s->root.promise().state = s.get();
    // Resume continues the leaf, while Kill destroys the root; at the start they are the same.
    s->leaf = s->root;
    RoutineState* raw = s.get();
    routines_.push_back(std::move(s));
    // The first run below may start further routines and grow routines_, but the state is on the
    // heap, so raw stays valid. The id returned may already belong to a finished routine.
    int id = raw->id;
    Resume(raw);  // runs to its first wait, as the game code expects
    return Coroutine{id};
}

void Engine::Resume(RoutineState* s) {
    s->running = true;
    // Cleared so that the old wait cannot fire again; a routine in state None is never due.
    s->wait = WaitSpec{WaitKind::None, 0, {}};
    s->leaf.resume();
    // Must come before Kill, which only marks a running routine.
    s->running = false;
    if (s->done || s->stopped || s->root.done()) Kill(s);
}

void Engine::Kill(RoutineState* s) {
    if (s->running) {
        // A coroutine frame must not be destroyed while it executes, so a routine that stops
        // itself runs on to its next wait, and Resume then ends it.
        s->stopped = true;  // freed once it suspends
        return;
    }
    if (s->root) {
        s->root.destroy();
        s->root = nullptr;
    }
    s->done = true;
}

void Engine::OnRoutineSuspended(RoutineState* s, const WaitSpec& w) {
    s->wait = w;
    // Between frames (tests, start-up) the next frame counts as a later one.
    s->stampFrame = inFrame_ ? clock.frameCount : clock.frameCount - 1;
    if (w.kind == WaitKind::GameSeconds) s->due = clock.time + w.seconds;
    else if (w.kind == WaitKind::RealSeconds) s->due = clock.unscaledTime + w.seconds;
}

void Engine::ResumeRoutines(WaitKind phase) {
    // Routines started during this pass wait for a later one. The vector may grow meanwhile, so it
    // is indexed afresh on each turn.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->done || s->running || s->stopped) continue;
        // The owner was freed without its routines being stopped by name or by component.
        if (!s->owner) {
            Kill(s);
            continue;
        }
        const WaitSpec& w = s->wait;
        bool due = false;
        switch (w.kind) {
            case WaitKind::None: break;
            case WaitKind::NextFrame: due = phase == WaitKind::NextFrame && clock.frameCount > s->stampFrame; break;
            // No frame check here: a wait begun in this frame's Update ends in the same frame, and
            // one begun during this pass waits for the next, as a routine is visited once per
            // pass.
            case WaitKind::EndOfFrame: due = phase == WaitKind::EndOfFrame; break;
            case WaitKind::FixedUpdate: due = phase == WaitKind::FixedUpdate; break;
            case WaitKind::GameSeconds:
                // Even a wait of 0 seconds lasts until a later frame. The tolerance keeps rounding
                // in the summed frame times from costing an extra frame.
                due = phase == WaitKind::NextFrame && clock.frameCount > s->stampFrame && clock.time + 1e-9 >= s->due;
                break;
            case WaitKind::RealSeconds:
                due = phase == WaitKind::NextFrame && clock.frameCount > s->stampFrame &&
                      clock.unscaledTime + 1e-9 >= s->due;
                break;
            case WaitKind::Until:
                // The condition is asked once per frame, after Update; an empty one is due on the
                // next frame.
                due = phase == WaitKind::NextFrame && clock.frameCount > s->stampFrame &&
                      (!w.condition || w.condition());
                break;
        }
        if (due) Resume(s);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->done && !s->running; });
}

void Engine::StopRoutine(int id) {
    for (auto& s : routines_)
        if (s->id == id && !s->done) Kill(s.get());
}

void Engine::StopRoutines(Component* owner, std::string_view name) {
    // An empty name matches all of the owner's routines.
    for (auto& s : routines_)
        if (s->ownerRaw == owner && !s->done && (name.empty() || s->name == name)) Kill(s.get());
}

// ---------------------------------------------------------------------------------------------
// Calls by name

void Engine::ScheduleInvoke(Component* owner, std::string name, double delay, double period) {
    const MethodTable* t = owner->Methods();
    // Checked when scheduling, so an unknown name is reported at the call that gave it.
    if (!t || !t->Find(name)) {
        log::Error("Invoke: {} has no method named '{}'", owner->name(), name);
        return;
    }
    // Negative means a single call. A period of 0 is raised to 1e-4, so that due still moves
    // forward.
    if (period >= 0 && period < 1e-4) period = 1e-4;
    // A delay below zero counts as zero. The call still waits for RunInvokes and is not made here.
    invokes_.push_back({owner, owner, std::move(name), clock.time + std::max(0.0, delay), period});
}

void Engine::CancelInvokes(Component* owner, std::string_view name) {
    // Entries are only flagged, because the call may come from a method that RunInvokes is
    // running; the sweep there erases them.
    for (auto& s : invokes_)
        if (s.ownerRaw == owner && (name.empty() || s.name == name)) s.cancelled = true;
}

bool Engine::HasInvoke(const Component* owner, std::string_view name) const {
    for (auto& s : invokes_)
        if (!s.cancelled && s.ownerRaw == owner && (name.empty() || s.name == name)) return true;
    return false;
}

void Engine::RunInvokes() {
    // Calls may schedule or cancel others; those added now wait for a later pass.
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > clock.time + 1e-9) continue;
        Component* c = invokes_[i].owner.get();
        // Neither the enabled flag nor the object's active state is tested, so invokes also fire
        // on components that are switched off.
        if (!c || c->destroyPending_) {
            invokes_[i].cancelled = true;
            continue;
        }
        // Copied, because the called method may schedule another invoke and move the storage.
        std::string name = invokes_[i].name;
        // Settled before the call: inside its own method a single invoke no longer counts as
        // pending, and a cancel made there is not overwritten. A repeating entry moves on by one
        // period, so it fires at most once per pass.
        if (invokes_[i].period < 0) invokes_[i].cancelled = true;
        else invokes_[i].due += invokes_[i].period;
        c->CallMethod(name);
    }
    std::erase_if(invokes_, [](const Scheduled& s) { return s.cancelled; });
}

// ---------------------------------------------------------------------------------------------
// Scenes

std::shared_ptr<AsyncOperation> Engine::RequestLoad(int buildIndex, LoadSceneMode mode, bool async) {
    auto op = std::make_shared<AsyncOperation>();
    auto it = std::find_if(buildList.begin(), buildList.end(), [&](const SceneDef& d) { return d.buildIndex == buildIndex; });
    // An unknown index queues nothing and returns an operation already marked as failed.
    if (it == buildList.end()) {
        log::Error("scene with build index {} is not in the build list", buildIndex);
        op->failed_ = true;
        return op;
    }
    // Neither kind loads inside this call. A synchronous load is applied at the next
    // ApplySceneRequests, an asynchronous one at least one pass later.
    LoadRequest req{buildIndex, mode, op, async ? 1 : 0};
    if (mode == LoadSceneMode::Single) {
        // Only one single load can be pending: the latest wins, and the one it replaces ends as
        // failed and done.
        if (pendingSingle_) {
            pendingSingle_->op->failed_ = true;
            pendingSingle_->op->done_ = true;  // superseded
        }
        pendingSingle_ = std::make_unique<LoadRequest>(req);
    } else {
        pendingAdditive_.push_back(req);
    }
    return op;
}

std::shared_ptr<AsyncOperation> Engine::RequestUnload(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    pendingUnloads_.emplace_back(std::string(name), op);
    return op;
}

void Engine::ApplySceneRequests() {
    for (auto& [name, op] : pendingUnloads_) {
        // The name is resolved now, not when the unload was requested.
        Scene* s = SceneManager::GetSceneByName(name);
        if (!s) {
            log::Warn("unload of scene '{}' that is not loaded", name);
            op->failed_ = true;
        } else {
            UnloadNow(s);
        }
        op->progress_ = 1;
        op->done_ = true;
    }
    pendingUnloads_.clear();

    // The index moves on only past requests that stay; erasing one brings the next into its place.
    for (size_t i = 0; i < pendingAdditive_.size();) {
        auto& r = pendingAdditive_[i];
        // Progress rests at 0.9 while the request waits, for as long as allowSceneActivation is
        // off.
        if (r.framesLeft > 0 || !r.op->allowSceneActivation) {
            if (r.framesLeft > 0) --r.framesLeft;
            r.op->progress_ = 0.9f;
            ++i;
            continue;
        }
        // Copied, because the erase ends the reference, and the scene's builder may queue further
        // loads.
        auto req = r;
        pendingAdditive_.erase(pendingAdditive_.begin() + static_cast<long>(i));
        for (auto& d : buildList)
            if (d.buildIndex == req.buildIndex) LoadNow(d, LoadSceneMode::Additive);
        req.op->progress_ = 1;
        req.op->done_ = true;
    }

    // Single loads come last, so additive scenes loaded above are unloaded again by a single load
    // applied in the same pass.
    if (pendingSingle_) {
        auto& r = *pendingSingle_;
        if (r.framesLeft > 0 || !r.op->allowSceneActivation) {
            if (r.framesLeft > 0) --r.framesLeft;
            r.op->progress_ = 0.9f;
            return;
        }
        // Taken out first, so that a load requested by the new scene's own code becomes the next
        // request and does not cancel this one.
        auto req = std::move(pendingSingle_);
        for (auto& d : buildList)
            if (d.buildIndex == req->buildIndex) {
                LoadNow(d, LoadSceneMode::Single);
                break;
            }
        req->op->progress_ = 1;
        req->op->done_ = true;
    }
}

void Engine::UnloadNow(Scene* scene) {
    // Systems are told while the scene's objects still exist.
    ForEachSystem([scene](System& s) { s.OnSceneUnloading(*scene); });
    for (GameObject* root : std::vector<GameObject*>(scene->roots_)) NotifyDestroy(root);
    FreeMarked();
    // Erasing shifts the indices held by the phase lists, so startedDirty_ forces them to be
    // rebuilt.
    std::erase(behaviours_, nullptr);
    startedDirty_ = true;
    scene->loaded_ = false;
    if (activeScene == scene) activeScene = nullptr;
    std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    // If the active scene went away, the earliest loaded one that remains takes over.
    if (!activeScene && !scenes_.empty()) activeScene = scenes_.front().get();
}

void Engine::LoadNow(const SceneDef& def, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Pending destroys of the old scene go with it.
        ProcessDestroys();
        while (!scenes_.empty()) UnloadNow(scenes_.back().get());
        // A single load also drops pending calls of objects that just went away.
        std::erase_if(invokes_, [](const Scheduled& s) { return !s.owner; });
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = def.name;
    scene->buildIndex_ = def.buildIndex;
    scene->handle_ = nextSceneHandle_++;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // An additive load leaves the active scene as it is, unless there is none.
    if (mode == LoadSceneMode::Single || !activeScene) activeScene = raw;
    {
        // Holds back Awake until the builder has finished. The scope closes after building_ is
        // restored, so roots made in Awake go to the active scene.
        BuildScope scope;
        Scene* prev = building_;
        building_ = raw;
        if (def.builder) def.builder(*raw);
        building_ = prev;
    }
    // Set once the Awake calls are over; Start waits for the next FlushStarts.
    raw->loaded_ = true;
    ForEachSystem([raw](System& s) { s.OnSceneLoaded(*raw); });
    // A copy, so that a listener may add or remove listeners while it is being called.
    auto listeners = loadedListeners;
    for (auto& [id, fn] : listeners) fn(*raw, mode);
}

}  // namespace engine

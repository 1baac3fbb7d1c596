#pragma once
// Event lists of the services. A listener stays connected while its Connection lives, so a
// component that keeps the Connection as a field stops hearing events when it is destroyed.
// Main thread only. A listener may connect or disconnect listeners while an event is
// delivered: one disconnected then is not called any more, one connected then hears only
// later events.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::services {

namespace detail {
struct SignalCore {
    std::vector<std::pair<int, std::shared_ptr<void>>> slots;  // id, std::function<...>
    int nextId = 1;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, int id) : core_(std::move(core)), id_(id) {}
    Connection(Connection&& o) noexcept : core_(std::move(o.core_)), id_(o.id_) { o.id_ = 0; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            core_ = std::move(o.core_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto core = core_.lock())
            std::erase_if(core->slots, [this](const auto& s) { return s.first == id_; });
        core_.reset();
        id_ = 0;
    }
    bool connected() const {
        auto core = core_.lock();
        if (!core) return false;
        for (auto& s : core->slots)
            if (s.first == id_) return true;
        return false;
    }
    int id() const { return id_; }

private:
    std::weak_ptr<detail::SignalCore> core_;
    int id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Slot slot) {
        int id = core_->nextId++;
        core_->slots.emplace_back(id, std::make_shared<Slot>(std::move(slot)));
        return Connection(core_, id);
    }

    void Emit(Args... args) const { EmitSince(0, args...); }

    // Only to listeners connected after the one with this id (ids grow with each Connect):
    // how a late listener is told what earlier ones already heard.
    void EmitSince(int afterId, Args... args) const {
        auto snapshot = core_->slots;
        for (auto& [id, fn] : snapshot) {
            if (id <= afterId || !Connected(id)) continue;
            (*std::static_pointer_cast<Slot>(fn))(args...);
        }
    }

    bool empty() const { return core_->slots.empty(); }
    // The id of the newest listener, 0 when none ever connected.
    int lastId() const { return core_->nextId - 1; }

private:
    bool Connected(int id) const {
        for (auto& s : core_->slots)
            if (s.first == id) return true;
        return false;
    }
    std::shared_ptr<detail::SignalCore> core_ = std::make_shared<detail::SignalCore>();
};

}  // namespace engine::services

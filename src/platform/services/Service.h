#pragma once
// Base of the phone-service interfaces. The service hub calls Tick once per frame, at the
// start of the frame, with the real (unscaled) frame time: stand-ins deliver their results
// there, on the main thread, never inside the call that asked for them. Results that the
// game must not miss arrive no earlier than the next frame, as they would from a real service.
// A callback may outlive the component that passed it: capture a Handle to the component, not
// a raw pointer, and keep listener Connections as fields so they end with the component.
namespace engine::services {

class Service {
public:
    virtual ~Service() = default;
    virtual void Tick(double realDt) {}
};

}  // namespace engine::services

#pragma once
// Sits on each bike model and joins it to the scene's bike controller when the model starts:
// the controller's object (child 0 of "MCParent") is switched on and its references are pointed
// at this model's bodies, joint, rider and smoke. Without "MCParent" it does nothing.
#include "core/Core.h"

class Motorcycle_Controller;

class ConnectToMotorCycle : public engine::Component {
public:
    engine::GameObject* mcObj = nullptr;
    Motorcycle_Controller* mc = nullptr;
    float groundedWeightFactor = 20;  // set per model by the model's data file

    void Start() override;
    // The binding itself (what Start runs).
    void Connect();
};

// Prints traces of scripted rides, a tuning aid (disabled unless asked for):
//   PROBE_MODEL=k PROBE_SCRIPT="T2 TL3 T2 -2" PROBE_MASS=0.5 PROBE_G=40 tests --gtest_also_run_disabled_tests
//   --gtest_filter=RideProbe.*
// A script is phases of letters and a duration: T throttle, L lean back, R lean forward,
// F front brake, B rear brake, - nothing.
#include <sstream>

#include "bike/RideFixture.h"
#include "physics/Rigidbody.h"

using engine::input::Key;

namespace {
class RideProbe : public RideTest {};

TEST_F(RideProbe, DISABLED_Trace) {
    auto env = [](const char* n, const char* d) { const char* v = std::getenv(n); return std::string(v ? v : d); };
    int k = std::stoi(env("PROBE_MODEL", "0"));
    float massScale = std::stof(env("PROBE_MASS", "1"));
    float g = std::stof(env("PROBE_G", "0"));
    float every = std::stof(env("PROBE_EVERY", "0.1"));
    Ride(k);
    if (massScale != 1)
        for (auto* rb : mc->body->transform()->parent()->gameObject()->GetComponentsInChildren<engine::physics::Rigidbody>(true))
            if (!rb->isKinematic()) rb->SetMass(rb->mass() * massScale);
    if (g > 0) mc->groundedWeightFactor = g;
    fmt::print("model {} g {} \n", k, mc->groundedWeightFactor);
    std::istringstream script(env("PROBE_SCRIPT", "T2 TL4 T2 -2"));
    std::string phase;
    while (script >> phase) {
        size_t i = 0;
        while (i < phase.size() && !std::isdigit(static_cast<unsigned char>(phase[i])) && phase[i] != '.') ++i;
        std::string keys = phase.substr(0, i);
        double secs = std::stod(phase.substr(i));
        Throttle(keys.find('T') != std::string::npos);
        FrontBrake(keys.find('F') != std::string::npos);
        RearBrake(keys.find('B') != std::string::npos);
        Lean(keys.find('L') != std::string::npos ? -1.0f : keys.find('R') != std::string::npos ? 1.0f : 0.0f);
        for (double t = 0; t < secs - 1e-6; t += every) {
            Seconds(every);
            if (!mc || !mc->body) {
                fmt::print("the scene was reloaded\n");
                return;
            }
            fmt::print("{:5.2f} {:4} x {:7.2f} v {:6.2f} p {:7.2f} w {:6.2f} wh {:d} st {:d} gnd {:d}{:d} out {:5.1f} rw {:7.1f} cr {:d}\n",
                       engine::Time::time(), keys, X(), Speed(), Pitch(), mc->body->angularVelocity().z, mc->wheeliCanStart,
                       mc->onStoppie, mc->onGround, mc->frontWheelDown, mc->throttleOut,
                       mc->rearWheel->angularVelocity().z, Motorcycle_Controller::crash);
            std::fflush(stdout);
        }
    }
}
}  // namespace

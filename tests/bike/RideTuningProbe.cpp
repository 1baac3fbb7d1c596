// Prints traces of scripted rides, a tuning aid (disabled unless asked for):
//   PROBE_MODEL=k PROBE_SCRIPT="T2 TL3 T2 -2" PROBE_MASS=0.5 PROBE_G=40 tests --gtest_also_run_disabled_tests
//   --gtest_filter=RideProbe.*
// A script is phases of letters and a duration: T throttle, L lean back, R lean forward,
// F front brake, B rear brake, - nothing.
#include <sstream>

#include "bike/RideFixture.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"
#include "menu/ClassState.h"

using engine::input::Key;

namespace {
class RideProbe : public RideTest {};

// Loads one ride, changes the loaded bike in place from the environment variables, then plays the
// script phase by phase and prints a row per sample. The changes live on this scene's bodies and
// controller, so they have to come after Ride, which loads the scene.
TEST_F(RideProbe, DISABLED_Trace) {
    // The default stands in only for an unset variable; one set to nothing comes through as an
    // empty string, on which stoi and stof throw.
    auto env = [](const char* n, const char* d) { const char* v = std::getenv(n); return std::string(v ? v : d); };
    int k = std::stoi(env("PROBE_MODEL", "0"));
    float massScale = std::stof(env("PROBE_MASS", "1"));
    float g = std::stof(env("PROBE_G", "0"));
    // Both the time between rows and the length of each ride step. It has to be positive, since
    // the phase loop advances by it, and Seconds rounds it to whole frames: 0.1 is 6 frames.
    float every = std::stof(env("PROBE_EVERY", "0.1"));
    Ride(k);
    if (massScale != 1)
        for (auto* rb : mc->body->transform()->parent()->gameObject()->GetComponentsInChildren<engine::physics::Rigidbody>(true))
            if (!rb->isKinematic()) rb->SetMass(rb->mass() * massScale);
    // The default of 0 keeps the factor the model came with.
    if (g > 0) mc->groundedWeightFactor = g;
    // Replaces the height alone; x and z are read back first so that PROBE_COMX can be set
    // independently.
    if (const char* cy = std::getenv("PROBE_COMY")) {
        auto c = mc->body->centerOfMass();
        mc->body->SetCenterOfMass({c.x, std::stof(cy), c.z});
    }
    if (const char* cx = std::getenv("PROBE_COMX")) {
        auto c = mc->body->centerOfMass();
        mc->body->SetCenterOfMass({std::stof(cx), c.y, c.z});
    }
    // The mass factors multiply what is already there. With PROBE_MASS 0.5, PROBE_WHEELS 2 and
    // PROBE_FRONTMASS 3, a non-kinematic front wheel ends at 3 times its own mass, the front fork
    // at 1.5 and the rear wheel at 1.
    if (const char* wm = std::getenv("PROBE_WHEELS"))
        for (const char* n : {"FrontWheel", "RearWheel"})
            if (auto* rb = mc->body->transform()->parent()->Find(n)->gameObject()->GetComponent<engine::physics::Rigidbody>())
                rb->SetMass(rb->mass() * std::stof(wm));
    if (const char* fm = std::getenv("PROBE_FRONTMASS"))
        for (const char* n : {"FrontWheel", "FrontFork"})
            if (auto* rb = mc->body->transform()->parent()->Find(n)->gameObject()->GetComponent<engine::physics::Rigidbody>())
                rb->SetMass(rb->mass() * std::stof(fm));
    if (const char* mav = std::getenv("PROBE_MAXW")) mc->body->SetMaxAngularVelocity(std::stof(mav));
    fmt::print("model {} g {} \n", k, mc->groundedWeightFactor);
    std::istringstream script(env("PROBE_SCRIPT", "T2 TL4 T2 -2"));
    std::string phase;
    while (script >> phase) {
        // Splits at the first digit or dot: "TL3" gives keys "TL" and 3 seconds. The dash of "-2"
        // therefore counts as a letter that presses nothing, not as a minus sign. A phase needs
        // its number, since stod throws without one.
        size_t i = 0;
        while (i < phase.size() && !std::isdigit(static_cast<unsigned char>(phase[i])) && phase[i] != '.') ++i;
        std::string keys = phase.substr(0, i);
        double secs = std::stod(phase.substr(i));
        // Every control is set anew for each phase, so a letter left out releases its key, while a
        // key named in two phases running stays held between them. L wins when a phase has both L
        // and R.
        Throttle(keys.find('T') != std::string::npos);
        FrontBrake(keys.find('F') != std::string::npos);
        RearBrake(keys.find('B') != std::string::npos);
        Lean(keys.find('L') != std::string::npos ? -1.0f : keys.find('R') != std::string::npos ? 1.0f : 0.0f);
        // W pumps the throttle: on below 85 degrees nose up, off above, decided once per sample
        // and overriding T.
        const bool pump = keys.find('W') != std::string::npos;
        // The margin absorbs float error: ten steps of 0.7 sum to just under 7 and would otherwise
        // run an eleventh. Steps are not cut to fit, so 0.25 s sampled at 0.1 rides 0.3 s.
        for (double t = 0; t < secs - 1e-6; t += every) {
            if (pump) Throttle(Pitch() < 85);
            Seconds(every);
            // The readings below go through mc->body, which is still null in the first frame after
            // a reload.
            if (!mc || !mc->body) {
                fmt::print("the scene was reloaded\n");
                return;
            }
            // Short form: time:pitch/speed for each sample, all on one line, with an X while
            // crashed.
            if (std::getenv("PROBE_SHORT")) {
                fmt::print("{:.1f}:{:.0f}/{:.1f}{} ", engine::Time::time(), Pitch(), Speed(), Motorcycle_Controller::crash ? "X" : "");
                continue;
            }
            fmt::print("{:5.2f} {:4} x {:7.2f} v {:6.2f} p {:7.2f} w {:6.2f} wh {:d} st {:d} gnd {:d}{:d} out {:5.1f} rw {:7.1f} cr {:d}\n",
                       engine::Time::time(), keys, X(), Speed(), Pitch(), mc->body->angularVelocity().z, mc->wheeliCanStart,
                       mc->onStoppie, mc->onGround, mc->frontWheelDown, mc->throttleOut,
                       mc->rearWheel->angularVelocity().z, Motorcycle_Controller::crash);
            std::fflush(stdout);
        }
    }
    fmt::print("\n");
}
}  // namespace

namespace {

// Scores a set of model settings against the ride's goals (tuning aid, disabled):
//   PROBE_GRID="mass,comx,comy,g,ffric,rfric;..." per line one setting.
struct Setting {
    // mass and wheels are factors on the model's own masses; the other tuned values replace the
    // model's. The defaults stay for whatever a grid line leaves off its end.
    float mass = 1, comx = 0, comy = 0.12f, g = 20, ffric = 1.2f, rfric = 1.2f, wheels = 1, inertia = 0;
};

class RideSearch : public RideTest {
protected:
    // Must run once per freshly loaded ride, because the masses are multiplied in place. The
    // wheels take both factors: mass 0.5 with wheels 2 leaves them as they were.
    void Apply(const Setting& s) {
        auto* root = mc->body->transform()->parent();
        for (auto* rb : root->gameObject()->GetComponentsInChildren<engine::physics::Rigidbody>(true))
            if (!rb->isKinematic()) rb->SetMass(rb->mass() * s.mass);
        for (const char* w : {"FrontWheel", "RearWheel"}) {
            auto* rb = root->Find(w)->gameObject()->GetComponent<engine::physics::Rigidbody>();
            rb->SetMass(rb->mass() * s.wheels);
        }
        mc->groundedWeightFactor = s.g;
        mc->body->SetCenterOfMass({s.comx, s.comy, 0});
        root->Find("FrontWheel")->gameObject()->GetComponent<engine::physics::Collider>()->SetFriction(s.ffric);
        root->Find("RearWheel")->gameObject()->GetComponent<engine::physics::Collider>()->SetFriction(s.rfric);
    }
    // Gives each measurement the same beginning: statics reset, controls released before the bike
    // settles, and a newly loaded bike for Apply to change.
    void Start(int k, const Setting& s) {
        ResetAllClassState();
        Throttle(false); FrontBrake(false); RearBrake(false); Lean(0);
        Ride(k);
        if (!asData) Apply(s);
    }
    // Set by a grid line such as "data5": model 5 is ridden with its own values and Apply is
    // skipped.
    bool asData = false;
    bool Band(float p) const { return p > 58 && p < 120; }
};

// Prints one row per setting from four separate rides: throttle alone, a pumped wheelie with its
// landing, a wheelie on held throttle, and a stoppie.
TEST_F(RideSearch, DISABLED_Grid) {
    int k = std::stoi(std::getenv("PROBE_MODEL") ? std::getenv("PROBE_MODEL") : "0");
    std::istringstream grid(std::getenv("PROBE_GRID") ? std::getenv("PROBE_GRID") : "1,0,0.12,20,1.2,1.2");
    std::string line;
    while (std::getline(grid, line, ';')) {
        Setting s;
        asData = line.rfind("data", 0) == 0;
        // The model chosen here also holds for the lines after it, until another data line changes
        // it.
        if (asData) k = std::stoi(line.substr(4));
        std::sscanf(line.c_str(), "%f,%f,%f,%f,%f,%f,%f", &s.mass, &s.comx, &s.comy, &s.g, &s.ffric, &s.rfric, &s.wheels);
        // Throttle alone.
        Start(k, s);
        Throttle(true);
        float maxAbs = 0, vmax = 0;
        for (int i = 0; i < 300 && mc; ++i) { Step(1, kFrame); mc = Controller(); if (!mc) break; maxAbs = std::max(maxAbs, std::fabs(Pitch())); vmax = std::max(vmax, Speed()); }
        bool tCrash = Motorcycle_Controller::crash;
        float t2 = 0;
        // Wheelie with a player pumping the throttle, then all released.
        Start(k, s);
        Throttle(true);
        Seconds(1.0);
        Lean(-1);
        float reach = -1, inBand = 0, total = 0;
        // Nose-up angle at which the simulated player lets go of the throttle, checked every
        // frame.
        const float pumpAt = std::getenv("PROBE_PUMP") ? std::stof(std::getenv("PROBE_PUMP")) : 90;
        for (int i = 0; i < 300; ++i) {
            Throttle(Pitch() < pumpAt);
            Step(1, kFrame);
            mc = Controller();
            if (!mc || Motorcycle_Controller::crash) break;
            float p = Pitch();
            // Seconds from leaning back to the first frame in the band, so frame 30 gives 0.5; -1
            // means it never got there.
            if (reach < 0 && Band(p)) reach = i * static_cast<float>(kFrame);
            // Counting starts once the band is reached, so the climb does not lower the share: 180
            // frames inside out of 240 is 75%.
            if (reach >= 0) { total += 1; if (Band(p)) inBand += 1; }
        }
        bool wCrash = Motorcycle_Controller::crash;
        float land = -1;
        if (!wCrash && mc) {
            Throttle(false); Lean(0);
            for (int i = 0; i < 240; ++i) { Step(1, kFrame); mc = Controller(); if (!mc || Motorcycle_Controller::crash) break; if (mc->frontWheelDown) { land = i * static_cast<float>(kFrame); break; } }
        }
        // The same flag as wCrash, read after the landing, so a crash in the wheelie itself shows
        // both marks in the row.
        bool rCrash = Motorcycle_Controller::crash;
        // Wheelie with the throttle held: how long it stays.
        Start(k, s);
        Throttle(true);
        Seconds(1.0);
        Lean(-1);
        float heldReach = -1;
        for (int i = 0; i < 300; ++i) {
            Step(1, kFrame);
            mc = Controller();
            if (!mc) break;
            float p = Pitch();
            if (heldReach < 0 && Band(p)) heldReach = i;
            // Ends at the first frame outside the band, so t2 is the length of the first stay
            // only: in at frame 45 and out at 117 is 1.2 s. heldReach is a frame index, unlike
            // reach.
            if (heldReach >= 0 && !Band(p)) { t2 = (i - heldReach) * static_cast<float>(kFrame); break; }
            if (heldReach >= 0) t2 = (i - heldReach) * static_cast<float>(kFrame);
        }
        // Stoppie at speed.
        Start(k, s);
        Throttle(true);
        Seconds(2.5);
        float v0 = Speed();
        Throttle(false);
        Lean(1);
        FrontBrake(true);
        float sReach = -1, sIn = 0, sTot = 0, minP = 0;
        for (int i = 0; i < 240; ++i) {
            Step(1, kFrame);
            mc = Controller();
            if (!mc || Motorcycle_Controller::crash) break;
            float p = Pitch();
            minP = std::min(minP, p);
            bool in = p < -30 && p > -65;
            if (sReach < 0 && in) sReach = i * static_cast<float>(kFrame);
            // Frames with the front wheel at 1 or slower are left out, so a bike that has nearly
            // stopped does not count against the hold.
            if (sReach >= 0 && mc->frontWheel->velocity().x > 1) { sTot += 1; if (in) sIn += 1; }
        }
        bool sCrash = Motorcycle_Controller::crash;
        // A reach or land of -1.00 means it did not happen; a share is 0% when its band was never
        // reached.
        fmt::print("{:>28} | T max {:4.0f} v {:4.1f}{} | W reach {:4.2f} in {:3.0f}% land {:4.2f}{}{} held {:4.2f} | S v0 {:4.1f} reach {:4.2f} in {:3.0f}% min {:4.0f}{}\n",
                   line, maxAbs, vmax, tCrash ? " CRASH" : "", reach, total > 0 ? 100 * inBand / total : 0, land,
                   wCrash ? " CRASH" : "", rCrash ? " RCRASH" : "", t2, v0, sReach, sTot > 0 ? 100 * sIn / sTot : 0, minP,
                   sCrash ? " CRASH" : "");
        std::fflush(stdout);
    }
}

}  // namespace

// kestrine-record: rides a map headless on a chosen bike, played from a timeline of input, and
// records the ride with the development recorder into a ride-text file. The challengers' ghost
// files (assets/Levels<N>.json) and the opponent rides of the local server are made this way.
//
//   kestrine-record --scene scene3 --challenger 5 --input tools/ghosts/Levels5.input.json
//                   --seconds 45 --out assets/Levels5.json
//   kestrine-record --scene scene5 --bike-type 3 --input ride.json --seconds 30 --out ride3.json
//
// The bike is a built-in record: challenger N of the challenger table, or the shop record of
// bike model K. The ride is a story run late in the story (every trick open, the map's own
// finish), so the controls behave as for a skilled player. The ride is recorded from the scene's
// start until --seconds (or the finish); a crash fails the recording (exit 3) unless
// --allow-crash. A summary line tells the ride's length, its marks and tricks, its steepest
// wheelie and stoppie.
//
// --pilot PLAN.json --write-input FILE: instead of a timeline, a pilot rides the plan's
// manoeuvres (ride, wheelie, stoppie, trick keys) by watching the bike, and the input it gave
// is written as a timeline; the ride is then ridden again from that timeline alone, and the two
// recordings must match byte for byte (the timeline is what remakes the ride).
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "RidePilot.h"
#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "bike/Motorcycle_Controller.h"
#include "core/Core.h"
#include "device/Folders.h"
#include "input/Input.h"
#include "input/InputScript.h"
#include "menu/ClassState.h"
#include "menu/MainmenuManager.h"
#include "menu/SceneList.h"
#include "record/JsonRecorder.h"
#include "record/RideText.h"
#include "ride/StoryModeScript.h"
#include "store/Preferences.h"

namespace fs = std::filesystem;
using MC = Motorcycle_Controller;
using MM = MainmenuManager;

namespace {

struct Options {
    std::string scene = "scene3";
    int challenger = -1;
    int bikeType = -1;
    std::string input;
    std::string pilot;
    std::string writeInput;
    std::string out;
    double seconds = 0;
    int mode = 10;
    bool allowCrash = false;
    bool verbose = false;
};

std::optional<std::string> BuiltInRecord(const Options& o) {
    std::ifstream in(engine::device::Folders::AssetsFolder() / "bikes" / "builtin_records.json");
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    const char* table = o.challenger >= 0 ? "challengersList" : "shopbike";
    const int index = o.challenger >= 0 ? o.challenger : o.bikeType;
    if (!j.contains(table) || index < 0 || index >= static_cast<int>(j[table].size())) return std::nullopt;
    return j[table][static_cast<size_t>(index)].get<std::string>();
}

MC* Controller() {
    engine::GameObject* parent = engine::GameObject::Find("MCParent");
    if (!parent || parent->transform()->childCount() == 0) return nullptr;
    return parent->transform()->GetChild(0)->gameObject()->GetComponent<MC>();
}

struct Result {
    bool ok = false;
    bool crashed = false;
    std::string text;
    std::string summary;
};

std::string Summary(const std::string& text, int score) {
    auto ride = RideText::Parse(text);
    if (!ride) return "no ride";
    float up = 0, down = 0, x0 = 0, x1 = 0;
    for (const auto& s : ride->samples) {
        float p = s.euler[0].z > 180 ? s.euler[0].z - 360 : s.euler[0].z;
        up = std::max(up, p);
        down = std::min(down, p);
    }
    if (!ride->samples.empty()) {
        x0 = ride->samples.front().position[0].x;
        x1 = ride->samples.back().position[0].x;
    }
    int tricks = 0;
    std::ostringstream kinds;
    for (const auto& m : ride->marks) {
        if (m.recordFun > 0) ++tricks;
        kinds << m.recordFun << " ";
    }
    char line[256];
    std::snprintf(line, sizeof line, "%.1f s, %zu samples, %zu marks (%d tricks), %.0f m ridden, wheelie up to %.0f deg, stoppie down to %.0f deg, score %d",
                  static_cast<double>(ride->samples.size()) * 0.035, ride->samples.size(), ride->marks.size(), tricks,
                  static_cast<double>(x1 - x0), static_cast<double>(up), static_cast<double>(down), score);
    return std::string(line) + "\n  marks: " + kinds.str();
}

// One ride from a fresh engine: the timeline played, or the pilot flying the plan.
Result Ride(const Options& o, const std::string& record, const engine::input::InputScript* timeline, RidePilot* pilot) {
    engine::Engine::Reset();
    engine::store::Preferences::CloseMain();
    ResetAllClassState();
    engine::Application::isHeadless = true;
    RegisterGameScenes();
    MM::gameMode = o.mode;
    StoryModeScript::runNo = 30;
    MM::chalengeComplete = 19;
    MM::shopBikeSelected = 1;
    MM::gyroValue = 100;  // a full gyro, as a skilled player keeps it
    auto bike = std::make_shared<BikeObject>();
    if (!BikeObject::TryParse(record, *bike)) return {};
    MM::bikePurchaseList = {bike};
    MM::storyModeBike = 0;
    if (timeline) engine::input::Input::Play(*timeline);
    engine::SceneManager::LoadScene(o.scene);

    auto& eng = engine::Engine::Get();
    const double dt = 1.0 / 60.0;
    const int frames = static_cast<int>(o.seconds * 60);
    JsonRecorder* rec = nullptr;
    Result r;
    for (int f = 0; f < frames && !BodyTrigger::finish; ++f) {
        if (pilot) pilot->Before(f, Controller());
        eng.Frame(dt);
        if (!rec)
            if (engine::GameObject* body = engine::GameObject::Find("Body")) {
                rec = body->AddComponent<JsonRecorder>();
                rec->outputFile = fs::path(engine::device::Folders::DataFolder()) / "ride.json";
            }
        if (MC::crash && !r.crashed) {
            r.crashed = true;
            MC* mc = Controller();
            std::fprintf(stderr, "kestrine-record: crash at %.2f s, x %.1f\n", f * dt,
                         mc && mc->body ? static_cast<double>(mc->body->transform()->position().x) : 0.0);
            if (!o.allowCrash) break;
        }
        if (o.verbose && f % 15 == 0)
            if (MC* mc = Controller(); mc && mc->body) {
                float p = mc->bodyZRot > 180 ? mc->bodyZRot - 360 : mc->bodyZRot;
                std::fprintf(stderr, "%6.2f s x %7.1f v %5.1f pitch %6.1f trick %3d ground %d%d\n", f * dt,
                             static_cast<double>(mc->body->transform()->position().x),
                             static_cast<double>(mc->body->velocity().x), static_cast<double>(p), mc->TrickNo(),
                             mc->onGround, mc->frontWheelDown);
            }
    }
    if (!rec) return r;
    if (JsonRecorder::recordtStarted) rec->recordCancel();
    if (rec->writtenFile.empty()) return r;
    std::ifstream in(rec->writtenFile, std::ios::binary);
    r.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    r.summary = Summary(r.text, MC::score);
    r.ok = !r.text.empty();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"kestrine-record: records a ride ridden from a timeline of input"};
    Options o;
    app.add_option("--scene", o.scene, "the ride map");
    auto* ch = app.add_option("--challenger", o.challenger, "ride challenger N's bike (the challenger table)");
    auto* bt = app.add_option("--bike-type", o.bikeType, "ride the shop record of bike model K");
    ch->excludes(bt);
    auto* in = app.add_option("--input", o.input, "the timeline of input to ride (JSON, see input/InputScript.h)");
    auto* pl = app.add_option("--pilot", o.pilot, "a plan of manoeuvres for the pilot instead of a timeline");
    in->excludes(pl);
    app.add_option("--write-input", o.writeInput, "with --pilot: where the pilot's timeline goes");
    app.add_option("--out", o.out, "the ride-text file to write")->required();
    app.add_option("--seconds", o.seconds, "seconds of game time to record (the finish ends it sooner)")->required();
    app.add_option("--mode", o.mode, "the game mode to ride in (default 10, a story run)");
    app.add_flag("--allow-crash", o.allowCrash, "keep recording after a crash");
    app.add_flag("--verbose", o.verbose, "print the bike's state four times a second");
    CLI11_PARSE(app, argc, argv);
    if (o.challenger < 0 && o.bikeType < 0) {
        std::fprintf(stderr, "kestrine-record: give --challenger or --bike-type\n");
        return 2;
    }
    if (o.input.empty() == o.pilot.empty() || (!o.pilot.empty() && o.writeInput.empty())) {
        std::fprintf(stderr, "kestrine-record: give --input, or --pilot with --write-input\n");
        return 2;
    }
    auto record = BuiltInRecord(o);
    if (!record) {
        std::fprintf(stderr, "kestrine-record: no such built-in bike record\n");
        return 2;
    }
    // The game's files go to a folder of their own, so no player's preferences are touched.
    const fs::path data = fs::temp_directory_path() / ("kestrine-record-" + std::to_string(::getpid()));
    fs::create_directories(data);
    engine::device::Folders::SetDataFolder(data);

    std::string timelineText, flownText;
    if (!o.pilot.empty()) {
        std::string error;
        auto plan = RidePilot::LoadPlan(o.pilot, &error);
        if (!plan) {
            std::fprintf(stderr, "kestrine-record: %s\n", error.c_str());
            return 2;
        }
        RidePilot pilot(std::move(*plan));
        Result flown = Ride(o, *record, nullptr, &pilot);
        timelineText = pilot.Timeline();
        flownText = flown.text;
        std::ofstream(o.writeInput, std::ios::binary) << timelineText;
        std::printf("pilot: %s\n", flown.ok ? flown.summary.c_str() : "no ride");
        if (!flown.ok || (flown.crashed && !o.allowCrash)) return 3;
    } else {
        std::ifstream f(o.input, std::ios::binary);
        timelineText.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    std::string error;
    auto timeline = engine::input::InputScript::Parse(timelineText, &error);
    if (!timeline) {
        std::fprintf(stderr, "kestrine-record: %s\n", error.c_str());
        return 2;
    }
    Result r = Ride(o, *record, &*timeline, nullptr);
    if (!o.pilot.empty() && r.text != flownText) {
        std::fprintf(stderr, "kestrine-record: the timeline does not ride as the pilot rode\n");
        return 3;
    }
    engine::Engine::Reset();
    engine::store::Preferences::CloseMain();
    std::error_code ec;
    fs::remove_all(data, ec);
    if (!r.ok) {
        std::fprintf(stderr, "kestrine-record: nothing was recorded\n");
        return 3;
    }
    std::printf("%s: %s\n", o.out.c_str(), r.summary.c_str());
    if (r.crashed && !o.allowCrash) return 3;
    std::ofstream(o.out, std::ios::binary) << r.text;
    return 0;
}

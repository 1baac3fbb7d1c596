// The engine sound and the music: the simulated rpm and the two-source mix as rules, the packs
// and the old sound on a ridden bike, the synthesiser presets' notes, and the music player's
// playlist (no sound device: the mixer runs silently in real time).
#include <cmath>
#include <limits>

#include "audio/AudioSource.h"
#include "audio/EngineSound.h"
#include "audio/EngineSynth.h"
#include "bike/BgMusicController.h"
#include "bike/BikeEngineSound.h"
#include "bike/BikeSoundAdjusster.h"
#include "bike/BikeSpeedReader.h"
#include "bike/EngineSoundPacks.h"
#include "bike/EngineSoundRules.h"
#include "bike/RideFixture.h"
#include "bike/SceneLookup.h"
#include "menu/MainmenuManager.h"

namespace {

namespace rules = EngineSoundRules;
// Checks the sound at three levels: pure rules called with literal inputs, the synthesiser
// rendered into a buffer and measured, and whole scenes stepped frame by frame whose components
// are then read back. The ride tests steer what sounds through preferences and statics, so a test
// that rides more than once calls ResetAllClassState between the rides. The music tests install
// their own two-scene build list and follow the static audioStaticIndex, which outlives a scene
// load.
constexpr float kDt = 1.0f / 60;

TEST(EngineRpmTest, TheRpmMovesTowardItsTargetByTheFrameTime) {
    struct Case {
        const char* what;
        float rpm;
        // Positional, in the order the cases rely on: throttle held, clutch, burnout, crashed,
        // share of the top speed, frame time in seconds.
        rules::RpmInput in;
        float expected;
    };
    auto held = [](float temp) { return rules::RpmInput{true, false, false, false, temp, kDt}; };
    // While the throttle is held the rpm covers dt of the distance to its target: 7000 x speed
    // share x a factor that drops as the rpm climbs. At 1749 rpm and share 0.1 that is 700 x 6 =
    // 4200, a rise of 2451 / 60, about 41. At 1750 the factor is 4 and the target 2800, so the two
    // neighbouring cases pin the boundary. A target under the current rpm pulls it down, as at
    // 5834.
    const Case cases[] = {
        {"top speed, 6000: target 7000 x 1 x 1", 6000, held(1), 6000 + 1000 * kDt},
        {"top speed, 5500: 7000 x 1.5", 5500, held(1), 5500 + 5000 * kDt},
        {"top speed, 5000: 7000 x 2", 5000, held(1), 5000 + 9000 * kDt},
        {"below a quarter: x 6", 1749, held(0.1f), 1749 + (4200 - 1749) * kDt},
        {"a quarter: x 4", 1750, held(0.1f), 1750 + (2800 - 1750) * kDt},
        {"five sixths and up: x 1", 5834, held(0.5f), 5834 + (3500 - 5834) * kDt},
        {"faster than the top speed: the top at once", 2000, held(1.2f), 7000},
        {"clutch rev", 3000, {true, true, false, false, 0, kDt}, 3000 + 10000 * kDt},
        {"clutch at the top stays there", 7000, {true, true, false, false, 0, kDt}, 7000},
        {"burnout below the top", 4000, {true, false, true, false, 0, kDt}, 4000 + 10000 * kDt},
        {"released: 1200 a second down", 7000, {false, false, false, false, 0, kDt}, 7000 - 1200 * kDt},
        {"released at idle", 900, {false, false, false, false, 0, kDt}, 900},
        {"released below idle: not raised", 500, {false, false, false, false, 0, kDt}, 500},
        {"crashed: ten times faster down as well", 7000, {false, false, false, true, 0, kDt}, 7000 - 1200 * kDt - 12000 * kDt},
        {"crashed: never below 0", 100, {false, false, false, true, 0, kDt}, 0},
        {"a long frame blends at most all the way", 7000, {false, false, false, false, 0, 2.0f}, 5800},
        {"a broken rpm starts again from idle", std::numeric_limits<float>::quiet_NaN(), {false, false, false, false, 0, kDt}, 900},
    };
    for (const Case& c : cases) EXPECT_NEAR(rules::NextRpm(c.rpm, {}, c.in), c.expected, 0.01f) << c.what;

    // A release from the top winds down to idle in some five seconds and stays there.
    float rpm = 7000;
    // Each frame takes off 1200 / 60 = 20 rpm, so 6100 rpm are gone after about 305 of the 360
    // frames. The last step starts above 900 and may land up to 20 below it, hence the bounds 880
    // and 900.
    for (int i = 0; i < 360; ++i) rpm = rules::NextRpm(rpm, {}, {false, false, false, false, 0, kDt});
    EXPECT_LE(rpm, 900);
    EXPECT_GT(rpm, 880);
}

TEST(EngineRpmTest, TheSpeedShareReadsAMissingTopSpeedAsTheUsualOne) {
    // A cap of 160 corresponds to a velocity of 16, so 8 gives 0.5. A cap of zero or less counts
    // as 160, which keeps the division defined, and an infinite velocity gives 0 instead of
    // spreading into the pitch.
    EXPECT_FLOAT_EQ(rules::SpeedShare(8, 160), 0.5f);
    EXPECT_FLOAT_EQ(rules::SpeedShare(8, 0), 0.5f) << "speedCap 0";
    EXPECT_FLOAT_EQ(rules::SpeedShare(8, -5), 0.5f);
    EXPECT_FLOAT_EQ(rules::SpeedShare(std::numeric_limits<float>::infinity(), 160), 0);
}

TEST(TwoSourceEngineTest, PitchesAndVolumesStayInRangeAndAClutchRevIsHeardFromAStandstill) {
    struct Case {
        const char* what;
        float pitch;
        bool clutch, throttle;
        float velocity, speedCap;
        float expectedPitch;
    };
    // Without a clutch rev the pitch is the speed share, taken without sign and capped at 1, and
    // the previous pitch has no influence. Clutch and throttle together multiply the previous
    // pitch by 1.05 instead, with 0.1 as the least starting value: from 0 the result is 0.1 x 1.05
    // = 0.105, since multiplying 0 itself would never leave 0.
    const Case cases[] = {
        {"standing", 0.1f, false, false, 0, 160, 0},
        {"half the top speed", 0.1f, false, true, 8, 160, 0.5f},
        {"faster than the top (downhill)", 0.1f, false, true, 40, 160, 1},
        {"rolling back", 0.1f, false, false, -8, 160, 0.5f},
        {"no top speed on the record", 0.1f, false, true, 8, 0, 0.5f},
        {"clutch without throttle follows the wheel", 0.8f, true, false, 0, 160, 0},
        {"clutch rev from silence starts at the resting pitch", 0, true, true, 0, 160, 0.105f},
        {"clutch rev grows 5 %", 0.5f, true, true, 0, 160, 0.525f},
        {"clutch rev tops out at 1", 0.99f, true, true, 0, 160, 1},
    };
    for (const Case& c : cases) {
        const auto m = rules::NextTwoSource(c.pitch, c.clutch, c.throttle, c.velocity, c.speedCap);
        EXPECT_NEAR(m.pitch, c.expectedPitch, 1e-5f) << c.what;
        // The idle recording runs one whole step of pitch above the high one, and the two volumes
        // are complementary, so the mix neither swells nor drops out as it crosses over.
        EXPECT_NEAR(m.idlePitch, m.pitch + 1, 1e-6f) << c.what;
        EXPECT_NEAR(m.idleVolume + m.highVolume, 1, 1e-6f) << c.what;
        for (float v : {m.idleVolume, m.highVolume, m.highPitch}) {
            EXPECT_GE(v, 0) << c.what;
            EXPECT_LE(v, 1) << c.what;
        }
    }
    float pitch = 0;
    // The bound of 100 ends the loop even if the pitch stops growing. After 47 steps it is about
    // 0.991 and the 48th takes it past 1, where it is capped. The growth counts calls, as no frame
    // time is passed in.
    int frames = 0;
    while (pitch < 1 && frames < 100) pitch = rules::NextTwoSource(pitch, true, true, 0, 160).pitch, ++frames;
    EXPECT_EQ(frames, 48) << "0.1 x 1.05^n reaches 1 in 48 frames";
}

// Strength of one frequency in a signal (Goertzel).
double Power(const std::vector<float>& s, double hz, int rate) {
    // A two-term recurrence tuned to one frequency, much cheaper than a full transform when only a
    // few frequencies are wanted. s1 and s2 hold the last two outputs and must start at 0 for each
    // call.
    double w = 2 * 3.141592653589793 * hz / rate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (float x : s) {
        double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Dividing by the length once leaves a steady tone's result growing with the signal, so only
    // results from equally long signals can be compared. The signal must not be empty.
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<double>(s.size());
}

TEST(EngineSoundPacksTest, EveryFamilySoundsItsNoteAtTheSimulatedRpm) {
    const auto& table = EngineSoundPacks::Get();
    ASSERT_GE(table.packs.size(), 8u) << "at least eight packs a model";
    ASSERT_EQ(table.families.size(), 5u);
    constexpr int kRate = 22050;
    for (const auto& [family, bikeType] : table.families) {
        const auto& pack = table.PackOf(bikeType);
        for (float rpm : {1500.0f, 4000.0f, 6800.0f}) {
            engine::audio::EngineSynth synth(pack.synth);
            synth.SetRpm(rpm);
            std::vector<float> s(static_cast<size_t>(0.2f * kRate));
            synth.Render(s.data(), static_cast<int>(s.size()), kRate);  // settle
            // Sized for one full second, which separates frequencies about 1 Hz apart, fine enough
            // to tell a harmonic from the midpoint between two. The synth keeps its state, so this
            // stretch continues after the settling one.
            s.assign(static_cast<size_t>(kRate), 0);
            synth.Render(s.data(), static_cast<int>(s.size()), kRate);
            float peak = 0;
            for (float x : s) peak = std::max(peak, std::fabs(x));
            EXPECT_GT(peak, 0.05f) << family << " at " << rpm;
            EXPECT_LE(peak, 1.0f) << family << " at " << rpm;
            // The comb of the engine's note: its harmonics stand well above the gaps between them.
            const double note = synth.NoteFrequency(rpm);
            double on = 0, off = 0;
            for (int k = 1; k <= 12; ++k) {
                // Stops at 8820 Hz, below the 11025 Hz this rate can represent. For a 1000 Hz note
                // k = 8 still counts (8500) and k = 9 does not (9500). Leaving before either sum
                // is touched keeps the same number of terms in both.
                if (note * (k + 0.5) > kRate / 2.5) break;
                on += Power(s, note * k, kRate);
                off += Power(s, note * (k + 0.5), kRate);
            }
            EXPECT_GT(on, 8 * off) << family << " at " << rpm << " rpm: the note " << note << " Hz";
        }
    }
}

class EngineSoundRideTest : public RideTest {
protected:
    // The ridden bike's own (every model standing in the scene has them).
    engine::GameObject* Own(const char* name) const {
        // Searches under the ridden body instead of the whole scene, because other bikes carry
        // objects of the same names. mc must already be set by a ride.
        engine::Transform* t = mc->body->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    BikeSoundAdjusster* Adjuster() const { return Own("EngineSound")->GetComponent<BikeSoundAdjusster>(); }
    std::vector<int> EnabledPacks() const {
        std::vector<int> on;
        const auto* a = Adjuster();
        for (size_t i = 0; i < a->allChildren.size(); ++i)
            if (a->allChildren[i]->enabled()) on.push_back(static_cast<int>(i));
        return on;
    }
};

TEST_F(EngineSoundRideTest, ExactlyTheModelsPackAndTheNextAreOnAndTheFirstIsFed) {
    for (int model : {0, 8}) {
        SCOPED_TRACE("model " + std::to_string(model));
        Ride(model);
        auto* a = Adjuster();
        ASSERT_NE(a, nullptr);
        const int pack = EngineSoundPacks::Get().PackIndex(model);
        ASSERT_EQ(a->allChildren.size(), EngineSoundPacks::Get().packs.size());
        std::vector<int> expected{pack};
        // The last pack in the table has no successor, so then only one is expected.
        if (pack + 1 < static_cast<int>(a->allChildren.size())) expected.push_back(pack + 1);
        EXPECT_EQ(EnabledPacks(), expected);
        auto* reader = a->bikeSpeedReader;
        ASSERT_NE(reader, nullptr);
        const float idle = reader->rpm;
        Throttle(true);
        Seconds(1.5);
        EXPECT_GT(reader->rpm, idle + 1000) << "the engine revs up with the bike";
        EXPECT_FLOAT_EQ(a->allChildren[static_cast<size_t>(pack)]->currentRpm(), reader->rpm);
        EXPECT_FALSE(a->allChildren[static_cast<size_t>(pack)]->rpmLimiter());
        Throttle(false);
        // Throttle off and brake on first take the speed off, so that the revving that follows
        // comes from the clutch and not from the ride.
        RearBrake(true);
        Seconds(2);
        RearBrake(false);
        Clutch(true);
        Throttle(true);
        Seconds(0.3);
        EXPECT_TRUE(a->allChildren[static_cast<size_t>(pack)]->rpmLimiter()) << "on the clutch the limiter holds";
        Clutch(false);
        Throttle(false);
        // The pause silences the fed pack.
        engine::Time::SetTimeScale(0);
        Step(1, kFrame);
        // One frame is enough: the fed pack is set to 0 at once instead of winding down.
        EXPECT_EQ(a->allChildren[static_cast<size_t>(pack)]->currentRpm(), 0);
        engine::Time::SetTimeScale(1);
        ResetAllClassState();
    }
}

TEST_F(EngineSoundRideTest, TheOldSoundAndTheSoundSwitchChooseWhatSounds) {
    // The old engine: the synthesised one goes, the two recordings of the model's pack play.
    prefs().SetInt("OldSound", 1);
    Ride(9);
    EXPECT_FALSE(Own("EngineSound")->activeSelf());
    auto* old = Own("OldEngineSound")->GetComponent<BikeEngineSound>();
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->enabled());
    ASSERT_TRUE(old->idleAudio && old->highRpmAudio);
    Seconds(0.5);
    EXPECT_TRUE(old->idleAudio->isPlaying() && old->highRpmAudio->isPlaying()) << "started a second after the ride";
    const auto& pack = EngineSoundPacks::Get().PackOf(9);
    EXPECT_EQ(old->idleAudio->clip()->name(), EngineSoundPacks::IdleClip(pack));
    EXPECT_EQ(old->highRpmAudio->clip()->name(), EngineSoundPacks::HighClip(pack));
    Throttle(true);
    Seconds(2);
    EXPECT_GT(old->highRpmAudio->volume(), 0.15f) << "the high recording comes in with the speed";
    EXPECT_NEAR(old->idleAudio->pitch(), old->highRpmAudio->pitch() + 1, 1e-5f);

    // Sound off: neither engine sounds.
    ResetAllClassState();
    // The value 1 means sound off here. OldSound is still 1, so the old engine stays the chosen
    // one and only its two sources are disabled.
    prefs().SetInt("SoundStatus", 1);
    Ride(9);
    EXPECT_FALSE(Own("EngineSound")->activeSelf());
    old = Own("OldEngineSound")->GetComponent<BikeEngineSound>();
    EXPECT_FALSE(old->idleAudio->enabled());
    EXPECT_FALSE(old->highRpmAudio->enabled());
    // SoundStatus is not written again and still holds 1. With the old sound no longer chosen, the
    // BikeEngineSound component itself is off, not just its sources.
    prefs().SetInt("OldSound", 0);
    ResetAllClassState();
    Ride(9);
    EXPECT_FALSE(Own("EngineSound")->activeSelf());
    EXPECT_FALSE(Own("OldEngineSound")->GetComponent<BikeEngineSound>()->enabled());
}

TEST_F(EngineSoundRideTest, AWatchedRunPlaysTheRivalsRecordingsOneAfterTheOther) {
    prefs().SetInt("OldSound", 1);
    MainmenuManager::gameMode = 14;
    MainmenuManager::chalengeComplete = 11;  // a challenger with a run to watch
    MainmenuManager::bikePurchaseList.push_back(ShopRecord(3));
    engine::SceneManager::LoadScene("scene3");
    Step(2, kFrame);
    auto playing = [this] {
        // Gathers from every bike in the scene, so comparing with a one-element list also proves
        // that no second engine is playing.
        std::vector<std::string> names;
        for (auto* e : eng().template FindObjectsOfType<BikeEngineSound>())
            if (e->enabled() && e->idleAudio && e->idleAudio->isPlaying()) names.push_back(e->idleAudio->clip()->name());
        return names;
    };
    EXPECT_EQ(playing(), std::vector<std::string>{"rivalAudio1"});
    Seconds(15);
    EXPECT_EQ(playing(), std::vector<std::string>{"rivalAudio2"}) << "15 s in the second recording";
}

// --- The music player ---------------------------------------------------------------------

class MusicPlayerTest : public GameTest {
protected:
    static std::shared_ptr<const engine::audio::AudioClip> Clip(const std::string& name, float seconds) {
        // At 100 samples a second a 0.5 s clip is just 50 samples, and the constant 0.1 is enough
        // because only the playing time matters.
        return std::make_shared<engine::audio::AudioClip>(name, 100, std::vector<float>(static_cast<size_t>(seconds * 100), 0.1f));
    }
    // Two scenes: a menu and a ride map, each bringing a player with `clips`.
    void Scenes(std::vector<std::shared_ptr<const engine::audio::AudioClip>> clips) {
        // The clips are captured by value because the builder runs at each later scene load, long
        // after this call has returned.
        auto builder = [clips](engine::Scene&) {
            auto* go = engine::GameObject::Create("BGMusic");
            go->AddComponent<engine::audio::AudioSource>()->SetPlayOnAwake(false);
            go->AddComponent<BgMusicController>()->audioClip = clips;
        };
        engine::SceneManager::SetBuildList({{0, "Menu", builder}, {1, "scene9", builder}});
    }
    static BgMusicController* Player() { return engine::GameObject::Find("BGMusic")->GetComponent<BgMusicController>(); }
    static std::string Playing() {
        auto* a = Player()->curruntAudio;
        return a->isPlaying() && a->clip() ? a->clip()->name() : "";
    }
};

TEST_F(MusicPlayerTest, EveryTrackEndMovesTheIndexOnOnceEvenAcrossAPause) {
    Scenes({Clip("a", 0.5f), Clip("b", 0.5f), Clip("c", 0.5f)});
    engine::SceneManager::LoadScene("scene9");
    Step(1);
    // Set after the load, because an arriving player draws its own index and would overwrite an
    // earlier value.
    BgMusicController::audioStaticIndex = 0;
    Step(1);
    ASSERT_EQ(Playing(), "a");
    // 0.5 s tracks for 3.3 s, paused for a second of it: six ends, six moves, in turn.
    std::string order = "a";
    // At 60 frames a second, 198 frames hold 6.6 track lengths, hence six ends. That count
    // includes the 60 paused frames: the music plays on while the time scale is 0. Were it held,
    // the remaining 2.3 s would give only four.
    for (int i = 0; i < 198; ++i) {
        engine::Time::SetTimeScale(i >= 40 && i < 100 ? 0 : 1);
        Step(1);
        std::string now = Playing();
        // Adds a name only when the track changes and passes over frames in which nothing plays.
        // An index moved twice at one end would show up as a skipped letter.
        if (!now.empty() && now != std::string(1, order.back())) order += now;
    }
    EXPECT_EQ(order, "abcabca");
}

TEST_F(MusicPlayerTest, NoTrackOrOneTrackIsAPlaylistToo) {
    Scenes({});
    engine::SceneManager::LoadScene("scene9");
    Step(30);
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(BgMusicController::audioStaticIndex, 0);
    Player()->NextSong();
    EXPECT_EQ(Playing(), "");

    engine::Engine::Reset();
    Scenes({Clip("only", 0.5f)});
    engine::SceneManager::LoadScene("scene9");
    Step(1);
    EXPECT_EQ(BgMusicController::audioStaticIndex, 0);
    // About 1.7 s, so the single 0.5 s track ends three times and the index has to wrap to 0 at
    // each end.
    for (int i = 0; i < 100; ++i) {
        Step(1);
        EXPECT_EQ(BgMusicController::audioStaticIndex, 0);
    }
    EXPECT_EQ(Playing(), "only") << "it starts again";
}

TEST_F(MusicPlayerTest, AnArrivingPlayerDrawsANewTrackAndGoesAndTheMenuWaitsForItsStartUp) {
    // Tracks of 30 s cannot end during this test, so an index change comes from a draw or from the
    // test itself.
    Scenes({Clip("a", 30), Clip("b", 30), Clip("c", 30)});
    engine::SceneManager::LoadScene("Menu");
    Step(5);
    EXPECT_EQ(Playing(), "") << "the menu plays once its start-up has asked";
    BgMusicController::mainmenuLoaded = true;
    Step(1);
    const std::string first = Playing();
    EXPECT_FALSE(first.empty());
    BgMusicController* player = Player();
    // A draw over three tracks yields 0 or 1, so 2 is a value the first arriving copy visibly has
    // to replace. The twenty loads below repeat the check because the draw is random.
    BgMusicController::audioStaticIndex = 2;  // the launch moved it on
    MainmenuManager::musicOn = false;
    Step(1);
    EXPECT_TRUE(player->curruntAudio->mute()) << "music off mutes outside the rides";
    MainmenuManager::musicOn = true;
    for (int i = 0; i < 20; ++i) {
        engine::SceneManager::LoadScene("scene9");
        Step(1);
        ASSERT_EQ(Player(), player) << "the first player stays, its copy goes";
        EXPECT_LE(BgMusicController::audioStaticIndex, 1) << "the copy drew 0 or 1 of three";
        Step(1);
        EXPECT_EQ(Playing(), std::string(1, "abc"[BgMusicController::audioStaticIndex])) << "the ride plays the drawn track";
    }
    // A won ride switches the music off for its jingle; the next scene (the same map again too)
    // has it back.
    player->curruntAudio->SetEnabled(false);
    // Several frames show that the controller does not switch the source back on by itself within
    // the same scene.
    Step(3);
    EXPECT_EQ(Playing(), "");
    engine::SceneManager::LoadScene("scene9");
    Step(2);
    EXPECT_NE(Playing(), "");
}

}  // namespace

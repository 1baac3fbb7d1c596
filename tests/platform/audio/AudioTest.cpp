// The mixer, audio sources on the null device, the engine-sound synthesiser and generated clips.
#include <algorithm>
#include <cmath>

#include "audio/AudioSource.h"
#include "audio/EngineSound.h"
#include "audio/EngineSynth.h"
#include "audio/GeneratedSounds.h"
#include "platform/core/EngineFixture.h"

using namespace engine;
using namespace engine::audio;

namespace {

// A clip of `seconds` at 100 frames per second whose samples count up from 0.
std::shared_ptr<const AudioClip> Ramp(float seconds, float level = 0.5f) {
    // Each frame holds the same `level`, so expected mixes can be worked out by hand: 1 s at the
    // default gives 100 frames of 0.5. Only the length matters to the timing tests.
    std::vector<float> s(static_cast<size_t>(seconds * 100), level);
    return std::make_shared<AudioClip>("ramp", 100, std::move(s));
}

// The four values given to Play are volume, pitch, loop and paused, in that order.
TEST(Mixer, VoicesAdvanceByPitchAndLoopOrEnd) {
    Mixer m(100);
    auto once = m.Play(Ramp(1), {1, 2, false, false});
    auto looped = m.Play(Ramp(1), {1, 1, true, false});
    auto held = m.Play(Ramp(1), {1, 1, false, true});
    m.Advance(0.25);
    EXPECT_NEAR(m.Time(once), 0.5, 1e-9) << "pitch 2 plays twice as fast";
    EXPECT_NEAR(m.Time(held), 0, 1e-9) << "paused";
    // 1.25 s have now passed. At pitch 2 the first voice used up its 1 s clip after 0.5 s and is
    // gone, while the looping one wrapped round once to 0.25.
    m.Advance(1.0);
    EXPECT_FALSE(m.Exists(once)) << "played to its end";
    EXPECT_NEAR(m.Time(looped), 0.25, 1e-6);
    m.SetParams(held, {1, 1, false, false});
    // Unpaused at 0.9, the voice needs only 0.1 s more, so an advance of 0.2 runs it off the end
    // and removes it. The looping voice is then the one left.
    m.SetTime(held, 0.9);
    m.Advance(0.2);
    EXPECT_FALSE(m.Exists(held));
    EXPECT_EQ(m.voiceCount(), 1u);
}

TEST(Mixer, MixSumsVoicesByVolumeAndClamps) {
    Mixer m(100);
    m.Play(Ramp(1, 0.5f), {0.5f, 1, false, false});
    auto muted = m.Play(Ramp(1, 0.5f), {0, 1, false, false});
    // Ten frames of two interleaved channels: out[0] and out[1] are left and right of the first
    // frame.
    float out[20];
    m.Mix(out, 10);
    // 0.5 (sample) times 0.5 (volume) is 0.25. The voice at volume 0 adds nothing, yet it stays
    // alive in the mixer.
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.25f) << "both channels";
    EXPECT_TRUE(m.Exists(muted));
    // Four more voices of 0.5 on top of the 0.25 would sum to 2.25, far enough above 1 to show the
    // clamp.
    for (int i = 0; i < 4; ++i) m.Play(Ramp(1, 0.5f), {1, 1, false, false});
    m.Mix(out, 10);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "the sum is held to full scale";
    m.Stop(muted);
    EXPECT_FALSE(m.Exists(muted));
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSource* Source(std::shared_ptr<const AudioClip> clip, bool playOnAwake = false) {
        auto* go = GameObject::Create("BGMusic");
        // The object stays inactive while clip and flag are set, so that switching it on finds
        // both ready. Added to an active object, the source would be enabled before it had a clip,
        // and playOnAwake would have nothing to play.
        go->SetActive(false);
        auto* src = go->AddComponent<AudioSource>();
        src->SetClip(std::move(clip));
        src->SetPlayOnAwake(playOnAwake);
        go->SetActive(true);
        return src;
    }
};

TEST_F(AudioSourceTest, PlayPauseResumeAndStopFollowRealTime) {
    auto* src = Source(Ramp(2));
    ASSERT_FALSE(AudioSystem::Get().hasDevice()) << "tests run headless on the null device";
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    // Five frames of 0.1 s move the play position by 0.5 s, the arithmetic behind each time
    // expected below.
    Step(5, 0.1);
    EXPECT_NEAR(src->time(), 0.5f, 1e-4f);
    Time::SetTimeScale(0);  // a paused game does not stop sound
    Step(5, 0.1);
    EXPECT_NEAR(src->time(), 1.0f, 1e-4f);
    Time::SetTimeScale(1);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    Step(5, 0.1);
    EXPECT_NEAR(src->time(), 1.0f, 1e-4f);
    src->Play();  // resumes
    Step(5, 0.1);
    EXPECT_NEAR(src->time(), 1.5f, 1e-4f);
    // 1.5 s plus 0.6 s passes the 2 s length, so the source stops by itself.
    Step(6, 0.1);
    EXPECT_FALSE(src->isPlaying()) << "played to its full length";
    EXPECT_FLOAT_EQ(src->clip()->length(), 2);
    src->SetTime(1.5f);
    src->Play();
    EXPECT_NEAR(src->time(), 1.5f, 1e-4f) << "a time set before playing is where it starts";
    // Stop rewinds to 0, whereas Pause above kept the position for the next Play.
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsAndPitchSpeedsItUp) {
    auto* src = Source(Ramp(1));
    src->SetLoop(true);
    src->SetPitch(1.5f);
    src->Play();
    // One second at pitch 1.5 covers 1.5 s of a 1 s clip, which wraps to 0.5.
    Step(10, 0.1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStopsEverything) {
    auto* src = Source(Ramp(1), true);
    EXPECT_TRUE(src->isPlaying()) << "enabled with playOnAwake: it plays";
    // The one-shot is a second sound beside the main clip. Disabling must end both, which
    // isPlaying alone could not show, so the mixer's own voice count is read as well.
    src->PlayOneShot(Ramp(0.5f));
    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSystem::Get().WithMixer([](Mixer& m) { return m.voiceCount(); }), 0u);
    src->Play();  // a disabled source does not play
    EXPECT_FALSE(src->isPlaying());
    src->SetEnabled(true);
    EXPECT_TRUE(src->isPlaying());
    src->SetMute(true);
    src->SetVolume(3);
    EXPECT_FLOAT_EQ(src->volume(), 1) << "volume is 0..1";
}

// Strength of one frequency in a signal (Goertzel).
float Power(const std::vector<float>& s, float hz, int rate) {
    // The filter keeps just its last two outputs, s1 and s2; w is the phase step per sample at
    // `hz`.
    double w = 2 * 3.141592653589793 * hz / rate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (float x : s) {
        double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Squared magnitude from the last two states, divided by the sample count. The signal must not
    // be empty, and values are only meaningful against others from a signal of the same length.
    return static_cast<float>(s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<float>(s.size());
}

// Rendering moves the synth on, so a second call continues where the first stopped. Tests use a
// first, discarded render to let the speed settle.
std::vector<float> RenderSynth(EngineSynth& synth, float seconds, int rate = 22050) {
    std::vector<float> out(static_cast<size_t>(seconds * rate));
    synth.Render(out.data(), static_cast<int>(out.size()), rate);
    return out;
}

class SynthPitch : public ::testing::TestWithParam<float> {};

TEST_P(SynthPitch, ToneFollowsTheEngineSpeed) {
    const float rpm = GetParam();
    EngineSynth synth;
    synth.SetRpm(rpm);
    RenderSynth(synth, 0.2f);  // settle
    auto s = RenderSynth(synth, 1.0f);
    float f0 = synth.FiringFrequency(rpm);
    float at = Power(s, f0, 22050);
    // 1.37 is no whole multiple, so overtones of the firing tone do not fall on the comparison
    // frequency and blur the result.
    EXPECT_GT(at, 20 * Power(s, f0 * 1.37f, 22050)) << rpm << " rpm";
    EXPECT_GT(at, 20 * Power(s, synth.FiringFrequency(rpm * 0.7f), 22050)) << rpm << " rpm";
}

INSTANTIATE_TEST_SUITE_P(Table, SynthPitch, ::testing::Values(900.0f, 3000.0f, 7000.0f));

// Share of 5 ms windows that are nearly silent.
float QuietShare(const std::vector<float>& s, int rate) {
    // At 22050 Hz a window is 110 samples, so one second gives 200 windows and the last 50 samples
    // are left out. A signal shorter than one window would divide 0 by 0.
    size_t window = static_cast<size_t>(rate / 200), quiet = 0, windows = 0;
    for (size_t at = 0; at + window <= s.size(); at += window, ++windows) {
        double e = 0;
        for (size_t i = at; i < at + window; ++i) e += s[i] * s[i];
        // The root mean square is used because a single sample near zero is just a wave crossing
        // the axis, not silence.
        if (std::sqrt(e / static_cast<double>(window)) < 0.02) ++quiet;
    }
    return static_cast<float>(quiet) / static_cast<float>(windows);
}

TEST(EngineSynth, LimiterHoldsTheSpeedAndCutsInAndOut) {
    // Both synths get the same 9000 rpm and differ only in the limiter, so any difference in the
    // output comes from that switch.
    EngineSynth free, limited;
    for (auto* s : {&free, &limited}) s->SetRpm(9000);
    limited.SetLimiter(true);
    RenderSynth(free, 0.2f);
    RenderSynth(limited, 0.2f);
    auto a = RenderSynth(free, 1.0f), b = RenderSynth(limited, 1.0f);
    EXPECT_LT(QuietShare(a, 22050), 0.02f);
    EXPECT_GT(QuietShare(b, 22050), 0.15f) << "bouncing off the limiter";
    float limitTone = limited.FiringFrequency(7000);
    EXPECT_GT(Power(b, limitTone, 22050), 5 * Power(b, limited.FiringFrequency(9000), 22050)) << "held at the limit";

    EngineSynth low;
    low.SetLimiter(true);
    low.SetRpm(3000);
    RenderSynth(low, 0.2f);
    EXPECT_LT(QuietShare(RenderSynth(low, 0.5f), 22050), 0.02f) << "below the limit the switch changes nothing";
}

TEST(EngineSynth, SpeedChangesGlideAndZeroIsSilent) {
    EngineSynth synth;
    synth.SetRpm(1000);
    RenderSynth(synth, 0.2f);
    synth.SetRpm(6000);
    auto s = RenderSynth(synth, 0.05f);
    // The largest jump between neighbouring samples, taken right after the change from 1000 to
    // 6000 rpm, where an abrupt switch would show.
    float biggestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LT(biggestStep, 0.5f) << "no click";
    synth.SetRpm(0);
    RenderSynth(synth, 0.5f);
    auto quiet = RenderSynth(synth, 0.1f);
    // Exact zero is demanded, not merely a small value, once half a second has let the sound die
    // away.
    EXPECT_TRUE(std::all_of(quiet.begin(), quiet.end(), [](float x) { return x == 0; }));
}

TEST_F(AudioSourceTest, EngineSoundSoundsOnlyWhileEnabled) {
    auto* pack = GameObject::Create("pack")->AddComponent<EngineSound>();
    EXPECT_TRUE(pack->sounding());
    pack->SetCurrentRpm(5000);
    pack->SetRpmLimiter(true);
    Step(1, 0.02);
    pack->SetEnabled(false);
    EXPECT_FALSE(pack->sounding());
    pack->SetEnabled(true);
    EXPECT_TRUE(pack->sounding());
    GameObject::Destroy(pack->gameObject());
    // Destruction waits for the end of the frame, so a step is needed before the voice can be
    // gone.
    Step(1, 0.02);
    EXPECT_EQ(AudioSystem::Get().WithMixer([](Mixer& m) { return m.voiceCount(); }), 0u);
}

TEST(GeneratedSounds, EveryNamedClipIsThereAndAudible) {
    RegisterGeneratedSounds();
    for (const char* name : {"button_audio", "start_button_audio", "ComboChangeAudio", "CrashAudio", "WinningAudio", "CheckpointAudio",
                             "burnout_smoke_audio", "engineStartSound", "IdleRPM", "highRPM", "rivalAudio1", "rivalAudio2", "BGMusic_0",
                             "BGMusic_1"}) {
        auto clip = AudioClip::Find(name);
        // An ASSERT, because the lines below dereference the clip. It leaves the whole test, so
        // names after a missing one go unchecked.
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
    EXPECT_GT(AudioClip::Find("BGMusic_0")->length(), 30) << "a whole track, not a loop";
}

}  // namespace

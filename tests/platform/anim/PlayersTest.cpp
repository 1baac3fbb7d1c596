// The legacy clip player, the timeline player and the JSON loader.
#include "anim/Animation.h"
#include "anim/AnimationLibrary.h"
#include "anim/Animator.h"
#include "anim/Timeline.h"
#include "platform/core/EngineFixture.h"

using namespace engine;
using namespace engine::anim;

namespace {

// Checks three ways of playing clips: a component that plays them by name, a timeline that
// switches objects and calls methods at set times, and a library that builds clips, machines and
// timelines from JSON text. Rise makes a clip that lifts the playing object itself along y, so its
// height gives the clip's time. Shot counts the calls that clip events and timeline markers make.
// The tests move time in fixed frames, and the library's contents are static, so its test clears
// them at both ends.
std::shared_ptr<AnimationClip> Rise(const std::string& name, float to, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    Curve c;
    c.property = ClipProperty::LocalPosition;
    c.times = {0, length};
    c.values = {{0, 0, 0}, {0, to, 0}};
    clip->curves.push_back(c);
    return clip;
}

class Shot : public Component {
    ENGINE_METHODS(Shot, ENGINE_METHOD(AnimationEnd))
public:
    void AnimationEnd() { ++ends; }
    int ends = 0;
};

using PlayersTest = EngineTest;

TEST_F(PlayersTest, LegacyPlayerLoopsCrossFadesAndJumps) {
    auto* member = GameObject::Create("fan");
    auto* anim = member->AddComponent<Animation>();
    // The clip added first is the one that starts by itself, so the order of these two calls
    // matters.
    anim->AddClip(Rise("idle", 1, 1));
    anim->AddClip(Rise("applause", 4, 2));
    anim->SetWrapMode(WrapMode::Loop);
    Step(1, 0.25);  // plays its first clip on start
    EXPECT_TRUE(anim->IsPlaying("idle"));
    Step(5, 0.25);
    // Six frames of 0.25 s make 1.5 s, which is 0.5 s into the second pass of a one second clip.
    EXPECT_NEAR(member->transform()->localPosition().y, 0.5f, 1e-4f) << "looped into its second pass";

    anim->CrossFade("applause", 0.5f);
    anim->state("applause")->SetTime(1.0f);  // jump to a time of it
    float start = member->transform()->localPosition().y;
    Step(1, 0.25);
    // The fade starts from the pose held when it began: 0.5 + (2.5 - 0.5) * 0.5 = 1.5. An idle
    // clip that kept moving underneath would give another height.
    float halfWay = start + (2.5f - start) * 0.5f;  // the clip at 1.25 s is at 2.5
    EXPECT_NEAR(member->transform()->localPosition().y, halfWay, 1e-4f);
    Step(1, 0.25);
    // The fade is over after 0.5 s, so the height is that of the applause clip alone: 1.5 s at 2
    // per second.
    EXPECT_NEAR(member->transform()->localPosition().y, 3.0f, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_TRUE(anim->IsPlaying("applause"));
}

TEST_F(PlayersTest, LegacyClipPlayedOnceStopsOnItsLastPose) {
    auto* panel = GameObject::Create("panel");
    auto* anim = panel->AddComponent<Animation>();
    // Without this the clip would start by itself, and the check that nothing plays yet would
    // fail.
    anim->SetPlayAutomatically(false);
    auto clip = Rise("EntryAnimation", 2, 0.5f);
    clip->AddEvent({0.5f, "AnimationEnd", {}});
    anim->AddClip(clip);
    auto* shot = panel->AddComponent<Shot>();
    Step(2, 0.1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play("EntryAnimation"));
    // Twice the clip's length: it must stop by itself, keep the last height and fire its end event
    // once.
    Step(10, 0.1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 2);
    EXPECT_EQ(shot->ends, 1);
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(PlayersTest, TimelineSwitchesShotsAndCallsMarkersOnce) {
    auto* director = GameObject::Create("Timeline");
    auto* shot1 = GameObject::Create("Shot1", director->transform());
    auto* shot2 = GameObject::Create("Shot2", director->transform());
    // Switched off before Play, because this is the state that Revert returns to when the timeline
    // ends.
    shot2->SetActive(false);
    auto* dolly = GameObject::Create("Dolly", director->transform());
    auto* shot = director->AddComponent<Shot>();
    auto asset = std::make_shared<TimelineAsset>();
    asset->wrap = TimelineWrap::None;
    // The shots meet at 1 s. The first is left as the timeline last set it, off, although it was
    // on before playing.
    asset->activations = {{"Shot1", {{0, 1}}, PostPlayback::LeaveAsIs}, {"Shot2", {{1, 2}}, PostPlayback::Revert}};
    asset->clips = {{"Dolly", {{0, 2, 0, Rise("pan", 4, 2)}}}};
    asset->events = {{"", {{1.5f, "AnimationEnd", {}}}}};
    auto* timeline = director->AddComponent<Timeline>();
    int stopped = 0;
    // The callback counts through a reference to a local, so the timeline must not call it after
    // the test body ends.
    timeline->onStopped = [&] { ++stopped; };
    timeline->SetAsset(asset);
    timeline->Play();
    // Both shots are already right after Play, before a frame has run.
    EXPECT_TRUE(shot1->activeSelf());
    EXPECT_FALSE(shot2->activeSelf());
    Step(6, 0.2);  // 1.2 s
    EXPECT_FALSE(shot1->activeSelf());
    EXPECT_TRUE(shot2->activeSelf());
    // The clip rises 4 in 2 s, so 1.2 s gives 2.4.
    EXPECT_NEAR(dolly->transform()->localPosition().y, 2.4f, 1e-4f);
    EXPECT_EQ(shot->ends, 0);
    // Reaches 2.2 s, past both the marker at 1.5 s and the end at 2 s, so the marker call and the
    // stop fall in the same stretch.
    Step(5, 0.2);  // past the end
    EXPECT_EQ(shot->ends, 1);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(shot2->activeSelf()) << "reverted to how it was before playing";
    EXPECT_FALSE(shot1->activeSelf()) << "left as the timeline had it";
}

TEST_F(PlayersTest, TimelineFollowsGameTimeAndRestartsWhenShownAgain) {
    auto* director = GameObject::Create("timeline");
    auto* camera = GameObject::Create("NextCam", director->transform());
    auto asset = std::make_shared<TimelineAsset>();
    asset->wrap = TimelineWrap::Loop;
    asset->activations = {{"NextCam", {{0, 1}}, PostPlayback::LeaveAsIs}};
    // Longer than the only activation, so each pass has a second half in which the camera is not
    // held on.
    asset->duration = 2;
    auto* timeline = director->AddComponent<Timeline>();
    timeline->SetAsset(asset);
    director->SetActive(false);
    // Showing the object again is what starts the timeline; Play is never called here.
    director->SetActive(true);  // plays on activation
    ASSERT_TRUE(timeline->isPlaying());
    Time::SetTimeScale(0);
    Step(20, 0.1);
    EXPECT_FLOAT_EQ(timeline->time(), 0) << "paused game time holds it";
    Time::SetTimeScale(1);
    Step(25, 0.1);
    // 25 frames of 0.1 s make 2.5 s, and a loop of 2 s leaves 0.5, which lies within the camera's
    // first second.
    EXPECT_NEAR(timeline->time(), 0.5f, 1e-4f) << "looped";
    EXPECT_TRUE(camera->activeSelf());
    director->SetActive(false);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(PlayersTest, LibraryLoadsClipsMachinesAndTimelinesAndSkipsBadEntries) {
    AnimationLibrary::Clear();
    // Mixes good entries with bad ones: an unknown property, a clip without a name and a
    // transition to a state that does not exist. The keys of "up" are written last first, and
    // "turn" gives no length.
    const char* text = R"({
      "clips": [
        {"name": "up", "length": 1, "curves": [{"path": "Arm", "property": "localPosition", "keys": [[1, 0, 2, 0], [0, 0, 0, 0]]}],
         "events": [{"time": 1, "function": "AnimationEnd"}]},
        {"name": "turn", "curves": [{"path": "", "property": "localRotation", "keys": [[0, 0, 0, 0], [2, 0, 0, 90]]}]},
        {"name": "broken", "curves": [{"path": "", "property": "colour", "keys": []}]},
        {"curves": []}
      ],
      "controllers": [
        {"name": "Rider", "parameters": [{"name": "TrickNo", "default": -1}],
         "layers": [{"name": "Base", "default": "idle",
                     "states": [{"name": "idle"}, {"name": "up", "clip": "up"}],
                     "transitions": [{"from": "*", "to": "up", "conditions": [{"parameter": "TrickNo", "mode": "Equals", "value": 2}]}]}]},
        {"name": "Bad", "layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "nowhere"}]}]}
      ],
      "timelines": [{"name": "shots", "wrap": "Hold", "events": [{"markers": [{"time": 0.5, "method": "AnimationEnd", "int": 3}]}]}]
    })";
    // Bad entries are left out one by one, and the load as a whole still succeeds.
    EXPECT_TRUE(AnimationLibrary::LoadText(text, "test"));
    auto up = AnimationLibrary::FindClip("up");
    ASSERT_TRUE(up);
    EXPECT_FLOAT_EQ(up->length(), 1);
    // With the keys sorted, half a second lies midway between 0 and 2.
    EXPECT_FLOAT_EQ(up->curves[0].SampleVector(0.5f).y, 1) << "keys are put in time order";
    auto turn = AnimationLibrary::FindClip("turn");
    ASSERT_TRUE(turn);
    // The length comes from the last key when the entry gives none.
    EXPECT_FLOAT_EQ(turn->length(), 2);
    EXPECT_NEAR(turn->curves[0].SampleRotation(1).eulerAngles().z, 45, 1e-3f);
    EXPECT_FALSE(AnimationLibrary::FindClip("broken"));
    EXPECT_FALSE(AnimationLibrary::FindController("Bad"));
    auto timeline = AnimationLibrary::FindTimeline("shots");
    ASSERT_TRUE(timeline);
    EXPECT_EQ(timeline->wrap, TimelineWrap::Hold);

    // The loaded machine runs.
    auto* rider = GameObject::Create("Player");
    auto* arm = GameObject::Create("Arm", rider->transform());
    auto* animator = rider->AddComponent<Animator>();
    auto* shot = rider->AddComponent<Shot>();
    animator->SetController(AnimationLibrary::FindController("Rider"));
    animator->SetInteger("TrickNo", 2);
    // 1.1 s runs just past the one second clip, so the arm is at its top and the end event has
    // fired once.
    Step(11, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("up"));
    EXPECT_NEAR(arm->transform()->localPosition().y, 2, 1e-4f);
    EXPECT_EQ(shot->ends, 1);

    // Text that does not parse and a file that does not exist give false, unlike single bad
    // entries.
    EXPECT_FALSE(AnimationLibrary::LoadText("{ not json", "garbled"));
    EXPECT_FALSE(AnimationLibrary::LoadFile("/nonexistent/anim.json"));
    // The entries would otherwise stay for whichever test uses the library next in this process.
    AnimationLibrary::Clear();
}

}  // namespace

#pragma once
// What a ride map gets in the crash-test modes (2 and 13): scenery that breaks apart when the bike
// rides into it ("CrashTestScenery": stacks of loose crates, barrel walls and planks across the
// track, each a free body), and the crash points of the bike: a trigger "CrashCollider" with
// CrashColliders on each of the bike's parts. The wheels ride on the ground all along, so they
// count only once the crash has begun.
#include "core/Core.h"
#include "ride/Track.h"

namespace CrashTestScenery {

// The game modes that build it.
inline bool Wanted(int gameMode) { return gameMode == 2 || gameMode == 13; }

// The breakable scenery from the start line to the finish at `finishX`.
engine::GameObject* Build(const TrackData& track, float finishX);

// The crash triggers on a bike model built by BikeModelLoader.
void AddCrashParts(engine::GameObject* model);

}  // namespace CrashTestScenery

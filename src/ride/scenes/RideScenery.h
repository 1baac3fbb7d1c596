#pragma once
// The life around a ride map's track, the same on every map in its colours: the scene light
// (with the shadow setting), crowds at the start, halfway and at the finish that cheer and turn
// to the rider, lamp posts along the far side, and billboards that change their picture. None of
// it has a collider: the ride itself is untouched by it.
#include "core/Core.h"
#include "ride/Track.h"

class Audience;

namespace RideScenery {

void Build(const TrackData& track);

// A crowd of `members` fans standing in a row from `at` (world position) along x.
Audience* BuildCrowd(engine::Transform* parent, engine::Vector3 at, int members);

}  // namespace RideScenery

#pragma once
// The uploads of recorded rides to the game server.
//
// A ride wrapper handed to SaveRideData is first written to a file in the data folder
// ("pending_rides/"), then posted to "saveridedata_v3/". It stays there until the server has
// taken it: a post that fails on the way (no connection, a time-out, a server error) is sent
// again a little later, again and again while the game runs, and a wrapper still on disk when
// the game starts again is sent once the player is signed in (ResumePending). The file goes when
// the server answers: "success", or a refusal, which no resend would change (logged).
// MainmenuManager::onlineRecordData, when it still holds this wrapper, is emptied at that moment:
// the ride scenes wait on it as the sign that the ride has been handed over.
//
// The routines belong to a component that lives across scenes (the analytics manager), so a
// scene change does not stop an upload.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Core.h"

namespace RideUploads {

// Seconds of real time before each resend; the last one repeats.
inline std::vector<float> retryDelays{2, 4, 8, 16, 30, 60};

// The folder of rides not yet taken by the server.
std::filesystem::path PendingFolder();
// The wrapper files waiting there, oldest first.
std::vector<std::filesystem::path> PendingFiles();

// "saveridedata_v3/": posts the ride wrapper until the server has answered.
engine::Routine SaveRideData(std::string JsonArray);
// The same for a wrapper already kept in a pending file (after a restart).
engine::Routine SendPending(std::filesystem::path file);
// Starts SendPending on `owner` for every file left from an earlier run, once signed in.
engine::Routine ResumePending(engine::Component* owner);

// "saveride_new/": one raw JSON post of the text; `whenDone(succeeded)` runs after the reply
// (succeeded: the reply's "result" contains "success"), or after a failed transport with false.
engine::Routine SendToServer(std::string JsonArray, std::function<void(bool)> whenDone);

}  // namespace RideUploads

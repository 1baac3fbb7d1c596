/*
 * Keeps a shared camera list and moves priority between its entries. Registering and unregistering
 * also drop entries whose camera is gone.
 */
#include "bike/CamSwitch.h"

#include <algorithm>

void CamSwitch::Register(Cam* cam) {
    // Entries of cameras that are gone go first; they cannot be switched any more.
    std::erase_if(cameras, [](const engine::Handle<Cam>& h) { return !h; });
    if (cam) cameras.emplace_back(cam);
}

void CamSwitch::Unregister(Cam* cam) {
    std::erase_if(cameras, [](const engine::Handle<Cam>& h) { return !h; });
    // Only one entry goes, so a camera registered twice needs two calls to leave the list.
    auto it = std::find_if(cameras.begin(), cameras.end(), [cam](const engine::Handle<Cam>& h) { return h.get() == cam; });
    if (it != cameras.end()) cameras.erase(it);
}

void CamSwitch::SwitchCamera(Cam* cam) {
    if (!cam) return;
    cam->SetPriority(10);
    ActiveCam = cam;
    // Skipping cam matters: its own entry would otherwise set it back to 0.
    for (const auto& h : cameras)
        if (Cam* other = h.get(); other && other != cam) other->SetPriority(0);
}

bool CamSwitch::IsActiveCamera(const Cam* cam) { return cam && ActiveCam.get() == cam; }

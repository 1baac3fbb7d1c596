#include "ride/StoryModeScript.h"

#include "menu/ItemUnloackShow.h"
#include "menu/MainmenuManager.h"
#include "store/Preferences.h"

const char* StoryModeScript::NextScene(int run, bool toGarageSeen) {
    if (run == 1) return toGarageSeen ? "Mainmenu" : "verrin_conv";
    if (run == 4) return "tobran";
    return "Mainmenu";
}

void StoryModeScript::Start() {
    runNoAtRideStart = runNo;
    if (MainmenuManager::gameMode < 10 || !handBrakeUi) return;
    // The first ride is the lesson: the hand brake comes with the first run's unlock.
    if (runNo == 0) handBrakeUi->SetActive(false);
    else if (runNo == 1) handBrakeUi->SetActive(true);
}

void StoryModeScript::UnlockStory() {
    std::optional<StoryRunRow> row = StoryUnlocks::RowFor(runNo);
    // A ride that left the run where it was (a failed run, a challenger) has nothing new to
    // show; its run's notices went up when the run was first reached.
    const bool runRose = !runNoAtRideStart || runNo > *runNoAtRideStart;
    if (row) {
        if (row->unlockCount) unlockListCount = *row->unlockCount;
        if (runRose && row->trick) ++ItemUnloackShow::unlock_notification_trick;
        if (runRose && row->upgrade) ++ItemUnloackShow::unlock_notification_ugrade;
        if (row->challenger) MainmenuManager::chalengerNumber = *row->challenger;
    }
    unlockListCount = StoryUnlocks::LateCount(runNo, unlockListCount);
}

void StoryModeScript::Story() {
    MainmenuManager::willBackToStory = true;
    UnlockStory();
    runNoAtRideStart.reset();
    MainmenuManager::scnName = NextScene(runNo, engine::store::Preferences::Main().GetInt("toGarage", 0) != 0);
    // One request: the loading scene opens the scene just chosen.
    engine::SceneManager::LoadScene("Loading");
}

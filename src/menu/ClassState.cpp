#include "menu/ClassState.h"

#include "menu/MainmenuManager.h"

void ResetAllClassState() {
    MainmenuManager::ResetClassState();
}

#include "menu/analytics_manager.h"

#include "menu/ErrorTable.h"

void analytics_manager::ErrorLoger(int code) {
    errorDetail = ErrorText(code);
    errorCode = code;
    errorNoted = true;
}

void analytics_manager::ResetClassState() {
    errorDetail.clear();
    errorCode = 40;
    errorNoted = false;
}

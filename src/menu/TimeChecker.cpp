/*
 * Runs a single fetch at a time: start-up and regained focus start the same coroutine, and
 * servetTimeStart holds off another while one is waiting. A readable reply replaces the time and
 * restarts the tick; a failed or unreadable one leaves the clock as it was.
 */
#include "menu/TimeChecker.h"

#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "menu/Notices.h"

void TimeChecker::InstanceAwake() {
    isServerReady = false;
    oneSecondTimespan = 1.0;
    if (!servetTimeStart) StartCoroutine(GetServerTime());
}

void TimeChecker::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && !servetTimeStart) StartCoroutine(GetServerTime());
}

engine::Routine TimeChecker::GetServerTime() {
    servetTimeStart = true;
    auto request = Web::Get(WebURL::time_now);
    co_await request;
    if (!request.failed()) {
        if (auto t = engine::DateTime::Parse(request.body())) {
            timeNow = *t;
            // After a refetch the earlier tick is still scheduled; without the cancel, two ticks
            // would each add a second per second.
            CancelInvoke("TimeUpdate");
            InvokeRepeating("TimeUpdate", 0, static_cast<float>(oneSecondTimespan));
            isServerReady = true;
        } else {
            engine::log::Warn("server clock: '{}' is not a date-time; the clock stays as it was", request.body());
        }
    } else {
        WWWErrorHandler::InternetIssue(request.error());
    }
    servetTimeStart = false;
}

void TimeChecker::TimeUpdate() { timeNow = timeNow.AddSeconds(oneSecondTimespan); }

void TimeChecker::ResetClassState() {
    timeNow = engine::DateTime();
    isServerReady = false;
}

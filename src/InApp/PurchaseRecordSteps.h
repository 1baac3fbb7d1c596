#pragma once
// Steps the store's record routines share.
#include <optional>
#include <string>

#include "InApp/Purchaser.h"
#include "ServerCommunication/Reply.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"

// The one notice every failed record shows.
inline constexpr const char* kCantConnect = "Can't connect to server please try again later";

void ShowObject(const engine::Handle<engine::GameObject>& go, bool shown);
void SetOutcome(RecordOutcome* outcome, RecordOutcome value);
// The notice and the error code of a failed record.
void ReportRecordFailure(int errorCode);
// The reply of an ended record request; nothing (the outcome Failed, reported when the purchase
// was paid for) when the request failed or the reply is not a JSON object.
std::optional<Reply> ReadRecordReply(const engine::net::Request& request, const std::string& transactionId,
                                     int errorCode, RecordOutcome* outcome);
// A success reply that lacks what the record must apply: reported and tried again.
void GarbledRecordReply(const std::string& what, int errorCode, RecordOutcome* outcome);

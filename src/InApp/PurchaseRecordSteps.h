#pragma once
// Steps the store's record routines share.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InApp/PurchaseTables.h"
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
// The server answered and said no: reported, not confirmed, not tried again.
void RefuseRecord(int errorCode, RecordOutcome* outcome);
// A success reply whose "purchaseid" names the product.
bool GrantedFor(const Reply& reply, const std::string& itemID);
// ReadRecordReply, and a refusal (reported) unless the reply is a success.
std::optional<Reply> ReadSucceededReply(const engine::net::Request& request, const std::string& transactionId,
                                        int errorCode, RecordOutcome* outcome);
// ReadRecordReply, and a refusal (reported) unless the reply is GrantedFor the product.
std::optional<Reply> ReadGrantedReply(const engine::net::Request& request, const std::string& itemID,
                                      const std::string& transactionId, int errorCode, RecordOutcome* outcome);
// Sends a paid record: the body's own members, then the platform, the product and the store's
// transaction.
engine::net::Request SendRecord(const std::string& url, PurchaseBody& body, const std::string& platform,
                                const std::string& itemID, const std::string& transactionId);

// The owned bike at the selected index; null when there is none.
std::shared_ptr<BikeObject> SelectedBike();

// Hides the objects however the routine that holds it ends.
class HideWhenDone {
public:
    HideWhenDone(std::initializer_list<engine::Handle<engine::GameObject>> objects) : objects_(objects) {}
    ~HideWhenDone() {
        for (const auto& go : objects_) ShowObject(go, false);
    }
    HideWhenDone(const HideWhenDone&) = delete;
    HideWhenDone& operator=(const HideWhenDone&) = delete;

private:
    std::vector<engine::Handle<engine::GameObject>> objects_;
};

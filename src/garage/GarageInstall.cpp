// The install button: a first press checks the cash and asks for confirmation, a second sends
// one request to the game server, which charges the price and records the change; only its
// reply of success changes the record, the player's gear and the wallet.
//
// A request belongs to the bike it was sent for: the routine holds that record, so paging to
// another bike while the reply is on its way neither moves the change nor copies the record
// into another slot of the owned list, and the labels follow it only while it is still shown.
// The button takes no second request while one is in flight.
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "Localisation/LocalisationSystem.h"
#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "bike/ColorText.h"
#include "core/DateTime.h"
#include "core/Log.h"
#include "garage/GarageController.h"
#include "garage/GarageInstallItems.h"
#include "menu/MainmenuManager.h"
#include "menu/MouseOrbitImproved.h"
#include "menu/Notices.h"
#include "menu/analytics_manager.h"

namespace {

void Set(const engine::Handle<engine::ui::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void Notice(const char* key) { CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString(key); }

// The wear rate as the record's float writes itself, as a JSON number ("0.238095", "1").
nlohmann::ordered_json RateNumber(float rate) {
    auto number = nlohmann::ordered_json::parse(engine::FormatNumber(rate), nullptr, false);
    return number.is_number() ? number : nlohmann::ordered_json(0.01);
}

// The reply's members that a successful bike change applies; none when one is missing or not a
// number, so a cut reply changes nothing.
struct BikeChange {
    int astetic = 0, speed = 0, cash = 0;
    float rate = 0;
};
std::optional<BikeChange> ReadBikeChange(const Reply& reply) {
    auto astetic = reply.Int("bikeAstetic"), speed = reply.Int("bikeSpeed"), cash = reply.Int("Cash");
    auto rateText = reply.Text("healthDecRate");
    auto rate = rateText ? engine::ParseDouble(*rateText) : std::nullopt;
    if (!astetic || !speed || !cash || !rate) return std::nullopt;
    return BikeChange{*astetic, *speed, *cash, static_cast<float>(*rate)};
}

// The error codes an install request records: refused for want of cash, and any other failure.
struct InstallCodes {
    int lowBalance;
    int failed;
    bool internetIssue;  // a failed request also goes to the connection handler
};

// The end every install request shares: `apply` takes a success reply and says whether it held
// what it must; a refusal for want of cash is told as such, every other failure as no connection.
void EndInstall(const engine::net::Request& request, InstallCodes codes, const std::function<bool(const Reply&)>& apply) {
    if (request.failed()) {
        Notice("cant_connect");
        if (codes.internetIssue) WWWErrorHandler::InternetIssue(request.error());
        return;
    }
    Reply reply(request);
    if (reply.succeeded()) {
        if (apply(reply)) return;
    } else if (reply.resultContains("low balance")) {
        Notice("not_cash");
        analytics_manager::ErrorLoger(codes.lowBalance);
        return;
    }
    Notice("cant_connect");
    analytics_manager::ErrorLoger(codes.failed);
}

}  // namespace

void GarageController::InsallButton() {
    Click();
    if (mouseController) mouseController->rotateToAngle = false;
    if (updatingProgressed) return;  // one request per action: the reply comes first
    const GarageInstallItem* item = GarageInstallItems::ByName(selectedItemName);
    if (!item) return;
    switch (item->kind) {
        case GarageInstallItem::kPart:
            if (bikeObj) BikePartsInstallation(item->column, (*bikeObj).*(item->installed), this->*(item->pending), "", "");
            break;
        case GarageInstallItem::kPaint:
            if (bikeObj) BikePartsInstallation(item->column, 0, 0, (*bikeObj).*(item->color), curruntColor);
            break;
        case GarageInstallItem::kRider: RiderPartsInstallation(item->column, this->*(item->pending)); break;
    }
}

bool GarageController::ConfirmInstall() {
    const std::string caption = installButtonText ? installButtonText->text : std::string();
    if (caption == "INSTALLED") return false;
    if (caption == "INSTALL NOW") {
        if (MainmenuManager::cash >= selectedItemPrice) {
            Set(installButtonText, "ACCEPT INSTALL");
        } else {
            Notice("not_cash");
            analytics_manager::ErrorLoger(6);
        }
        return false;
    }
    Set(installButtonText, "INSTALL NOW");
    return true;
}

void GarageController::BikePartsInstallation(const std::string& partName, int prevValue, int value,
                                             const std::string& prevValueString, const std::string& valueString) {
    if (!ConfirmInstall() || !bikeObj) return;
    if (valueString.empty())
        StartCoroutine(BikeUpdate(bikeObj->bikeNo, bikeObj->bikeTypeNo, partName, value, prevValue, bikeObj->healthDecRate));
    else
        StartCoroutine(BikeUpdateString(bikeObj->bikeNo, bikeObj->bikeTypeNo, partName, valueString, prevValueString,
                                        bikeObj->healthDecRate));
}

void GarageController::RiderPartsInstallation(const std::string& partName, int value) {
    if (!ConfirmInstall()) return;
    StartCoroutine(RiderModification(partName, value));
}

void GarageController::InstallBusy(bool busy) {
    updatingProgressed = busy;
    if (instalation_loading) instalation_loading->SetActive(busy);
    if (installButtonText)
        if (auto* button = installButtonText->gameObject()->GetComponentInParent<engine::ui::Button>())
            button->SetInteractable(!busy);
}

void GarageController::RefreshWallet() {
    Set(cashText, std::to_string(MainmenuManager::cash));
    Set(couponText, std::to_string(MainmenuManager::coupen));
}

void GarageController::ShowStats() {
    if (!bikeObj) return;
    if (bikeObj->healthDecRate <= 0) bikeObj->healthDecRate = 0.01f;
    Set(bikeHealth, GarageHealthText(bikeObj->bikeHealth, bikeObj->healthDecRate));
    Set(bikeSpeed, std::to_string(bikeObj->bikeSpeed));
    Set(bikeAsthetic, std::to_string(bikeObj->bikeAstetic));
}

engine::Routine GarageController::BikeUpdate(int bikeno, int bikeType, std::string col, int value, int prevVal,
                                             float healthdecrate) {
    const std::shared_ptr<BikeObject> bike = bikeObj;
    InstallBusy(true);
    nlohmann::ordered_json body;
    body["bikeno"] = bikeno;
    body["biketypeno"] = bikeType;
    body["column"] = col;
    body["value"] = value;
    body["prevvalue"] = prevVal;
    body["healthdecrate"] = RateNumber(healthdecrate);
    auto request = Web::Json(WebURL::bike_update, body.dump());
    co_await request;
    InstallBusy(false);
    EndInstall(request, {18, 27, true}, [&](const Reply& reply) {
        return ApplyBikeReply(bike, reply, col, GarageInstallItem::kPart, std::to_string(value), value);
    });
}

engine::Routine GarageController::BikeUpdateString(int bikeno, int bikeType, std::string col, std::string value,
                                                   std::string prevVal, float healthdecrate) {
    const std::shared_ptr<BikeObject> bike = bikeObj;
    InstallBusy(true);
    auto request = Web::FormWithLogin(WebURL::bike_update, {{"bikeno", std::to_string(bikeno)},
                                                            {"biketypeno", std::to_string(bikeType)},
                                                            {"column", col},
                                                            {"value", value},
                                                            {"prevvalue", prevVal},
                                                            {"healthdecrate", engine::FormatNumber(healthdecrate)}});
    co_await request;
    InstallBusy(false);
    EndInstall(request, {6, 8, false}, [&](const Reply& reply) {
        return ApplyBikeReply(bike, reply, col, GarageInstallItem::kPaint, value, 0);
    });
}

bool GarageController::ApplyBikeReply(const std::shared_ptr<BikeObject>& bike, const Reply& reply, const std::string& col,
                                      int kind, const std::string& valueText, int value) {
    auto change = ReadBikeChange(reply);
    if (!change || !bike) {
        engine::log::Warn("install of {}: the server's success reply lacks its numbers; nothing changed", col);
        return false;
    }
    const bool shown = bike == bikeObj;
    bike->bikeAstetic += change->astetic;
    bike->bikeSpeed += change->speed;
    bike->speedCap = bike->bikeSpeed - 20;
    bike->healthDecRate = change->rate;
    MainmenuManager::cash = change->cash;
    RefreshWallet();
    if (const GarageInstallItem* item = GarageInstallItems::ByColumn(col, static_cast<GarageInstallItem::Kind>(kind))) {
        if (item->kind == GarageInstallItem::kPart) (*bike).*(item->installed) = value;
        else (*bike).*(item->color) = valueText;
        if (shown) {
            Set(installButtonText, "INSTALLED");
            if (item->kind == GarageInstallItem::kPaint) {
                const engine::Color installed = HexToColor(valueText);
                if (item->paintSlot == 9) prevTankColor = installed;
                else prevColors[static_cast<size_t>(item->paintSlot)] = installed;
            }
            selectedItemName.clear();
        }
    }
    // The record is the owned list's own entry, so the list holds the change already; an event
    // bike is no owned entry and goes into no slot of the list.
    if (bike->healthDecRate <= 0) bike->healthDecRate = 0.01f;
    if (shown) {
        ShowStats();
        Set(priceText, "INSTALLED");
    }
    return true;
}

engine::Routine GarageController::RiderModification(std::string col, int value) {
    InstallBusy(true);
    auto request = Web::FormWithLogin(WebURL::rider_update, {{"column", col}, {"value", std::to_string(value)}});
    co_await request;
    InstallBusy(false);
    EndInstall(request, {6, 9, true}, [&](const Reply& reply) {
        auto cash = reply.Int("Cash");
        if (!cash) {
            engine::log::Warn("rider gear {}: the server's success reply lacks the cash; nothing changed", col);
            return false;
        }
        MainmenuManager::cash = *cash;
        RefreshWallet();
        if (const GarageInstallItem* item = GarageInstallItems::ByColumn(col, GarageInstallItem::kRider)) {
            Set(installButtonText, "INSTALLED");
            *item->playerGear = value;
            selectedItemName.clear();
        }
        Set(priceText, "INSTALLED");
        return true;
    });
}

// The helmet inventory: the special helmets the server keeps for the player (won in the
// tournaments), one tile each with its stock, fetched when the tab first opens in a visit. A tap
// describes the helmet, "usenow" puts it on the rider through the rider gear request, for no
// cash; a player with none sees locked tiles that lead to the tournaments.
//
// The tiles live as long as the scene: a fetch that built none (no answer, a refusal, no helmets
// in the list) leaves the tile parent empty, so the next opening asks again.
#include <nlohmann/json.hpp>

#include "ServerCommunication/Reply.h"
#include "ServerCommunication/WebServices.h"
#include "ServerCommunication/WebURL.h"
#include "bike/LoderClass.h"
#include "core/Log.h"
#include "garage/GarageController.h"
#include "menu/MainmenuManager.h"
#include "menu/MouseOrbitImproved.h"
#include "menu/SelectOption.h"

using engine::GameObject;
using engine::Handle;

namespace {

struct InventoryHelmetRow {
    const char* picture;
    int helmetNo;
    const char* title;
    const char* description;
};

// Picture name of a tile -> the helmet it stands for. There is no grade E.
constexpr InventoryHelmetRow kHelmets[] = {
    {"I_0", 29, " Grade K Helmet ", "Coated in Blue glose finish, this helmet is the pride of any new competition participant"},
    {"I_1", 30, " Grade J Helmet ", "Coated in Yellow glose finish, this helmet is representing improvement"},
    {"I_2", 31, " Grade I Helmet ", "Coated in Green glose finish, this helmet represents hope"},
    {"I_3", 32, " Grade H Helmet ", "Coated in Pink glose finish, this helmet represents resilience"},
    {"I_4", 33, " Grade G Helmet ", "Wraped in Black graphics, this helmet represents the beginning of a new level"},
    {"I_5", 34, " Grade F Helmet ", "Wraped in Blue and Yellow graphics, this helmet stricks fear in your opponents"},
    {"I_6", 35, " Grade D Helmet ", "Wraped in White and Yellow graphics, this is the final stage of transcendence"},
    {"I_7", 36, " Grade C Helmet ",
     "Custom painted in Red, Black and White, this helmet is rare and very hard to see in the streat"},
    {"I_8", 37, " Grade B Helmet ",
     "Custom painted in Red, Black, Green and White, this helmet is even rarer than its little brother the 'GRADE C'"},
    {"I_9", 38, " Grade A Helmet ",
     "Custom painted in Red, Blue and Gold, this explicitly finished helmet are for the champions to bare"},
};

// "LS1-helmet" .. "LS10-helmet" -> template 0 .. 9; -1 for any other name.
int TemplateOf(const std::string& itemName) {
    for (int k = 0; k < 10; ++k)
        if (itemName == "LS" + std::to_string(k + 1) + "-helmet") return k;
    return -1;
}

void Show(const Handle<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// The stock as it arrives: a text as it stands, a number as written.
std::string StockText(const nlohmann::json& entry) {
    if (!entry.contains("stock")) return {};
    const auto& v = entry["stock"];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

engine::GameObject* GarageController::InventoryTiles() const {
    if (!inventoryContent || inventoryContent->transform()->childCount() < 2) return nullptr;
    return inventoryContent->transform()->GetChild(1)->gameObject();
}

void GarageController::InventoryOpen() {
    if (bikeName) bikeName->gameObject()->SetActive(false);
    Click();
    if (inventory && inventory->activeSelf()) {
        ClearAll();
        return;
    }
    HideRightSideMenu();
    ShowBars(false, false);
    Show(leftRight, false);
    Show(upDown, false);
    for (auto* slide : {paintSlide.get(), engineSlide.get(), extraSlide.get(), gearSlide.get(), bikeSlide.get()})
        if (slide) slide->SetActive(false);
    if (mouseController) mouseController->rotateToAngle = false;
    SetIcons(nullptr);
    if (inventoryMenu) inventoryMenu->color = engine::Color::white();
    if (inventorytext) inventorytext->color.a = 1;
    if (!inventoryOpenTrigger) {
        if (inventory)
            if (GameObject* use = getChildObject(inventory.get(), "usenow")) use->SetActive(false);
        if (inventoryDisplayText) inventoryDisplayText->text = "";
        GameObject* tiles = InventoryTiles();
        if (tiles && tiles->transform()->childCount() > 0) Show(inventory, true);
        else StartCoroutine(GetInventoryItem());
    }
    // Every option panel and list hidden (the strip keeps what it points at), the camera at its
    // height, the rider away, every preview undone.
    ShowPartsTab(nullptr, nullptr, kCameraHeight, false);
}

void GarageController::GetInventory() { StartCoroutine(GetInventoryItem()); }

GameObject* GarageController::BuildInventoryTile(int templateIndex, bool owned, const std::string& stock) {
    GameObject* tiles = InventoryTiles();
    const GameObject* original = InventoryHelmet[static_cast<size_t>(templateIndex)].get();
    if (!tiles || !original) return nullptr;
    GameObject* tile = GameObject::Instantiate(original, tiles->transform());
    tile->SetActive(true);
    auto* button = tile->GetComponent<engine::ui::Button>();
    Handle<engine::ui::Image> own(tile->GetComponent<engine::ui::Image>());
    Handle<engine::ui::Image> first(tile->transform()->childCount() > 0
                                        ? tile->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>()
                                        : nullptr);
    Handle<SelectOption> highlight(inventoryContent ? inventoryContent->GetComponent<SelectOption>() : nullptr);
    Handle<GarageController> self(this);
    auto frame = [highlight, first] {
        if (highlight) highlight->InventorySelect(first.get());
    };
    if (button && owned) {
        button->onClick.AddListener([self, own] {
            if (self) self->InventoryItemSelect(own.get());
        });
        button->onClick.AddListener(frame);
    } else if (button) {
        button->onClick.AddListener(frame);
        button->onClick.AddListener([self] {
            if (self) self->HelmetLocked();
        });
    }
    const Handle<GameObject>& overlay = owned ? helmetCount : locked;
    if (overlay) {
        GameObject* added = GameObject::Instantiate(overlay.get(), tile->transform());
        added->SetActive(true);
        if (owned)
            if (auto* label = added->GetComponent<engine::ui::Text>()) label->text = "*" + stock;
    }
    return tile;
}

engine::Routine GarageController::GetInventoryItem() {
    inventoryOpenTrigger = true;
    // The session cookie names the player: the request has no other login.
    auto request = Web::GetWithCookie(WebURL::inventory);
    co_await request;
    if (!request.failed()) {
        Reply reply(request);
        if (reply.resultContains("databasefail") || reply.resultContains("loginfailed") ||
            reply.resultContains("inventory_empty")) {
            if (reply.resultContains("inventory_empty"))
                for (int k = 0; k < 9; ++k) BuildInventoryTile(k, false, {});
        } else if (reply.parsed() && reply.json().contains("inventory") && reply.json()["inventory"].is_array()) {
            for (const auto& entry : reply.json()["inventory"]) {
                if (!entry.is_object() || !entry.contains("item") || entry["item"] != "helmet") continue;
                const std::string name = entry.contains("itemName") && entry["itemName"].is_string()
                                             ? entry["itemName"].get<std::string>()
                                             : std::string();
                const int k = TemplateOf(name);
                if (k < 0) {
                    engine::log::Warn("helmet inventory: unknown item '{}' skipped", name);
                    continue;
                }
                BuildInventoryTile(k, true, StockText(entry));
            }
        }
    }
    Show(inventory, true);
    inventoryOpenTrigger = false;
}

void GarageController::InventoryItemSelect(engine::ui::Image* itemImage) {
    if (!itemImage) return;
    if (inventoryDisplay) inventoryDisplay->sprite = itemImage->sprite;
    const std::string picture = itemImage->sprite ? itemImage->sprite->name() : std::string();
    for (const InventoryHelmetRow& row : kHelmets) {
        if (picture != row.picture) continue;
        inventoryHelmetNo = row.helmetNo;
        if (inventoryDisplayText)
            inventoryDisplayText->text = std::string("<color=aqua>") + row.title + "</color> \n " + row.description;
        if (inventory)
            if (GameObject* use = getChildObject(inventory.get(), "usenow")) use->SetActive(true);
        return;
    }
}

void GarageController::UseInventoryHelmet() {
    if (inventoryHelmetNo <= 28) return;
    if (updatingProgressed) return;  // one gear request at a time: the reply first
    ChangeHelmet(inventoryHelmetNo);
    StartCoroutine(RiderModification("HelmetNo", inventoryHelmetNo));
}

void GarageController::HelmetLocked() { Show(gotoTournament, true); }

void GarageController::GoToTournamentFn() {
    MainmenuManager::isGoToInventory = true;
    ExitGarage("Mainmenu");
}

void GarageController::InventoryClose() {
    // Only a visit that came from the menu's inventory button goes back; the flag stays set so
    // the menu opens its tournament page.
    if (MainmenuManager::isGoToInventory) ExitGarage("Mainmenu");
}

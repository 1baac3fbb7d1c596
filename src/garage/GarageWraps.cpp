// The wraps sub-tab of the paint tab: the body wrap and rim design lists of the shown bike's
// family, and the selector that previews a wrap, prices it and keeps the body colour right (a
// painted colour shows on the plain body only).
#include "bike/LoderClass.h"
#include "garage/GarageController.h"
#include "garage/GaragePriceList.h"
#include "garage/GarageWrapFamilies.h"
#include "menu/MouseOrbitImproved.h"

using engine::GameObject;

void GarageController::GraphicsPartsSelect(int partsNo) {
    Click();
    ShowBars(false, false);
    if (graphicSelecter) graphicSelecter->SetActive(true);
    RefreshGraphics();
    graphicsPartsSelected = partsNo;
    if (partsNo != 0 && partsNo != 1) return;
    const bool rims = partsNo == 1;
    if (mouseController) mouseController->RotateToThisAngle(rims ? 10 : 330);
    if (!graphicSelecter) return;
    const char* group = rims ? "Rim" : "Tank";
    switchChildObjects(graphicSelecter.get(), group);
    const std::string list = rims ? GarageWrapFamilies::RimList(Type()) : GarageWrapFamilies::BodyList(Type());
    if (list.empty()) return;
    if (GameObject* lists = getChildObject(graphicSelecter.get(), group)) switchChildObjects(lists, list);
}

void GarageController::GraphicsChange(int textureNo) {
    Click();
    const int n = textureNo;
    const int t = Type();
    auto price = [&](const std::optional<GarageWrapPrice>& p) {
        if (!p) {
            NoItem();
        } else if (p->free) {
            selectedItemPrice = 0;
            if (priceText) priceText->text = p->freeText;
        } else {
            PriceBy(p->key);
        }
    };
    auto caption = [&](int installed) {
        if (installButtonText) installButtonText->text = n == installed ? "INSTALLED" : "INSTALL NOW";
    };
    if (graphicsPartsSelected == 1) {
        selectedItemName = "rim_wraps";
        if (bikeObj && GarageWrapFamilies::HasRim(t)) {
            if (loder) {
                loder->graphicsPartsSelected = 1;
                loder->GraphicsChange(n);
            }
            caption(bikeObj->rimWrapsTexNo);
            price(GarageWrapFamilies::RimPrice(t, n));
        } else {
            NoItem();  // this bike has no rim designs to sell
        }
        rimWrapsTexNO = n;
    } else if (graphicsPartsSelected == 0) {
        selectedItemName = "wraps";
        if (bikeObj && GarageWrapFamilies::HasBody(t)) {
            if (loder) {
                loder->graphicsPartsSelected = 0;
                loder->GraphicsChange(n);
            }
            caption(bikeObj->bodyWrapsTexNo);
            price(GarageWrapFamilies::BodyPrice(t, n));
            const int plain = GarageWrapFamilies::PlainBody(t);
            if (const auto& body = loder ? loder->tankMat() : nullptr) {
                if (t == 6) body->color = engine::Color::white();
                else body->color = n == plain ? prevTankColor : engine::Color::white();
                bodyWrapsNO = n;
                // Trying the plain body on while a print is installed starts the paint from white.
                if (n == plain && n != bikeObj->bodyWrapsTexNo) {
                    body->color = engine::Color::white();
                    prevTankColor = engine::Color::white();
                }
            }
        } else {
            NoItem();
        }
        bodyWrapsNO = n;
    } else {
        return;
    }
    CashBar();
}

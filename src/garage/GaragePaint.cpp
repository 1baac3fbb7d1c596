// The paint sub-tab: a paintable part's tile loads the part's colour into the colour picker and
// prices the paint job; every change of the picker previews the colour on that part and makes it
// the pending colour. The body shows a colour only on its plain print; over a wrap the garage
// offers to go back to the plain body first.
#include "bike/ColorText.h"
#include "bike/LoderClass.h"
#include "garage/GarageController.h"
#include "garage/GaragePriceList.h"
#include "garage/GarageWrapFamilies.h"
#include "menu/MouseOrbitImproved.h"

using engine::GameObject;

namespace {

struct PaintPart {
    int yaw;
    const char* priceKey;
    const char* itemName;
    std::string BikeObject::*color;
};

// By paint slot number (LoderClass's slots).
constexpr int kBody = 9;
const PaintPart kPaint[] = {
    {310, "paint_frame", "paint_frame", &BikeObject::frameClr},
    {320, "paint_cage", "paint_cage", &BikeObject::cageClr},
    {50, "paint_subcage", "paint_subcage", &BikeObject::subcageClr},
    {40, "paint_spring", "paint_spring", &BikeObject::springClr},
    {330, "paint_handle", "paint_handle", &BikeObject::handleClr},
    {70, "paint_twelsbar", "paint_12sbar", &BikeObject::twelsBarClr},
    {10, "paint_mid_frame", "paint_midfairing", &BikeObject::midFairingClr},
    {270, "paint_visor", "paint_visor", &BikeObject::visorGlassClr},
    {50, "paint_swingarm", "paint_swingarm", &BikeObject::swingArmColor},
    {20, "paint_body", "paint_body", &BikeObject::bodyWrapClr},
    {335, "paint_radiator", "paint_radiator", &BikeObject::radiatorClr},
    {315, "paint_rim", "paint_rim", &BikeObject::rimPaintColor},
};

}  // namespace

void GarageController::PaintPartsSelect(int partsNo) {
    Click();
    if (colorPicker) colorPicker->SetActive(true);
    RefreshColor();
    partsSelectedNum = partsNo;
    // The pending item is the part on screen: a part whose colour the picker already holds
    // fires no change, so nothing of the last part may stay pending.
    selectedItemName.clear();
    if (partsNo < 0 || partsNo >= static_cast<int>(std::size(kPaint))) {
        if (priceText) priceText->text.clear();
        if (purchaseBar) purchaseBar->SetActive(false);
        return;
    }
    const PaintPart& part = kPaint[partsNo];
    if (mouseController) mouseController->RotateToThisAngle(part.yaw);
    const auto* material = loder ? loder->paintSlots[static_cast<size_t>(partsNo)].get() : nullptr;
    if (material && hsvpicker) {
        if (engine::ui::ColorPicker::Differs(hsvpicker->color(), material->color)) hsvpicker->SetColor(material->color);
        else ColorPicker(material->color);
    }
    if (auto price = priceList ? priceList->Find(part.priceKey) : std::nullopt) {
        selectedItemPrice = *price;
        if (priceText) priceText->text = std::to_string(*price);
    }
    CashBar();
}

void GarageController::ColorPicker(const engine::Color& color) {
    curruntColor = ColorToHex(color);
    if (partsSelectedNum < 0 || partsSelectedNum >= static_cast<int>(std::size(kPaint)) || !bikeObj) return;
    const PaintPart& part = kPaint[partsSelectedNum];
    auto* material = loder ? loder->paintSlots[static_cast<size_t>(partsSelectedNum)].get() : nullptr;
    auto paint = [&] {
        if (material) material->color = color;
        selectedItemName = part.itemName;
        if (installButtonText)
            installButtonText->text = SameColorText((*bikeObj).*(part.color), curruntColor) ? "INSTALLED" : "INSTALL NOW";
    };
    if (partsSelectedNum != kBody) {
        paint();
        return;
    }
    const int t = Type();
    if (t == 6 || ((t == 3 || t == 7) && bodyWrapsNO != 0)) {
        // These prints take a tint: the colour shows, but it is no paint job.
        if (material) material->color = color;
    } else if (bodyWrapsNO == GarageWrapFamilies::PlainBody(t)) {
        paint();
    } else if (BackToWrap1) {
        BackToWrap1->SetActive(true);
    }
}

void GarageController::BackToWrap1Clicked() {
    if (BackToWrap1) BackToWrap1->SetActive(false);
    GraphicsSelect();
    GraphicsPartsSelect(0);
    if (paintSlide)
        if (GameObject* label = getChildObject(paintSlide.get(), "GraphicsLabel"))
            if (auto* text = label->GetComponent<engine::ui::Text>()) text->color = kHighlightLabel;
    if (!graphicSelecter) return;
    GameObject* tank = getChildObject(graphicSelecter.get(), "Tank");
    const std::string family = GarageWrapFamilies::BodyList(Type());
    GameObject* list = tank && !family.empty() ? getChildObject(tank, family) : nullptr;
    GameObject* tiles = list ? getChildObject(list, "Content") : nullptr;
    // The plain body's tile: the first print, or the quad's fifth.
    const int plain = GarageWrapFamilies::PlainBody(Type());
    if (tiles && tiles->transform()->childCount() > plain) FireClick(tiles->transform()->GetChild(plain)->gameObject());
}

#pragma once
// The garage scene's controller, on the object "GarageController". It shows one owned bike on
// its stand and lets the player preview part variants, wraps and paint on it, priced from the
// garage's catalogue, then install them; it also hands the player over to bike service and the
// helmet inventory.
//
//   GarageController.cpp        scene references, start-up, the tab bar, the way out
//   GarageSelectors.cpp         the part variant selectors of the engine and extra tabs
//   GarageWraps.cpp             the wraps sub-tab: body wraps and rim designs
//   GaragePreview.cpp           applying the shown bike's record to the model, and the undo of
//                               previews (Refresh*)
//
// The model itself is built and switched by the scene's assembler (LoderClass): the garage's
// selectors add the pending selection, the install caption and the price on top of it. A tab
// press undoes every preview by replaying the shown record.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "anim/Animator.h"
#include "audio/AudioSource.h"
#include "core/Core.h"
#include "menu/Records.h"
#include "ui/Button.h"
#include "ui/ColorPicker.h"
#include "ui/Image.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

class LoderClass;
class MouseOrbitImproved;
class Reply;
class GaragePriceList;

class GarageController : public engine::Component {
public:
    // Icon colours of the tab bar, label colours of the paint sub-tabs, camera heights.
    static constexpr engine::Color kOpenIcon{0, 0, 0, 1};
    static constexpr engine::Color kClosedIcon{1, 1, 1, 0.5f};
    static constexpr engine::Color kHighlightLabel{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kPlainLabel{1, 1, 1, 1};
    static constexpr float kCameraHeight = -0.001000047f;
    static constexpr float kGearCameraHeight = 0.6f;
    static constexpr int kListToHideSlots = 53;

    GarageController();

    // --- scene references ---------------------------------------------------------------------
    engine::Handle<engine::audio::AudioSource> button_cick;
    engine::Handle<engine::ui::Text> cashText, couponText, bikeName, lockMsg, inventorytext;
    engine::Handle<engine::ui::Image> paintMenu, engineMenu, extraMenu, gearMenu, bikeMenu, inventoryMenu, serviceMenu;
    engine::Handle<engine::GameObject> paintSlide, engineSlide, extraSlide, gearSlide, bikeSlide, serviceSlide;
    engine::Handle<engine::GameObject> leftRight, upDown;
    engine::Handle<engine::GameObject> paintPanel, graphicsPanel, enginePanel, extraPanel, gearPanel;
    engine::Handle<engine::ui::ScrollView> optionPanel;
    engine::Handle<engine::GameObject> colorPicker, graphicSelecter, engineParts, extraParts, gearParts;
    engine::Handle<engine::GameObject> purchaseBar, purchaseBar_Inapp, serviceNowButton, playerObj;
    engine::Handle<MouseOrbitImproved> mouseController;
    engine::Handle<engine::GameObject> mainCamera;
    engine::Handle<engine::GameObject> buyCoinPanel, shareCamCanvas, defaultCanvas, go_to_game_gameobject,
        instantSubPopup, inventory, freeCashgameObj;
    std::array<engine::Handle<engine::ui::Button>, 2> PlayAdBtn{};
    engine::Handle<engine::ui::Text> quickServiceTimerText, freeCashTimerText;
    std::array<engine::Handle<engine::ui::Text>, 2> time_indicatorText{};
    engine::Handle<engine::ui::Text> installButtonText, priceText, installButtonText_Inapp, priceText_Inapp;
    engine::Handle<LoderClass> loder;  // builds and switches the bike models
    // The shown bike's number, name and statistics; the increment labels stay hidden.
    engine::Handle<engine::ui::Text> bikeNoText, bikeHealth, bikeSpeed, bikeAsthetic, healthIncText, astheticIncText;
    engine::Handle<engine::GameObject> instalation_loading;  // shown while an install request is in flight
    engine::Handle<engine::GameObject> BackToWrap1;          // offers the plain body before painting it
    engine::Handle<engine::anim::Animator> servicenow;      // the service button's call for attention

    // --- state --------------------------------------------------------------------------------
    float camPos_x = 0, camPos_y = 0, camPos_z = 0;
    engine::Handle<engine::ui::ColorPicker> hsvpicker;
    std::vector<engine::Handle<engine::GameObject>> listToHide;
    std::array<engine::GameObject*, 12> bikeList{};
    int bikeNo = 0;
    std::shared_ptr<BikeObject> bikeObj;  // the shown bike: the very entry of the owned list
    bool updatingProgressed = false;      // an install request is in flight
    // The advertisement cooldowns, entry 0 quick service, entry 1 free cash.
    std::array<int, 2> time_value{};
    std::array<engine::Handle<engine::ui::Text>, 2> time_text{};

    // The pending selection: what the install button would install, and its cash price.
    std::string selectedItemName;
    int selectedItemPrice = 0;
    const GaragePriceList* priceList = nullptr;
    // Pending part numbers, one per part.
    int ecuNo = 0, airIntakeNo = 0, cageNo = 0, fairNo = 0, tankNo = 0, frameNo = 0, handleNo = 0, tailNo = 0,
        diskNo = 0, subcageNo = 0, twelsBarNo = 0, brakeNo = 0, sprocketNo = 0, sprocketDiaNo = 0, radiatorNo = 0,
        tireNo = 0, exhoustNo = 0, aeroNo = 0, swingArmNo = 0;
    // Pending rider gear numbers.
    int helmetNo = 0, outfitNo = 0, ffAttachmentNo = 0, motoAttachmentNo = 0;
    // Paint: the slot the colour picker paints and the pending colour as colour text.
    int partsSelectedNum = 0;
    std::string curruntColor;
    // Wraps: which one GraphicsChange addresses (0 body, 1 rims) and the ones shown.
    int graphicsPartsSelected = 1;
    int bodyWrapsNO = 0, rimWrapsTexNO = 0;
    engine::Color prevTankColor = engine::Color::white();  // the installed body colour
    // The installed colour of each paint slot (numbers as LoderClass's), to which a paint
    // preview returns.
    std::array<engine::Color, 12> prevColors{};
    // Where the rider stands beside the bike when the garage opens, and where the gear tab shows
    // him (scene settings, measured from the point his place is given from).
    engine::Vector3 riderRestPosition{}, riderRestAngles{};
    engine::Vector3 riderGearPosition{0.4f, -0.54f, -0.6f};

    // --- start-up and tabs (GarageController.cpp) ------------------------------------------
    void Start() override;
    engine::Routine StartUp();
    void BikeSelect();
    void PaintSelect();
    void EngineSelect();
    void ExtraSelect();
    void GearSelect();
    void PaintSubSelect();
    void GraphicsSelect();
    void ClearAll();
    void HideRightSideMenu();
    void ToMainMenu();
    // The one way out of the garage, also for the inventory's and events' exits: refused while
    // an install request is in flight. Sets the current bike to the selected owned one.
    bool ExitGarage(const std::string& nextScene, bool throughLoading = true);
    void BuyCoinButton();
    void BackFromBuyCoin();
    void TakeScreenShot();
    void closeScreenShot();
    void UpButton();
    void DownButton();
    void Update() override;

    static engine::GameObject* getChildObject(engine::GameObject* fromObject, const std::string& withName);
    static void switchChildObjects(engine::GameObject* parantObject, const std::string& activeChildName);
    static void EnableAllChild(engine::GameObject* parantObject);

    // --- wraps (GarageWraps.cpp) --------------------------------------------------------------
    void GraphicsPartsSelect(int partsNo);
    void GraphicsChange(int textureNo);

    // --- part variant selectors (GarageSelectors.cpp) -------------------------------------
    void ExtraPartsSelect(int extraNO);
    void EnginPartsSelect(int engineNo);
    void changeTire(int tireNO);
    void changeDisk(int diskNO);
    void changeSprocket(int sprocketNO);
    void changeCage(int cageNO);
    void changeFairing(int fairNO);
    void changeTank(int tankNO);
    void ChangeAero(int aeroNO);
    void ChangeSwingArm(int swingArmNO);
    void SprocketDiameterForSwingArmChange();
    void changeSprocketDiameter(int sprocketDiaNO);
    void changeHandle(int handleNO);
    void changeRadiator(int radiatorNO);
    void changeExhoust(int exhoustNO);
    void changeSubCage(int subcageNO);
    void changeTwelsBar(int twelsBarNO);
    void changeTail(int tailNO);
    void changeFrame(int frameNO);
    void changeHandBrake(int brakeNO);
    void EcuSelect(int ecuNO);
    void AirIntakeSelect(int airInTakeNO);

    // --- the shown bike (GaragePreview.cpp) ---------------------------------------------------
    void LoadBikeObject();
    void RefreshColor();
    void RefreshGraphics();
    void RefreshEngine();
    void RefreshExtra();
    void RefreshGears();
    void ShowBikeName();
    void BikeSelectNext();
    void BikeSelectPrev();
    // Stands the rider beside the bike (off the gear tab) or where the gear tab shows him.
    void PlaceRider(bool forGear);

    // Bound to no control of the garage: it would drop an owned bike without the server.
    void SellBike();

    // --- paint (GaragePaint.cpp) ---------------------------------------------------------------
    void PaintPartsSelect(int partsNo);
    void ColorPicker(const engine::Color& color);
    void BackToWrap1Clicked();

    // --- rider gear (GarageGear.cpp) -----------------------------------------------------------
    void GearPartsSelect(int gearNO);
    void ChangeHelmet(int helmetNO);
    void ChangeOutFit(int outFitNO);
    void ChangeHelmetFFAttachment(int ffAttachmentNO);
    void ChangeHelmetMotoAttachment(int motoAttachmentNO);

    // --- installing (GarageInstall.cpp) --------------------------------------------------------
    void InsallButton();
    void BikePartsInstallation(const std::string& partName, int prevValue, int value, const std::string& prevValueString,
                               const std::string& valueString);
    void RiderPartsInstallation(const std::string& partName, int value);
    engine::Routine BikeUpdate(int bikeno, int bikeType, std::string col, int value, int prevVal, float healthdecrate);
    engine::Routine BikeUpdateString(int bikeno, int bikeType, std::string col, std::string value, std::string prevVal,
                                     float healthdecrate);
    engine::Routine RiderModification(std::string col, int value);

    // --- handed over to the service, inventory and advertisement work -------------------------
    void ServiceSelect();
    void InventoryOpen();
    void Showtime();
    engine::Routine SetIapGarage(int num);

    ENGINE_METHODS(GarageController, ENGINE_METHOD(BikeSelect), ENGINE_METHOD(PaintSelect), ENGINE_METHOD(EngineSelect),
                   ENGINE_METHOD(ExtraSelect), ENGINE_METHOD(GearSelect), ENGINE_METHOD(PaintSubSelect),
                   ENGINE_METHOD(GraphicsSelect), ENGINE_METHOD(ClearAll), ENGINE_METHOD(HideRightSideMenu),
                   ENGINE_METHOD(ToMainMenu), ENGINE_METHOD(BuyCoinButton), ENGINE_METHOD(BackFromBuyCoin),
                   ENGINE_METHOD(TakeScreenShot), ENGINE_METHOD(closeScreenShot), ENGINE_METHOD(UpButton),
                   ENGINE_METHOD(DownButton), ENGINE_METHOD(GraphicsPartsSelect), ENGINE_METHOD(GraphicsChange),
                   ENGINE_METHOD(ExtraPartsSelect), ENGINE_METHOD(EnginPartsSelect), ENGINE_METHOD(changeTire),
                   ENGINE_METHOD(changeDisk), ENGINE_METHOD(changeSprocket), ENGINE_METHOD(changeCage),
                   ENGINE_METHOD(changeFairing), ENGINE_METHOD(changeTank), ENGINE_METHOD(ChangeAero),
                   ENGINE_METHOD(ChangeSwingArm), ENGINE_METHOD(changeSprocketDiameter), ENGINE_METHOD(changeHandle),
                   ENGINE_METHOD(changeRadiator), ENGINE_METHOD(changeExhoust), ENGINE_METHOD(changeSubCage),
                   ENGINE_METHOD(changeTwelsBar), ENGINE_METHOD(changeTail), ENGINE_METHOD(changeFrame),
                   ENGINE_METHOD(changeHandBrake), ENGINE_METHOD(EcuSelect), ENGINE_METHOD(AirIntakeSelect),
                   ENGINE_METHOD(LoadBikeObject), ENGINE_METHOD(BikeSelectNext), ENGINE_METHOD(BikeSelectPrev),
                   ENGINE_METHOD(PaintPartsSelect), ENGINE_METHOD(GearPartsSelect), ENGINE_METHOD(InsallButton),
                   ENGINE_METHOD(BackToWrap1Clicked), ENGINE_METHOD(ChangeHelmet), ENGINE_METHOD(ChangeOutFit),
                   ENGINE_METHOD(ChangeHelmetFFAttachment), ENGINE_METHOD(ChangeHelmetMotoAttachment),
                   ENGINE_METHOD(ServiceSelect), ENGINE_METHOD(InventoryOpen), ENGINE_METHOD(Showtime))

private:
    // One row of the tab table.
    struct TabLook {
        bool bikeName = false;
        bool leftRight = false, upDown = false;
        engine::GameObject* slide = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::GameObject* panel = nullptr;     // none: all option panels hidden
        engine::GameObject* partList = nullptr;  // none: all part lists hidden
        float cameraHeight = kCameraHeight;
        bool rider = false;
        bool sound = true;
    };
    // Steps 1 to 6 of a tab press; false when it closed every tab instead.
    bool OpenTab(const TabLook& look, bool hideRightSide = true);
    void ShowPartsTab(engine::GameObject* panel, engine::GameObject* list, float cameraHeight, bool rider);
    void SetIcons(engine::ui::Image* open);
    void MoveCamera();
    void Click();
    void ShowBars(bool cash, bool inApp);
    // The selectors' shared steps: caption by the installed number, item name, price by key.
    void Caption(int pending, int installed);
    void PriceBy(const std::string& key);
    void NoItem();
    void CashBar();
    engine::GameObject* Model() const;
    int Type() const;
    void FireClick(engine::GameObject* buttonHolder);
    // The install steps: the caption's answer to a press (true: send now), the overlay and the
    // button while a request is in flight, the wallet and statistics labels, a bike reply.
    bool ConfirmInstall();
    void InstallBusy(bool busy);
    void RefreshWallet();
    void ShowStats();
    bool ApplyBikeReply(const std::shared_ptr<BikeObject>& bike, const Reply& reply, const std::string& col, int kind,
                        const std::string& valueText, int value);
    void ApplyItemEntries();
    // Whether the pager walks an event's accepted bikes, and shows the one at bikeCountEvent.
    bool EventBikes() const;
    void ShowEventBike();
    void GearCommon(int pending, int installed, const char* itemName);
};

#pragma once
// The bike and rider assembler. One lives in the main menu and in every ride scene; it owns the
// twelve bike models (bikeList, index = bikeTypeNo) and turns the current bike record,
// LoderClass::bikeObj, into the bike that is shown: LoadBikeObject colours the model's paints,
// switches on the child objects of each installed part variant and shows exactly the record's
// model, which starts that model's controller binding. It also carries the built-in bike
// tables (assets/bikes/builtin_records.json, parsed into a new record at each use) and dresses
// the rider.
//
// The selectors may be called alone (the garage previews with them). Each stores its number
// first; a number outside its table changes nothing. A model that lacks a child a step looks
// for is broken content: the step logs it once and goes on.
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bike/RiderBuilder.h"
#include "core/Core.h"
#include "menu/Records.h"
#include "render/ShapeRenderer.h"

class LoderClass : public engine::Component {
public:
    static constexpr int kModelCount = 12;

    // The current bike record: a record of its own parsed from text, or the very entry of
    // MainmenuManager::bikePurchaseList when an owned bike is ridden. Replaced, never copied into.
    static inline std::shared_ptr<BikeObject> bikeObj;
    static void ResetClassState() { bikeObj.reset(); }

    LoderClass();

    // --- models ------------------------------------------------------------------------------
    std::array<engine::GameObject*, kModelCount> bikeList{};  // set by the scene

    // --- numbers last passed to each selector -----------------------------------------------
    int tankNo = 0, handleNo = 0, radiatorNo = 0, cageNo = 0, subcageNo = 0, exhoustNo = 0, twelsBarNo = 0, tailNo = 0,
        fairNo = 0, aeroNo = 0, swingArmNo = 0, sprocketDiaNo = 0, frameNo = 0, brakeNo = 0, airIntakeNo = 0, ecuNo = 0;
    int tireNo = 0, diskNo = 0, sprocketNo = 0;  // the texture selectors' numbers

    // --- paint (LoderClassPaint.cpp) -------------------------------------------------------
    // Paint slot numbers of PaintPartsSelect / ColorPicker: 0 frame, 1 cage, 2 sub cage, 3 spring,
    // 4 handle, 5 12's bar, 6 mid fairing, 7 visor glass, 8 swing arm, 9 body (tank), 10 radiator,
    // 11 rim. Each load binds them to the shown model's materials afresh (a slot that model has no
    // material for is left empty) after putting the model's paints back as they came, and keeps
    // the colour each slot was found with in prevColors.
    enum Slot { kFrame, kCage, kSubcage, kSpring, kHandle, kTwelsBar, kMidFairing, kVisorGlass, kSwingArm, kTank,
                kRadiator, kRim, kSlotCount };
    int partsSelectedNum = 0;
    std::array<std::shared_ptr<engine::render::Material>, kSlotCount> paintSlots{};
    std::array<engine::Color, kSlotCount> prevColors{};
    engine::render::Sprite prevTankTexture, prevRimTexture;
    const std::shared_ptr<engine::render::Material>& tankMat() const { return paintSlots[kTank]; }
    const std::shared_ptr<engine::render::Material>& RimMat() const { return paintSlots[kRim]; }

    // Where a slot's material sits in a model: element `index` of the material list of the child
    // named `object` (MaterialList.h); no object: the model has no such slot.
    struct SlotPath {
        const char* object = nullptr;
        int index = 0;
        bool operator==(const SlotPath& o) const {
            return index == o.index && std::string_view(object ? object : "") == std::string_view(o.object ? o.object : "");
        }
    };
    static SlotPath PaintSlotPath(int bikeTypeNo, int slot);
    // The materials of the wheel's tyre and disc (the sprocket's is "sprocket_0"'s).
    static SlotPath TyrePath(int bikeTypeNo);
    static SlotPath DiskPath(int bikeTypeNo);

    // --- wraps and part pictures ----------------------------------------------------------
    int graphicsPartsSelected = 1;  // what GraphicsChange changes: 0 body wrap, 1 rim
    int bodyWrapsNO = 0, rimWrapsTexNO = 0;
    // The picture a wrap number shows on a model: the list and its entry (none: the model keeps
    // its plain look). Model 4 draws on three lists; models 8 and 9 keep their rims.
    struct WrapPicture {
        const char* list = nullptr;
        int index = 0;
        bool operator==(const WrapPicture& o) const {
            return index == o.index && std::string_view(list ? list : "") == std::string_view(o.list ? o.list : "");
        }
    };
    static WrapPicture BodyWrapPicture(int bikeTypeNo, int n);
    static WrapPicture RimWrapPicture(int bikeTypeNo, int n);
    // Applies body wrap (graphicsPartsSelected 0) or rim design (1) number n to the current model.
    void GraphicsChange(int textureNo);

    // --- built-in tables ----------------------------------------------------------------------
    int testBikeId = 9;
    std::vector<std::string> challngerOutFits;
    std::vector<std::string> shopbike;
    std::vector<std::string> RentBikeList;
    std::vector<std::string> extraBike;
    std::vector<std::string> challengersList;
    PlayerGears playerGears;

    // --- rider ----------------------------------------------------------------------------------
    engine::GameObject* playerObj = nullptr;  // the rider being dressed ("Player" of a model)
    int outfitNo = 0, helmetNo = 0, ffAttachmentNo = 0, motoAttachmentNo = 0;
    std::vector<engine::Color> outFitTextures, FFTextures, MotoTextures;  // stand-ins for the textures

    // --- assembly -------------------------------------------------------------------------------
    void LoadBikeObject();
    // Parses the text as a new record for bikeObj, then LoadBikeObject. Text that is no JSON
    // object leaves the current record and the bike as they were (with a log line).
    void LoadBikeFromString(const std::string& bikedata);
    void SetCrashPoint() {}

    // A built-in table entry parsed into a new record; null (logged) when the index is outside.
    static std::shared_ptr<BikeObject> ParseRecord(const std::vector<std::string>& table, int index);

    // --- part selectors ---------------------------------------------------------------------
    void changeTank(int n);
    void changeHandle(int n);
    void changeRadiator(int n);
    void changeCage(int n);
    void changeSubCage(int n);
    void changeExhoust(int n);
    void changeTwelsBar(int n);
    void changeTail(int n);
    void changeFairing(int n);
    void ChangeAero(int n);
    void ChangeSwingArm(int n);
    void changeSprocketDiameter(int n);
    void changeFrame(int n);
    void changeHandBrake(int n);
    void AirIntakeSelect(int n);
    void EcuSelect(int n) { ecuNo = n; }
    // The picture selectors: tyre tread (with its shine and relief maps), brake disc, sprocket.
    void changeTire(int n);
    void changeDisk(int n);
    void changeSprocket(int n);

    // --- colours ------------------------------------------------------------------------------
    void PaintPartsSelect(int partsNo) { partsSelectedNum = partsNo; }
    // Paints the slot partsSelectedNum names; any other number, or a slot the model lacks, paints nothing.
    void ColorPicker(const engine::Color& color);

    // --- rider gear -------------------------------------------------------------------------
    void ChangeOutFit(int outFitNO);
    void ChangeHelmet(int helmetNO);
    void ChangeHelmetFFAttachment(int ffAttachmentNO);
    void ChangeHelmetMotoAttachment(int motoAttachmentNO);
    // Outfit, helmet, full-face attachment, motocross attachment, in that order.
    void DressRider(int outfit, int helmet, int ffAttach, int motoAttach);
    void DressRider(const PlayerGears& g) { DressRider(g.OutFit, g.Helmet, g.ffAttachNum, g.motoAttachNum); }
    // The three gear sets: the player's, the online opponent's, and story challenger k's
    // (parsed from challngerOutFits into playerGears).
    void DressPlayerGear();
    void DressOpponentGear();
    void DressChallenger(int k);

    // --- bike choice per game mode and browsing (LoderClassChoice.cpp) ----------------------
    engine::Vector3 position{};  // where the ride's bike starts
    // Where a model's root stands for a start at world x (a ride scene knows its ground); unset,
    // only x moves.
    std::function<engine::Vector3(float)> startAt;
    // The cameras of a challenger's replay: the one that follows it, and the one shown while
    // it is about to start (set by a ride scene; either may be absent).
    engine::Handle<engine::GameObject> Challengercam, introCam;

    // The scene start: the record for the game mode, built; in a ride also placed at the last
    // checkpoint, the rider dressed, and what a watched or recorded run needs switched on.
    // Scenes that build their bikes themselves (the showroom, assembly tests) switch it off.
    bool chooseAtSceneStart = true;
    void Start() override;
    // The menu's bike panels.
    void RandomShopBikeShow();
    void ShopBikeCase();
    void ShopBike(int num);
    void UpShopBike();
    void DownShopBike();
    void MultiPanelBikes();
    void UpMyBike();
    void UpTournamentBike() { UpMyBike(); }
    void DownMyBike();
    void DownTournamentBike() { DownMyBike(); }
    void QuickPanelBikes();
    void UpQuickBike();
    void DownQuickBike();
    void ReadRecordEnable();

    // The code ShopBike takes for a shop entry (1..22); -1 outside.
    static int ShopBikeCode(int entry);
    // The built-in record a shop code names: shop record, or story challenger record.
    struct BuiltInRecord {
        bool challenger = false;
        int index = 0;
        bool operator==(const BuiltInRecord&) const = default;
    };
    static BuiltInRecord ShopBikeRecord(int code);

    ENGINE_METHODS(LoderClass, ENGINE_METHOD(RandomShopBikeShow), ENGINE_METHOD(ShopBikeCase), ENGINE_METHOD(ShopBike),
                   ENGINE_METHOD(UpShopBike), ENGINE_METHOD(DownShopBike), ENGINE_METHOD(MultiPanelBikes),
                   ENGINE_METHOD(UpMyBike), ENGINE_METHOD(UpTournamentBike), ENGINE_METHOD(DownMyBike),
                   ENGINE_METHOD(DownTournamentBike), ENGINE_METHOD(QuickPanelBikes), ENGINE_METHOD(UpQuickBike),
                   ENGINE_METHOD(DownQuickBike), ENGINE_METHOD(ReadRecordEnable))

private:
    void ChooseRecord(bool inMenu);
    void PrepareRide();
    void DressAsChallenger(int k);
    // Parses a built-in table entry into the current record and builds it; false (logged) when
    // the index is outside the table.
    bool LoadTableEntry(const std::vector<std::string>& table, int index, const char* what);
    void StepStoryModeBike(int step);
    void StepQuickBike(int step);
    void SetModelActive(int bikeTypeNo, bool active);
    engine::GameObject* CurrentModel(const char* step);
    engine::GameObject* Find(engine::GameObject* model, std::string_view name);
    engine::GameObject* FindInRider(std::string_view name);
    void SetActive(engine::GameObject* model, std::string_view name, bool active);
    void Switch(engine::GameObject* model, std::string_view parent, std::string_view child);
    void BindPaintSlots(engine::GameObject* model, int bikeTypeNo);
    std::shared_ptr<engine::render::Material> SlotMaterial(engine::GameObject* model, SlotPath path);
    void ApplyColours(const BikeObject& r);
    void PaintSlot(int slot, const std::string& text);
    // Puts the picture on the material, shown as drawn; false when the list has no such entry.
    bool Picture(const std::shared_ptr<engine::render::Material>& m, WrapPicture w, const char* what, int n);
    void MissingOnce(const engine::GameObject* where, std::string_view name);

    std::set<std::pair<const engine::GameObject*, std::string>> reported_;
};

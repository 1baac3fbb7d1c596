/*
 * Turns a pointer resting on a star into a rating, and the rating into a store page or a feedback
 * mail. A star's rating is its object's name, and the choice lands in the class-level no_of_stars,
 * so the component that submits need not be the one that was pointed at. FeedbackMail needs no
 * instance, which lets other controls open the same mail.
 */
#include "menu/new_rateus.h"

#include <charconv>
#include <cmath>

#include "device/Device.h"
#include "device/Settings.h"
#include "menu/MainmenuManager.h"
#include "render/PixelCanvas.h"
#include "store/Preferences.h"
#include "ui/PointerEvents.h"

using engine::device::Device;

std::string FeedbackMail::Body(const std::string& userName, const std::string& deviceId, const std::string& platform,
                               const std::string& model, const std::string& os) {
    return "Please Enter your message here\n\n\n\n\n******________******\n\nPlease Do Not Modify This\n\n"
           "User_Name :" + userName + "\n\nUnique_Name :" + deviceId + "\n\nPlatform :" + platform +
           "\n\nModel : " + model + "\n\nOS : " + os + "\n\n******________******";
}

std::string FeedbackMail::MyEscapeURL(std::string_view url) { return Device::MailEscape(url); }

// Subject and body are escaped separately, so the "?", "=" and "&" between them stay separators
// while the same characters inside the text do not; the address goes in as given.
std::string FeedbackMail::Link(const std::string& address, const std::string& body) {
    return "mailto:" + address + "?subject=" + MyEscapeURL("FEEDBACK/SUGGESTION") + "&body=" + MyEscapeURL(body);
}

void FeedbackMail::Open() {
    std::string body = Body(MainmenuManager::userName.value_or(""), Device::InstallId(), Device::PlatformName(),
                            Device::Model(), Device::OperatingSystem());
    Device::OpenUrl(Link(engine::device::Settings::Current().supportMail, body));
}

void FeedbackMail::OpenStorePage() {
    const auto& s = engine::device::Settings::Current();
    Device::OpenUrl(s.storeUrl + s.appId);
    // Set as soon as the page is requested, whether or not the player then leaves a rating.
    engine::store::Preferences::Main().SetInt("rateus", 1);
}

engine::render::Sprite new_rateus::StarPicture() {
    // Drawn on the first call and shared by later ones.
    static engine::render::Sprite star = [] {
        constexpr int size = 96;
        engine::render::PixelCanvas canvas(size, size);
        std::vector<engine::Vector2> points;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, starting at -90, alternate between radius 46.08 and
            // 19.2 pixels: corner 0 lands at (48, 4.8), corner 1 near (59.3, 35.3).
            float angle = -1.5707963f + static_cast<float>(i) * 0.62831853f;
            float radius = (i % 2 == 0 ? 0.48f : 0.2f) * size;
            points.push_back({size * 0.5f + radius * std::cos(angle), size * 0.53f + radius * std::sin(angle)});
        }
        canvas.FillPolygon(points, {1, 1, 1, 1});
        return canvas.ToTexture("rating_star");
    }();
    return star;
}

int new_rateus::StarNumber() const {
    const std::string& name = gameObject()->name();
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must be the number: "3" gives 3, while "3a", "Star3" and "6" give 0.
    if (ec != std::errc() || end != name.data() + name.size() || n < 1 || n > 5) return 0;
    return n;
}

void new_rateus::Start() {
    // The rating starts at 1, so submitting before any star is pointed at opens the mail.
    no_of_stars = 1;
    if (!rating_objects.empty() && rating_objects[0]) rating_objects[0]->color = hollow_image;
}

// The prompt is drawn by its camera while it shows, as an overlay again once it is gone.
void new_rateus::OnEnable() {
    if (canvaz) canvaz->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
}

void new_rateus::OnDisable() {
    if (canvaz) canvaz->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
}

void new_rateus::Update() {
    auto* pointer = gameObject()->GetComponent<engine::ui::PointerEvents>();
    int star = StarNumber();
    // Leaving a star returns here before anything changes, so the last star pointed at stays
    // chosen.
    if (!pointer || !pointer->pointerInside() || star == 0) return;
    no_of_stars = star;
    ShowStars(star);
}

void new_rateus::ShowStars(int stars) {
    for (size_t i = 0; i < rating_objects.size(); ++i)
        if (rating_objects[i]) rating_objects[i]->color = static_cast<int>(i) < stars ? star_image : hollow_image;
}

void new_rateus::rate_now() {
    if (no_of_stars == 5) RateUs();
    else EmailUs();
}

void new_rateus::RateUs() { FeedbackMail::OpenStorePage(); }

void new_rateus::EmailUs() { FeedbackMail::Open(); }

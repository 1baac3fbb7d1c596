#pragma once
// The rating prompt: five stars chosen by resting the pointer on them, a submit control that
// opens the store page for five stars and a feedback mail for fewer. MailToTamsel is the
// stand-alone feedback control that opens the same mail.
#include <string>
#include <string_view>
#include <vector>

#include "core/Core.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

// The feedback mail and the store page, shared by the prompt, the menu and the feedback control.
struct FeedbackMail {
    // The mail's body before escaping, with the account and device details.
    static std::string Body(const std::string& userName, const std::string& deviceId, const std::string& platform,
                            const std::string& model, const std::string& os);
    // "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
    static std::string Link(const std::string& address, const std::string& body);
    // Form encoding, then every "+" written as "%20".
    static std::string MyEscapeURL(std::string_view url);
    // Opens the mail for this device and account through the link opener.
    static void Open();
    // This game's page in the app store; the prompt is not shown again after it.
    static void OpenStorePage();
};

class new_rateus : public engine::Component {
public:
    static inline int no_of_stars = 1;

    // The stars are one white star picture, tinted filled or empty.
    engine::Color star_image{1.0f, 0.82f, 0.24f, 1};
    engine::Color hollow_image{0.35f, 0.38f, 0.46f, 1};
    std::vector<engine::Handle<engine::ui::Image>> rating_objects;  // left to right
    engine::Handle<engine::ui::Canvas> canvaz;

    static void ResetClassState() { no_of_stars = 1; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void rate_now();
    void RateUs();
    void EmailUs();
    static std::string MyEscapeURL(std::string_view url) { return FeedbackMail::MyEscapeURL(url); }
    // The white five-pointed star the prompt tints.
    static engine::render::Sprite StarPicture();
    // Fills the first `stars` stars and empties the rest.
    void ShowStars(int stars);

    ENGINE_METHODS(new_rateus, ENGINE_METHOD(rate_now), ENGINE_METHOD(RateUs), ENGINE_METHOD(EmailUs))

private:
    // The star object's name read as its rating (1..5); 0 when it is not a star.
    int StarNumber() const;
};

class MailToTamsel : public engine::Component {
public:
    void EmailUs() { FeedbackMail::Open(); }
    static std::string MyEscapeURL(std::string_view url) { return FeedbackMail::MyEscapeURL(url); }
    ENGINE_METHODS(MailToTamsel, ENGINE_METHOD(EmailUs))
};

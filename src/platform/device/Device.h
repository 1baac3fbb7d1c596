#pragma once
// Facts about this machine and the few things the game asks of it. All main thread.
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

enum class SystemLanguage { Other, English, French, Portuguese };

class Device {
public:
    // A random id made on first use and kept in the data folder twice, in the file "install_id"
    // and in the encrypted preference store: this install's unique device id (the guest
    // account's name). A damaged or missing copy is restored from the other one.
    static std::string InstallId();
    static std::string Model();
    // Kernel and distribution, e.g. "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))".
    static std::string OperatingSystem();
    // The "platform" setting ("Linux").
    static std::string PlatformName();
    static std::string AppVersion();

    // From LC_ALL, else LC_MESSAGES, else LANG ("fr_FR.UTF-8" is French, "pt_BR" Portuguese;
    // "C" and "POSIX" count as English).
    static SystemLanguage Language();
    // The language part of that locale in lower case ("fr", "pt", "en"...); "en" for C/POSIX.
    static std::string LanguageCode();

    // Logged; handed to xdg-open only when SetOpenLinksExternally(true) (the window build with
    // its flag) and only for http, https and mailto links.
    static void OpenUrl(const std::string& url);
    // Opens "mailto:<to>?subject=...&body=..." with subject and body escaped by MailEscape.
    static void OpenMail(const std::string& to, std::string_view subject, std::string_view body);
    // Form encoding with every "+" then written as "%20", as mail programs expect.
    static std::string MailEscape(std::string_view text);
    static void SetOpenLinksExternally(bool on);
    // Every link opened in this process, oldest first (what the player would have seen).
    static const std::vector<std::string>& OpenedLinks();

    // Nothing blanks the screen of a desktop game; the request is only logged and remembered.
    static void KeepScreenAwake(bool on);
    static bool screenKeptAwake();

    // Whether the internet is reachable. The stand-ins read it (ads fail to load offline, the
    // games service cannot sign in); tests and local play flip it.
    static bool InternetReachable();
    static void SetInternetReachable(bool reachable);

    // Forgets the cached install id, the opened links and the switches, and closes the encrypted
    // store (for tests).
    static void ResetForTests();
};

}  // namespace engine::device

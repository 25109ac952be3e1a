/*
 * Names quality levels and turns environment or text values into settings.
 */
#include "platform/app_settings.h"

#include <cctype>
#include <cstdlib>

namespace tr {

const char* AppSettings::QualityName(int level) {
    static const char* names[] = {"Low", "Medium", "High", "Ultra"};
    if (level < 0 || level >= kQualityLevels) return "";
    return names[level];
}

std::string LanguageFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset, so the next one is tried.
        if (!v || !*v) continue;
        std::string s(v);
        // The prefix test catches forms such as "C.UTF-8", which name no language.
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "en";
        std::string code;
        for (char ch : s) {
            // Stops at the first non-letter: "de_DE.UTF-8" yields "de". The cast matters because
            // isalpha is undefined for negative char values.
            if (!std::isalpha(static_cast<unsigned char>(ch))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        if (code.size() >= 2) return code.substr(0, 2);
    }
    return "en";
}

// On false, out keeps its previous value.
bool ParsePlatform(const std::string& text, PlatformId& out) {
    if (text == "desktop")
        out = PlatformId::Desktop;
    else if (text == "android")
        out = PlatformId::Android;
    else if (text == "ios")
        out = PlatformId::IOS;
    else
        return false;
    return true;
}

}  // namespace tr

#pragma once
// Application and device settings that the game reads and sets.
#include <string>

namespace tr {

enum class PlatformId { Desktop, Android, IOS };

struct AppSettings {
    int targetFrameRate = -1;  // frames per second; -1 = as fast as the display allows
    int qualityLevel = 2;      // 0 Low, 1 Medium, 2 High, 3 Ultra
    // Auto: the game moves qualityLevel itself to hold the display's frame rate. Not saved,
    // like the level.
    bool qualityAuto = false;
    int sleepTimeout = 0;  // -1 = the screen never sleeps; 0 = the system's setting
    PlatformId platform = PlatformId::Desktop;
    std::string systemLanguage = "en";  // ISO 639-1 code

    bool IsPhone() const { return platform == PlatformId::Android || platform == PlatformId::IOS; }
    static constexpr int kQualityLevels = 4;
    // "Low", "Medium", "High", "Ultra"; empty for any other level.
    static const char* QualityName(int level);
};

// The language of the environment (LC_ALL, LC_MESSAGES, LANG), as a two-letter code.
std::string LanguageFromEnvironment();
// "desktop", "android", "ios"; false for anything else.
bool ParsePlatform(const std::string& text, PlatformId& out);

}  // namespace tr

// The language the texts are looked up in: the environment's, or --language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "ui/strings.h"

namespace tr {
namespace {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
  public:
    // The old value is copied into a string before the variable changes, because setenv or
    // unsetenv may invalidate the pointer getenv returned. A null value means the variable is
    // unset for the test.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Unsets a variable that did not exist before instead of leaving it empty, since the two are
    // different states.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

struct Seen {
    std::string language;  // the settings' system language
    std::string level;     // "LEVEL" with 2, as the labels get it
};

Seen SystemLanguageOf(const std::string& option) {
    Log::SetQuiet(true);
    Options options;
    options.headless = true;
    options.language = option;
    options.dataDir = (std::filesystem::path(::testing::TempDir()) / "tr-language").string();
    GameApp app(options);
    EXPECT_TRUE(app.Init());
    Seen seen{app.engine().settings().systemLanguage, Strings::Get("LEVEL", "2")};
    Log::SetQuiet(false);
    return seen;
}

TEST(Language, TheOptionOverridesTheEnvironment) {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "es_ES.UTF-8");
    const struct {
        const char* option;
        const char* language;
        const char* level;
    } cases[] = {
        {"", "es", "Nivel 2"},
        {"fr", "fr", "Niveau 2"},
        {"pt-BR", "pt-BR", "N\u00edvel 2"},
        {"de", "de", "Level 2"},
    };
    for (const auto& c : cases) {
        const Seen seen = SystemLanguageOf(c.option);
        EXPECT_EQ(seen.language, c.language) << c.option;
        // Strings sees what the settings hold.
        EXPECT_EQ(seen.level, c.level) << c.option;
    }
}

}  // namespace
}  // namespace tr

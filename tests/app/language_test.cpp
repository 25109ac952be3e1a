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

std::string SystemLanguageOf(const std::string& option) {
    Log::SetQuiet(true);
    Options options;
    options.headless = true;
    options.language = option;
    options.dataDir = (std::filesystem::path(::testing::TempDir()) / "tr-language").string();
    GameApp app(options);
    EXPECT_TRUE(app.Init());
    // Strings sees what the settings hold.
    EXPECT_EQ(Strings::Get("LEVEL", "2"), "Level 2");
    const std::string language = app.engine().settings().systemLanguage;
    Log::SetQuiet(false);
    return language;
}

// LC_ALL and LC_MESSAGES outrank LANG, so both are cleared; otherwise the machine's own locale
// could decide the result.
TEST(Language, TheOptionOverridesTheEnvironment) {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "es_ES.UTF-8");
    EXPECT_EQ(SystemLanguageOf(""), "es");
    EXPECT_EQ(SystemLanguageOf("fr"), "fr");
    EXPECT_EQ(SystemLanguageOf("pt-BR"), "pt-BR");
}

}  // namespace
}  // namespace tr

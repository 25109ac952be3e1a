#include "ui/strings.h"

#include <cctype>

#include "platform/engine.h"

namespace tr {

// Built before main; nothing looks a text up during static initialisation.
const std::vector<Strings::LString> Strings::EN = {
    {"LEVEL", "Level %1"},
    {"LOSE", "YOU LOST!"},
    {"WIN", "YOU WON!"},
    {"SETTINGS", "Settings"},
    {"M_INST1", "Swipe To Move"},
    {"M_INST2", "Swipe Up To Jump"},
    {"M_INST3", "Swipe Again To Dash"},
    {"BUY_SKIN", "Buy for %1 rings"},
    // Why a run ended at a wall: %1 = the rings it took, %2 = the rings held.
    {"WALL_LOSS", "Not enough rings"},
    {"WALL_COST", "Needed %1, held %2"},
    // The quality slider's left end: the game picks the level that holds the frame rate.
    {"QUALITY_AUTO", "Auto"},
};
// Translated as far as they go; every other id falls back to the English entry.
const std::vector<Strings::LString> Strings::PT = {
    {"WALL_LOSS", "An\u00e9is insuficientes"},
    {"WALL_COST", "Precisava %1, tinha %2"},
};
const std::vector<Strings::LString> Strings::ES = {
    {"WALL_LOSS", "Anillos insuficientes"},
    {"WALL_COST", "Necesitabas %1, ten\u00edas %2"},
};
const std::vector<Strings::LString> Strings::FR = {
    {"WALL_LOSS", "Pas assez d'anneaux"},
    {"WALL_COST", "Il fallait %1, tu avais %2"},
};

namespace {

// The language part of a code such as "pt-BR" or "fr_CA", in lower case.
std::string Primary(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

const Strings::LString* Find(const std::vector<Strings::LString>& table, std::string_view id) {
    for (const Strings::LString& s : table)
        if (s.id == id) return &s;
    return nullptr;
}

// Every occurrence of `from` replaced; what a replacement brings in is not scanned again.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace

const std::vector<Strings::LString>& Strings::TableFor(std::string_view language) {
    const std::string primary = Primary(language);
    if (primary == "fr") return FR;
    if (primary == "es") return ES;
    if (primary == "pt") return PT;
    return EN;
}

std::string Strings::GetIn(std::string_view language, std::string_view id, const Param& p1,
                           const Param& p2, const Param& p3, const Param& p4) {
    const LString* entry = Find(TableFor(language), id);
    if (!entry) entry = Find(EN, id);
    if (!entry) return {};
    std::string text = entry->text;
    const Param* params[] = {&p1, &p2, &p3, &p4};
    const char* placeholders[] = {"%1", "%2", "%3", "%4"};
    for (int k = 0; k < 4; ++k)
        if (*params[k]) ReplaceAll(text, placeholders[k], **params[k]);
    return text;
}

std::string Strings::Get(std::string_view id, const Param& p1, const Param& p2, const Param& p3,
                         const Param& p4) {
    // Asked of the platform at every call, as the device's language may change.
    const std::string_view language =
        Engine::HasCurrent() ? std::string_view(Engine::Current().settings().systemLanguage)
                             : std::string_view("en");
    return GetIn(language, id, p1, p2, p3, p4);
}

}  // namespace tr

#include "ui/strings.h"

#include <cctype>

#include "platform/engine.h"

namespace tr {

// Built before main; nothing looks a text up during static initialisation.
//
// Every table holds the same ids in the same order, so the four read side by side. The
// English texts of the first eight ids are the game's own; the others are written to fit the
// boxes they are shown in (a hint card line holds about 12 ems of bold type, the round-over
// result about 6.7). French puts a no-break space (\u00a0) before "!" and ":". Portuguese
// follows Brazilian usage, which Portuguese players read without trouble.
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
    // Why a run ended at an obstacle: %1 = the rings a hit costs, %2 = the rings held.
    {"HIT_LOSS", "Hit with too few rings"},
    {"HIT_COST", "A hit costs %1, held %2"},
    // The labels over the runner: a shield picked up; every thousand metres (%1 = thousands).
    {"SHIELD", "Shield!"},
    {"DISTANCE_MARK", "%1K distance"},
    // The hints again, for the keyboard and for a gamepad (1 steer, 2 jump, 3 dash).
    {"KEYS_INST1", "Arrow Keys To Move"},
    {"KEYS_INST2", "Press Space To Jump"},
    {"KEYS_INST3", "Space Again To Dash"},
    {"PAD_INST1", "Use The Stick To Move"},
    {"PAD_INST2", "Press A To Jump"},
    {"PAD_INST3", "Press A Again To Dash"},
    // The pause panel.
    {"PAUSED", "Paused"},
    {"PAUSE_RESUME", "Resume"},
    {"PAUSE_RESTART", "Restart"},
    {"PAUSE_HOME", "Home"},
    // The level select's legend: the best level reached, a bonus level.
    {"LEVEL_BEST", "Best level reached"},
    {"LEVEL_BONUS", "Bonus level"},
    // The skin shop: the skin worn, and a price the balance cannot pay (%1 = rings short).
    {"SKIN_IN_USE", "In use"},
    {"SKIN_SHORT", "%1 more rings needed"},
    // Settings switches, and the quality slider's left end (the game picks the level that
    // holds the frame rate).
    {"SETTING_STEADY_CAMERA", "Steady camera"},
    {"SETTING_GHOSTS", "Ghosts"},
    {"SETTING_QUALITY_AUTO", "Auto"},
    // The round-over card's record rings and time; RECORD is the level select's legend too.
    {"RECORD_NEW", "New record!"},
    {"RECORD", "Record"},
    // Notices about saving, two lines each, for the message panel.
    {"NOTICE_OTHER_COPY", "Another copy is open:\nprogress is not saved"},
    {"NOTICE_NO_SAVING", "This browser cannot\nsave your progress"},
    {"NOTICE_SAVE_RESET", "Your save was damaged\nand has been reset"},
};
const std::vector<Strings::LString> Strings::PT = {
    {"LEVEL", "Nível %1"},
    {"LOSE", "DERROTA!"},
    {"WIN", "VITÓRIA!"},
    {"SETTINGS", "Configurações"},
    {"M_INST1", "Deslize para se mover"},
    {"M_INST2", "Deslize para pular"},
    {"M_INST3", "De novo para acelerar"},
    {"BUY_SKIN", "Comprar: %1 anéis"},
    {"WALL_LOSS", "Anéis insuficientes"},
    {"WALL_COST", "Precisava %1, tinha %2"},
    {"HIT_LOSS", "Batida: poucos anéis"},
    {"HIT_COST", "Uma batida custa %1, tinha %2"},
    {"SHIELD", "Escudo!"},
    {"DISTANCE_MARK", "%1 km!"},
    {"KEYS_INST1", "Setas para se mover"},
    {"KEYS_INST2", "Espaço para pular"},
    {"KEYS_INST3", "De novo para acelerar"},
    {"PAD_INST1", "Analógico para mover"},
    {"PAD_INST2", "Botão A para pular"},
    {"PAD_INST3", "De novo para acelerar"},
    {"PAUSED", "Pausa"},
    {"PAUSE_RESUME", "Continuar"},
    {"PAUSE_RESTART", "Reiniciar"},
    {"PAUSE_HOME", "Início"},
    {"LEVEL_BEST", "Melhor nível"},
    {"LEVEL_BONUS", "Nível bônus"},
    {"SKIN_IN_USE", "Equipado"},
    {"SKIN_SHORT", "Faltam %1 anéis"},
    {"SETTING_STEADY_CAMERA", "Câmera estável"},
    {"SETTING_GHOSTS", "Fantasmas"},
    {"SETTING_QUALITY_AUTO", "Auto"},
    {"RECORD_NEW", "Novo recorde!"},
    {"RECORD", "Recorde"},
    {"NOTICE_OTHER_COPY", "O jogo já está aberto:\no progresso não é salvo"},
    {"NOTICE_NO_SAVING", "Não é possível salvar\nneste navegador"},
    {"NOTICE_SAVE_RESET", "Seu progresso estava\ndanificado e foi zerado"},
};
const std::vector<Strings::LString> Strings::ES = {
    {"LEVEL", "Nivel %1"},
    {"LOSE", "¡PERDISTE!"},
    {"WIN", "¡GANASTE!"},
    {"SETTINGS", "Ajustes"},
    {"M_INST1", "Desliza para moverte"},
    {"M_INST2", "Desliza arriba y salta"},
    {"M_INST3", "Otra vez para acelerar"},
    {"BUY_SKIN", "Comprar: %1 anillos"},
    {"WALL_LOSS", "Anillos insuficientes"},
    {"WALL_COST", "Necesitabas %1, tenías %2"},
    {"HIT_LOSS", "Golpe con pocos anillos"},
    {"HIT_COST", "Un golpe cuesta %1, tenías %2"},
    {"SHIELD", "¡Escudo!"},
    {"DISTANCE_MARK", "¡%1 km!"},
    {"KEYS_INST1", "Flechas para moverte"},
    {"KEYS_INST2", "Espacio para saltar"},
    {"KEYS_INST3", "Otra vez para acelerar"},
    {"PAD_INST1", "Stick para moverte"},
    {"PAD_INST2", "Pulsa A para saltar"},
    {"PAD_INST3", "Otra vez para acelerar"},
    {"PAUSED", "Pausa"},
    {"PAUSE_RESUME", "Continuar"},
    {"PAUSE_RESTART", "Reiniciar"},
    {"PAUSE_HOME", "Inicio"},
    {"LEVEL_BEST", "Mejor nivel"},
    {"LEVEL_BONUS", "Nivel extra"},
    {"SKIN_IN_USE", "Equipado"},
    {"SKIN_SHORT", "Faltan %1 anillos"},
    {"SETTING_STEADY_CAMERA", "Cámara estable"},
    {"SETTING_GHOSTS", "Fantasmas"},
    {"SETTING_QUALITY_AUTO", "Auto"},
    {"RECORD_NEW", "¡Nuevo récord!"},
    {"RECORD", "Récord"},
    {"NOTICE_OTHER_COPY", "Otra copia está abierta:\nno se guardará nada"},
    {"NOTICE_NO_SAVING", "No se puede guardar\nen este navegador"},
    {"NOTICE_SAVE_RESET", "Progreso dañado:\nse ha reiniciado"},
};
const std::vector<Strings::LString> Strings::FR = {
    {"LEVEL", "Niveau %1"},
    {"LOSE", "PERDU\u00a0!"},
    {"WIN", "GAGNÉ\u00a0!"},
    {"SETTINGS", "Paramètres"},
    {"M_INST1", "Glisse pour bouger"},
    {"M_INST2", "Glisse en haut, saute"},
    {"M_INST3", "Glisse encore et fonce"},
    {"BUY_SKIN", "Payer %1 anneaux"},
    {"WALL_LOSS", "Pas assez d'anneaux"},
    {"WALL_COST", "Il fallait %1, tu avais %2"},
    {"HIT_LOSS", "Trop peu d'anneaux"},
    {"HIT_COST", "Un choc coûte %1, tu avais %2"},
    {"SHIELD", "Bouclier\u00a0!"},
    {"DISTANCE_MARK", "%1\u00a0km\u00a0!"},
    {"KEYS_INST1", "Flèches pour bouger"},
    {"KEYS_INST2", "Espace pour sauter"},
    {"KEYS_INST3", "Rappuie pour foncer"},
    {"PAD_INST1", "Stick pour bouger"},
    {"PAD_INST2", "Bouton A pour sauter"},
    {"PAD_INST3", "Rappuie pour foncer"},
    {"PAUSED", "Pause"},
    {"PAUSE_RESUME", "Reprendre"},
    {"PAUSE_RESTART", "Recommencer"},
    {"PAUSE_HOME", "Accueil"},
    {"LEVEL_BEST", "Meilleur niveau"},
    {"LEVEL_BONUS", "Niveau bonus"},
    {"SKIN_IN_USE", "Équipé"},
    {"SKIN_SHORT", "Encore %1 anneaux"},
    {"SETTING_STEADY_CAMERA", "Caméra stable"},
    {"SETTING_GHOSTS", "Fantômes"},
    {"SETTING_QUALITY_AUTO", "Auto"},
    {"RECORD_NEW", "Nouveau record\u00a0!"},
    {"RECORD", "Record"},
    {"NOTICE_OTHER_COPY", "Le jeu tourne ailleurs\u00a0:\nrien ne sera sauvegardé"},
    {"NOTICE_NO_SAVING", "Sauvegarde impossible\ndans ce navigateur"},
    {"NOTICE_SAVE_RESET", "Sauvegarde abîmée\u00a0:\nelle a été remise à zéro"},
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

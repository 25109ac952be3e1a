// The skin shop: one skin model at a time on a stage of its own, seen by the shop's camera
// while the tunnel, the runner and the game camera are switched off (so they stand still).
// Opened from the main menu or the round-over screen, it returns to where it was opened.
#include <string>

#include "core/game_manager.h"
#include "names/animator_triggers.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui_layer.h"
#include "runner/player_controller.h"
#include "track/tunnel_generator.h"
#include "ui/strings.h"
#include "ui/text_error_controller.h"
#include "ui/ui_controller.h"

namespace tr {

void UIController::ShowSkins(bool show) {
    GameManager& manager = Game();
    PlayerController& runner = Runner();
    Show(SkinsPanel, show);
    if (TunnelGenerator* tunnel = manager.TunnelGenerator.get())
        tunnel->gameObject().SetActive(!show);
    runner.gameObject().SetActive(!show);
    if (Camera* cam = MainCamera.get()) cam->gameObject().SetActive(!show);
    if (Camera* cam = SkinCamera.get()) cam->gameObject().SetActive(show);
    if (show) {
        SkinEntryScreen = IsRoundOverVisible() ? 1 : 0;
        HideRoundOver();
        Show(MainMenu, false);
        CurrentSkin = manager.SkinInUse;
        ChangeCharacter(CurrentSkin);
    } else {
        Show(SkinEntryScreen == 1 ? RoundOver : MainMenu, true);
        // The choice first, then the save, so the skin worn is the one stored.
        if (manager.OwnedSkins[static_cast<size_t>(CurrentSkin)] > 0)
            manager.SkinInUse = CurrentSkin;
        manager.SaveGame();
        runner.SetPlayerSkin(/*idle=*/SkinEntryScreen == 1);
    }
}

void UIController::ChangeCharacter(int /*which*/) {
    Scene& live = scene();
    if (GameObject* shown = CurrentCharacter.get()) {
        live.Destroy(*shown);
        CurrentCharacter.reset();
    }
    const PlayerController& runner = Runner();
    const GameObject* model = runner.PlayerModels[static_cast<size_t>(CurrentSkin)].get();
    if (!model) return;
    GameObject& copy = live.Instantiate(*model);
    if (GameObject* stage = SkinView.get()) copy.SetParent(stage, /*keep_world=*/true);
    copy.transform().SetLocalPosition(Vec3(-0.5f, 4, -24));
    copy.transform().SetLocalRotation(EulerToQuat(Vec3(0, 180, 0)));
    if (Animator* anim = copy.GetComponentInChildren<Animator>(true))
        anim->SetTrigger(triggers::kIdle.name);
    CurrentCharacter = Ref<GameObject>(&copy);

    const GameManager& manager = Game();
    Show(BuySkin, manager.OwnedSkins[static_cast<size_t>(CurrentSkin)] == 0);
    SetText(BuyButtonText,
            Strings::Get("BUY_SKIN", std::to_string(SkinCosts[static_cast<size_t>(CurrentSkin)])));
    RefreshShopMarks();
}

bool UIController::CanPayShownSkin() const {
    return Game().Rings() >= SkinCosts[static_cast<size_t>(CurrentSkin)];
}

void UIController::RefreshShopMarks() {
    Show(SkinInUseMark, CurrentSkin == Game().SkinInUse);
    // A price the balance cannot pay shows as such before it is pressed.
    const ButtonLook& look = CanPayShownSkin() ? BuyLook : BuyTooDearLook;
    if (GameObject* buy = BuySkin.get())
        if (UiImage* face = buy->GetComponent<UiImage>()) face->color = look.face;
    if (UiText* label = BuyButtonText.get()) label->color = look.text;
    // A message about the skin shown before is stale.
    if (TextErrorController* message = ShopMessage.get()) message->gameObject().SetActive(false);
}

void UIController::NextSkin() {
    const int count = Runner().SkinCount();
    CurrentSkin = CurrentSkin + 1;
    if (CurrentSkin >= count) CurrentSkin -= count;
    ChangeCharacter(CurrentSkin);
}

void UIController::PreviousSkin() {
    const int count = Runner().SkinCount();
    CurrentSkin = CurrentSkin - 1;
    if (CurrentSkin < 0) CurrentSkin += count;
    ChangeCharacter(CurrentSkin);
}

void UIController::BuySkinPressed() {
    GameManager& manager = Game();
    const int price = SkinCosts[static_cast<size_t>(CurrentSkin)];
    if (manager.Rings() >= price) {
        manager.SetRings(manager.Rings() - price);
        manager.UnlockSkin(CurrentSkin);
        manager.SkinInUse = CurrentSkin;
        manager.SaveGame();
        Show(BuySkin, false);
        RefreshShopMarks();
    } else if (TextErrorController* message = ShopMessage.get()) {
        // Nothing is bought and nothing stored; the player is told how far the balance is.
        message->Show(Strings::Get("SKIN_SHORT", std::to_string(price - manager.Rings())),
                      kShopMessageSeconds);
    }
    Click();
}

}  // namespace tr

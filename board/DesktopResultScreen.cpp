/*
 * Polls in each Update for a stored result with no game active, and shows, fills or hides the text
 * accordingly. Nothing has to notify it: a change in BoardHooks or GameUtils takes effect at the
 * next Update.
 */
#include "board/DesktopResultScreen.h"

#include "board/BoardHooks.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"

namespace mz {

std::string DesktopResultScreen::Describe(const GameBoard::GameResult& result) {
    return Sprintf::s("^1Game over^0\n\nScore %s\nBonus %s\nTotal %s\n\n+%s coins   +%s XP\n\n^2Click to play again^0",
                      T::FormatNumber(result.score), T::FormatNumber(result.scoreBonus),
                      T::FormatNumber(result.sumScore), T::FormatNumber(result.coins), T::FormatNumber(result.xp));
}

void DesktopResultScreen::Load(const ComponentParams& params) {
    paths_.Read(params, {"text"});
}

void DesktopResultScreen::Awake() {
    // A reference set before Awake is kept.
    if (!text) paths_.Bind(gameObject(), "text", text);
}

void DesktopResultScreen::Update() {
    SpriteText* shown = text.Get();
    const auto& result = BoardHooks::LastDesktopResult();
    const bool show = result && !GameUtils::GameActive();
    if (shown && shown->gameObject().activeSelf() != show) shown->gameObject().SetActive(show);
    if (!show) return;
    if (shown) {
        const std::string lines = Describe(*result);
        // The lines are built anew in each frame but set only when they differ, which spares the
        // text needless updates.
        if (shown->Text() != lines) shown->SetText(lines);
    }
    // Reached only while a result is due, so a click during a game reloads nothing.
    if (Input::GetMouseButtonDown(0)) World::Current().LoadScene("Untitled", LoadSceneMode::Single);
}

}  // namespace mz

/*
 * Starts a game from a typed number, or at once from a preset level. Both ways end in
 * StartGameOnLevel, which hands the level and the power-ups over through static fields of
 * NormalBoardInit, loads the game's scene and then has the menus hidden.
 */
#include "board/CustomGameScript.h"

#include "board/BoardHooks.h"
#include "board/NormalBoardInit.h"
#include "data/GameUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"

namespace mz {

namespace {

// Added to the typed number only; DEVELOPER_LEVEL is a full level id and goes through unchanged.
constexpr int kCustomLevelBase = 20000;

}  // namespace

void CustomGameScript::Load(const ComponentParams& params) {
    paths_.Read(params, {"input"});
}

void CustomGameScript::Awake() {
    paths_.Bind(gameObject(), "input", input);
}

void CustomGameScript::Start() {
    if (DEVELOPER_LEVEL) StartGameOnLevel(*DEVELOPER_LEVEL);
}

void CustomGameScript::StartGame() {
    const SpriteText* text = input.Get();
    StartGameOnLevel(Utils::ParseInt(text ? text->Text() : std::string()) + kCustomLevelBase);
}

void CustomGameScript::StartGameOnLevel(int levelId) {
    // Set before LoadScene, so that the values are in place whenever the new scene reads them.
    NormalBoardInit::LEVEL = levelId;
    NormalBoardInit::POWERUPS = DEVELOPER_POWERUPS;
    GameUtils::SetGameActive(true);
    World::Current().LoadScene("normal", LoadSceneMode::Additive);
    BoardHooks::Windows().HideMenuUI(true);
    BoardHooks::Windows().HideTournaments(false);
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(WindowEvent("BlurCamera", "Show"));
}

const MessageTable* CustomGameScript::GetMessageTable() const {
    using E = MessageTable::Entry<CustomGameScript>;
    // A function static is built on the first call and outlives it, so the returned pointer stays
    // valid.
    static const MessageTable table =
        MessageTable::Of<CustomGameScript>({E("StartGame", &CustomGameScript::StartGame)});
    return &table;
}

}  // namespace mz

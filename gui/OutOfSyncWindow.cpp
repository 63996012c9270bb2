/*
 * Looks up three text objects by configured paths and fills them once with translated wording when
 * the window awakes.
 */
#include "gui/OutOfSyncWindow.h"

#include "engine/ComponentRegistry.h"
#include "engine/toolkit/ScenePaths.h"
#include "foundation/T.h"
#include "foundation/Utils.h"
#include "gui/TextWrap.h"

namespace mz {

void OutOfSyncWindow::Load(const ComponentParams& params) {
    paths_[0] = params.String("titleText");
    paths_[1] = params.String("descriptionText");
    paths_[2] = params.String("buttonText");
    // The wrap width is read under the same key as the description's path.
    descriptionWrap_ = TextWrap::ReadChars(params, "descriptionText");
}

void OutOfSyncWindow::Awake() {
    SafeEventListener::Awake();
    Utils::DebugLog("Settings outofsync texts");
    ScenePaths::BindPath(titleText, gameObject(), paths_[0]);
    ScenePaths::BindPath(descriptionText, gameObject(), paths_[1]);
    ScenePaths::BindPath(buttonText, gameObject(), paths_[2]);
    if (titleText) titleText->SetText(T::_("Out Of Sync"));
    // Wrapping comes after translation, because line lengths depend on the language shown. Each
    // text is set only if its object was found.
    if (descriptionText)
        descriptionText->SetText(TextWrap::Wrap(
            T::_("Oops, Marlop Zennik lost contact with the server!\nPlease reload the game."), descriptionWrap_));
    if (buttonText) buttonText->SetText(T::_("Reload"));
}

}  // namespace mz

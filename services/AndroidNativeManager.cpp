/*
 * Asks for confirmation before quitting and acts on the answer, which arrives later as a message;
 * one static flag links the two halves.
 */
#include "services/AndroidNativeManager.h"

#include "data/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/T.h"

namespace mz {

bool AndroidNativeManager::isShowingDialog = false;

const MessageTable* AndroidNativeManager::GetMessageTable() const {
    using M = AndroidNativeManager;
    // The plug-in addresses the handler by this text, so it must match the name it sends.
    static const MessageTable table = MessageTable::Of<M>({
        MessageTable::Entry<M>("YesNoDialogResult", &M::YesNoDialogResult),
    });
    return &table;
}

void AndroidNativeManager::Start() {
    // The flag is static and outlives the component, so a value left set would block later
    // dialogs.
    isShowingDialog = false;
}

void AndroidNativeManager::OpenQuitDialog() {
    if (isShowingDialog) return;
    isShowingDialog =
        ServiceHooks::Native().YesNoDialog(T::_("Are you sure you want to quit?"), T::_("Yes"), T::_("No"));
}

void AndroidNativeManager::YesNoDialogResult(const std::string& result) {
    if (!isShowingDialog) return;
    isShowingDialog = false;
    if (result == "yes") gameObject().world().Quit();
}

}  // namespace mz

#pragma once
// The quit confirmation over the native yes/no dialog. The component sits on the object
// "AndroidNativeManager", which receives the dialog's answer as "YesNoDialogResult".
// A dialog counts as open only once one was shown, and an answer counts only while one
// is open: a dialog that could not be shown leaves no flag behind, and a stray "yes"
// quits nothing.

#include <string>

#include "engine/Component.h"
#include "engine/Message.h"

namespace mz {

class AndroidNativeManager : public ComponentOf<AndroidNativeManager> {
public:
    static bool isShowingDialog;

    // Shows the quit dialog unless one is open.
    static void OpenQuitDialog();
    // "yes" quits the game; any other answer only closes the dialog.
    void YesNoDialogResult(const std::string& result);

    const MessageTable* GetMessageTable() const override;

protected:
    void Start() override;
};

}  // namespace mz

/*
 * Runs the clean-up hook on destruction unless the quit was announced first.
 */
#include "foundation/SafeDestroyScript.h"

namespace mz {

void SafeDestroyScript::OnDestroy() {
    if (!isQuitting) safeDestroy();
}

void SafeDestroyScript::OnApplicationQuit() {
    isQuitting = true;
}

}  // namespace mz

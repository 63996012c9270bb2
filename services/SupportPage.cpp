/*
 * Opens the support page in the browser if one is set.
 */
#include "services/SupportPage.h"

#include "data/MobilePrefs.h"
#include "engine/Browser.h"

namespace mz {

bool SupportPage::IsAvailable() {
    return url_ && !url_().empty();
}

void SupportPage::ShowConversation() {
    if (!IsAvailable()) return;
    // A failed open is not recorded.
    if (Browser::OpenUrl(url_())) MobilePrefs::Instance().SetHelpOpened(true);
}

}  // namespace mz

#include "services/SupportPage.h"

#include "data/Config.h"
#include "data/MobilePrefs.h"
#include "engine/Browser.h"

namespace mz {

bool SupportPage::IsAvailable() {
    return !Config::SUPPORT_URL().empty();
}

void SupportPage::ShowConversation() {
    if (!IsAvailable()) return;
    if (Browser::OpenUrl(Config::SUPPORT_URL())) MobilePrefs::Instance().SetHelpOpened(true);
}

}  // namespace mz

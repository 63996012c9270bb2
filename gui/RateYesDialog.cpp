/*
 * Supplies the texts, button receivers and "Show" handler of the rating prompt. Rate opens the
 * store, Later stores the current time and keeps the popup enabled, and Close writes no
 * preference; each of the three also queues the dialog's "Hide".
 */
#include "gui/RateYesDialog.h"

#include "data/MobilePrefs.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"
#include "gui/GUIUtils.h"

namespace mz {

std::vector<std::pair<const char*, const char*>> RateYesDialog::TextFields() const {
    return {{"subtitleText", "Good to hear!"},
            {"mainText", "Would you mind taking a moment to rate Marlop Zennik? Thanks for your support!"},
            {"rateText", "Rate It!"},
            {"laterText", "Later"}};
}

const MessageTable* RateYesDialog::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<RateYesDialog>({
        MessageTable::Entry<RateYesDialog>("RateCallback", &RateYesDialog::RateCallback),
        MessageTable::Entry<RateYesDialog>("LaterCallback", &RateYesDialog::LaterCallback),
        MessageTable::Entry<RateYesDialog>("CloseCallback", &RateYesDialog::CloseCallback),
    });
    return &table;
}

const WindowVerbs* RateYesDialog::GetWindowVerbs() const {
    // One table serves all instances, as the entries are member pointers.
    static const WindowVerbs verbs = WindowVerbs::Of<RateYesDialog>({
        {"Show", &RateYesDialog::answerShow},
    });
    return &verbs;
}

void RateYesDialog::answerShow(const WindowEvent& e) {
    referrer = e.category;
}

void RateYesDialog::RateCallback() {
    GUIUtils::OpenAppStoreRate();
    CloseSelf();
}

void RateYesDialog::LaterCallback() {
    // This only queues the "Hide"; the preferences below are written in the same call.
    CloseSelf();
    MobilePrefs::Instance().SetRatePopupLast(Utils::GetUnixTimestamp());
    MobilePrefs::Instance().SetRatePopupEnabled(true);
}

void RateYesDialog::CloseCallback() {
    CloseSelf();
}

}  // namespace mz

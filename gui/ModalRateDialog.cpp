/*
 * Maps each of the three answers to an analytics event, the closing of this dialog and the stored
 * settings of the rate popup. The two definite answers also queue a follow-up dialog and switch
 * the popup off, whereas cancelling leaves it on and records the time.
 */
#include "gui/ModalRateDialog.h"

#include "data/MobilePrefs.h"
#include "data/ServiceHooks.h"
#include "foundation/Utils.h"
#include "gui/GuiHooks.h"

namespace mz {

std::vector<std::pair<const char*, const char*>> ModalRateDialog::TextFields() const {
    // Pairs each text field's name with its English wording.
    return {{"titleText", "Hey! How do you like Marlop Zennik?"},
            {"goodText", "Love it"},
            {"badText", "Hate it"},
            {"cancelText", "Not now"}};
}

const MessageTable* ModalRateDialog::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<ModalRateDialog>({
        MessageTable::Entry<ModalRateDialog>("GoodCallback", &ModalRateDialog::GoodCallback),
        MessageTable::Entry<ModalRateDialog>("BadCallback", &ModalRateDialog::BadCallback),
        MessageTable::Entry<ModalRateDialog>("CancelCallback", &ModalRateDialog::CancelCallback),
    });
    return &table;
}

void ModalRateDialog::GoodCallback() {
    ServiceHooks::Analytics().SendEvent("ModalRateGood");
    // The follow-up is queued before this dialog closes itself.
    QueueWindow("RateYesDialog", "Show", "Modal");
    CloseSelf();
    MobilePrefs::Instance().SetRatePopupEnabled(false);
}

void ModalRateDialog::BadCallback() {
    ServiceHooks::Analytics().SendEvent("ModalRateBad");
    QueueWindow("RateNoDialog", "Show", "Modal");
    CloseSelf();
    MobilePrefs::Instance().SetRatePopupEnabled(false);
}

void ModalRateDialog::CancelCallback() {
    ServiceHooks::Analytics().SendEvent("ModalRateClose");
    CloseSelf();
    // The time of the postponement is kept in the preferences, so it can be compared with a later
    // time.
    MobilePrefs::Instance().SetRatePopupLast(Utils::GetUnixTimestamp());
    MobilePrefs::Instance().SetRatePopupEnabled(true);
}

}  // namespace mz

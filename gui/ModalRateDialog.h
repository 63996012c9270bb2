#pragma once
// "How do you like the game?": love it leads to the store dialog, hate it to the support
// dialog (both end the question for good), not now postpones it.

#include "gui/RateDialogBase.h"

namespace mz {

class ModalRateDialog : public ComponentOf<ModalRateDialog, RateDialogBase> {
public:
    void GoodCallback();
    void BadCallback();
    void CancelCallback();
    const MessageTable* GetMessageTable() const override;

protected:
    std::vector<std::pair<const char*, const char*>> TextFields() const override;
};

}  // namespace mz

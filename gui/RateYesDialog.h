#pragma once
// After "Love it": rate the game in the store, or later (the question comes back).

#include <string>

#include "gui/RateDialogBase.h"

namespace mz {

class RateYesDialog : public ComponentOf<RateYesDialog, RateDialogBase> {
public:
    std::string referrer;  // "Modal" or "Bottom", from the "Show"

    void RateCallback();
    void LaterCallback();
    void CloseCallback();
    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;

protected:
    std::vector<std::pair<const char*, const char*>> TextFields() const override;

private:
    void answerShow(const WindowEvent& e);
};

}  // namespace mz

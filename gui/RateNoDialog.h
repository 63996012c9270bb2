#pragma once
// After "Hate it": a conversation with customer support, or close.

#include <string>

#include "gui/RateDialogBase.h"

namespace mz {

class RateNoDialog : public ComponentOf<RateNoDialog, RateDialogBase> {
public:
    std::string referrer;  // "Modal" or "Bottom", from the "Show"

    void FeedbackCallback();
    void CloseCallback();
    const MessageTable* GetMessageTable() const override;
    const WindowVerbs* GetWindowVerbs() const override;

protected:
    std::vector<std::pair<const char*, const char*>> TextFields() const override;

private:
    void answerShow(const WindowEvent& e);
};

}  // namespace mz

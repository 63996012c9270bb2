#include "gui/RateNoDialog.h"

#include "foundation/WindowEvent.h"
#include "gui/GuiHooks.h"

namespace mz {

std::vector<std::pair<const char*, const char*>> RateNoDialog::TextFields() const {
    return {{"subtitleText", "Sorry to hear that"},
            {"mainText", "We'd love to know how we can make Marlop Zennik better for you!"},
            {"contactText", "Contact the Team"}};
}

const MessageTable* RateNoDialog::GetMessageTable() const {
    static const MessageTable table = MessageTable::Of<RateNoDialog>({
        MessageTable::Entry<RateNoDialog>("FeedbackCallback", &RateNoDialog::FeedbackCallback),
        MessageTable::Entry<RateNoDialog>("CloseCallback", &RateNoDialog::CloseCallback),
    });
    return &table;
}

void RateNoDialog::OnWindowEvent(const WindowEvent& e) {
    if (e.action == "Show") referrer = e.category;
}

void RateNoDialog::FeedbackCallback() {
    GuiHooks::Support().ShowConversation();
    CloseSelf();
}

void RateNoDialog::CloseCallback() {
    CloseSelf();
}

}  // namespace mz

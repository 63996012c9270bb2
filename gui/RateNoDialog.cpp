/*
 * Supplies the texts, button receivers and "Show" handler of the prompt that offers contact with
 * the team. Both buttons end in CloseSelf, which queues the dialog's own "Hide".
 */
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
    // Built on the first call and shared by all instances, since it holds member pointers and no
    // object.
    static const MessageTable table = MessageTable::Of<RateNoDialog>({
        MessageTable::Entry<RateNoDialog>("FeedbackCallback", &RateNoDialog::FeedbackCallback),
        MessageTable::Entry<RateNoDialog>("CloseCallback", &RateNoDialog::CloseCallback),
    });
    return &table;
}

const WindowVerbs* RateNoDialog::GetWindowVerbs() const {
    static const WindowVerbs verbs = WindowVerbs::Of<RateNoDialog>({
        {"Show", &RateNoDialog::answerShow},
    });
    return &verbs;
}

// Support is asked again on each showing, so the contact button follows its current availability.
void RateNoDialog::answerShow(const WindowEvent& e) {
    referrer = e.category;
    // Without support the dialog offers only to close.
    if (Transform* contact = transform().Find("Cont/Contact"))
        contact->gameObject().SetActive(GuiHooks::Support().IsAvailable());
}

void RateNoDialog::FeedbackCallback() {
    GuiHooks::Support().ShowConversation();
    CloseSelf();
}

void RateNoDialog::CloseCallback() {
    CloseSelf();
}

}  // namespace mz

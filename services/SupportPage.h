#pragma once
// Customer support on the desktop: the feedback buttons open the support page named in
// the deployment settings (SUPPORT_URL) in the desktop's browser. Without a page there is
// no support: the buttons are hidden. There is no support desk to ask for unread replies.

#include <functional>
#include <string>
#include <utility>

#include "gui/GuiHooks.h"

namespace mz {

class SupportPage : public ISupportService {
public:
    // `url` names the page, asked each time; empty, no support.
    explicit SupportPage(std::function<std::string()> url) : url_(std::move(url)) {}

    bool IsAvailable() override;
    // Opens the page and remembers that the player has opened support.
    void ShowConversation() override;

private:
    std::function<std::string()> url_;
};

}  // namespace mz

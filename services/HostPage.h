#pragma once
// The web page that hosts the browser build, as the game sees it: functions of the
// page's script called by name, and the origin the game was loaded from. The browser
// build installs the page of the window it runs in (services/BrowserPage); the desktop
// has none; tests install a fake. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace mz {

class IHostPage {
public:
    virtual ~IHostPage() = default;
    // Calls the page's script function `functionName` with no argument when `param`
    // is empty, else with `param` as its one string argument.
    virtual void Call(std::string_view functionName, const std::optional<std::string>& param) = 0;
    // The hosting page's origin ("https://host:port"): only messages sent from it are
    // the page's.
    virtual std::string Origin() const = 0;
};

}  // namespace mz

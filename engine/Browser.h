#pragma once
// Opens a web address in the desktop's browser (xdg-open; a new tab in the browser build). Only https addresses with a
// host and no spaces or control characters are opened; the address reaches the opener
// as one argument of its own, never through a shell. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace mz {

class Browser {
public:
    // Runs the program with its arguments and returns whether it could be started.
    using Launcher = std::function<bool(const std::string& program, const std::string& argument)>;

    // True when the address was handed to the opener; false (logged as a warning) when
    // it is refused or the opener cannot be started.
    static bool OpenUrl(std::string_view url);
    // Whether OpenUrl would hand the address on.
    static bool IsAllowed(std::string_view url);
    // Tests install a recorder; null puts the real launcher back. Returns the previous one.
    static Launcher SetLauncher(Launcher launcher);
};

}  // namespace mz

#pragma once
// The developer option --window NAME: opens one window of the menu scene with sample
// data, for screenshots. One row per window: its name, what the sample shows, and the
// function that fills the player state and shows it. A new window adds one row to the
// table in DeveloperWindows.cpp.

#include <span>
#include <string>
#include <string_view>

namespace mz {

class DeveloperWindows {
public:
    struct Entry {
        const char* name;    // the window's object name
        const char* sample;  // what the sample shows
        void (*open)();      // fills the sample player state and shows the window
    };

    DeveloperWindows() = delete;

    static std::span<const Entry> List();
    // The row of that window, or null.
    static const Entry* Find(std::string_view name);
    // False (nothing happens) for a name that is not in the table.
    static bool Open(std::string_view name);
    // The names, comma separated, for the usage text and errors.
    static std::string Names();
    // A fresh profile of a level-8 player with coins, gems, stock and some lives missing,
    // the power-up tutorials done; the base of every sample.
    static void SampleProfile();
};

}  // namespace mz

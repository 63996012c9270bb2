#pragma once
// An Xvfb server of the test's own on a display number nobody uses, stopped with the
// object; the window tests open their windows on it. The numbers tried are 91 to 139,
// or the range in MZ_XVFB_DISPLAYS ("21-29") where the machine's displays are shared out.

#include <sys/types.h>

#include <string>

namespace mz::test {

// The program's path on PATH; empty when it is not there.
std::string FindProgram(const std::string& name);

class VirtualDisplay {
public:
    // `program`: the Xvfb executable; the screen is 1024 x 1280 at 24 bits.
    explicit VirtualDisplay(const std::string& program);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when no server could start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace mz::test

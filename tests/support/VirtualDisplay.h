#pragma once
// An Xvfb server of the test's own on a display number nobody uses, stopped with the
// object; the window tests open their windows on it. The numbers tried are 91 to 139,
// or the range in MZ_XVFB_DISPLAYS ("21-29") where the machine's displays are shared out.

#include <sys/types.h>

#include <string>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define MZ_LSAN 1
#endif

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

// The X11 and D-Bus libraries SDL loads for a real window keep allocations they never
// free (some in modules unloaded before the leak check runs): a window test keeps the leak
// checker away from what it allocates while one of these lives. The game's own code is
// leak-checked headless.
class IgnoreLeaks {
public:
#ifdef MZ_LSAN
    IgnoreLeaks() {
        __lsan_disable();
    }
    ~IgnoreLeaks() {
        __lsan_enable();
    }
#endif
};

}  // namespace mz::test

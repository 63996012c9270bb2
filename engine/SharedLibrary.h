#pragma once
// A system library opened when first needed, its functions looked up by name. The
// libraries no first frame needs (HTTP, the image decoders, fonts) are opened this way
// rather than linked, so their trees do not load before the game's first frame. The
// library stays open for the rest of the process.

#include <string>

namespace mz {

class SharedLibrary {
public:
    // Opens the library `soname` (e.g. "libcurl.so.4"); Error() says why it did not.
    explicit SharedLibrary(const char* soname);

    bool IsOpen() const { return handle_ != nullptr; }
    // The loader's reason the library did not open; "" when it did.
    const std::string& Error() const { return error_; }

    // Points `function` at the library's symbol `name`, or null when it has none (or the
    // library did not open).
    template <class F>
    void Find(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Symbol(name));
        allFound_ = allFound_ && function != nullptr;
    }
    // The library is open and every Find so far found its symbol.
    bool AllFound() const { return IsOpen() && allFound_; }

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
    std::string error_;
    bool allFound_ = true;
};

}  // namespace mz

#include "engine/SharedLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace mz {

#ifdef __EMSCRIPTEN__
// The browser build links what it uses; nothing is opened at run time.
SharedLibrary::SharedLibrary(const char* soname) : error_(std::string(soname) + " is not opened in the browser") {}

void* SharedLibrary::Symbol(const char*) const {
    return nullptr;
}
#else
SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string(soname) + " not found";
    }
}

void* SharedLibrary::Symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}
#endif

}  // namespace mz

#include "toolkit/LoadedLibrary.h"

#include <dlfcn.h>

namespace toolkit {

void* loadedLibraryFunction(const char* library, const char* name)
{
    // RTLD_NOLOAD hands back the library only if something else loaded it.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    void* function = dlsym(handle, name);
    // Gives back only the reference taken just now; the library stays loaded
    // for as long as whoever loaded it keeps it, which for a platform plugin
    // is the life of the process.
    dlclose(handle);
    return function;
}

}  // namespace toolkit

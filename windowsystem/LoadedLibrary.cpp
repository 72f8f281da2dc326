#include "windowsystem/LoadedLibrary.h"

#include <dlfcn.h>

namespace windowsystem {

// RTLD_NOLOAD hands back the library only if something else loaded it.
LoadedLibrary::LoadedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_LAZY | RTLD_NOLOAD)) {}

// Gives back only our own reference: the library stays for as long as
// whoever loaded it keeps it, which for a platform plugin is the life of the
// application. The functions taken are used only while it runs.
LoadedLibrary::~LoadedLibrary()
{
    if (handle_)
        dlclose(handle_);
}

void* LoadedLibrary::symbol(const char* name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace windowsystem

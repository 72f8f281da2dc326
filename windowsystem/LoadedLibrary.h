#pragma once

namespace windowsystem {

// A shared library that is already loaded into the process, opened without
// ever loading it: empty when nothing else has loaded it.
//
// The game needs a few libxcb functions on X11 and two libwayland-client
// functions on Wayland, and the platform plugin of the session's window
// system has loaded that library by the time they are wanted. Linking the
// game against both instead would load them at start, ahead of Qt in the
// dynamic linker's search order, so that each of the ten thousand symbols
// bound at start would be looked for in them first: about 2 million
// instructions, 3 % of the whole start-up.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* soname);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Null when the library is not loaded or lacks the function. Typed after
    // the function's own declaration:
    //     auto* flush = xcb.function<decltype(xcb_flush)>("xcb_flush");
    template <typename Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    void* handle_;
};

}  // namespace windowsystem

#pragma once

namespace toolkit {

// A function of a shared library that is already loaded into the process, or
// null when that library is not loaded or lacks the function. It never loads
// the library.
//
// The game needs a few libxcb functions on X11 and one libwayland-client
// function on Wayland, and the platform plugin of the session's window system
// has loaded that library by the time they are wanted. Linking the game
// against both instead would load them at start, ahead of Qt in the dynamic
// linker's search order, so that each of the ten thousand symbols bound at
// start would be looked for in them first: about 2 million instructions, 3 %
// of the whole start-up.
void* loadedLibraryFunction(const char* library, const char* name);

// The same, typed after the function's own declaration:
//     auto* flush = loadedFunction<decltype(xcb_flush)>("libxcb.so.1", "xcb_flush");
template <typename Function>
Function* loadedFunction(const char* library, const char* name)
{
    return reinterpret_cast<Function*>(loadedLibraryFunction(library, name));
}

}  // namespace toolkit

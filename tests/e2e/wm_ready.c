/* Tells whether a window manager manages the screen: some client holds
 * SubstructureRedirect on the root window, so that a map request from a
 * client goes to it. Works for every window manager, EWMH or not.
 *
 *   wm_ready          exit status 0 when one does, 1 when none does
 */
#include <X11/Xlib.h>
#include <stdio.h>

static int refused;

static int onError(Display* display, XErrorEvent* error)
{
    (void)display;
    if (error->error_code == BadAccess)
        refused = 1;
    return 0;
}

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "wm_ready: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(onError);
    /* Only one client may select it; the server refuses us when another has. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    XCloseDisplay(display);
    return refused ? 0 : 1;
}

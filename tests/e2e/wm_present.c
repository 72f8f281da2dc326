/* Tells whether a window manager manages the screen: exactly one X client
 * at a time may select SubstructureRedirect on the root window, and every
 * window manager does, including the ones that set no property to say so.
 *
 *   wm_present      exit 0 when a window manager holds the root, 1 when none
 */
#include <X11/Xlib.h>
#include <stdio.h>

static int refused = 0;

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
        fprintf(stderr, "wm_present: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(onError);
    /* Ask for the redirect ourselves: refused means someone else has it. If
     * it is granted, it goes again when this client disconnects. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    XCloseDisplay(display);
    return refused ? 0 : 1;
}

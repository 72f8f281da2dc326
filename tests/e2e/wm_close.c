/* Asks an X11 window to close the way a window manager does when the user
 * clicks the close button: a WM_DELETE_WINDOW client message. Xvfb runs no
 * window manager, so the tests send it themselves.
 *
 *   wm_close WINDOW_ID      (decimal or 0x hex, as xdotool prints it)
 */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        fprintf(stderr, "usage: wm_close WINDOW_ID\n");
        return 64;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "wm_close: cannot open display\n");
        return 2;
    }
    Window window = (Window)strtoul(argv[1], NULL, 0);
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    /* A client that does not list WM_DELETE_WINDOW would not understand the
     * message; a window manager would kill it instead. */
    Atom* offered = NULL;
    int count = 0, listed = 0;
    if (XGetWMProtocols(display, window, &offered, &count)) {
        for (int i = 0; i < count; ++i)
            listed |= offered[i] == deleteWindow;
        XFree(offered);
    }
    if (!listed) {
        fprintf(stderr, "wm_close: window does not offer WM_DELETE_WINDOW\n");
        XCloseDisplay(display);
        return 3;
    }

    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)deleteWindow;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

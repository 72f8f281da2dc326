/* Starts a program and reports how long it took until its first top-level
 * window was mapped on the X display, and the process's peak memory then.
 * A program cannot time its own start from outside main(), so this watches
 * the X server for the map instead: it listens to the root window's
 * structure changes from before the fork, so no map can be missed.
 *
 *   map_watch SETTLE_MS PROGRAM [ARGS...]
 *
 * After the map it waits SETTLE_MS (the first paint happens meanwhile), reads
 * VmHWM from /proc/PID/status, stops the program with SIGTERM (SIGKILL after
 * 3 s) and prints "map_ms=<ms> cpu_ms=<ms> hwm_kb=<kB>": the wall time to the
 * map, the CPU time the program had used by then (less disturbed by other
 * work on the machine) and its peak memory. Gives up after 30 s.
 * With MAP_WATCH_ANY set in its environment, an override-redirect window
 * counts too: some window managers frame a window in one. */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>

#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static long peak_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

/* CPU time of all the process's threads so far, in ms (nanosecond counts from
 * the scheduler, so much finer than the clock ticks of /proc/PID/stat). */
static double cpu_ms(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *dir = opendir(path);
    if (!dir)
        return -1;
    double total = 0;
    struct dirent *entry;
    while ((entry = readdir(dir))) {
        if (entry->d_name[0] == '.')
            continue;
        char file[300];
        unsigned long long ns = 0;
        snprintf(file, sizeof file, "%s/%s/schedstat", path, entry->d_name);
        FILE *f = fopen(file, "r");
        if (f && fscanf(f, "%llu", &ns) == 1)
            total += ns / 1e6;
        if (f)
            fclose(f);
    }
    closedir(dir);
    return total;
}

static void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 30; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        usleep(100000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: map_watch SETTLE_MS PROGRAM [ARGS...]\n");
        return 64;
    }
    const int settle_ms = atoi(argv[1]);
    /* fluxbox frames a window in an override-redirect frame of its own. */
    const int any_map = getenv("MAP_WATCH_ANY") != NULL;
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "map_watch: cannot open display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("fork");
        return 2;
    }
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[2], argv + 2);
        perror("execvp");
        _exit(127);
    }

    double mapped = -1, cpu = -1;
    struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    while (mapped < 0) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == root && (any_map || !ev.xmap.override_redirect)) {
                mapped = now_ms() - start;
                cpu = cpu_ms(pid);
                break;
            }
        }
        if (mapped >= 0)
            break;
        if (now_ms() - start > 30000 || waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "map_watch: %s mapped no window\n", argv[2]);
            stop(pid);
            return 1;
        }
        if (poll(&pfd, 1, 50) < 0 && errno != EINTR) {
            perror("poll");
            stop(pid);
            return 2;
        }
    }
    usleep((useconds_t)settle_ms * 1000);
    const long hwm = peak_kb(pid);
    stop(pid);
    printf("map_ms=%.1f cpu_ms=%.1f hwm_kb=%ld\n", mapped, cpu, hwm);
    XCloseDisplay(dpy);
    return 0;
}

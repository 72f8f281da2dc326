# shellcheck shell=bash
# Window managers for the placement test (test_x11_placement.sh), each started on the current Xvfb
# (e2e_start_xvfb first) with a HOME of its own, so that no user setting and
# no earlier run reaches it. Source after lib.sh.
#
#   e2e_start_wm NAME       starts NAME and waits until it manages the screen
#                           (holds the root's SubstructureRedirect, see wm_present.c),
#                           and, for one that speaks EWMH, until it has published
#                           its check window. Sets E2E_WM_PID. NAME is one of
#                           openbox xfwm4 metacity fluxbox icewm twm i3, or
#                           "none" (starts nothing).
#   e2e_crash_wm            kill -9 of the window manager: it leaves its
#                           _NET_SUPPORTED and _NET_SUPPORTING_WM_CHECK behind.
#   E2E_WMS                 the names above, "none" included.

E2E_WMS=(openbox xfwm4 metacity fluxbox icewm twm i3 none)

# Whether NAME writes _NET_SUPPORTING_WM_CHECK on the root.
e2e_wm_speaks_ewmh() { [[ $1 != twm && $1 != none ]]; }

e2e_start_wm()
{
    local name=$1 home="$E2E_TMP/home-$1" i
    [[ -n "${DISPLAY:-}" ]] || e2e_fail "$name needs e2e_start_xvfb first"
    [[ -x "${E2E_WM_PRESENT:-}" ]] || e2e_fail "E2E_WM_PRESENT must name the wm_present helper (ctest sets it)"
    [[ $name == none ]] && { E2E_WM_PID=; return 0; }
    e2e_need "$name" xprop
    mkdir -p "$home"
    local command=()
    case "$name" in
        openbox) command=(openbox --sm-disable) ;;
        xfwm4)
            e2e_start_xfconf
            command=(xfwm4 --compositor=off --sm-client-disable)
            ;;
        metacity) command=(metacity --sm-disable --no-composite) ;;
        fluxbox) command=(fluxbox) ;;
        icewm) command=(icewm) ;;
        twm)
            # Without it twm has the user place, by hand, each window that
            # does not ask for a place of its own.
            { cat /etc/X11/twm/system.twmrc; echo RandomPlacement; } >"$home/.twmrc"
            command=(twm)
            ;;
        i3)
            # No bar and no first-run wizard: just the window manager.
            printf '%s\n' 'font pango:monospace 8' >"$home/i3.config"
            command=(i3 -c "$home/i3.config")
            ;;
        *) e2e_fail "unknown window manager: $name" ;;
    esac
    # NO_AT_BRIDGE: GTK window managers would start an accessibility bus
    # that outlives them.
    HOME="$home" XDG_CONFIG_HOME="$home/.config" NO_AT_BRIDGE=1 "${command[@]}" >"$E2E_TMP/$name.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_track "$E2E_WM_PID"
    for ((i = 0; i < 150; i++)); do
        kill -0 "$E2E_WM_PID" 2>/dev/null || { cat "$E2E_TMP/$name.log" >&2; e2e_fail "$name exited"; }
        if "$E2E_WM_PRESENT"; then
            if ! e2e_wm_speaks_ewmh "$name" \
                || xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                e2e_log "$name on $DISPLAY"
                return 0
            fi
        fi
        sleep 0.1
    done
    e2e_fail "$name did not take the screen in 15 s"
}

# xfwm4 reads its settings from xfconfd over D-Bus and fails without it. Both
# are started here, on a private bus, so that the test can stop them; D-Bus
# would otherwise start an xfconfd that outlives the test.
e2e_start_xfconf()
{
    local daemon address
    daemon=$(compgen -G '/usr/lib/*/xfce4/xfconf/xfconfd' | head -n1)
    [[ -x $daemon ]] || e2e_fail "missing xfconfd (package xfconf)"
    e2e_need dbus-daemon
    coproc E2E_BUS { exec dbus-daemon --session --nofork --print-address; }
    e2e_track "$E2E_BUS_PID"
    read -r -t 10 address <&"${E2E_BUS[0]}" || e2e_fail "the private D-Bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=$address
    HOME="$E2E_TMP/home-xfwm4" XDG_CONFIG_HOME="$E2E_TMP/home-xfwm4/.config" "$daemon" >"$E2E_TMP/xfconfd.log" 2>&1 &
    e2e_track $!
}

e2e_crash_wm()
{
    kill -KILL "$E2E_WM_PID" 2>/dev/null
    wait "$E2E_WM_PID" 2>/dev/null
    local i
    for ((i = 0; i < 50; i++)); do
        "$E2E_WM_PRESENT" || return 0
        sleep 0.1
    done
    e2e_fail "the window manager still holds the screen after kill -9"
}

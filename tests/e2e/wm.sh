# shellcheck shell=bash
# Window managers and Wayland compositors for the end-to-end tests, each
# started on the test's own Xvfb, with a HOME of its own so that no user
# setting and no earlier run reaches it, and waited for until it manages
# windows. lib.sh sources it:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$@"; e2e_start_xvfb 1024x768
#   e2e_start_wm fluxbox || e2e_fail "$E2E_WM_WHY"
#
#   E2E_X11_WMS                   the X11 window managers: openbox xfwm4 metacity
#                                 fluxbox icewm twm i3 mutter-x11.
#   E2E_WAYLAND_WMS               the Wayland compositors, nested in the Xvfb:
#                                 weston weston-kiosk mutter kwin kwin-full sway;
#                                 kwin-full is KWin with a window rule that makes the
#                                 board full screen as it comes up. Besides them,
#                                 weston-headless needs no X server and takes no input,
#                                 and gnome is GNOME's session, mutter with Xwayland
#                                 (gnome.sh).
#                                 Weston takes screenshots (weston-screenshooter).
#   e2e_start_wm NAME             starts NAME on $DISPLAY (its own HOME and, for a
#                                 compositor, its own XDG_RUNTIME_DIR, mode 700); "none"
#                                 starts nothing. Waits (15 s at most) until an X11
#                                 window manager holds the root window's redirect and,
#                                 if it speaks EWMH, has published its check window; or
#                                 until a compositor's socket answers. Sets E2E_WM_NAME,
#                                 E2E_WM_PID (also tracked and watched by e2e_wait_idle)
#                                 and E2E_WM_PLATFORM (x11 or wayland); for a compositor
#                                 it exports WAYLAND_DISPLAY and XDG_RUNTIME_DIR (and, for
#                                 sway, SWAYSOCK). E2E_WM_BUS is the address of its
#                                 session bus (KWin takes scripts there). Its output goes
#                                 to $E2E_TMP/wm-NAME.log. Returns 1, with the reason in
#                                 E2E_WM_WHY, when NAME cannot run here; fails on a
#                                 typing error in NAME.
#   E2E_WM_NO_PANEL=1             fluxbox and icewm without their tool bar and task bar,
#                                 so that the work area is the whole screen.
#   e2e_stop_wm                   stops the one e2e_start_wm started; for an X11 window
#                                 manager, waits until the root is free again.
#   e2e_crash_wm                  kill -9 of the X11 window manager: it leaves its
#                                 _NET_SUPPORTED and _NET_SUPPORTING_WM_CHECK behind.
#   e2e_wm_present                exit 0 while an X11 window manager holds the root.
#
# Needs E2E_WM_PRESENT (CTest sets it to the wm_present helper it builds).
# Each runs under a session bus of its own (xfwm4 reads its settings from
# xfconfd, which the bus starts). sway refuses to run as root: as root it
# runs as the first user with a home directory (or nobody). kwin_wayland
# carries a file capability that a container may refuse ("Operation not
# permitted"); a copy without it runs.

# shellcheck disable=SC2034  # for the scripts that source this file
E2E_X11_WMS=(openbox xfwm4 metacity fluxbox icewm twm i3 mutter-x11)
E2E_WAYLAND_WMS=(weston weston-kiosk mutter kwin kwin-full sway)

e2e_wm_present()
{
    [[ -x "${E2E_WM_PRESENT:-}" ]] || e2e_fail "E2E_WM_PRESENT must name the wm_present helper (ctest sets it)"
    "$E2E_WM_PRESENT"
}

# A user other than root for the compositors that will not run as root.
e2e_wm_user()
{
    local name
    name=$(getent passwd | awk -F: '$3 >= 1000 && $3 < 65534 && $6 != "" { print $1; exit }')
    printf '%s\n' "${name:-nobody}"
}

# Whether NAME writes _NET_SUPPORTING_WM_CHECK on the root.
e2e_wm_speaks_ewmh() { [[ $1 != twm ]]; }

# Minimal configuration files, so that no window manager starts wizards or
# session helpers of its own.
e2e_wm_home()
{
    local home=$1
    mkdir -p "$home/.config/i3"
    cat >"$home/.config/i3/config" <<'EOF'
font pango:monospace 8
floating_modifier Mod4
for_window [class=".*"] floating enable
bindsym Mod4+f fullscreen toggle
EOF
    # Without it twm has the user place, by hand, each window that does not
    # ask for a place of its own.
    { cat /etc/X11/twm/system.twmrc 2>/dev/null; echo RandomPlacement; } >"$home/.twmrc"
    if [[ -n ${E2E_WM_NO_PANEL:-} ]]; then
        # fluxbox writes its defaults when it finds none.
        mkdir -p "$home/.fluxbox" "$home/.icewm"
        printf 'session.screen0.toolbar.visible: false\n' >"$home/.fluxbox/init"
        printf 'ShowTaskBar=0\n' >"$home/.icewm/preferences"
    fi
}

e2e_start_wm()
{
    local name=$1 i runtime socket cmd=() env=() user=
    [[ -n "${DISPLAY:-}" || $name == weston-headless ]] || e2e_fail "e2e_start_wm needs e2e_start_xvfb first"
    E2E_WM_NAME=$name E2E_WM_WHY='' E2E_WM_PLATFORM=x11 E2E_WM_PID='' E2E_WM_SESSION='' E2E_WM_BUS='' E2E_WM_BUS_PID=''
    [[ $name == none ]] && return 0
    if [[ $name == gnome ]]; then
        E2E_WM_PLATFORM=wayland
        e2e_start_gnome
        return
    fi
    local home="$E2E_TMP/home-$name" log="$E2E_TMP/wm-$name.log"
    e2e_wm_home "$home"
    case "$name" in
        openbox) cmd=(openbox --sm-disable) ;;
        xfwm4) cmd=(xfwm4 --compositor=off --sm-client-disable) ;;
        metacity) cmd=(metacity --sm-disable --no-composite) ;;
        fluxbox) cmd=(fluxbox) ;;
        icewm) cmd=(icewm) ;;
        twm) cmd=(twm) ;;
        i3) cmd=(i3 -c "$home/.config/i3/config") ;;
        mutter-x11) cmd=(mutter --x11 --sm-disable) ;;
        weston | weston-kiosk | weston-headless | mutter | kwin | kwin-full | sway) E2E_WM_PLATFORM=wayland ;;
        *) e2e_fail "unknown window manager: $name" ;;
    esac
    if [[ $E2E_WM_PLATFORM == wayland ]]; then
        # The nested compositor's output fills the X screen.
        local width=1024 height=768
        [[ -n ${DISPLAY:-} ]] && IFS=x read -r width height < <(xdpyinfo | awk '/dimensions:/{print $2}')
        runtime="$E2E_TMP/runtime-$name"
        socket="zoodlewump-$name-$$"
        mkdir -p "$runtime" && chmod 700 "$runtime"
        case "$name" in
            weston | weston-kiosk | weston-headless)
                local shell=desktop-shell.so backend=(--backend=x11-backend.so --output-count=1)
                [[ $name == weston-kiosk ]] && shell=kiosk-shell.so
                [[ $name == weston-headless ]] && backend=(--backend=headless-backend.so)
                # --debug: the screenshooter may take the screen.
                cmd=(weston "${backend[@]}" --use-pixman --debug --socket="$socket" --idle-time=0
                     --width="$width" --height="$height" --shell="$shell")
                ;;
            mutter)
                cmd=(mutter --nested --wayland --no-x11 --wayland-display="$socket")
                env=(MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x$height")
                ;;
            kwin | kwin-full)
                [[ $name == kwin-full ]] && printf '%s\n' '[General]' count=1 rules=1 '[1]' 'Description=board full screen' \
                    fullscreen=true fullscreenrule=3 title=Zoodlewump titlematch=2 >"$home/.config/kwinrulesrc"
                local kwin
                kwin=$(command -v kwin_wayland) || { E2E_WM_WHY="kwin_wayland is not installed"; return 1; }
                if ! "$kwin" --version >/dev/null 2>&1; then
                    # The file capability refused: a copy carries none.
                    cp "$kwin" "$E2E_TMP/kwin_wayland" && kwin="$E2E_TMP/kwin_wayland"
                fi
                cmd=("$kwin" --x11-display "$DISPLAY" --socket "$socket" --width "$width" --height "$height")
                ;;
            sway)
                user=$(e2e_wm_user)
                chown -R "$user" "$runtime" "$home"
                chmod 711 "$E2E_TMP"  # so that the user reaches both
                printf '%s\n' "output * mode ${width}x$height position 0 0" 'default_border normal' \
                    'bindsym Mod4+f fullscreen toggle' >"$home/sway.conf"
                cmd=(sway -c "$home/sway.conf")
                env=(WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1)
                socket=
                ;;
        esac
        env+=(XDG_RUNTIME_DIR="$runtime")
    fi
    e2e_need "${cmd[0]}"
    [[ $E2E_WM_PLATFORM == x11 ]] && e2e_need xprop
    # NO_AT_BRIDGE: GTK window managers would start an accessibility bus
    # that outlives them.
    env+=(XDG_CONFIG_HOME="$home/.config" NO_AT_BRIDGE=1)
    if [[ -n $user ]]; then
        # sway names its own socket wayland-N, found below.
        setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
            env -u WAYLAND_DISPLAY HOME="$home" "${env[@]}" dbus-run-session -- "${cmd[@]}" >"$log" 2>&1 &
    else
        env HOME="$home" "${env[@]}" dbus-run-session -- "${cmd[@]}" >"$log" 2>&1 &
    fi
    E2E_WM_PID=$!
    E2E_WM_SESSION=$E2E_WM_PID
    e2e_track "$E2E_WM_PID"
    for ((i = 0; i < 150; i++)); do
        if ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
            E2E_WM_WHY="$name exited: $(grep -v '^$' "$log" | tail -n 3 | tr '\n' ' ')"
            return 1
        fi
        if [[ $E2E_WM_PLATFORM == x11 ]]; then
            e2e_wm_present && { ! e2e_wm_speaks_ewmh "$name" \
                || grep -q 'window id' < <(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null); } && break
        else
            [[ $name == sway ]] && socket=$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n1)
            [[ -n $socket && -S "$runtime/$socket" ]] && break
        fi
        sleep 0.1
    done
    # Watch the window manager itself, not the session bus wrapper. Stopping
    # the wrapper leaves both the window manager and the bus running, so
    # each is stopped on its own, at e2e_stop_wm or at exit.
    local child
    for child in $(pgrep -P "$E2E_WM_SESSION"); do
        if [[ $(ps -o comm= -p "$child") == dbus-daemon ]]; then
            E2E_WM_BUS_PID=$child
        else
            E2E_WM_PID=$child
        fi
        e2e_track "$child"
    done
    E2E_WM_BUS=$(tr '\0' '\n' <"/proc/$E2E_WM_PID/environ" 2>/dev/null | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
    if ((i == 150)); then
        E2E_WM_WHY="$name did not manage the screen in 15 s: $(tail -n 3 "$log" | tr '\n' ' ')"
        return 1
    fi
    if [[ $E2E_WM_PLATFORM == wayland ]]; then
        export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket"
        if [[ $name == sway ]]; then
            # For swaymsg.
            for ((i = 0; i < 50; i++)); do
                SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n1)
                [[ -n $SWAYSOCK ]] && break
                sleep 0.1
            done
            export SWAYSOCK
        fi
    fi
    e2e_log "$name manages ${DISPLAY:-no X display}${WAYLAND_DISPLAY:+ (Wayland $WAYLAND_DISPLAY)}"
    return 0
}

e2e_stop_wm()
{
    [[ -n "${E2E_WM_PID:-}" ]] || return 0
    # The window manager first, then the session bus wrapper that started it.
    e2e_stop "$E2E_WM_PID"
    e2e_stop "$E2E_WM_SESSION"
    [[ -n ${E2E_WM_BUS_PID:-} ]] && e2e_stop "$E2E_WM_BUS_PID"
    E2E_WM_PID='' E2E_WM_SESSION='' E2E_WM_BUS_PID=''
    if [[ $E2E_WM_PLATFORM == wayland ]]; then
        unset WAYLAND_DISPLAY
    else
        # The next one must not find the last one still holding the root.
        local i
        for ((i = 0; i < 50; i++)); do
            e2e_wm_present || return 0
            sleep 0.1
        done
    fi
}

e2e_crash_wm()
{
    kill -KILL "$E2E_WM_PID" 2>/dev/null
    wait "$E2E_WM_PID" 2>/dev/null
    local i
    for ((i = 0; i < 50; i++)); do
        e2e_wm_present || return 0
        sleep 0.1
    done
    e2e_fail "the window manager still holds the screen after kill -9"
}

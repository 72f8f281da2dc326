# shellcheck shell=bash
# A GNOME-like session for the end-to-end tests and the benchmark: mutter
# nested in the test's Xvfb, as a Wayland compositor that also runs Xwayland,
# the way GNOME's Wayland session does. lib.sh sources it:
#
#   e2e_start_xvfb 1024x768; e2e_start_wm gnome || e2e_fail "$E2E_WM_WHY"
#
# e2e_start_wm (wm.sh) calls e2e_start_gnome for "gnome".
#
#   e2e_start_gnome     starts `mutter --nested --wayland` (Xwayland included) on
#                       $DISPLAY, its output the size of the X screen, with its own
#                       HOME and XDG_RUNTIME_DIR (mode 700); waits (15 s at most)
#                       until its Wayland socket is there and Xwayland answers.
#                       With E2E_GNOME_SCALE (1, 1.25, 1.5, 2) the output has that
#                       scale, as GNOME's display settings set it.
#                       Exports WAYLAND_DISPLAY and XDG_RUNTIME_DIR; sets
#                       E2E_WM_PID (mutter: tracked, and watched by e2e_wait_idle),
#                       E2E_XWAYLAND_DISPLAY and E2E_XWAYLAND_AUTH (the DISPLAY and
#                       XAUTHORITY a client of Xwayland needs) and E2E_GNOME_SETTINGS
#                       (those and the desktop's names, as `env` takes them).
#                       Returns 1, with the reason in E2E_WM_WHY, when mutter
#                       cannot run here. `e2e_start_game gnome` (or gnome-wayland)
#                       starts the game in it.
#   e2e_gnome_env CMD...
#                       runs CMD as a program of that session sees it: DISPLAY is
#                       Xwayland's, XDG_CURRENT_DESKTOP=GNOME, XDG_SESSION_TYPE=wayland,
#                       no QT_QPA_PLATFORM.
#   e2e_on_xwayland CMD...
#                       runs CMD (a program or one of these functions) on Xwayland's
#                       display.
#
# DISPLAY stays the Xvfb's, where mutter shows its output: screenshots of it
# and xdotool input there go through mutter as a player's would.

# shellcheck disable=SC2034  # E2E_WM_WHY and the Xwayland names are for the caller
e2e_start_gnome()
{
    local home="$E2E_TMP/home-gnome" log="$E2E_TMP/mutter.log" socket="zoodlewump-gnome-$$" i xwayland args
    local runtime="$E2E_TMP/runtime-gnome" width height
    [[ -n "${DISPLAY:-}" ]] || e2e_fail "e2e_start_gnome needs e2e_start_xvfb first"
    e2e_need mutter xdpyinfo
    E2E_WM_WHY='' E2E_XWAYLAND_DISPLAY='' E2E_XWAYLAND_AUTH=''
    mkdir -p "$home" "$runtime" && chmod 700 "$runtime"
    IFS=x read -r width height < <(xdpyinfo | awk '/dimensions:/{print $2}')
    local scaled=()
    # A fractional scale needs the framebuffer scaling GNOME's display
    # settings turn on for it; mutter then draws an X window at scale 1,
    # scaled up.
    [[ -n ${E2E_GNOME_SCALE:-} ]] && scaled=(MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$E2E_GNOME_SCALE"
        MUTTER_DEBUG_EXPERIMENTAL_FEATURES=scale-monitor-framebuffer)
    env HOME="$home" XDG_RUNTIME_DIR="$runtime" MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x$height" "${scaled[@]}" \
        mutter --nested --wayland --wayland-display="$socket" >"$log" 2>&1 &
    E2E_WM_PID=$!
    e2e_track "$E2E_WM_PID"
    for ((i = 0; i < 150; i++)); do
        if ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
            E2E_WM_WHY="mutter exited: $(grep -v '^$' "$log" | tail -n 3 | tr '\n' ' ')"
            return 1
        fi
        # mutter starts Xwayland itself, with its display and its key file
        # on the command line.
        xwayland=$(pgrep -P "$E2E_WM_PID" -x Xwayland | head -n1)
        if [[ -n $xwayland && -S $runtime/$socket ]]; then
            mapfile -d '' -t args <"/proc/$xwayland/cmdline" 2>/dev/null || args=()
            local j
            for ((j = 0; j < ${#args[@]}; j++)); do
                [[ ${args[j]} == :[0-9]* ]] && E2E_XWAYLAND_DISPLAY=${args[j]}
                [[ ${args[j]} == -auth ]] && E2E_XWAYLAND_AUTH=${args[j + 1]}
            done
            [[ -n $E2E_XWAYLAND_DISPLAY ]] \
                && DISPLAY=$E2E_XWAYLAND_DISPLAY XAUTHORITY=$E2E_XWAYLAND_AUTH xdpyinfo >/dev/null 2>&1 && break
        fi
        sleep 0.1
    done
    if ((i == 150)); then
        E2E_WM_WHY="mutter did not offer Wayland and Xwayland in 15 s: $(tail -n 3 "$log" | tr '\n' ' ')"
        return 1
    fi
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket"
    E2E_GNOME_SETTINGS=(DISPLAY="$E2E_XWAYLAND_DISPLAY" XAUTHORITY="$E2E_XWAYLAND_AUTH"
                        XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland)
    e2e_log "mutter on $DISPLAY: Wayland $WAYLAND_DISPLAY, Xwayland $E2E_XWAYLAND_DISPLAY"
}

e2e_on_xwayland() { DISPLAY=$E2E_XWAYLAND_DISPLAY XAUTHORITY=$E2E_XWAYLAND_AUTH "$@"; }

e2e_gnome_env() { env -u QT_QPA_PLATFORM "${E2E_GNOME_SETTINGS[@]}" "$@"; }

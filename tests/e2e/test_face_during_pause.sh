#!/usr/bin/env bash
# The second card of a mismatch must be on the screen during the busy pause
# that follows it, not only after it: the player gets that moment to see both
# faces. The game repaints the card and then keeps its event thread busy, so
# this only holds if the repaint really reaches the display server before the
# count starts. On Wayland a plain repaint stays in the client until the event
# loop runs again, which is after the pause.
#
#   test_face_during_pause.sh GAME x11|vnc|wayland|wayland-egl|gnome|gnome-wayland
#
# (wayland-egl: a Wayland platform plugin by name.) gnome and gnome-wayland run
# the game in a GNOME-like session, mutter with Xwayland (gnome.sh): gnome as
# the game chooses there by itself, which is X11 through Xwayland, and
# gnome-wayland with QT_QPA_PLATFORM=wayland, as a player may choose.
#
# Real clicks (xdotool) on a private Xvfb; for Wayland, Weston runs with its
# output in a window of that Xvfb, since its headless backend takes no input,
# and with its kiosk shell, which does not take the pointer away from a client
# that is slow to answer its pings. For VNC, the X server is the one
# `scripts/play.sh --vnc` serves, and every look at the screen is a VNC
# viewer's: the face must reach the viewer during the pause. That server must
# listen on the loopback interface only.
# The pause lasts only as long as the processor needs for the count (a tenth of
# a second on a fast machine), too short to aim a screenshot at. So the test
# stops the game with SIGSTOP at a moment when its main thread is inside the
# busy count, takes the screenshot, and lets it go on. The deal is random: a
# try whose second card turns out to be a pair or the Zorp is set aside and
# another is made.

source "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_need_scan
platform=${2:?platform x11 or wayland}
e2e_need xdotool nm

case "$platform" in
    x11) e2e_start_xvfb 1024x768 ;;
    wayland | wayland-*) e2e_start_xvfb 1024x768; e2e_start_wm weston-kiosk || e2e_fail "$E2E_WM_WHY" ;;
    gnome | gnome-wayland) e2e_start_xvfb 1024x768; e2e_start_wm gnome || e2e_fail "$E2E_WM_WHY" ;;
    vnc)
        e2e_start_vnc
        listening=$(ss -ltnH "sport = :$E2E_VNC_PORT" | awk '{print $4}')
        e2e_log "VNC port listens on: $(echo $listening)"
        [[ -n $listening ]] || e2e_fail "nothing listens on the VNC port $E2E_VNC_PORT"
        for address in $listening; do
            [[ $address == "127.0.0.1:$E2E_VNC_PORT" || $address == "[::1]:$E2E_VNC_PORT" ]] \
                || e2e_fail "the VNC server listens beyond the loopback interface: $address"
        done
        ;;
    *) e2e_fail "unknown platform $platform" ;;
esac

shot="$E2E_TMP/shot.png"

# mutter shows its output in a window of the Xvfb: the X screen is the picture.
screen_shot()
{
    case "$platform" in
        gnome*) WAYLAND_DISPLAY='' e2e_screenshot "$1" ;;
        *) e2e_screenshot "$1" ;;
    esac
}

# Under GNOME the game's own choice must have put the board on Xwayland
# with a Qt before 6.8, on Wayland from Qt 6.8 (which marks the modal boxes,
# so that mutter puts them over the board); with the player's choice of
# Wayland, on Wayland.
check_gnome_platform()
{
    local on_x qt
    on_x=$(e2e_gnome_env xdotool search --all --onlyvisible --pid "$E2E_GAME_PID" --name Zoodlewump 2>/dev/null | head -n1)
    # The Qt the game runs on: the version in its Qt Core library's file name.
    qt=$(readlink -f "$(ldd "$E2E_GAME" | awk '/libQt6Core\.so/ {print $3}')" | sed -n 's/.*libQt6Core\.so\.//p')
    [[ -n $qt ]] || e2e_fail "no Qt version found for $E2E_GAME"
    case "$platform" in
        gnome)
            if [[ $(printf '%s\n' 6.8 "$qt" | sort -V | head -n1) == 6.8 ]]; then
                [[ -z $on_x ]] || e2e_fail "under GNOME with Qt $qt the board is on Xwayland, not Wayland"
            else
                [[ -n $on_x ]] || e2e_fail "under GNOME with Qt $qt the board is not on Xwayland"
            fi
            ;;
        gnome-wayland) [[ -z $on_x ]] || e2e_fail "with QT_QPA_PLATFORM=wayland the board is on Xwayland" ;;
    esac
}

# Starts a game and waits until its whole board shows card backs; sets
# left/top of spot 0.
start_game()
{
    local picture
    e2e_start_game "$platform"
    if [[ $platform == x11 || $platform == vnc ]]; then e2e_wait_window "Zoodlewump" >/dev/null || exit 1; fi
    E2E_SHOOT=screen_shot e2e_wait_board
    left=$E2E_X0 top=$E2E_Y0
    board=($(board_now))
    [[ ${#board[@]} -eq 25 ]] || e2e_fail "could not read the board"
    for picture in "${board[@]}"; do
        [[ $picture == imgFacedown ]] || e2e_fail "fresh board is not all card backs: ${board[*]}"
    done
    check_gnome_platform
}

# Prints the 25 pictures on the spots now.
board_now() { E2E_SHOOT=screen_shot e2e_faces "$left" "$top"; }

# Clicks near a spot's lower right corner. The pointer stays where it is until
# the game is idle again: a pointer moving during the pause would send events
# to the game, and Qt's Wayland reader thread flushes the connection when
# events come in, which would hide a missing flush. Weston draws the pointer
# into its screenshots; at the corner it covers too little of the card to
# matter.
click_spot()
{
    local spot=$1
    xdotool mousemove $(e2e_spot_xy "$left" "$top" "$spot" $((E2E_SPOT_W - 12)) $((E2E_SPOT_H - 12))) click 1
}

# Moves the pointer off the board while the game is idle.
pointer_away() { xdotool mousemove 1020 760; e2e_wait_idle "$E2E_GAME_PID"; }

hz=$(getconf CLK_TCK)
first=0 second=18 third=24
proven=0
for ((attempt = 1; attempt <= 8 && !proven; attempt++)); do
    ((attempt > 1)) && e2e_stop "$E2E_GAME_PID"
    start_game
    e2e_log "try $attempt: board at $left,$top on $platform"

    click_spot "$first"
    # The first card stays face up and the game goes back to waiting.
    e2e_wait_idle "$E2E_GAME_PID"
    pointer_away
    board=($(board_now))
    if [[ ! ${board[first]} =~ ^imgCard[0-9]+$ ]]; then
        e2e_log "try $attempt: first card shows ${board[first]} (the Zorp?)"
        continue
    fi

    before=$(e2e_cpu_ticks "$E2E_GAME_PID")
    click_spot "$second"
    # Stop the game inside its busy count and look at the screen meanwhile.
    if ! e2e_freeze_in "$E2E_GAME_PID" toolkit::busyCount 3; then
        # The Zorp's box opens without a pause, and a pair's short pause may
        # be over before it is caught.
        e2e_log "try $attempt: no pause caught after the second card"
        continue
    fi
    screen_shot "$shot"
    # A click given during the pause is not lost: it waits for the click
    # before it to end, and then picks its card.
    click_spot "$third"
    e2e_thaw "$E2E_GAME_PID"
    during=($(e2e_scan classify "$shot" "$left" "$top"))
    e2e_wait_idle "$E2E_GAME_PID"
    after=$(e2e_cpu_ticks "$E2E_GAME_PID")
    pointer_away
    e2e_log "try $attempt: spots $first,$second during the pause: ${during[first]} ${during[second]}; CPU for the click $(((after - before) * 1000 / hz)) ms"

    [[ ${during[first]} == "${board[first]}" ]] \
        || e2e_fail "first card (spot $first, ${board[first]}) not shown during the pause: ${during[first]}"
    [[ ${during[second]} != imgFacedown ]] \
        || e2e_fail "second card (spot $second) still shows its back during the pause: its repaint did not reach the screen"
    [[ ${during[second]} =~ ^imgCard[0-9]+$ ]] || e2e_fail "spot $second shows ${during[second]} during the pause"
    if [[ ${during[first]} == "${during[second]}" ]]; then
        e2e_log "try $attempt: a pair, not a mismatch"
        continue
    fi
    # After the mismatch pause both go back to their backs, and the click given
    # meanwhile turns up its card as the next first pick (or strikes the Zorp).
    board=($(board_now))
    [[ ${board[first]} == imgFacedown && ${board[second]} == imgFacedown ]] \
        || e2e_fail "after the pause spots $first,$second show ${board[first]} ${board[second]}, not the card back"
    [[ ${board[third]} != imgFacedown ]] || e2e_fail "the click on spot $third during the pause was lost"
    e2e_log "spot $third, clicked during the pause, shows ${board[third]} afterwards"
    proven=1
done
((proven)) || e2e_fail "no mismatch could be caught during its pause in 8 tries"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended"
e2e_log "PASS on $platform"

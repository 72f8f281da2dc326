#!/usr/bin/env bash
# Two whole games through a real X display, with real clicks, as a player who
# can only look at the screen: one won, one lost.
#
# The script knows nothing of the deal. It tells pictures apart by comparing
# the pixels of the card spots in screenshots: the card back is what every
# spot shows after a deal, a face is learned by turning the card up as a first
# pick (it then stays up until the next click), the Zorp is the card whose
# click opens "ZORP'D!", and the empty picture is what a found pair leaves.
#
#   test_play_games.sh GAME

source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/play_common.sh"
e2e_init "$1"
play_begin

# A fresh deal: 25 card backs. Sets BACK.
expect_fresh_board()
{
    local i
    play_read
    BACK=${SIGS[0]}
    for ((i = 0; i < 25; i++)); do
        [[ ${SIGS[i]} == "$BACK" ]] || e2e_fail "$1: spot $i does not show the card back"
    done
}

# Every spot shows the same picture, which is none of the ones given.
expect_all_same_new()
{
    local what=$1 i other
    shift
    play_read
    for ((i = 1; i < 25; i++)); do
        [[ ${SIGS[i]} == "${SIGS[0]}" ]] || e2e_fail "$what: spot $i differs from spot 0"
    done
    for other in "$@"; do
        [[ ${SIGS[0]} != "$other" ]] || e2e_fail "$what: the board shows a picture seen before"
    done
}

# ---- A game won ------------------------------------------------------------
expect_fresh_board "first deal"
declare -A face=()    # spot -> picture digest, learned from the screen
declare -A cleared=()
zorp=-1 empty= won=0 pairs=0 zorps=0

uncleared_known_partner()  # spot -> a face-up-learned spot with the same face
{
    local s=$1 t
    for t in "${!face[@]}"; do
        [[ $t != "$s" && -z ${cleared[$t]:-} && ${face[$t]} == "${face[$s]}" ]] && { echo "$t"; return; }
    done
}

# Clicks a spot expected to complete a pair; checks the empty picture after.
take_pair()
{
    local a=$1 b=$2
    play_click "$b"
    play_boxes
    pairs=$((pairs + 1))
    if ((pairs == 12)); then
        play_boxes_are "Teh supar w00t! Obligatory nonsensical message!" "the twelfth pair"
        won=1
        return
    fi
    play_boxes_are "" "pair $pairs"
    play_read
    [[ ${SIGS[a]} == "${SIGS[b]}" && ${SIGS[a]} != "$BACK" ]] || e2e_fail "pair $a,$b was not cleared"
    [[ -z $empty || $empty == "${SIGS[a]}" ]] || e2e_fail "cleared spots show different pictures"
    empty=${SIGS[a]}
    cleared[$a]=1 cleared[$b]=1
}

for ((step = 0; step < 80 && !won; step++)); do
    # The first uncleared spot whose face is still unknown, never the Zorp.
    u=-1
    for ((s = 0; s < 25; s++)); do
        [[ -z ${cleared[$s]:-} && -z ${face[$s]:-} && $s -ne $zorp ]] && { u=$s; break; }
    done
    if ((u < 0)); then
        # Every face is known: take the pairs that remain.
        for s in "${!face[@]}"; do
            [[ -n ${cleared[$s]:-} ]] && continue
            t=$(uncleared_known_partner "$s")
            [[ -n $t ]] || e2e_fail "spot $s has no partner on the board"
            play_click "$s"; play_boxes; play_boxes_are "" "first pick $s"
            take_pair "$s" "$t"
            break
        done
        continue
    fi

    play_click "$u"
    play_boxes
    if [[ ${BOXES[*]} == "ZORP'D!" ]]; then
        zorp=$u zorps=$((zorps + 1))
        play_read
        [[ ${SIGS[u]} == "$BACK" ]] || e2e_fail "the Zorp (spot $u) did not turn back"
        continue
    fi
    play_boxes_are "" "first pick $u"
    play_read
    [[ ${SIGS[u]} != "$BACK" ]] || e2e_fail "spot $u did not turn face up"
    face[$u]=${SIGS[u]}
    partner=$(uncleared_known_partner "$u")
    if [[ -n $partner ]]; then
        take_pair "$u" "$partner"
        continue
    fi
    # No partner known: end the try with a card known not to be the Zorp if
    # there is one, so the Zorp is met at most once in this game.
    second=-1
    for t in "${!face[@]}"; do
        [[ $t != "$u" && -z ${cleared[$t]:-} ]] && { second=$t; break; }
    done
    if ((second < 0)); then
        for ((t = 24; t >= 0; t--)); do
            [[ $t -ne $u && $t -ne $zorp && -z ${cleared[$t]:-} ]] && { second=$t; break; }
        done
    fi
    play_click "$second"
    play_boxes
    if [[ ${BOXES[*]} == "ZORP'D!" ]]; then
        zorp=$second zorps=$((zorps + 1))
    elif [[ ${BOXES[*]} == "Teh supar w00t! Obligatory nonsensical message!" ]]; then
        ((pairs == 11)) || e2e_fail "the win boxes after $pairs pairs"
        pairs=12 won=1
        break
    else
        play_boxes_are "" "second pick $second"
    fi
    play_read
    if [[ ${SIGS[u]} != "$BACK" ]]; then
        # An unknown second card that happened to be the partner.
        [[ ${SIGS[u]} == "${SIGS[second]}" ]] || e2e_fail "spots $u,$second show different pictures after a try"
        empty=${SIGS[u]} cleared[$u]=1 cleared[$second]=1 pairs=$((pairs + 1))
    else
        [[ ${SIGS[second]} == "$BACK" ]] || e2e_fail "spot $second stayed face up after a mismatch"
    fi
done
((won)) || e2e_fail "no win after $step steps ($pairs pairs)"
((zorps <= 1)) || e2e_fail "the Zorp was met $zorps times"
expect_all_same_new "after the win" "$BACK" "$empty"
winner=${SIGS[0]}
e2e_log "won: 12 pairs, $zorps Zorp, $step steps"

# Clicks after the end are ignored.
play_click 12
play_boxes
play_boxes_are "" "click after the win"
play_read
[[ ${SIGS[12]} == "$winner" ]] || e2e_fail "a click changed the board after the win"

# ---- A game lost -----------------------------------------------------------
play_board_key F2
play_settle
expect_fresh_board "deal after the win"
zorp=-1
for ((s = 0; s < 25 && zorp < 0; s += 2)); do
    play_click "$s"
    play_boxes
    [[ ${BOXES[*]} == "ZORP'D!" ]] && { zorp=$s; break; }
    t=$(((s + 1) % 25))
    play_click "$t"
    play_boxes
    [[ ${BOXES[*]} == "ZORP'D!" ]] && zorp=$t
done
((zorp >= 0)) || e2e_fail "no Zorp on the board"
play_read
[[ ${SIGS[zorp]} == "$BACK" ]] || e2e_fail "the Zorp did not turn back after its box"
play_click "$zorp"
play_boxes
play_boxes_are "ZORP'D!" "the second Zorp"
play_click "$zorp"
play_boxes
play_boxes_are "ZORP'D! Oh noez!" "the third Zorp"
expect_all_same_new "after the loss" "$BACK" "$winner" "$empty"
loser=${SIGS[0]}
play_click 7
play_boxes
play_boxes_are "" "click after the loss"
play_read
[[ ${SIGS[7]} == "$loser" ]] || e2e_fail "a click changed the board after the loss"
e2e_log "lost after three Zorps on spot $zorp"

play_exit_game "$E2E_GAME_PID"
e2e_log "PASS"

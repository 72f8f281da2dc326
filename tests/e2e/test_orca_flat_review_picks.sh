#!/usr/bin/env bash
# A blind player picks cards with the screen reader's own flat review, the
# way its users press what has no keyboard focus: KP_Subtract enters flat
# review, the review keys go to the card (top-left, line by line to the
# card's row, item by item to its card), and KP_Divide clicks it. First and
# second picks, mismatches and a pair: each pick turns exactly one card up,
# on the screen and in what the screen reader says, however the screen
# reader makes its click (a pointer click, retried when it cannot see the
# pointer move, then the card's Press action).
#
# Each pick is checked once the screen reader is done with the click: a
# review key given after KP_Divide is answered only after it, as the screen
# reader takes its keys in turn.
#
#   test_orca_flat_review_picks.sh GAME [PICKS]
#
# PICKS (default 8) is how many cards are picked. Set ORCA_DEBUG=1 to keep
# the screen reader's debug log.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca_lib.sh"
source "$(dirname "$0")/play_common.sh"
e2e_init "$1"
PICKS=${2:-8}
e2e_need Xvfb openbox xdotool
e2e_need_scan

orca_game_session 30
e2e_wait_board
LEFT=$E2E_X0 TOP=$E2E_Y0

place() { echo "Row $(($1 / 5 + 1)), column $(($1 % 5 + 1))"; }

# The board as the screen shows it, once the game is idle: one word a spot.
board() { e2e_wait_idle "$E2E_GAME_PID"; e2e_faces "$LEFT" "$TOP"; }

# Gives KEYS (one chord or more, separated by blanks) and waits for an
# utterance after them matching REGEX; sets HEARD to it. The bound is wide:
# the answer may wait for the screen reader's click, and so for the
# mismatch pause, which a loaded machine stretches.
review_key()
{
    local key=$1 regex=$2 mark keys
    read -r -a keys <<<"$key"
    mark=$(orca_mark)
    orca_key "${keys[@]}"
    orca_wait_said "$mark" "$regex" 30 >/dev/null || e2e_fail "no answer to $key: /$regex/"
    HEARD=$(orca_said_since "$mark" | grep -m1 -E -- "$regex")
}

# Flat review on: KP_Subtract toggles it, and a box that came and went may
# have ended it or not.
flat_review_on()
{
    review_key KP_Subtract "^(Entering|Leaving) flat review"
    [[ $HEARD == Entering* ]] || review_key KP_Subtract "^Entering flat review"
}

# Moves the flat review cursor to the first word of SPOT's card. A line is
# read as one utterance or more, the first starting with a capital (the
# screen reader may echo a key in lower case first); a word as
# one utterance of one word. Mouse review may read a card meanwhile: one
# card's name, never a row's line or a word.
review_to()
{
    local spot=$1 row=$(($1 / 5 + 1)) column=$(($1 % 5 + 1)) lines cards steps
    flat_review_on
    review_key Insert+KP_Home "^(blank|[A-Z])"
    if [[ $HEARD == blank ]]; then
        # Orca 48 keeps the Zorp's closed box as its window, and reviews
        # nothing: the player opens and closes the Game menu to come back
        # to the board.
        e2e_log "flat review found no window after the box; the Game menu brings the board back"
        review_key alt+g "^New"
        review_key "Escape Escape" "^Gorvat's Zoodlewump!!!1 frame"
        flat_review_on
        review_key Insert+KP_Home "^(blank|[A-Z])"
    fi
    for ((lines = 0; ; lines++)); do
        [[ $HEARD =~ ^Card,\ row\ $row,\ column\ 1:.*\ Card,\ row\ $row,\ column\ 2: ]] && break
        ((lines < 12)) || e2e_fail "flat review did not come to row $row; last line: $HEARD"
        review_key KP_Page_Up "^(blank|[A-Z])"
    done
    # Each card's name starts with its own word "Card".
    for ((cards = 1, steps = 0; cards < column; steps++)); do
        ((steps < 60)) || e2e_fail "flat review did not come to column $column of row $row"
        review_key KP_Right "^[^ ]+ ?$"
        [[ $HEARD =~ ^Card,?\ ?$ ]] && cards=$((cards + 1))
    done
}

# Picks SPOT through flat review and waits for the game's news of the pick
# ("Row R, column C: FACE. ..."), answering the box that may come first.
# Then waits until the screen reader is done with the click, and sets NEWS,
# FACE (the face heard), BOX (the box's title, if one came) and NOW (the
# board).
pick()
{
    local spot=$1 mark regex told
    regex="^$(place "$spot"): ([a-zA-Z -]+)\."
    review_to "$spot"
    mark=$(orca_mark)
    orca_key KP_Divide
    orca_wait_said "$mark" "OK (push )?button|$regex" 30 >/dev/null || e2e_fail "no news after the click on $spot: /$regex/"
    BOX=
    if grep -qE "OK (push )?button" < <(orca_said_since "$mark"); then
        # Only the Zorp's box can come up before a pick's news.
        BOX="ZORP'D!"
        e2e_wait_window "^$BOX\$" 10 >/dev/null || e2e_fail "a box came up after the click on $spot, not the Zorp's"
        orca_key Return
        e2e_wait_gone "^$BOX\$" 10
        orca_wait_said "$mark" "$regex" 10 >/dev/null || e2e_fail "no news after the box of the click on $spot"
    fi
    # The screen reader takes its keys in turn: its answer to this one comes
    # once it has made all of its click.
    review_key KP_Begin "^[^ ]+ ?$"
    NEWS=$(orca_said_since "$mark" | grep -m1 -E -- "$regex")
    FACE=$(sed -E "s/$regex.*/\\1/" <<<"$NEWS")
    read -r -a NOW < <(board)
    # Each pick's news begins with its card's place: one click, one such news.
    told=$(orca_said_since "$mark" | grep -oE "(^|\. )Row [1-5], column [1-5]: " | wc -l)
    [[ $told -eq 1 ]] || { orca_said_since "$mark" | sed 's/^/    /' >&2; e2e_fail "one click on $spot was told as $told picks"; }
}

# Fails unless NOW is BEFORE with the spots given changed to the faces given.
board_is()
{
    local what=$1 expect=("${BEFORE[@]}") i
    shift
    while (($#)); do expect[$1]=$2; shift 2; done
    for ((i = 0; i < 25; i++)); do
        [[ ${NOW[i]} == "${expect[i]}" ]] ||
            e2e_fail "$what: spot $i shows ${NOW[i]}, not ${expect[i]} (board: ${NOW[*]})"
    done
}

# Faces heard, spot -> words.
declare -A known=()
read -r -a BEFORE < <(board)
for ((i = 0; i < 25; i++)); do
    [[ ${BEFORE[i]} == imgFacedown ]] || e2e_fail "spot $i is not face down at the start: ${BEFORE[i]}"
done

next_unknown()
{
    local i
    for ((i = 0; i < 25; i++)); do
        [[ ${BEFORE[i]} == imgFacedown && -z ${known[$i]:-} && $i -ne ${1:--1} ]] && { echo "$i"; return; }
    done
    echo -1
}
partner_of()
{
    local i
    for ((i = 0; i < 25; i++)); do
        [[ $i -ne $1 && ${BEFORE[i]} == imgFacedown && ${known[$i]:-} == "$2" ]] && { echo "$i"; return; }
    done
    echo -1
}

picks=0 mismatches=0 pairs=0
while ((picks < PICKS || mismatches == 0 || pairs == 0)); do
    ((picks < 30)) || e2e_fail "no mismatch and pair after $picks picks"
    # The first card: one whose partner is known, else a new one.
    a=-1
    for i in "${!known[@]}"; do
        [[ ${BEFORE[i]} == imgFacedown && ${known[$i]} != Zorp && $(partner_of "$i" "${known[$i]}") -ge 0 ]] && { a=$i; break; }
    done
    ((a < 0)) && a=$(next_unknown)
    ((a < 0)) && e2e_fail "no card left to pick"
    pick "$a"
    picks=$((picks + 1))
    known[$a]=$FACE
    if [[ $FACE == Zorp ]]; then
        # It costs a strike and turns back at once.
        [[ $BOX == "ZORP'D!" ]] || e2e_fail "the Zorp came without its box: $NEWS"
        board_is "the Zorp as the first pick"
        continue
    fi
    [[ -z $BOX ]] || e2e_fail "the first pick of $a opened the box $BOX"
    [[ ${NOW[a]} == imgCard* ]] || e2e_fail "the first pick of $a shows ${NOW[a]}"
    board_is "the first pick of $a" "$a" "${NOW[a]}"

    b=$(partner_of "$a" "$FACE")
    ((b < 0)) && b=$(next_unknown "$a")
    ((b < 0)) && e2e_fail "no second card for $a"
    pick "$b"
    picks=$((picks + 1))
    known[$b]=$FACE
    if [[ $FACE == Zorp ]]; then
        [[ $BOX == "ZORP'D!" ]] || e2e_fail "the Zorp came without its box: $NEWS"
        board_is "the Zorp as the second pick"
    elif [[ $FACE == "${known[$a]}" ]]; then
        [[ $NEWS == *"Pair found: $FACE."* ]] || e2e_fail "the pair's news: $NEWS"
        board_is "the pair of $a and $b" "$a" imgEmpty "$b" imgEmpty
        BEFORE[a]=imgEmpty BEFORE[b]=imgEmpty
        pairs=$((pairs + 1))
    else
        [[ $NEWS == *"No match with ${known[$a]} at $(place "$a" | sed 's/^R/r/'); both turned face down."* ]] ||
            e2e_fail "the mismatch's news: $NEWS"
        board_is "the mismatch of $a and $b"
        mismatches=$((mismatches + 1))
    fi
done
e2e_log "picks: $picks, $mismatches mismatches, $pairs pairs; each turned one card"
e2e_log PASS

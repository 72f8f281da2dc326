#!/usr/bin/env bash
# A blind player plays a whole game with the screen reader Debian ships, with
# real X input only: mouse review on, cards clicked with the mouse, commands
# and boxes by keys at a person's pace. The player learns the cards only from
# what the screen reader says, and the test checks what it says: each card
# turned up with its face and place, each mismatch with both faces, each pair,
# the Zorp, the counters that changed, the win, a new deal, the solution, the
# pager's pages and the about box; each said once, and soon; and a face-down
# card never named by its face. After each page turn, flat review and its Say
# All read the whole page as it stands.
#
# Speech is what speech-dispatcher was asked to say (orca_lib.sh). A push
# button is a "push button" to Orca 43 and a "button" to Orca 48. Set
# E2E_ORCA_TRANSCRIPT=FILE to keep all of it, with the time since the start.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca_lib.sh"
source "$(dirname "$0")/play_common.sh"
e2e_init "$@"
e2e_need Xvfb openbox xdotool

# How soon news counts as the answer to a click: the game waits 0.25 s for
# the screen reader to be done with the click; the rest is slack for a
# loaded machine. (Latencies are printed; their target is not checked here.)
IN_TIME=${E2E_ORCA_IN_TIME:-1.5}
# A second pick is told after the pause that shows both faces (about half a
# second here, longer in a sanitizer build).
PAUSE_TIME=${E2E_ORCA_PAUSE_TIME:-5}

orca_game_session 15
m0=$ORCA_SESSION_MARK
T0=$(date +%s.%N)

LATENCIES=()
faces=()      # spot -> face, as heard
cleared=()    # spot -> 1
pairs=0

spot_xy() { e2e_spot_xy "$PLAY_X" "$PLAY_Y" "$1"; }
place() { echo "Row $(($1 / 5 + 1)), column $(($1 % 5 + 1))"; }

# Fails unless REGEX was said exactly once after MARK.
said_once()
{
    local mark=$1 regex=$2 n
    n=$(orca_count_since "$mark" "$regex")
    [[ $n -eq 1 ]] || { orca_said_since "$mark" | sed 's/^/    /' >&2; e2e_fail "said $n times, not once: /$regex/"; }
}

# Waits for an utterance after MARK matching REGEX, said within LIMIT s of
# time SINCE; records the latency. Sets SAID to the utterance.
said_in_time()
{
    local mark=$1 regex=$2 since=$3 limit=$4 at late
    at=$(orca_wait_said "$mark" "$regex" 10) || e2e_fail "not said: /$regex/"
    late=$(echo "$at - $since" | bc)
    LATENCIES+=("$(printf '%.2f' "$late")")
    (($(echo "$late > $limit" | bc))) && e2e_fail "said ${late} s after the input, later than ${limit} s: /$regex/"
    SAID=$(orca_said_since "$mark" | grep -m1 -E -- "$regex")
}

# The game's boxes: title, then the kind and the start of the text as read.
declare -A BOX_TEXT=(
    ["ZORP'D!"]="Warning ZOMG, ZORP'D!"
    ["Teh supar w00t!"]="Information You're winnar!! ZOMGLOL XD"
    ["Obligatory nonsensical message!"]="Warning You, good sir/madam, are a bugger"
    ["Oh noez!"]="Error You're losar!! ZOMGLOL XD"
    # (Orca 43 spells the ellipsis out; Orca 48 leaves it to the voice.)
    ["Solution"]="Information Fine, n00b( dot dot dot  |\\.\\.\\. )here's the solution!"
)
BOXES_SEEN=()

# Reads and answers the box that the utterance after MARK names: its title,
# kind and text each said once, then Return once its button has been read.
answer_box()
{
    local mark=$1 title
    title=$(orca_said_since "$mark" | grep -m1 '^alert ' | sed -E 's/^alert (.*)\.$/\1/; s/^alert //')
    [[ -n ${BOX_TEXT[$title]:-} ]] || e2e_fail "an unknown box: $title"
    orca_wait_said "$mark" "OK (push )?button" 10 >/dev/null || e2e_fail "the box \"$title\" was not read to its button"
    said_once "$mark" "^alert $title"
    said_once "$mark" "^${BOX_TEXT[$title]}"
    BOXES_SEEN+=("$title")
    # What comes after the answer, the next box included.
    ANSWERED=$(orca_mark)
    orca_key Return
    ANSWERED_AT=$(date +%s.%N)
    e2e_wait_gone "^$title\$" 10
}

# Gives INPUT (a spot to click, or keys) and waits for the news matching
# REGEX within LIMIT s of the input's end, answering the boxes it opens on the
# way (each box is an input of its own). Sets NEWS.
act()
{
    local input=$1 regex=$2 limit=$3 mark end
    if [[ $input =~ ^[0-9]+$ ]]; then
        # As a blind player does: the pointer onto the card, its name heard
        # (mouse review), then the click.
        local xy hover
        xy=$(spot_xy "$input")
        if [[ $(xdotool getmouselocation | awk '{ sub("x:", "", $1); sub("y:", "", $2); print $1, $2 }') != "$xy" ]]; then
            hover=$(orca_mark)
            xdotool mousemove $xy
            orca_wait_said "$hover" "^Card, $(place "$input" | sed 's/^R/r/'): " 5 >/dev/null ||
                e2e_fail "mouse review did not read card $input"
        fi
        mark=$(orca_mark)
        orca_click $xy
    else
        mark=$(orca_mark)
        orca_key $input
    fi
    end=$(date +%s.%N)
    while :; do
        orca_wait_said "$mark" "^alert |$regex" 10 >/dev/null || e2e_fail "no news after $input: /$regex/"
        grep -q '^alert ' < <(orca_said_since "$mark") || break
        LATENCIES+=("$(printf '%.2f' "$(echo "$(orca_wait_said "$mark" '^alert ' 1) - $end" | bc)")")
        answer_box "$mark"
        end=$ANSWERED_AT
        mark=$ANSWERED
    done
    said_in_time "$mark" "$regex" "$end" "$limit"
    NEWS=$SAID
    said_once "$mark" "$regex"
}

# Clicks SPOT; sets NEWS and FACE, the face heard. A first pick's news comes
# at once; a second pick's after the pause that shows both faces.
click_spot()
{
    local spot=$1 limit=$2 pattern
    pattern="^$(place "$spot"): ([a-zA-Z -]+)\."
    act "$spot" "$pattern" "$limit"
    FACE=$(sed -E "s/$pattern.*/\\1/" <<<"$NEWS")
    faces[$spot]=$FACE
}

# The first pick that is still face down and not known.
unknown_spot()
{
    local i
    for ((i = 0; i < 25; i++)); do
        [[ -z ${cleared[$i]:-} && -z ${faces[$i]:-} ]] && { echo "$i"; return; }
    done
    echo -1
}

# A spot whose face is FACE, other than SPOT, not cleared.
partner_of()
{
    local spot=$1 face=$2 i
    for ((i = 0; i < 25; i++)); do
        [[ $i -ne $spot && -z ${cleared[$i]:-} && ${faces[$i]:-} == "$face" ]] && { echo "$i"; return; }
    done
    echo -1
}

# A mismatch, a pair and the Zorp, until the board is clear.
checked_mismatch=0 checked_pair=0 zorps=0
while ((pairs < 12)); do
    a=-1
    for ((i = 0; i < 25; i++)); do
        [[ -n ${cleared[$i]:-} || -z ${faces[$i]:-} || ${faces[$i]} == Zorp ]] && continue
        [[ $(partner_of "$i" "${faces[$i]}") -ge 0 ]] && { a=$i; break; }
    done
    ((a < 0)) && a=$(unknown_spot)
    ((a < 0)) && e2e_fail "no card left to turn with $pairs pairs found"
    click_spot "$a" "$IN_TIME"
    if [[ $FACE == Zorp ]]; then
        zorps=$((zorps + 1))
        [[ $NEWS == *"Zorp! It turned face down. Zorps: $zorps. Tries: "* ]] || e2e_fail "the Zorp's news: $NEWS"
        continue
    fi
    b=$(partner_of "$a" "$FACE")
    ((b < 0)) && b=$(unknown_spot)
    ((b < 0)) && e2e_fail "no second card for $a"
    click_spot "$b" "$PAUSE_TIME"
    if [[ $FACE == Zorp ]]; then
        zorps=$((zorps + 1))
        [[ $NEWS == *"Both cards turned face down. Zorps: $zorps."* ]] || e2e_fail "the Zorp's news: $NEWS"
    elif [[ $FACE == "${faces[$a]}" ]]; then
        pairs=$((pairs + 1))
        [[ $NEWS == *"Pair found: $FACE. Pairs: $pairs/12. Tries: "* ]] || e2e_fail "the pair's news: $NEWS"
        cleared[$a]=1 cleared[$b]=1
        checked_pair=1
        if ((pairs == 12)); then
            [[ $NEWS == *"Game over: you won."* ]] || e2e_fail "the win's news: $NEWS"
        fi
    else
        [[ $NEWS == *"No match with ${faces[$a]} at $(place "$a" | sed 's/^R/r/'); both turned face down. Tries: "* ]] ||
            e2e_fail "the mismatch's news: $NEWS"
        checked_mismatch=1
    fi
done
((checked_mismatch && checked_pair)) || e2e_fail "the game had no mismatch or no pair"
e2e_log "won: $pairs pairs, $zorps Zorps"

# Every card the pointer went over was face down: mouse review said so.
bad=$(orca_said_since "$m0" | grep -E '^Card, row' | grep -vE 'face down (push )?button' | head -n 3)
[[ -z $bad ]] || e2e_fail "a card under the pointer was read as: $bad"

# A new deal, the solution, and a new deal again for the pager and the about box.
act F2 "^New game: every card face down\. Pairs: 0/12\. Zorps: 0\. Tries: 0\. Moms: No\.$" "$IN_TIME"
act F3 "^Every card face up\. Game over\.$" "$IN_TIME"

# The pager: opened, each page turned by Return or its access keys, closed.
mark=$(orca_mark)
orca_key F1
orca_wait_said "$mark" "^ZOMG PLZ HLP ME WIN GAEMZ! dialog Welcome to Gorvat's Zoodlewump" 10 >/dev/null ||
    e2e_fail "the pager was not read when it opened"
orca_wait_said "$mark" "^Next >> (push )?button" 10 >/dev/null || e2e_fail "the pager's button was not read"

# What each page shows, one element or line of text a row (grep -E), as flat
# review reads them: the pictures by their names, the signs as drawn.
PAGE_LINES=(
    ""
    "the host's avatar
Welcome to Gorvat's Zoodlewump \(you buggers\)!
I'll be your host, Snorkwell\.
What's that\? You need HELP with this game\? Impossible!
Well, I'll see what I can do\. Click Next to begin\."
    "face down
arrow
winner picture
The object of the game is to clear ALL CARDS on the game board by flipping them over\."
    "green cake
\+
=
cleared
Pick exactly two cards\. If they match, those cards leave the board\."
    "green cake
\+
thumbs-up man
=
face down
If they do NOT match, both cards are turned face down again\."
    "Zorp
(^| )X( |$)
(^| )3( |$)
=
loser picture
Watch out for the Anti-Awesome! If you pick him three times, you are LOSAR\.
\(In case you were wondering, you do not want to be LOSAR\)"
    "the host's avatar
Captain Glumpkin
Well, that's all you need!
Now get going, ye buggers\.
Hurry up and play so you can get back to worshiping my good buddy, Captain Glumpkin\.
He owns you, you know\."
)

# Fails unless SAID (utterances, one a line) holds every row of page PAGE's
# PAGE_LINES, and none of another page's text (its last row). WHAT names the
# reading.
page_heard()
{
    local said=$1 page=$2 what=$3 row other
    while IFS= read -r row; do
        grep -qE -- "$row" <<<"$said" || { sed 's/^/    /' <<<"$said" >&2; e2e_fail "$what did not reach page $page's \"$row\""; }
    done <<<"${PAGE_LINES[page]}"
    for ((other = 1; other <= 6; other++)); do
        ((other == page)) && continue
        row=$(tail -n1 <<<"${PAGE_LINES[other]}")
        grep -qE -- "$row" <<<"$said" && { sed 's/^/    /' <<<"$said" >&2; e2e_fail "$what on page $page read page $other's \"$row\""; }
    done
    return 0
}

# Page PAGE as it stands, with Orca's own flat review keys: Orca+keypad 7
# reads the top line, keypad 9 the next one, each line heard before the next
# key, down to the button row at the bottom; then keypad plus twice, Say All
# in flat review, reads the window from its top to the button row. Keypad
# minus leaves flat review, as a player does before turning the page: Orca
# 48 keeps reviewing what it found until the focus moves, and a turn leaves
# the focus where it is.
review_page()
{
    local page=$1 mark line step
    mark=$(orca_mark)
    orca_key Insert+KP_Home
    # (Orca 48 first says the Orca key it heard: "insert".)
    orca_wait_said "$mark" "^([^i]|i[^n]|in[^s])" 10 >/dev/null || e2e_fail "flat review did not start on page $page"
    for ((step = 0; step < 12; step++)); do
        grep -q "Previous Done Next" < <(orca_said_since "$mark") && break
        line=$(orca_mark)
        orca_key KP_Page_Up
        orca_wait_said "$line" "." 5 >/dev/null || break
    done
    page_heard "$(orca_said_since "$mark")" "$page" "flat review"
    # (The first press is Say All from the focus, which Orca 43 answers with
    # the window's name and text, or the page's news where the focus is: what
    # counts is what the second reads.)
    mark=$(orca_mark)
    orca_key KP_Add KP_Add
    orca_wait_said "$mark" "^ *<< Previous Done Next >> *$" 10 >/dev/null || e2e_fail "Say All did not read page $page to its buttons"
    page_heard "$(orca_said_since "$mark" | grep -vE "^(ZOMG PLZ HLP ME WIN GAEMZ! dialog|Page [0-9]| of 6\.)")" "$page" "Say All"
    orca_key KP_Subtract
}

review_page 1
turns=$(orca_mark)
# Every page after its turn; on the way back, page 5 (each element shown
# again after it was hidden) and page 1 (its first page again) are enough.
for turn in "Return 2" "Return 3" "alt+n 4" "Return 5" "Return 6" "alt+p 5" "alt+p 4 -" "alt+p 3 -" "alt+p 2 -" "alt+p 1"; do
    read -r keys page review <<<"$turn"
    # (The speech server may cut "Page 3 of 6." after the number.)
    act "$keys" "^Page $page( |$)" "$IN_TIME"
    [[ ${review:-} == - ]] || review_page "$page"
done
# Each turn told the page: page 5's picture equation as an equation.
for words in "Zorp times 3" "loser picture Watch out for the Anti-Awesome!"; do
    grep -q -- "$words" < <(orca_said_since "$turns") || e2e_fail "page 5 was not read: $words"
done
orca_key alt+d
e2e_wait_gone "^ZOMG PLZ HLP ME WIN GAEMZ!\$" 10

# A menu opened and closed without a command: where-am-I names the board,
# not the closed menu.
mark=$(orca_mark)
orca_key alt+g
orca_wait_said "$mark" "^New\.?$" 10 >/dev/null || e2e_fail "the Game menu was not read"
act "Escape Escape" "^Gorvat's Zoodlewump!!!1 frame" "$IN_TIME"
mark=$(orca_mark)
orca_key KP_Enter
orca_wait_said "$mark" "^Gorvat's Zoodlewump!!!1" 10 >/dev/null || e2e_fail "where-am-I did not name the board"
[[ $(orca_count_since "$mark" "Game|New|Alt") -eq 0 ]] || e2e_fail "where-am-I named a closed menu"

# The about box: its name, version and every heading with its names.
mark=$(orca_mark)
orca_key shift+F1
orca_wait_said "$mark" "^Whatever\. (push )?button" 10 >/dev/null || e2e_fail "the about box was not read to its button"
for row in "Gorvat's Zoodlewump!!!1, Version 1\.Hold-on-there's-the-doorbell" \
    "Programming: Snorkwell\. Art: Snorkwell, Tobble, Dr\. Quazzle" \
    "Jokes/Inspiration: Dr\. Quazzle and the Gorvat Community\. Original Concept: Dr\. Quazzle" \
    "Buckets: = VERY YES\. YOUR MOM: The best thing since sliced bread"; do
    [[ $(orca_said_since "$mark" | grep -c -- "$row") -eq 1 ]] || e2e_fail "the about box did not say once: $row"
done
orca_key Return
e2e_wait_gone "^For the n00b" 10

# Optionally a loss too (for a transcript of every box): a new deal, the Zorp
# found and turned up three times.
if [[ -n ${E2E_ORCA_LOSS:-} ]]; then
    act F2 "^New game: every card face down\." "$IN_TIME"
    faces=() cleared=() zorps=0 zorp=-1
    while ((zorp < 0)); do
        a=$(unknown_spot)
        click_spot "$a" "$PAUSE_TIME"
        [[ $FACE == Zorp ]] && { zorp=$a; zorps=1; break; }
        b=$(unknown_spot)
        click_spot "$b" "$PAUSE_TIME"
        [[ $FACE == Zorp ]] && { zorp=$b; zorps=1; }
    done
    click_spot "$zorp" "$PAUSE_TIME"
    click_spot "$zorp" "$PAUSE_TIME"
    [[ $NEWS == *"Zorps: 3."*"Game over: you lost." ]] || e2e_fail "the loss's news: $NEWS"
fi

if [[ -n ${E2E_ORCA_TRANSCRIPT:-} ]]; then
    awk -v t0="$T0" '{ t = $1; $1 = ""; printf "%7.2f %s\n", t - t0, substr($0, 2) }' "$ORCA_SPEECH" >"$E2E_ORCA_TRANSCRIPT"
fi
e2e_log "boxes read: ${BOXES_SEEN[*]}"
e2e_log "latencies of news and boxes after their input (s): ${LATENCIES[*]}"
e2e_log "PASS"

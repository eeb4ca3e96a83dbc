#!/usr/bin/env bash
# A lesson's window under a real window manager: F11 gives full screen and Escape leaves it,
# and a maximised window fills the screen; each time the lesson is drawn again at the scale
# that fits, so a colour of its picture covers scale² times as many screen pixels.
#
#   window_manager_check.sh PROGRAM COLOUR      e.g. ... build/bin/overlap_slide '#FFFF00'
#
# COLOUR is one that only the lesson's pictures show (the rectangle, the plane). Starts its own
# Xvfb (1920×1080) with openbox; exits 77 (skipped) when those tools are not installed.
set -euo pipefail

program=$1 colour=$2
screen_w=1920 screen_h=1080

for tool in Xvfb openbox xdotool wmctrl import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: '$tool' is not installed (xvfb, openbox, xdotool, wmctrl, imagemagick)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAILED: $*"; exit 1; }

# Xvfb chooses a free display itself, so checks running side by side never meet.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

openbox >/dev/null 2>&1 &
pids+=($!)
# A machine busy with the other tests may take seconds to start it.
for _ in $(seq 300); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

"$program" >/dev/null 2>&1 &
app=$!
pids+=("$app")
window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | tail -1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "the window of $program did not appear"

size() {
    local WIDTH HEIGHT X Y SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "${WIDTH}x${HEIGHT}"
}

# Waits until the window has the size asked for (or any size but the one given, with !SIZE).
wait_for_size() {
    local want=$1 now
    for _ in $(seq 100); do
        now=$(size)
        if [ "${want:0:1}" = "!" ]; then [ "$now" != "${want:1}" ] && return 0
        elif [ "$now" = "$want" ]; then return 0; fi
        sleep 0.05
    done
    fail "the window is $now, not $want"
}

# Screen pixels of the colour, once the picture has settled.
colour_pixels() {
    sleep 0.5
    import -window root "$work/shot.png"
    convert "$work/shot.png" -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -format '%[fx:round(mean*w*h)]' info:
}

# Fails unless the colour grew by the square of the scale that fits WIDTHxHEIGHT (within 4 %,
# for the outlines and texts that cross the coloured areas).
expect_scaled() {
    local what=$1 now=$2 w=$3 h=$4
    awk -v n0="$design_pixels" -v n="$now" -v w="$w" -v h="$h" -v w0="$design_w" -v h0="$design_h" -v what="$what" \
        'BEGIN { s = w / w0; if (h / h0 < s) s = h / h0
                 want = n0 * s * s
                 printf "%s: scale %.3f, %d pixels of the colour, %d expected\n", what, s, n, want
                 exit (n > want * 0.96 && n < want * 1.04) ? 0 : 1 }' ||
        fail "$what: the lesson is not drawn at the scale that fits the window"
}

design=$(size)
design_w=${design%x*} design_h=${design#*x}
design_pixels=$(colour_pixels)
[ "$design_pixels" -gt 1000 ] || fail "the colour $colour hardly shows ($design_pixels pixels)"
echo "design size ${design}: $design_pixels pixels of $colour"

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool windowfocus --sync "$window"
xdotool key F11
wait_for_size "${screen_w}x${screen_h}"
expect_scaled "full screen" "$(colour_pixels)" $screen_w $screen_h

xdotool key Escape
wait_for_size "$design"
back=$(colour_pixels)
[ "$back" -eq "$design_pixels" ] || fail "after Escape $back pixels of the colour, not $design_pixels"
echo "Escape: back to ${design}"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_for_size "!$design"
maximised=$(size)
expect_scaled "maximised to $maximised" "$(colour_pixels)" "${maximised%x*}" "${maximised#*x}"

kill -0 "$app" 2>/dev/null || fail "$program ended on its own"
echo "passed"

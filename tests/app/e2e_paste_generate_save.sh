#!/usr/bin/env bash
# End to end under a real X server: a picture goes onto the X clipboard, the
# builder's three clicks ("Paste image =>", "Generate 64 X 64", "Save
# Texture") are real pointer events, and the saved texture must equal, byte
# for byte, what the batch command makes of the same picture. Then the same
# by keyboard: Escape back to the input area, Ctrl+V a second picture,
# "Generate 128 X 128", Ctrl+S, and the second file must equal the batch
# command's 128 x 128 texture of the second picture. Then through the
# dialogs: Escape, Ctrl+O and a TGA picture's path typed into the open
# dialog, "Generate 64 X 64", Ctrl+Shift+S and a TGA name in another folder
# typed into the save dialog: that file must equal, byte for byte, the batch
# command's TGA texture of the TGA picture, and both folders must be
# remembered in the settings, which live in the test's own folder.
#
# Usage: e2e_paste_generate_save.sh VELDRAKE VELDRAKE_CLI [PICTURE.png]
set -euo pipefail

app=$(realpath "$1")
cli=$(realpath "$2")
picture=${3:-$(dirname "$0")/e2e_picture.png}
title="VELDRAKE 1.0"

work=$(mktemp -d)
xvfb_pid=""
xclip_pid=""
app_pid=""

cleanup() {
    local status=$?
    for pid in "$app_pid" "$xclip_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$app_pid" "$xclip_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ] && [ -f "$work/app.log" ]; then
        echo "--- window's output ---"
        cat "$work/app.log"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    local tries=$1
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# A display of our own: Xvfb picks a free number and tells it through a pipe.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 20 display_number <"$work/displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display_number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
# What the window remembers goes here, not into the builder's settings; and
# Qt's own dialogs, whatever the desktop.
export XDG_CONFIG_HOME="$work/config"

cp "$picture" "$work/picture.png"

# The window, in a working folder of its own, where the texture will land.
mkdir "$work/run"
(cd "$work/run" && exec "$app") >"$work/app.log" 2>&1 &
app_pid=$!

window=""
# Only a mapped window takes pointer events.
find_window() { window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1) && [ -n "$window" ]; }
for _ in $(seq 100); do
    find_window && break
    kill -0 "$app_pid" 2>/dev/null || fail "the window's program ended early"
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled '$title'"
# Give the window a moment to be mapped and painted.
wait_for 50 xdotool getwindowgeometry "$window" || fail "window $window has no geometry"
sleep 0.5

# Puts a PNG on the clipboard. xclip stays in the foreground (-quiet) so
# that it can be ended by its id; it also ends by itself once another
# program owns the clipboard.
offer_on_clipboard() {
    if [ -n "$xclip_pid" ]; then
        kill "$xclip_pid" 2>/dev/null || true
        wait "$xclip_pid" 2>/dev/null || true
    fi
    xclip -quiet -selection clipboard -t image/png -i "$1" 2>"$work/xclip.log" &
    xclip_pid=$!
    wait_for 50 sh -c 'xclip -selection clipboard -t TARGETS -o | grep -q image/png' ||
        fail "the picture $1 did not reach the clipboard"
}
offer_on_clipboard "$work/picture.png"

# Centre of a control, from its place in the window's client area.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.7
}
# A key of the real keyboard, to the window that has the keyboard focus.
key() {
    xdotool key --clearmodifiers "$1"
    sleep 0.7
}
click 64 28   # "Paste image =>"    at (8, 16), 113 x 25
click 64 356  # "Generate 64 X 64"  at (8, 344), 113 x 25
click 64 316  # "Save Texture"      at (8, 296) inside the results area at (8, 8)

saved=""
find_saved() { saved=$(find "$work/run" -maxdepth 1 -name 'MyWork_*.bmp' -size +0 | head -n 1) && [ -n "$saved" ]; }
for _ in $(seq 100); do
    find_saved && break
    sleep 0.1
done
[ -n "$saved" ] || fail "no MyWork_*.bmp was saved; folder holds: $(ls -A "$work/run")"
[[ $(basename "$saved") =~ ^MyWork_[0-9]{2}-[0-9]{2}-[0-9]{4}_[0-9]{2}-[0-9]{2}-[0-9]{2}\.bmp$ ]] ||
    fail "unexpected file name $(basename "$saved")"
kill -0 "$app_pid" 2>/dev/null || fail "the window's program ended after saving"

"$cli" --size 64 "$work/picture.png" "$work/expected.bmp"
cmp "$work/expected.bmp" "$saved" || fail "the saved texture differs from the batch command's"
[ "$(stat -c %s "$saved")" -eq 12342 ] || fail "a 64 x 64 texture file is 12342 bytes"
first=$saved

# Round two, by keyboard. The second picture is the batch command's
# wireframe of the first: 533 x 477 pixels, nothing like the first.
"$cli" --size 64 --preview "$work/second.png" "$work/picture.png" "$work/unused.bmp"
offer_on_clipboard "$work/second.png"
xdotool windowfocus --sync "$window" || fail "the window does not take the keyboard focus"
sleep 0.3
key Escape     # "New": back to the input area
key ctrl+v     # "Paste image =>", only while the input area is in view
click 64 388   # "Generate 128 X 128" at (8, 376), 113 x 25
key ctrl+s     # "Save Texture"

# Whatever the second file is called (a save in the same second as the
# first may add a number), it is the one that is not the first.
second=""
find_second() {
    second=$(find "$work/run" -maxdepth 1 -name 'MyWork_*.bmp' -size +0 ! -path "$first" | head -n 1) && [ -n "$second" ]
}
for _ in $(seq 100); do
    find_second && break
    sleep 0.1
done
[ -n "$second" ] || fail "Ctrl+S saved nothing; folder holds: $(ls -A "$work/run")"
kill -0 "$app_pid" 2>/dev/null || fail "the window's program ended after Ctrl+S"
cmp "$work/expected.bmp" "$first" || fail "Ctrl+S overwrote the first texture"

"$cli" --size 128 "$work/second.png" "$work/expected128.bmp"
cmp "$work/expected128.bmp" "$second" ||
    fail "the texture saved by Ctrl+S differs from the batch command's 128 x 128 of the picture pasted by Ctrl+V"

# Round three, through the dialogs. The picture to open is a TGA file (the
# batch command's texture of the first picture), which the window reads with
# the project's own decoder whatever Qt's plugins read.
"$cli" --size 64 "$work/picture.png" "$work/third.tga"
mkdir "$work/chosen"

# Waits for the dialog titled $1 to be in view, and gives it the keyboard.
dialog=""
find_dialog() { dialog=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1) && [ -n "$dialog" ]; }
wait_for_dialog() {
    for _ in $(seq 100); do
        find_dialog "$1" && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "no dialog titled '$1'"
    sleep 0.5
    xdotool windowfocus --sync "$dialog" || fail "the dialog '$1' does not take the keyboard"
}
# Types a path into the dialog's name field, which has the keyboard when the
# dialog opens, over what it holds, and accepts it. A second Return accepts
# it should the first only close the field's list of completions; back in
# the window it lands on a button, and no button answers Return.
answer_dialog() {
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 15 "$1"
    sleep 0.3
    xdotool key --clearmodifiers Return
    sleep 0.5
    if find_dialog "$2"; then
        xdotool key --clearmodifiers Return
        sleep 0.5
    fi
    ! find_dialog "$2" || fail "the dialog '$2' did not take $1"
}

xdotool windowfocus --sync "$window" || fail "the window does not take the keyboard focus"
key Escape       # "New"
key ctrl+o       # "Open picture..."
wait_for_dialog "Open picture"
answer_dialog "$work/third.tga" "Open picture"
xdotool windowfocus --sync "$window" || fail "the window does not take the keyboard focus back"
click 64 356     # "Generate 64 X 64"
key ctrl+shift+s # "Save Texture As..."
wait_for_dialog "Save Texture As"
answer_dialog "$work/chosen/third-texture.tga" "Save Texture As"

for _ in $(seq 100); do
    [ -s "$work/chosen/third-texture.tga" ] && break
    sleep 0.1
done
[ -s "$work/chosen/third-texture.tga" ] || fail "Ctrl+Shift+S saved nothing in the folder chosen; it holds: $(ls -A "$work/chosen")"
kill -0 "$app_pid" 2>/dev/null || fail "the window's program ended after Ctrl+Shift+S"
"$cli" --size 64 "$work/third.tga" "$work/expected-third.tga"
cmp "$work/expected-third.tga" "$work/chosen/third-texture.tga" ||
    fail "the texture saved as TGA differs from the batch command's of the TGA picture opened by Ctrl+O"
[ "$(find "$work/run" -maxdepth 1 -name 'MyWork_*' | wc -l)" -eq 2 ] ||
    fail "Save As wrote into the working folder too: $(ls -A "$work/run")"
settings="$work/config/VELDRAKE/VELDRAKE.conf"
[ -f "$settings" ] || fail "no settings were written under XDG_CONFIG_HOME: $(find "$work/config" 2>/dev/null)"
grep -q "saveTextureAs=$work/chosen\$" "$settings" || fail "the Save As folder is not remembered: $(cat "$settings")"
grep -q "openPicture=$work\$" "$settings" || fail "the Open folder is not remembered: $(cat "$settings")"

echo "PASS: $(basename "$first") equals veldrake-cli --size 64; $(basename "$second"), pasted and saved by keys, equals veldrake-cli --size 128; third-texture.tga, opened by Ctrl+O and saved by Ctrl+Shift+S, equals veldrake-cli's, and both folders are remembered"

#!/usr/bin/env bash
# Takes the README's screenshots of the dark theme, of double scale and of
# the in-world window's mesh to upload and picture on the shape, each in an
# Xvfb display of its own, the way a builder sees the windows:
#   docs/screenshots.sh [BUILD_DIR]     (default: build)
# The dark theme is GNOME's Adwaita-dark through Qt's GTK platform theme
# (Debian's qt6-gtk-platformtheme). The picture is a stand-in photograph of
# 4000 x 3000 pixels that the script paints, so that the window has to show
# it scaled down. Writes docs/screenshot-dark-picture.png,
# docs/screenshot-dark-results.png, docs/screenshot-scale2.png,
# docs/screenshot-scale2-inworld.png, docs/screenshot-inworld-mesh.png,
# docs/screenshot-inworld-picture.png, docs/screenshot-german.png and
# docs/screenshot-japanese.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
app="$build/app/veldrake"
[ -x "$app" ] || { echo "build the window first: $app is missing" >&2; exit 1; }
theme=$(find /usr/lib -path '*qt6/plugins/platformthemes/libqgtk3.so' 2>/dev/null | head -n 1)
[ -n "$theme" ] || { echo "the dark theme needs Qt's GTK platform theme: apt-get install qt6-gtk-platformtheme" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    for pid in "$app_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$app_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# A small helper of the script's own: grabs part of the screen, and paints
# the stand-in photograph.
cat >"$work/helper.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <cmath>
#include <cstdlib>

// Hills under a sky with a sun, and a camera's fine grain.
static QImage Landscape(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0, QColor(70, 120, 190));
    sky.setColorAt(1, QColor(215, 225, 235));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 210));
    p.drawEllipse(QPointF(w * 0.75, h * 0.2), h * 0.07, h * 0.07);
    const QColor hills[] = {{120, 140, 160}, {90, 120, 95}, {60, 100, 60}, {40, 75, 40}};
    for (int layer = 0; layer < 4; ++layer) {
        QPainterPath path(QPointF(0, h));
        for (int x = 0; x <= w; x += 8) {
            const double t = double(x) / w;
            path.lineTo(x, h * (0.45 + 0.12 * layer) - h * 0.08 * std::sin(t * (3 + layer) * 3.14159 + layer)
                               - h * 0.03 * std::sin(t * 17 * 3.14159 + layer * 2));
        }
        path.lineTo(w, h);
        path.closeSubpath();
        p.setBrush(hills[layer]);
        p.drawPath(path);
    }
    p.end();
    QRandomGenerator grain(7);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int n = int(grain.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString mode = QString::fromLatin1(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("photo"))
        return Landscape(std::atoi(argv[3]), std::atoi(argv[4])).save(out, "JPG", 92) ? 0 : 1;
    // Screen pixels, whatever the windows' scale.
    const QPixmap shot = app.primaryScreen()->grabWindow(0, std::atoi(argv[3]), std::atoi(argv[4]),
                                                         std::atoi(argv[5]), std::atoi(argv[6]));
    return shot.save(out) ? 0 : 1;
}
CPP
# shellcheck disable=SC2046 # pkg-config's words are meant to split
g++ -std=c++20 -fPIC "$work/helper.cpp" $(pkg-config --cflags --libs Qt6Gui) -o "$work/helper"
QT_QPA_PLATFORM=offscreen "$work/helper" photo "$work/photo.jpg" 4000 3000 2>/dev/null

# Starts Xvfb of $1 x $2 and the window with the environment that follows,
# the photograph named at start; settings go to a folder of the run's own.
start() {
    local width=$1 height=$2
    shift 2
    mkfifo "$work/displayfd"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/displayfd" 2>/dev/null &
    xvfb_pid=$!
    read -r -t 20 display_number <"$work/displayfd"
    rm "$work/displayfd"
    export DISPLAY=":$display_number"
    rm -rf "$work/config"
    (cd "$work" && exec env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" "$@" "$app" "$work/photo.jpg") \
        >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^VELDRAKE 1.0$' | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window: $(cat "$work/app.log")" >&2; exit 1; }
    sleep 2 # the photograph loads once the window is in view
    xdotool windowfocus --sync "$window"
}
stop() {
    kill "$app_pid" "$xvfb_pid" 2>/dev/null || true
    wait "$app_pid" "$xvfb_pid" 2>/dev/null || true
    app_pid="" xvfb_pid=""
}
grab() { "$work/helper" grab "$@" 2>/dev/null; }
# The geometry of the window titled $1: x y width height.
geometry() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    xdotool getwindowgeometry --shell "$id" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 }'
}

# The dark theme: the photograph shown whole, its tooltip giving its size
# and scale; then the results beside the in-world window, the focus on the
# horizontal slider after Tab.
start 1600 1000 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
xdotool mousemove --window "$window" 160 300 sleep 0.3 mousemove --window "$window" 170 310
sleep 2
grab docs/screenshot-dark-picture.png 0 0 859 539
xdotool mousemove --window "$window" 64 388 click 1 # "Generate 128 X 128"
sleep 1
xdotool key F3
sleep 2
xdotool windowfocus --sync "$window"
xdotool key Tab Tab Right # to "New", to the horizontal slider, a degree on
sleep 0.5
xdotool mousemove 1590 990
sleep 0.5
read -r x y w h <<<"$(geometry 'In-world shape')"
grab docs/screenshot-dark-results.png 0 0 $((x + w)) $((y + h > 539 ? y + h : 539))
stop

# Double scale, the desktop's light theme: the results and the in-world
# window, each in screen pixels.
start 3000 1300 QT_SCALE_FACTOR=2
xdotool mousemove --window "$window" 128 776 click 1 # "Generate 128 X 128" at twice its place
sleep 1.5
xdotool key F3
sleep 2
read -r x y w h <<<"$(geometry 'VELDRAKE 1.0')"
grab docs/screenshot-scale2.png "$x" "$y" "$w" "$h"
read -r x y w h <<<"$(geometry 'In-world shape')"
grab docs/screenshot-scale2-inworld.png "$x" "$y" "$w" "$h"
stop
# The desktop's light theme: the in-world window showing the mesh to upload
# with the picture laid on it, then the sculpt with the picture, each turned
# a little further round.
start 1600 1000
xdotool mousemove --window "$window" 64 388 click 1 # "Generate 128 X 128"
sleep 1
xdotool key F3
sleep 2
read -r x y w h <<<"$(geometry 'In-world shape')"
xdotool mousemove $((x + w / 2)) $((y + h / 3)) mousedown 1 mousemove_relative -- 24 -12 mouseup 1
xdotool key alt+m # "Mesh to upload", made on a thread of its own
sleep 4
xdotool key alt+p # "Show the picture"
sleep 1
xdotool mousemove 1590 990
sleep 0.5
grab docs/screenshot-inworld-mesh.png "$x" "$y" "$w" "$h"
xdotool key alt+s # "Sculpt"
sleep 1
grab docs/screenshot-inworld-picture.png "$x" "$y" "$w" "$h"
stop
# The window in German and in Japanese, as the system's language chooses
# it: the picture with every caption of the first view, and the results
# beside the in-world window showing the mesh to upload.
start 1600 1000 LANGUAGE=de LANG=de_DE.UTF-8
xdotool mousemove 1590 990
sleep 0.5
grab docs/screenshot-german.png 0 0 859 539
stop
start 1600 1000 LANGUAGE=ja LANG=ja_JP.UTF-8
xdotool mousemove --window "$window" 64 388 click 1 # "128 x 128 を生成"
sleep 1
xdotool key F3
sleep 2
xdotool key alt+m # "アップロード用メッシュ(M)"
sleep 4
xdotool mousemove 1590 990
sleep 0.5
# The in-world window by its program, its title being Japanese now.
inworld=$(xdotool search --onlyvisible --pid "$app_pid" | grep -vx "$window" | tail -n 1)
read -r x y w h <<<"$(xdotool getwindowgeometry --shell "$inworld" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 }')"
grab docs/screenshot-japanese.png 0 0 $((x + w)) $((y + h > 539 ? y + h : 539))
stop
echo "written: docs/screenshot-dark-picture.png docs/screenshot-dark-results.png docs/screenshot-scale2.png docs/screenshot-scale2-inworld.png docs/screenshot-inworld-mesh.png docs/screenshot-inworld-picture.png docs/screenshot-german.png docs/screenshot-japanese.png"

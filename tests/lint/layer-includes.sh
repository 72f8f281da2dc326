#!/usr/bin/env bash
# Fails when a source file of the game outside windowsystem/ includes a
# window system's own header (xcb, Xlib, Wayland), Qt's private API or a
# header of the layer other than windowsystem/Window.h: those belong to the
# window-system layer alone, behind that one header.
# Left out, as no part of the game: the tests, whose stand-ins drive Qt's
# private API on purpose (a platform theme with a global menu, window-system
# events); bench/, whose map watcher is an X client of its own; and tools/.
#
#   layer-includes.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/findings.sh"
source=${1:?source folder}
cd "$source" || exit 1

# The include forms: <xcb/...>, <X11/...>, <wayland-...>, <qpa/...>,
# <private/...>, <QtGui/private/...> (any module), and any *_p.h header.
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]((xcb|X11|qpa|private)/|wayland-|Qt[A-Za-z]+/(private|qpa)/|[^>"]*_p\.h[>"])'

mapfile -t files < <(find . \( -path ./tests -o -path ./windowsystem -o -path ./bench -o -path ./tools -o -path './build*' -o -path ./.git \
                               -o -path ./debian \) -prune -o \
                          -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print | sort)
((${#files[@]} > 0)) || { echo "FAIL: no sources found under $source" >&2; exit 1; }

report_findings "$(grep -n -E "$pattern" "${files[@]}")" \
    "the includes above belong to windowsystem/ alone; reach the window system through windowsystem/Window.h"
# Of the layer's own headers, the game sees Window.h alone.
report_findings "$(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"windowsystem/' "${files[@]}" | grep -v '"windowsystem/Window\.h"')" \
    "outside windowsystem/, include windowsystem/Window.h only"

# Nor does a build file outside the layer link Qt's private API or take the
# xcb and Wayland headers' folders.
mapfile -t builds < <(find . \( -path ./tests -o -path ./windowsystem -o -path ./bench -o -path ./tools -o -path './build*' \
                                -o -path ./.git -o -path ./debian \) -prune -o -type f -name CMakeLists.txt -print | sort)
report_findings "$(grep -n -E 'Qt6?::[A-Za-z]*Private|WaylandClient|Xcb' "${builds[@]}")" \
    "only windowsystem/CMakeLists.txt links Qt's private API and uses the xcb and Wayland headers"
echo "PASS: ${#files[@]} files of the game outside windowsystem/ include no window-system or private Qt header"

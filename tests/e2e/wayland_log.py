#!/usr/bin/env python3
"""Reads what a Wayland client sent, from its WAYLAND_DEBUG=client output.

  wayland_log.py size LOG TITLE
      prints "W H": the window geometry of the last commit of the toplevel
      titled TITLE that is still there, the one committed last if there are
      several (its whole buffer where it set no geometry); exits 1 when no
      such window committed a buffer.
  wayland_log.py opaque LOG [AFTER]
      checks every commit of every surface (after line AFTER of LOG): the opaque region then in force
      must lie within the buffer then attached, since the compositor shows
      whatever lies under a region declared opaque but not drawn. Prints the
      commits checked and the largest opaque region and buffer seen, then
      each commit that broke the rule; exits 1 if one did.

Only the requests that decide these are followed: regions and their
rectangles, shm buffers and their sizes, attach, buffer scale, opaque
region, window geometry, titles and commit. Object ids are reused once
freed, so each creation starts the object afresh.
"""

import re
import sys

# libwayland writes a request as
#   [ 350672.166]  -> wl_registry@2.bind(1, "wl_compositor", 4, new id [unknown]@3)
# and from 1.23 on names the event queue after the time and joins an
# interface to its id with "#":
#   [ 350427.707] {Default Queue}  -> wl_registry#2.bind(1, "wl_compositor", 4, new id [unknown]#3)
REQUEST = re.compile(r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?-> (\w+)[@#](\d+)\.(\w+)\((.*)\)\s*$")
NEW_ID = re.compile(r"new id (?:\w+|\[unknown\])[@#](\d+)")
OBJECT = re.compile(r"(\w+)[@#](\d+)")


def numbers(args):
    return [int(n) for n in re.findall(r"-?\d+", args)]


class Surface:
    def __init__(self):
        self.pending_buffer = None  # None: no attach since the last commit
        self.pending_opaque = None  # None: no set_opaque_region since then
        self.buffer = None  # (w, h) of the attached buffer, or () for none
        self.opaque = []  # rectangles (x, y, w, h)
        self.scale = 1
        self.pending_scale = None
        self.geometry = None
        self.pending_geometry = None
        self.title = None
        self.last_commit = 0  # line number


def read(path):
    regions, buffers, surfaces = {}, {}, {}
    xdg_to_surface, toplevel_to_surface = {}, {}
    commits = []  # (line number, surface id, buffer (w, h), opaque rectangles)
    with open(path, errors="replace") as log:
        for number, line in enumerate(log, 1):
            m = REQUEST.match(line)
            if not m:
                continue
            iface, oid, request, args = m.group(1), int(m.group(2)), m.group(3), m.group(4)
            if iface == "wl_compositor" and request == "create_region":
                regions[int(NEW_ID.search(args).group(1))] = []
            elif iface == "wl_compositor" and request == "create_surface":
                surfaces[int(NEW_ID.search(args).group(1))] = Surface()
            elif iface == "wl_region" and request == "add":
                regions.setdefault(oid, []).append(tuple(numbers(args)))
            elif iface == "wl_region" and request == "subtract":
                # Qt only adds; a subtraction would need real region sums.
                raise SystemExit(f"line {number}: wl_region.subtract is not followed here")
            elif iface == "wl_shm_pool" and request == "create_buffer":
                new = int(NEW_ID.search(args).group(1))
                _, width, height = numbers(args.split(",", 1)[1])[:3]
                buffers[new] = (width, height)
            elif iface == "xdg_wm_base" and request == "get_xdg_surface":
                ids = [int(i) for _, i in OBJECT.findall(args)]
                xdg_to_surface[ids[0]] = ids[1]
            elif iface == "xdg_surface" and request == "get_toplevel":
                toplevel_to_surface[int(NEW_ID.search(args).group(1))] = xdg_to_surface.get(oid)
            elif iface == "xdg_surface" and request == "set_window_geometry":
                surface = surfaces.get(xdg_to_surface.get(oid))
                if surface:
                    surface.pending_geometry = tuple(numbers(args))
            elif iface == "xdg_toplevel" and request == "set_title":
                surface = surfaces.get(toplevel_to_surface.get(oid))
                if surface:
                    surface.title = args.strip().strip('"')
            elif iface == "wl_surface" and oid in surfaces:
                surface = surfaces[oid]
                if request == "attach":
                    target = OBJECT.search(args)
                    surface.pending_buffer = buffers.get(int(target.group(2)), ()) if target else ()
                elif request == "set_opaque_region":
                    target = OBJECT.search(args)
                    surface.pending_opaque = list(regions.get(int(target.group(2)), [])) if target else []
                elif request == "set_buffer_scale":
                    surface.pending_scale = numbers(args)[0]
                elif request == "destroy":
                    del surfaces[oid]
                elif request == "commit":
                    surface.last_commit = number
                    if surface.pending_buffer is not None:
                        surface.buffer = surface.pending_buffer
                    if surface.pending_opaque is not None:
                        surface.opaque = surface.pending_opaque
                    if surface.pending_scale is not None:
                        surface.scale = surface.pending_scale
                    if surface.pending_geometry is not None:
                        surface.geometry = surface.pending_geometry
                    surface.pending_buffer = surface.pending_opaque = None
                    surface.pending_scale = surface.pending_geometry = None
                    if surface.buffer:
                        size = (surface.buffer[0] // surface.scale, surface.buffer[1] // surface.scale)
                        commits.append((number, oid, size, list(surface.opaque)))
    return surfaces, commits


def size(path, title):
    surfaces, _ = read(path)
    shown = [surface for surface in surfaces.values() if surface.title == title and surface.buffer]
    found = max(shown, key=lambda surface: surface.last_commit, default=None)
    if not found:
        print(f"no window titled {title!r} committed a buffer", file=sys.stderr)
        return 1
    if found.geometry:
        print(found.geometry[2], found.geometry[3])
    else:
        print(found.buffer[0] // found.scale, found.buffer[1] // found.scale)
    return 0


def opaque(path, after=0):
    _, commits = read(path)
    commits = [commit for commit in commits if commit[0] > after]
    broken = []
    largest_region, largest_buffer = (0, 0), (0, 0)
    for number, oid, (width, height), rectangles in commits:
        largest_buffer = max(largest_buffer, (width, height), key=lambda s: s[0] * s[1])
        for x, y, w, h in rectangles:
            if w <= 0 or h <= 0:
                continue
            largest_region = max(largest_region, (x + w, y + h), key=lambda s: s[0] * s[1])
            if x < 0 or y < 0 or x + w > width or y + h > height:
                broken.append(f"line {number}: wl_surface@{oid} opaque {w}x{h}+{x}+{y} over a {width}x{height} buffer")
    print(f"{len(commits)} commits; largest opaque extent {largest_region[0]}x{largest_region[1]}, "
          f"largest buffer {largest_buffer[0]}x{largest_buffer[1]}")
    for line in broken:
        print(line)
    return 1 if broken else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "size":
        return size(argv[2], argv[3])
    if len(argv) in (3, 4) and argv[1] == "opaque":
        return opaque(argv[2], int(argv[3]) if len(argv) == 4 else 0)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

"""Starts a program on the current Wayland compositor and prints how long it
took until it attached its first buffer to a surface (its window's first
picture), in ms: "frame_ms=<ms>". Read from libwayland's own trace of the
requests (WAYLAND_DEBUG=client on stderr), so no compositor help is needed.

    wayland_first_frame.py PROGRAM [ARGS...]
"""
import os
import subprocess
import sys
import time

environment = dict(os.environ, WAYLAND_DEBUG="client")
start = time.monotonic()
program = subprocess.Popen(sys.argv[1:], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=environment)
found = None
for line in program.stderr:
    if b"wl_surface@" in line and b".attach(wl_buffer@" in line:
        found = (time.monotonic() - start) * 1000
        break
program.terminate()
try:
    program.wait(timeout=3)
except subprocess.TimeoutExpired:
    program.kill()
if found is None:
    sys.exit("no buffer attached")
print("frame_ms=%.1f" % found)

"""Starts a program on the current Wayland compositor and prints how long it
took until it attached its first buffer to a surface (its window's first
picture), in ms: "frame_ms=<ms>", and on a line of its own the processor time
it had used by then, "cpu_ms=<ms>" (all its threads; the steadier figure on a
loaded machine). Read from libwayland's own trace of the requests
(WAYLAND_DEBUG=client on stderr), so no compositor help is needed.
With a SETTLE_MS in the environment it then waits that long (the first
picture is done meanwhile) and prints the program's peak memory on a line of
its own, "hwm_kb=<kB>", as bench_map_watch does on X11.

    wayland_first_frame.py PROGRAM [ARGS...]
"""
import os
import re
import subprocess
import sys
import threading
import time

from process_figures import cpu_ms, peak_kb


# libwayland 1.23 (Debian 13) names objects wl_surface#N, older ones wl_surface@N.
ATTACH = re.compile(rb"wl_surface[@#]\d+\.attach\(wl_buffer[@#]")


environment = dict(os.environ, WAYLAND_DEBUG="client")
start = time.monotonic()
program = subprocess.Popen(sys.argv[1:], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=environment)
found = None
for line in program.stderr:
    if ATTACH.search(line):
        found = (time.monotonic() - start) * 1000
        used = cpu_ms(program.pid)
        break
hwm = None
settle = os.environ.get("SETTLE_MS")
if found is not None and settle:
    # The trace goes on meanwhile: a full pipe would stop the program.
    threading.Thread(target=lambda: [None for _ in program.stderr], daemon=True).start()
    time.sleep(int(settle) / 1000)
    hwm = peak_kb(program.pid)
program.terminate()
try:
    program.wait(timeout=3)
except subprocess.TimeoutExpired:
    program.kill()
if found is None:
    sys.exit("no buffer attached")
print("frame_ms=%.1f" % found)
print("cpu_ms=%.1f" % used)
if hwm is not None:
    print("hwm_kb=%d" % hwm)

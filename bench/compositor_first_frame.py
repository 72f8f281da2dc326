"""Starts a program and prints how long it took until the Wayland compositor
received the first picture of a window: the first buffer attached to a
surface, whether the program is a Wayland client itself or an X client whose
window Xwayland hands on, and the processor time the program had used by then
(all its threads; less swayed by other work on the machine, but without the
display servers' share): "frame_ms=<ms> cpu_ms=<ms>".

    compositor_first_frame.py LOG PROGRAM [ARGS...]

LOG is the compositor's stderr, written while it runs with WAYLAND_DEBUG=server:
libwayland stamps every request it receives with the wall clock in
microseconds, cut to 32 bits, which is read here against the same clock taken
at the start. Nothing else may attach buffers meanwhile (a quiet compositor,
the pointer off the new window).
"""
import os
import re
import subprocess
import sys
import time

from process_figures import cpu_ms

WRAP_MS = 2**32 / 1000
# libwayland 1.23 (Debian 13) names objects wl_surface#N, older ones wl_surface@N.
ATTACH = re.compile(rb"^\[\s*(\d+)\.(\d{3})\]\s+wl_surface[@#]\d+\.attach\(wl_buffer[@#]")


def stamp_ms():
    # As libwayland prints it: microseconds of CLOCK_REALTIME in an unsigned int.
    return (time.clock_gettime_ns(time.CLOCK_REALTIME) // 1000 & 0xFFFFFFFF) / 1000


log_path, command = sys.argv[1], sys.argv[2:]
with open(log_path, "rb") as log:
    log.seek(0, os.SEEK_END)
    start = stamp_ms()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = None
    pending = b""
    deadline = time.monotonic() + 30
    while found is None and time.monotonic() < deadline and program.poll() is None:
        chunk = log.read()
        if not chunk:
            time.sleep(0.002)
            continue
        pending += chunk
        lines = pending.split(b"\n")
        pending = lines.pop()
        for line in lines:
            match = ATTACH.match(line)
            if match:
                found = (int(match.group(1)) + int(match.group(2)) / 1000 - start) % WRAP_MS
                used = cpu_ms(program.pid)
                break
program.terminate()
try:
    program.wait(timeout=3)
except subprocess.TimeoutExpired:
    program.kill()
    program.wait()
if found is None:
    sys.exit("no buffer attached")
print("frame_ms=%.1f cpu_ms=%.1f" % (found, used))

#!/usr/bin/env python3
"""wayland_log.py on a short client log, written in each form libwayland has
used: Debian 12's (1.21: "wl_surface@4") and Debian 13's and later (1.23:
"{Default Queue}" after the time, "wl_surface#4"). Each form must give the
same answers; a reader that misses a form reads nothing and fails here.

  test_wayland_log.py [PATH_TO_wayland_log.py]
"""

import contextlib
import importlib.util
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
READER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(HERE, "wayland_log.py")
reader_source = importlib.util.spec_from_file_location("wayland_log", READER)
wayland_log = importlib.util.module_from_spec(reader_source)
reader_source.loader.exec_module(wayland_log)

# A toplevel titled as the board, its first buffer at scale 2 without a
# geometry, then a 497x701 geometry on a buffer with a shadow margin; an
# opaque region that fits; last, a box whose opaque region is larger than
# its buffer. "{q}" is the queue the newer form names, "@" the id joint.
LOG = """\
[ 1000.001] {q} -> wl_display@1.get_registry(new id wl_registry@2)
[ 1000.002] {q} -> wl_registry@2.bind(1, "wl_compositor", 4, new id [unknown]@3)
[ 1000.003] {q} -> wl_registry@2.bind(2, "wl_shm", 1, new id [unknown]@4)
[ 1000.004] {q} -> wl_registry@2.bind(3, "xdg_wm_base", 1, new id [unknown]@5)
[ 1000.005] {q} -> wl_compositor@3.create_surface(new id wl_surface@6)
[ 1000.006] {q} -> xdg_wm_base@5.get_xdg_surface(new id xdg_surface@7, wl_surface@6)
[ 1000.007] {q} -> xdg_surface@7.get_toplevel(new id xdg_toplevel@8)
[ 1000.008] {q} -> xdg_toplevel@8.set_title("Gorvat's Zoodlewump!!!1")
[ 1000.009] {q} -> wl_shm@4.create_pool(new id wl_shm_pool@9, fd 12, 4000000)
[ 1000.010] {q} -> wl_shm_pool@9.create_buffer(new id wl_buffer@10, 0, 994, 1402, 3976, 0)
[ 1000.011] {q} -> wl_surface@6.set_buffer_scale(2)
[ 1000.012] {q} -> wl_surface@6.attach(wl_buffer@10, 0, 0)
[ 1000.013] {q} -> wl_surface@6.commit()
[ 1000.014] {q} -> wl_shm_pool@9.create_buffer(new id wl_buffer@11, 0, 1034, 1442, 4136, 0)
[ 1000.015] {q} -> wl_compositor@3.create_region(new id wl_region@12)
[ 1000.016] {q} -> wl_region@12.add(10, 10, 497, 701)
[ 1000.017] {q} -> wl_surface@6.set_opaque_region(wl_region@12)
[ 1000.018] {q} -> xdg_surface@7.set_window_geometry(10, 10, 497, 701)
[ 1000.019] {q} -> wl_surface@6.attach(wl_buffer@11, 0, 0)
[ 1000.020] {q} -> wl_surface@6.commit()
[ 1000.021] {q} -> wl_compositor@3.create_surface(new id wl_surface@13)
[ 1000.022] {q} -> xdg_wm_base@5.get_xdg_surface(new id xdg_surface@14, wl_surface@13)
[ 1000.023] {q} -> xdg_surface@14.get_toplevel(new id xdg_toplevel@15)
[ 1000.024] {q} -> xdg_toplevel@15.set_title("Zorp!")
[ 1000.025] {q} -> wl_shm_pool@9.create_buffer(new id wl_buffer@16, 0, 300, 120, 1200, 0)
[ 1000.026] {q} -> wl_compositor@3.create_region(new id wl_region@17)
[ 1000.027] {q} -> wl_region@17.add(0, 0, 320, 120)
[ 1000.028] {q} -> wl_surface@13.set_opaque_region(wl_region@17)
[ 1000.029] {q} -> wl_surface@13.attach(wl_buffer@16, 0, 0)
[ 1000.030] {q} -> wl_surface@13.commit()
"""
# The line of the board's last commit: the box comes after it.
BOARD_DONE = 20

FORMS = {
    # libwayland 1.21 (Debian 12): no queue, "@".
    "1.21": lambda text: text.replace("{q} ", " "),
    # libwayland 1.23 and later (Debian 13, testing).
    "1.23": lambda text: text.replace("{q} ", "{Default Queue}  ").replace("@", "#"),
    # A queue of the program's own, with a name of several words.
    "1.23, own queue": lambda text: text.replace("{q} ", "{Qt Wayland event queue}  ").replace("@", "#"),
}


def run(function, *args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
        status = function(*args)
    return status, out.getvalue()


class EachForm(unittest.TestCase):
    def setUp(self):
        self.files = {}
        scratch = tempfile.TemporaryDirectory(prefix="zoodlewump-wayland-log.")
        self.addCleanup(scratch.cleanup)
        folder = scratch.name
        for form, write in FORMS.items():
            path = os.path.join(folder, form.replace(" ", "_").replace(",", "") + ".log")
            with open(path, "w") as log:
                log.write(write(LOG))
            self.files[form] = path

    def test_size_is_the_window_geometry_or_the_buffer_over_its_scale(self):
        cases = [
            # title, status, printed
            ("Gorvat's Zoodlewump!!!1", 0, "497 701\n"),
            ("Zorp!", 0, "300 120\n"),
            ("No such window", 1, ""),
        ]
        for form, path in self.files.items():
            for title, want_status, want_out in cases:
                with self.subTest(form=form, title=title):
                    self.assertEqual(run(wayland_log.size, path, title), (want_status, want_out))

    def test_first_commit_without_geometry_is_its_buffer_at_scale(self):
        for form, path in self.files.items():
            with self.subTest(form=form):
                with open(path) as log:
                    head = "".join(log.readlines()[:13])
                short = path + ".head"
                with open(short, "w") as out:
                    out.write(head)
                self.assertEqual(run(wayland_log.size, short, "Gorvat's Zoodlewump!!!1"), (0, "497 701\n"))

    def test_opaque_region_beyond_the_buffer_is_found(self):
        for form, path in self.files.items():
            with self.subTest(form=form, part="the board"):
                status, out = run(wayland_log.opaque, path, 0)
                self.assertEqual(status, 1)
                self.assertIn("3 commits", out)
                broken = [line for line in out.splitlines() if line.startswith("line ")]
                self.assertEqual(len(broken), 1, out)
                self.assertRegex(broken[0], r"^line 30: wl_surface@13 opaque 320x120\+0\+0 over a 300x120 buffer$")
            with self.subTest(form=form, part="up to the board"):
                with open(path) as log:
                    head = "".join(log.readlines()[:BOARD_DONE])
                short = path + ".board"
                with open(short, "w") as out_file:
                    out_file.write(head)
                status, out = run(wayland_log.opaque, short, 0)
                self.assertEqual(status, 0, out)
                self.assertIn("2 commits; largest opaque extent 507x711, largest buffer 517x721", out)
            with self.subTest(form=form, part="after the box"):
                self.assertEqual(run(wayland_log.opaque, path, 30)[0], 0)


if __name__ == "__main__":
    unittest.main()

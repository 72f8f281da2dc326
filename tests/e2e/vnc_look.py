#!/usr/bin/env python3
"""Looks at a VNC server's screen once, as a viewer would, and saves it.

    vnc_look.py HOST PORT OUT.ppm

Speaks just enough RFB (3.8, or 3.7/3.3 if the server offers only those):
the version handshake, security type None, a shared session, 32-bit true
colour, raw encoding and one full, non-incremental update request. Writes
the screen as a binary PPM (which Qt reads) and prints "WIDTH HEIGHT NAME".
Fails, with a message, on anything else, including a server that does not
answer within the timeout (10 s, or $VNC_LOOK_TIMEOUT).
"""

import os
import socket
import struct
import sys

SECURITY_NONE = 1
ENCODING_RAW = 0


def read_exactly(sock, count):
    data = bytearray()
    while len(data) < count:
        chunk = sock.recv(count - len(data))
        if not chunk:
            raise ConnectionError("the server closed the connection")
        data += chunk
    return bytes(data)


def read_reason(sock):
    (length,) = struct.unpack(">I", read_exactly(sock, 4))
    return read_exactly(sock, length).decode("utf-8", "replace")


def handshake(sock):
    version = read_exactly(sock, 12)
    if not version.startswith(b"RFB 003."):
        raise ValueError(f"not an RFB server: {version!r}")
    minor = min(int(version[8:11]), 8)
    sock.sendall(b"RFB 003.%03d\n" % minor)
    if minor >= 7:
        (count,) = struct.unpack(">B", read_exactly(sock, 1))
        if count == 0:
            raise ValueError("the server refused: " + read_reason(sock))
        offered = read_exactly(sock, count)
        if SECURITY_NONE not in offered:
            raise ValueError(f"the server asks for authentication (types {list(offered)})")
        sock.sendall(bytes([SECURITY_NONE]))
    else:
        (kind,) = struct.unpack(">I", read_exactly(sock, 4))
        if kind != SECURITY_NONE:
            raise ValueError(f"the server asks for security type {kind}")
    if minor >= 8:
        (result,) = struct.unpack(">I", read_exactly(sock, 4))
        if result != 0:
            raise ValueError("security handshake failed: " + read_reason(sock))
    sock.sendall(b"\x01")  # shared: other viewers stay connected
    width, height = struct.unpack(">HH", read_exactly(sock, 4))
    read_exactly(sock, 16)  # the server's pixel format; we set our own
    (name_length,) = struct.unpack(">I", read_exactly(sock, 4))
    name = read_exactly(sock, name_length).decode("utf-8", "replace")
    return width, height, name


def request_screen(sock, width, height):
    # 32 bits per pixel, depth 24, little endian, true colour, 8 bits a channel:
    # each pixel arrives as B, G, R, unused.
    pixel_format = struct.pack(">BBBBHHHBBB3x", 32, 24, 0, 1, 255, 255, 255, 16, 8, 0)
    sock.sendall(struct.pack(">B3x", 0) + pixel_format)
    sock.sendall(struct.pack(">BxHi", 2, 1, ENCODING_RAW))
    sock.sendall(struct.pack(">BBHHHH", 3, 0, 0, 0, width, height))


def read_update(sock, width, height):
    rgb = bytearray(width * height * 3)
    while True:
        (kind,) = struct.unpack(">B", read_exactly(sock, 1))
        if kind == 0:
            break
        if kind == 1:  # colour map entries: not used with true colour
            _, _, count = struct.unpack(">xHH", read_exactly(sock, 5))
            read_exactly(sock, count * 6)
        elif kind == 2:  # bell
            continue
        elif kind == 3:  # cut text
            (length,) = struct.unpack(">3xI", read_exactly(sock, 7))
            read_exactly(sock, length)
        else:
            raise ValueError(f"unexpected server message {kind}")
    (rects,) = struct.unpack(">xH", read_exactly(sock, 3))
    for _ in range(rects):
        x, y, w, h, encoding = struct.unpack(">HHHHi", read_exactly(sock, 12))
        if encoding != ENCODING_RAW:
            raise ValueError(f"unexpected encoding {encoding}")
        if x + w > width or y + h > height:
            raise ValueError(f"rectangle {w}x{h}+{x}+{y} outside the screen")
        pixels = read_exactly(sock, w * h * 4)
        for row in range(h):
            line = pixels[row * w * 4:(row + 1) * w * 4]
            start = ((y + row) * width + x) * 3
            rgb[start:start + w * 3:3] = line[2::4]
            rgb[start + 1:start + w * 3:3] = line[1::4]
            rgb[start + 2:start + w * 3:3] = line[0::4]
    return rgb


def main(argv):
    if len(argv) != 4:
        sys.exit(f"usage: {argv[0]} HOST PORT OUT.ppm")
    host, port, out = argv[1], int(argv[2]), argv[3]
    timeout = float(os.environ.get("VNC_LOOK_TIMEOUT", "10"))
    try:
        with socket.create_connection((host, port), timeout=timeout) as sock:
            width, height, name = handshake(sock)
            request_screen(sock, width, height)
            rgb = read_update(sock, width, height)
    except (OSError, ValueError) as error:
        sys.exit(f"vnc_look: {host}:{port}: {error}")
    with open(out, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(rgb)
    print(width, height, name)


if __name__ == "__main__":
    main(sys.argv)

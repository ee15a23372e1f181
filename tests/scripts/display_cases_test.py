#!/usr/bin/env python3
"""Starts the program's window on displays that are not what they claim, each a small server of this
script's own on a display socket of a number no server holds or on the loopback (127.0.0.1 and ::1 only), and checks
that every run ends, within the patience the program is given (QUARNIX_DISPLAY_PATIENCE), with exit code 1
and the sentence that fits the case: never a wait without end, and never SIGPIPE (exit 141).

Usage: display_cases_test.py --app PATH [--runs N] [--patience SECONDS] [--case TEXT]
"""
import argparse
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

OPENING = "The window could not be opened: the display "


def setup_answer():
    """A whole, well-formed success answer to a little-endian set-up: one screen, one format, one visual."""
    vendor = b"fake"
    fixed = struct.pack("<IIIIHHBBBBBBBB4x", 1, 0x200000, 0x1FFFFF, 256, len(vendor), 65535, 1, 1, 0, 0, 32,
                        32, 8, 255)
    pixmap_format = struct.pack("<BBB5x", 24, 32, 32)
    visual = struct.pack("<IBBHIIII", 0x21, 4, 8, 256, 0xFF0000, 0xFF00, 0xFF, 0)
    depth = struct.pack("<BxH4x", 24, 1) + visual
    screen = struct.pack("<IIIIIHHHHHHIBBBB", 0x100, 0x20, 0xFFFFFF, 0, 0, 1280, 820, 300, 200, 1, 1, 0x21, 0, 0,
                         24, 1) + depth
    rest = fixed + vendor + pixmap_format + screen
    return struct.pack("<BxHHH", 1, 11, 0, len(rest) // 4) + rest


def read_setup(conn):
    """Reads a client's set-up request with its authorisation; False when the client went."""
    def read(size):
        data = b""
        while len(data) < size:
            got = conn.recv(size - len(data))
            if not got:
                return None
            data += got
        return data
    head = read(12)
    if head is None:
        return False
    order = "<" if head[0:1] == b"l" else ">"
    name, data = struct.unpack(order + "HH", head[6:10])
    return read((name + 3) // 4 * 4 + (data + 3) // 4 * 4) is not None


class Server:
    """Accepts connections on `listener` and hands each to `serve` (connection, its number from 0)."""

    def __init__(self, listener, serve):
        self.listener = listener
        self.serve = serve
        self.held = []
        self.stopped = False
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        count = 0
        while not self.stopped:
            try:
                conn, _ = self.listener.accept()
            except OSError:
                return
            self.held.append(conn)
            threading.Thread(target=self.serve, args=(conn, count), daemon=True).start()
            count += 1

    def stop(self):
        self.stopped = True
        for conn in self.held:
            try:
                conn.close()
            except OSError:
                pass
        try:
            self.listener.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.listener.close()


def drain(conn):
    try:
        while conn.recv(4096):
            pass
    except OSError:
        pass


def answers_then_silent(conn, _):
    if read_setup(conn):
        conn.sendall(setup_answer())
        drain(conn)


def answers_the_first_only(conn, number):
    if number == 0:
        answers_then_silent(conn, number)
    else:
        drain(conn)


def closes_at_once(conn, _):
    conn.close()


def resets_after_the_setup(conn, _):
    # Reads what the client sends first, then ends the connection with a reset: the client's next write
    # meets a closed socket.
    if read_setup(conn):
        conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    conn.close()


def closes_after_the_setup(conn, _):
    if read_setup(conn):
        conn.sendall(setup_answer())
    conn.close()


def broken_status(conn, _):
    if read_setup(conn):
        conn.sendall(bytes([9, 0, 11, 0, 0, 0, 0, 0]))
        drain(conn)


def broken_lengths(conn, _):
    # A success whose words hold less than its own fixed part.
    if read_setup(conn):
        conn.sendall(struct.pack("<BxHHH", 1, 11, 0, 2) + bytes(8))
        drain(conn)


def silent(conn, _):
    drain(conn)


def answers_late(patience):
    """Answers the first connection (the program's own probe) after more than a third of the patience,
    then every one at once, and then says nothing: slow, but within the patience, so the window gets as far
    as Xlib's own connection."""
    def serve(conn, number):
        if number == 0:
            time.sleep(patience * 0.45)
        answers_then_silent(conn, number)
    return serve


def free_display_number():
    """A display number whose TCP port is free on both loopback addresses."""
    start = 300 + (os.getpid() * 7 + int(time.monotonic() * 1000)) % 1500
    for number in list(range(start, 2000)) + list(range(300, start)):
        try:
            for family, host in ((socket.AF_INET, "127.0.0.1"), (socket.AF_INET6, "::1")):
                with socket.socket(family, socket.SOCK_STREAM) as probe:
                    probe.bind((host, 6000 + number))
            return number
        except OSError:
            continue
    raise RuntimeError("no free display port")


def unix_listener():
    """A display's socket where Xlib looks for it (it reads no socket path from DISPLAY), under a number
    no server of this machine holds, with the TCP ports of that number free too."""
    os.makedirs("/tmp/.X11-unix", exist_ok=True)
    number = free_display_number()
    while os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
        number = free_display_number()
    path = "/tmp/.X11-unix/X%d" % number
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)
    return listener, ":%d" % number, path


def tcp_listener(family, host, number, backlog=16):
    listener = socket.socket(family, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((host, 6000 + number))
    listener.listen(backlog)
    return listener


SILENT = re.escape(" took the connection but did not answer within ")
ANSWERED = r" answered but did not let the window in within "
CLOSED = re.escape(" took the connection and closed it without an answer")
BROKEN = re.escape(" answered with something no X server says")


def cases(patience):
    """(label, how to serve: 'unix' or a TCP family and host, serve, the DISPLAY given the name or
    number, the sentence after "the display <name>", the QUARNIX_DISPLAY_PATIENCE given or None for the
    test's, the line before the sentence or None)."""
    unix = [
        ("answers after a third of the patience", answers_late(patience), ANSWERED),
        ("answers, then says nothing", answers_then_silent, ANSWERED),
        ("answers the first connection only", answers_the_first_only, ANSWERED),
        ("closes at once", closes_at_once, CLOSED),
        ("closes after the set-up", closes_after_the_setup,
         ANSWERED + "|" + re.escape(" closed the connection while the window was opening")),
        ("a set-up answer of an unknown kind", broken_status, BROKEN),
        ("a set-up answer shorter than it says", broken_lengths, BROKEN),
    ]
    found = [(label, "unix", serve, None, said, None, None) for label, serve, said in unix]
    v4, v6 = (socket.AF_INET, "127.0.0.1"), (socket.AF_INET6, "::1")
    for name, over in (("tcp/127.0.0.1:%d", v4), ("tcp/localhost:%d", v4), ("inet/127.0.0.1:%d", v4),
                       ("[::1]:%d", v6), ("::1:%d", v6), ("inet6/::1:%d", v6), ("tcp/[::1]:%d", v6)):
        found.append(("%s, silent" % name.replace("%d", "N"), over, silent, name, SILENT, None, None))
    found.append(("127.0.0.1:N, closes at once", v4, closes_at_once, "127.0.0.1:%d", CLOSED, None, None))
    found.append(("127.0.0.1:N, resets after the set-up", v4, resets_after_the_setup, "127.0.0.1:%d", CLOSED,
                  None, None))
    found.append(("127.0.0.1:N drops the connection", "full", None, "127.0.0.1:%d",
                  re.escape(" did not answer the connection within "), None, None))
    decnet = re.escape(" is a DECnet name (host::N), which this system cannot reach")
    found.append(("host::N (DECnet)", None, None, "somehost::%d", decnet, None, None))
    # A patience that is not a number of seconds is named, with the one used instead, before the sentence.
    for value in ("abc", "-1", "0", "nan", "inf", "", "0x3", " 2"):
        found.append(("patience %r, DECnet" % value, None, None, "somehost::%d", decnet, value,
                      re.escape('[quarnix-admin] QUARNIX_DISPLAY_PATIENCE "%s" ' % value) + ".*" +
                      re.escape("; the window waits 15 seconds for its display.")))
    return found


def run_case(app, work, case, patience):
    label, where, serve, name, said, given, before = case
    server = None
    queued = []
    socket_file = None
    folder = tempfile.mkdtemp(dir=work)
    try:
        if where == "unix":
            listener, display, socket_file = unix_listener()
            server = Server(listener, serve)
        else:
            number = free_display_number()
            display = name % number
            if where == "full":
                # Never accepted, and its queue full: the kernel drops every further attempt's first packet,
                # as a host that drops packets does.
                listener = tcp_listener(socket.AF_INET, "127.0.0.1", number, backlog=0)
                for _ in range(8):
                    extra = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
                    extra.setblocking(False)
                    try:
                        extra.connect(("127.0.0.1", 6000 + number))
                    except BlockingIOError:
                        pass
                    queued.append(extra)
                queued.append(listener)
            elif where:
                server = Server(tcp_listener(where[0], where[1], number), serve)
        env = dict(os.environ, DISPLAY=display, HOME=os.path.join(folder, "home"),
                   QUARNIX_DISPLAY_PATIENCE=str(patience) if given is None else given)
        env.pop("XAUTHORITY", None)
        os.mkdir(env["HOME"])
        started = time.monotonic()
        try:
            done = subprocess.run([app, "--data-dir", os.path.join(folder, "profile")], stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                                  timeout=patience + 30)
            code, err = done.returncode, done.stderr.decode(errors="replace")
        except subprocess.TimeoutExpired:
            code, err = "still running after %.0f s" % (patience + 30), ""
        took = time.monotonic() - started
        expected = re.compile(r"^\[quarnix-admin\] " + re.escape(OPENING) +
                              re.escape(display) + "(" + said + ")", re.M)
        ok = code == 1 and expected.search(err) is not None
        if before is not None:
            # The complaint is a line of its own, before the sentence (the composition may write its own
            # lines meanwhile).
            lines = err.splitlines()
            said = [i for i, line in enumerate(lines) if line.startswith("[quarnix-admin] " + OPENING)]
            named = [i for i, line in enumerate(lines) if re.fullmatch(before, line)]
            ok = ok and len(named) == 1 and bool(said) and named[0] < said[0]
        # The program's sentence, never an exception's type name.
        ok = ok and "Exception" not in err
        return ok, code, took, err
    finally:
        if server:
            server.stop()
        for s in queued:
            s.close()
        if socket_file:
            os.unlink(socket_file)
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--patience", type=float, default=1.5)
    parser.add_argument("--case", default="")
    args = parser.parse_args()
    app = os.path.abspath(args.app)
    work = tempfile.mkdtemp(prefix="display-cases-")
    failures = 0
    try:
        for case in cases(args.patience):
            if args.case not in case[0]:
                continue
            passed, times, last = 0, [], None
            for _ in range(args.runs):
                ok, code, took, err = run_case(app, work, case, args.patience)
                times.append(took)
                passed += ok
                if not ok:
                    last = "exit %s, standard error %r" % (code, err[-400:])
            print("%-45s %d of %d, %.1f to %.1f s" % (case[0], passed, args.runs, min(times), max(times)))
            if last:
                print("    last failure: " + last)
                failures += 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

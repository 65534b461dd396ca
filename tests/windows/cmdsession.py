#!/usr/bin/env python3
"""A person at a cmd prompt: types each command of standard input once the prompt shows, and
writes the session as the screen shows it, each typed command after its prompt.

Usage: cmdsession.py [--console] COMMAND [ARGUMENTS...] < commands

COMMAND runs cmd. Without --console its standard input and output are pipes, and its output
is decoded as cmd's own tools decode it there, in code page 936; with --console it runs on a
terminal, which wine serves as a console window, and what the terminal shows is read as UTF-8,
its cursor controls taken out. The next command is typed once the output ends in a prompt, a
folder and ">"; the bound on that wait only guards against a hang.
"""
import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import termios
import time
import tty

BOUND = 300  # seconds for one command; far above any plausible time
PROMPT = re.compile(r"(^|\n)[A-Za-z]:\\[^\n]*>$")
CONTROLS = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07|\x1b[()][0-9A-Za-z]|\r")


class Session:
    def __init__(self, console, command):
        self.console = console
        self.raw = b""
        if console:
            self.pid, self.fd = pty.fork()
            if self.pid == 0:
                # Raw from the start, as wine sets it only once cmd first reads: a line typed
                # before would be echoed twice and its Enter turned into a line feed.
                tty.setraw(0)
                # Wide enough that no line of the program's wraps.
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
                os.execvp(command[0], command)
            self.out_fd = self.in_fd = self.fd
        else:
            self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                            stderr=subprocess.STDOUT)
            self.out_fd = self.process.stdout.fileno()
            self.in_fd = self.process.stdin.fileno()

    def text(self):
        if self.console:
            return CONTROLS.sub("", self.raw.decode("utf-8", "replace"))
        return self.raw.decode("cp936", "replace").replace("\r", "")

    def read_until_prompt(self, after):
        """Reads until what came after the first `after` characters ends in a prompt."""
        deadline = time.monotonic() + BOUND
        while not PROMPT.search(self.text()[after:].rstrip(" ")):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.out_fd], [], [], left)[0]:
                raise SystemExit(f"no prompt within {BOUND} s; so far:\n{self.text()}")
            try:
                chunk = os.read(self.out_fd, 65536)
            except OSError:
                chunk = b""
            if not chunk:
                raise SystemExit(f"cmd ended before its prompt; so far:\n{self.text()}")
            self.raw += chunk

    def type(self, line):
        ending = b"\r" if self.console else b"\r\n"
        os.write(self.in_fd, line.encode("cp936" if not self.console else "utf-8") + ending)


def main():
    arguments = sys.argv[1:]
    console = arguments[:1] == ["--console"]
    if console:
        arguments = arguments[1:]
    session = Session(console, arguments)
    transcript = ""
    seen = 0
    for line in [line.rstrip("\r\n") for line in sys.stdin] + ["exit"]:
        session.read_until_prompt(seen)
        shown = session.text()
        transcript += shown[seen:]
        seen = len(shown)
        if line == "exit":
            break
        session.type(line)
        if not console:  # a terminal shows what is typed by itself; a pipe does not
            transcript += line + "\n"
    session.type("exit")
    sys.stdout.write(transcript.rstrip(" ") + "\n")


if __name__ == "__main__":
    main()

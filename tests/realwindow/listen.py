#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does and writes down what one program
sends: a line for each focus, showing, name, description and text event, tab-separated:
  event  role  name  detail1  description
Writes "ready" once it listens. Runs until it is stopped. It starts before the program, as a
screen reader does, and learns the program's process id from PID_FILE once that is written.

Usage: listen.py PID_FILE LOG"""
import sys

import pyatspi

EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed:insert",
]


def main():
    pid_file, path = sys.argv[1], sys.argv[2]
    log = open(path, "a", encoding="utf-8", buffering=1)
    pid = None

    def heard(event):
        nonlocal pid
        if pid is None:
            with open(pid_file, encoding="ascii") as file:
                text = file.read().strip()
            if not text:
                return
            pid = int(text)
        try:
            source = event.source
            if source.get_process_id() != pid:
                return
            fields = [event.type, source.getRoleName(), source.name or "", str(event.detail1),
                      source.description or ""]
        except Exception as fault:  # an object gone by the time it is asked
            fields = [event.type, "gone", str(fault), "0", ""]
        log.write("\t".join(f.replace("\n", "⏎").replace("\t", " ") for f in fields) + "\n")

    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    log.write("ready\n")
    pyatspi.Registry.start()


main()

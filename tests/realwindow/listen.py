#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does and writes down what one program
sends: a line for each focus, showing, name, description and text event, tab-separated:
  event  role  name  detail1  description
Writes "ready" once it listens. Runs until it is stopped.

Usage: listen.py PID LOG"""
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
    pid, path = int(sys.argv[1]), sys.argv[2]
    log = open(path, "a", encoding="utf-8", buffering=1)

    def heard(event):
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

#!/bin/sh
# makensis for a 64-bit installer with UTF-8 scripts; CPack calls it as it would makensis.
exec makensis -INPUTCHARSET UTF8 "-XTarget amd64-unicode" "$@"

#!/bin/sh
# Signs a Windows program in place with osslsigncode (Authenticode, SHA-256) when a
# certificate is named, and leaves it as it is otherwise.
#   SIGN_PKCS12         the certificate and its key, a .p12 or .pfx file
#   SIGN_PASSWORD       its password, or SIGN_PASSWORD_FILE a file holding it
#   SIGN_TIMESTAMP      a time-stamping server's URL (none unless given)
# Usage: sign.sh FILE PRODUCT_NAME
set -eu
file=$1
name=$2
[ -n "${SIGN_PKCS12:-}" ] || exit 0
[ -f "$SIGN_PKCS12" ] || { echo "sign.sh: no certificate file $SIGN_PKCS12" >&2; exit 1; }
set -- -pkcs12 "$SIGN_PKCS12" -h sha256 -n "$name" -i https://korvane.org/
if [ -n "${SIGN_PASSWORD_FILE:-}" ]; then
    set -- "$@" -readpass "$SIGN_PASSWORD_FILE"
elif [ -n "${SIGN_PASSWORD:-}" ]; then
    set -- "$@" -pass "$SIGN_PASSWORD"
fi
[ -z "${SIGN_TIMESTAMP:-}" ] || set -- "$@" -ts "$SIGN_TIMESTAMP"
rm -f "$file.signed"
osslsigncode sign "$@" -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"

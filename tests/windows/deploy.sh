#!/bin/bash
# What the deploy folder holds against what the program loads from it: the deployed program
# runs in a copy of the run's clean wine prefix, in Chinese and in English, with Qt's plugin
# debugging on and wine tracing every DLL it loads and every file it opens, and its command
# line as cmd finds it (korvane.com), which must load no window library. Every deployed
# file must be opened by one of the runs (the licence and the notices are for people), no
# plugin may fail to load, no Qt or run-time DLL may come from anywhere else, and the
# notices must name every file.
# Usage: deploy.sh DEPLOY_DIR CLEAN_WINEPREFIX WINQUERY_EXE SCREENSHOTS_DIR
set -euo pipefail
deploy=$(cd "$1" && pwd)
clean=$(realpath "$2")
winquery=$3
shots=$4
. "$(dirname "$0")/desktop.sh"


# wine hands no QT_ variable of Linux to Windows programs, so cmd sets them.
shown_or_ended() { korvane_shown || ! kill -0 "$run" 2>/dev/null; }
for locale in zh_CN.UTF-8 en_US.UTF-8; do
    log=$work/run-$locale.log
    (cd "$deploy" && KORVANE_WINE_LOCALE=$locale WINEDEBUG=+loaddll,+file \
        w cmd /c "set QT_DEBUG_PLUGINS=1&& set QT_FORCE_STDERR_LOGGING=1&& korvane.exe") >"$log" 2>&1 &
    run=$!
    wait_for 1200 shown_or_ended || true
    check "the deployed program opens its window ($locale)" "$(korvane_windows)" 1
    w "$winquery" close >/dev/null || true
    wait "$run" || true
done
# The command line as cmd finds it for "korvane": korvane.com, which loads no window library.
(cd "$deploy" && WINEDEBUG=+loaddll,+file w cmd /c "korvane --version") >"$work/console.log" 2>&1 || true
check "korvane.com answers the command line" \
    "$(grep -c -F 'korvane 1.00' "$work/console.log")" 1
check "korvane.com loads Qt's core and no window library" \
    "$(grep -o -E 'Loaded L"[^"]*\\(Qt6[A-Za-z]*|korvane)\.(dll|com|exe)"' "$work/console.log" |
        sed 's/.*\\//; s/"$//' | sort -u | tr '\n' ' ')" "Qt6Core.dll korvane.com "
settle

# Every file the runs opened or loaded in the deploy folder, relative to it, and those they
# looked for there in vain; from the traces' L"…" paths.
python3 "$(dirname "$0")/winetrace.py" "$deploy" "$work"/run-*.log "$work/console.log" \
    >"$work/opened" 3>"$work/absent" 4>"$work/elsewhere"
(cd "$deploy" && find . -type f | sed 's|^\./||' | grep -v -x -e LICENSE.txt -e THIRD-PARTY-NOTICES.txt |
    sort) >"$work/deployed"
check "every deployed file is opened by the program" \
    "$(comm -23 "$work/deployed" <(sort "$work/opened") | tr '\n' ' ')" ""
check "no DLL loaded from outside the folder and Windows" "$(grep -c . "$work/elsewhere" || true)" 0
check "Qt's texts read in Chinese under a Chinese and an English locale" \
    "$(grep -c -F 'translations\\qtbase_zh_CN.qm' "$work/run-zh_CN.UTF-8.log" >/dev/null && echo zh),$(
       grep -c -F 'translations\\qtbase_zh_CN.qm' "$work/run-en_US.UTF-8.log" >/dev/null && echo zh)" zh,zh
check "the platform and style plugins loaded" \
    "$(grep -h -c -E '"[^"]*/(platforms/qwindows|styles/qwindowsvistastyle)\.dll" loaded library' \
        "$work"/run-*.log | paste -sd,)" 2,2
check "no plugin failed to load" \
    "$(grep -h -i -E 'cannot load|could not load|failed to load|not a valid Qt plugin' "$work"/run-*.log | head -3)" ""

# The notices name every file in the folder, themselves included.
named=$(tr -d '\r' <"$deploy/THIRD-PARTY-NOTICES.txt" | sed -n '/^What the files/,/^=/p' |
    sed -n 's/^    //p' | tr ',' '\n' | sed 's/^ *//; s|\\|/|g' | sort -u)
check "THIRD-PARTY-NOTICES.txt names every deployed file" \
    "$(cd "$deploy" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(echo "$named") | tr '\n' ' ')" ""
check "THIRD-PARTY-NOTICES.txt carries the licences in full" \
    "$(grep -c -e 'GNU LESSER GENERAL PUBLIC LICENSE' -e 'GCC RUNTIME LIBRARY EXCEPTION' \
        "$deploy/THIRD-PARTY-NOTICES.txt")" 2
check "LICENSE.txt is the MIT licence" "$(grep -c '^MIT License' "$deploy/LICENSE.txt")" 1

checks_done

#!/usr/bin/env python3
"""The design search against a brute force in exact rational arithmetic: every CT, RT and RD
of the series and ranges, each candidate's frequency and dead time as fractions, ranked by
|f - f*| / f*, then |d - d*|, then the smaller CT, RT and RD; the program's list must hold the
same parts in the same order. The targets include a deviation of 0 and ties that a double
cannot tell apart.
Usage: exact.py KORVANE"""
import subprocess
import sys
from fractions import Fraction

# IEC 60063, the series' significant digits in one decade.
E24 = [10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91]
# E192 as the standard prints it (9.20 where the powers give 9.19); E96 and E48 take every other.
E192 = [int(x) for x in """
    100 101 102 104 105 106 107 109 110 111 113 114 115 117 118 120 121 123 124 126 127 129 130 132
    133 135 137 138 140 142 143 145 147 149 150 152 154 156 158 160 162 164 165 167 169 172 174 176
    178 180 182 184 187 189 191 193 196 198 200 203 205 208 210 213 215 218 221 223 226 229 232 234
    237 240 243 246 249 252 255 258 261 264 267 271 274 277 280 284 287 291 294 298 301 305 309 312
    316 320 324 328 332 336 340 344 348 352 357 361 365 370 374 379 383 388 392 397 402 407 412 417
    422 427 432 437 442 448 453 459 464 470 475 481 487 493 499 505 511 517 523 530 536 542 549 556
    562 569 576 583 590 597 604 612 619 626 634 642 649 657 665 673 681 690 698 706 715 723 732 741
    750 759 768 777 787 796 806 816 825 835 845 856 866 876 887 898 909 920 931 942 953 965 976 988
    """.split()]
SERIES = {"E6": E24[::4], "E12": E24[::2], "E24": E24, "E48": E192[::4], "E96": E192[::2], "E192": E192}


def decimal_text(x):
    """A fraction with a finite decimal form, with the fewest digits: "4.7", "150"."""
    whole, rest = divmod(x.numerator, x.denominator)
    if rest == 0:
        return str(whole)
    digits = ""
    while rest:
        rest *= 10
        digit, rest = divmod(rest, x.denominator)
        digits += str(digit)
    return f"{whole}.{digits}"


def parts(c_series, r_series):
    cts = []
    for power in range(10):
        for digits in SERIES[c_series]:
            farads = Fraction(digits * 10**power, 10**12)
            if Fraction(1, 10**9) <= farads <= Fraction(2, 10**7):
                cts.append((f"{digits}{power}", farads))
    # Two significant digits as 10-91, three as 100-988: the same decades either way.
    resistors = [Fraction(d, 10 if d >= 100 else 1) * Fraction(10) ** p
                 for p in range(-2, 7) for d in SERIES[r_series]]
    rts = [(decimal_text(r / 1000), r) for r in sorted(resistors) if 2000 <= r <= 150000]
    rds = [("0", Fraction(0))] + [(decimal_text(r), r) for r in sorted(resistors) if 1 <= r <= 500]
    return cts, rts, rds


def design(frequency, dead_time, deviation, count, c_series="E12", r_series="E24"):
    cts, rts, rds = parts(c_series, r_series)
    f_target, d_target, p = Fraction(frequency), Fraction(dead_time), Fraction(deviation) / 100
    candidates = []
    for ct, c in cts:
        for rd, r_d in rds:
            d = Fraction(13, 10) * r_d * c
            for rt, r in rts:
                f = 1 / (Fraction(67, 100) * r * c + d)
                if 100 <= f <= 400000:
                    candidates.append((f, d, c, r, r_d, (ct, rt, rd)))
    within = [x for x in candidates if d_target * (1 - p) <= x[1] <= d_target * (1 + p)]
    if not within:
        nearest = min(abs(x[1] - d_target) for x in candidates)
        centre = next(x[1] for x in candidates if abs(x[1] - d_target) == nearest)
        within = [x for x in candidates if centre * (1 - p) <= x[1] <= centre * (1 + p)]
    within.sort(key=lambda x: (abs(x[0] - f_target) / f_target, abs(x[1] - d_target), x[2], x[3], x[4]))
    return [x[5] for x in within[:count]]


TARGETS = [
    # frequency, its text, dead time, its text, deviation, count, series
    (100000, "100k", Fraction("501.02e-9"), "501.02n", 0, 2, "E12", "E24"),
    (100000, "100k", Fraction("500e-9"), "500n", 0, 3, "E12", "E24"),
    (1000, "1k", 0, "0", 10, 12, "E12", "E24"),
    (100000, "100k", Fraction("500e-9"), "500n", 10, 10, "E12", "E24"),
    (400000, "400k", Fraction("200e-9"), "200n", 10, 5, "E12", "E24"),
    (10000, "10k", Fraction("1e-6"), "1u", 5, 10, "E6", "E12"),
    (250, "250", Fraction("10e-6"), "10u", 20, 10, "E24", "E24"),
    (47000, "47k", Fraction("1.3e-6"), "1.3u", 0, 6, "E12", "E12"),
]


def main():
    korvane = sys.argv[1]
    passes = failures = 0
    for f, f_text, d, d_text, deviation, count, c_series, r_series in TARGETS:
        expected = design(f, d, deviation, count, c_series, r_series)
        out = subprocess.run(
            [korvane, "--design", "--frequency", f_text, "--dead-time", d_text, "--deviation", str(deviation),
             "--count", str(count), "--c-series", c_series, "--r-series", r_series],
            capture_output=True, text=True, env={"LC_ALL": "C.UTF-8"}, check=False).stdout
        got = [tuple(line.split("\t")[:3]) for line in out.splitlines() if line and not line.startswith("#")]
        what = f"{f_text} / {d_text} ±{deviation}% ({c_series}, {r_series}), {count} rows"
        if got == expected:
            passes += 1
            print(f"ok - {what}: {' '.join('/'.join(row) for row in got[:3])} …")
        else:
            failures += 1
            print(f"not ok - {what}: got {got}, expected {expected}")
    print(f"{passes} passed, {failures} failed")
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())

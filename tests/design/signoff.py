#!/usr/bin/env python3
"""The design's worst cases and its sign-off mode against a brute force in exact rational
arithmetic: every CT, RT and RD of the series and ranges (or of the lists given), each at the
corners of its tolerances, f_lo = f(CT(1+c), RT(1+r), RD(1+r)), f_hi = f(CT(1-c), RT(1-r),
RD(1-r)), d_lo = 1.3 RD(1-r) CT(1-c), d_hi = 1.3 RD(1+r) CT(1+c), the worst error
max(|f_lo - f*|, |f_hi - f*|) / f*, by the program's formula or the datasheets'.
- With a minimum dead time D and a bound P: the rows with d_lo >= D and a worst error <= P,
  by d_hi, then the worst error, then the smaller CT, RT and RD; where none is within P, the
  rows with d_lo >= D by the worst error, then d_hi and the parts, under a line that says so.
- With a target dead time: the ranking of exact.py, and the new fields of each row.
Every row's parts and order must be the program's, and its numbers within six digits.
Usage: signoff.py KORVANE"""
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from exact import parts  # noqa: E402  the series and ranges, written as the boxes take them

WEIGHTS = {"program": (Fraction(67, 100), Fraction(13, 10)), "datasheet": (Fraction(7, 10), Fraction(3))}


def frequency(formula, c, r, r_d):
    timing, discharge = WEIGHTS[formula]
    return 1 / (c * (timing * r + discharge * r_d))


def value_of(text, unit):
    """A list's value as the tests write it: a code for CT, kΩ for RT, Ω for RD."""
    if unit == "ct":
        return Fraction(int(text[:2]) * 10 ** int(text[2]), 10**12)
    return Fraction(text) * (1000 if unit == "rt" else 1)


def rows(question):
    """Every candidate with its corners, nominal frequency within 100 Hz-400 kHz."""
    q = question
    cts, rts, rds = parts(q["c_series"], q["r_series"])
    for name in ("ct", "rt", "rd"):
        if name in q:
            given = [(text, value_of(text, name)) for text in q[name].replace(";", " ").split()]
            if name == "ct":
                cts = sorted(given, key=lambda x: x[1])
            elif name == "rt":
                rts = sorted(given, key=lambda x: x[1])
            else:
                rds = sorted(given, key=lambda x: x[1])
    c_tol, r_tol = Fraction(q.get("ct_tol", 5)) / 100, Fraction(q.get("r_tol", 1)) / 100
    formula = q.get("formula", "program")
    f_target = Fraction(q["f"]) * (2 if q.get("per_output") else 1)
    floor = Fraction(q.get("min_d", 0))
    d_target, p = Fraction(q.get("d", 0)), Fraction(q.get("dev", 10)) / 100
    for ct, c in cts:
        for rd, r_d in rds:
            d = Fraction(13, 10) * r_d * c
            d_lo = Fraction(13, 10) * r_d * (1 - r_tol) * c * (1 - c_tol)
            d_hi = Fraction(13, 10) * r_d * (1 + r_tol) * c * (1 + c_tol)
            # The rows the lists take, whatever RT: reaching the floor, or within the deviation.
            if d_lo < floor or ("d" in q and not d_target * (1 - p) <= d <= d_target * (1 + p)):
                continue
            for rt, r in rts:
                f = frequency(formula, c, r, r_d)
                if not 100 <= f <= 400000:
                    continue
                f_lo = frequency(formula, c * (1 + c_tol), r * (1 + r_tol), r_d * (1 + r_tol))
                f_hi = frequency(formula, c * (1 - c_tol), r * (1 - r_tol), r_d * (1 - r_tol))
                p_lo, p_hi = f_lo, f_hi
                if formula != "program":
                    p_lo = frequency("program", c * (1 + c_tol), r * (1 + r_tol), r_d * (1 + r_tol))
                    p_hi = frequency("program", c * (1 - c_tol), r * (1 - r_tol), r_d * (1 - r_tol))
                datasheet = frequency("datasheet", c, r, r_d)
                yield {"parts": (ct, rt, rd), "c": c, "r": r, "r_d": r_d, "f": f, "d": d,
                       "error": abs(f - f_target) / f_target, "f_lo": f_lo, "f_hi": f_hi,
                       "d_lo": d_lo, "d_hi": d_hi,
                       "worst": max(abs(f_lo - f_target), abs(f_hi - f_target)) / f_target,
                       "outside": not p_lo <= datasheet <= p_hi}


def expected(question):
    """The rows of the list, best first, and whether none meets both."""
    q = question
    count = q.get("count", 10)
    every = list(rows(q))
    if "min_d" in q:
        floor, bound = Fraction(q["min_d"]), Fraction(q.get("p", 10)) / 100
        reaching = [x for x in every if x["d_lo"] >= floor]
        both = [x for x in reaching if x["worst"] <= bound]
        if both:
            both.sort(key=lambda x: (x["d_hi"], x["worst"], x["c"], x["r"], x["r_d"]))
            return both[:count], False
        reaching.sort(key=lambda x: (x["worst"], x["d_hi"], x["c"], x["r"], x["r_d"]))
        return reaching[:count], True
    d_target, p = Fraction(q["d"]), Fraction(q.get("dev", 10)) / 100
    within = [x for x in every if d_target * (1 - p) <= x["d"] <= d_target * (1 + p)]
    within.sort(key=lambda x: (x["error"], abs(x["d"] - d_target), x["c"], x["r"], x["r_d"]))
    return within[:count], False


def arguments(q):
    args = ["--frequency", q["f_text"], "--c-series", q["c_series"], "--r-series", q["r_series"],
            "--count", str(q.get("count", 10))]
    if "min_d" in q:
        args += ["--min-dead-time", q["d_text"]]
        if "p" in q:
            args += ["--max-frequency-error", str(q["p"])]
    else:
        args += ["--dead-time", q["d_text"], "--deviation", str(q.get("dev", 10))]
    for key, option in (("ct_tol_text", "--ct-tolerance"), ("r_tol_text", "--r-tolerance"),
                        ("formula", "--formula"), ("ct", "--ct"), ("rt", "--rt"), ("rd", "--rd")):
        if key in q:
            args += [option, q[key]]
    if q.get("per_output"):
        args.append("--per-output")
    return args


def close(text, exact):
    """A field of six significant digits against the exact value."""
    return abs(float(text) - float(exact)) <= abs(float(exact)) * 1e-5 + 1e-300


def check(q, program):
    want, none_meets_both = expected(q)
    out = subprocess.run([program, "--design", *arguments(q)], capture_output=True, text=True,
                         env={"LC_ALL": "C.UTF-8"}, check=False)
    lines = out.stdout.splitlines()
    got = [line.split("\t") for line in lines if line and not line.startswith("#")]
    faults = []
    if out.returncode != 0:
        faults.append(f"exit {out.returncode}: {out.stderr.strip()}")
    said = any(line.startswith("# 没有最短死区时间至少") for line in lines)
    if said != none_meets_both:
        faults.append(f"the line that none meets both: {said}, expected {none_meets_both}")
    if [tuple(row[:3]) for row in got] != [x["parts"] for x in want]:
        faults.append(f"rows {[tuple(r[:3]) for r in got]}, expected {[x['parts'] for x in want]}")
    for row, x in zip(got, want):
        numbers = {"f": row[8], "f_lo": row[9], "f_hi": row[10], "d_lo": row[11], "d_hi": row[12]}
        for key, text in numbers.items():
            if not close(text, x[key]):
                faults.append(f"{'/'.join(x['parts'])} {key} {text}, expected {float(x[key]):.9g}")
        if not close(row[13], x["worst"] * 100):
            faults.append(f"{'/'.join(x['parts'])} worst {row[13]}, expected {float(x['worst']) * 100:.9g}")
        if row[14] != ("是" if x["outside"] else "否"):
            faults.append(f"{'/'.join(x['parts'])} outside {row[14]}, expected {x['outside']}")
    return faults, got


def q(f_text, f, d_text, d, **rest):
    question = {"f_text": f_text, "f": f, "d_text": d_text, "c_series": "E12", "r_series": "E24"}
    question.update({"min_d": d} if rest.pop("at_least", True) else {"d": d})
    question.update(rest)
    return question


QUESTIONS = [
    # The example: 332 / 4.3 / 100, then 222 / 6.8 / 150 with the same dead times exactly (a tie
    # of d_hi that the worst error breaks), then 682 / 2.2 / 51.
    q("100k", 100000, "400n", Fraction("400e-9")),
    # Triples a decade apart in CT and RT and RD have the same frequency and dead times: ties
    # in every key, which the smaller CT breaks.
    q("10k", 10000, "150n", Fraction("150e-9"), c_series="E6", r_series="E12", count=30),
    # Nothing within ±1 % at every corner when CT alone is ±5 %: the rows that reach D.
    q("100k", 100000, "400n", Fraction("400e-9"), p=1, count=12),
    # Each output's frequency; other tolerances, written as the boxes take them.
    q("20k", 20000, "1u", Fraction("1e-6"), per_output=True, ct_tol=10, ct_tol_text="±10%",
      r_tol=2, r_tol_text="2%", p=15),
    # The datasheets' formula ranks; a floor of 0, which RD 0 meets.
    q("50k", 50000, "200n", Fraction("200e-9"), formula="datasheet"),
    q("5k", 5000, "0", 0, c_series="E6", r_series="E12", count=15),
    # The parts one has, apart by blanks or ';'.
    q("100k", 100000, "300n", Fraction("300e-9"), ct="472; 332 222 103", rt="4.3;4.7 3.3 10",
      rd="0 51;100  150"),
    # A target with a deviation: exact.py's ranking, and the new fields of every row.
    q("100k", 100000, "500n", Fraction("500e-9"), at_least=False),
    q("40k", 40000, "1u", Fraction("1e-6"), at_least=False, per_output=True, formula="datasheet",
      ct_tol=2, ct_tol_text="2"),
]


def main():
    program = sys.argv[1]
    failures = 0
    answers = []
    for question in QUESTIONS:
        faults, got = check(question, program)
        answers.append(got)
        what = " ".join(arguments(question))
        if faults:
            failures += 1
            print(f"not ok - {what}:\n  " + "\n  ".join(faults[:10]))
        else:
            print(f"ok - {what}: {' '.join('/'.join(row[:3]) for row in got[:3])} …")
    # The example's figures, as the rows give them.
    got = answers[0]
    ns = [f"{float(row[11]) * 1e9:.1f}–{float(row[12]) * 1e9:.1f}" for row in got[:2]]
    example = (len(got) >= 3 and [row[:3] for row in got[:3]] ==
               [["332", "4.3", "100"], ["222", "6.8", "150"], ["682", "2.2", "51"]] and
               ns == ["403.5–455.0", "403.5–455.0"] and f"{float(got[0][13]):.3f}" == "7.008" and
               f"{float(got[1][13]):.3f}" == "9.784")
    print(("ok" if example else "not ok") + " - the example: " +
          "; ".join(" ".join(row[:3] + row[11:14]) for row in got[:3]))
    failures += 0 if example else 1
    print(f"{len(QUESTIONS) + 1 - failures} passed, {failures} failed")
    return 0 if failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())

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
- A row whose lowest or highest corner leaves 100 Hz-400 kHz is marked, and never meets D and P;
  with --rank frequency the rows that meet both come by the worst error first.
- One CT, RT and RD given with D: the verdict, that d_lo >= D, the worst error <= P and every
  corner within the range.
- A board measured: k_f = f_measured / f(board), k_d = d_measured / (1.3 RD CT) (or 1), every
  frequency k_f f and every dead time k_d 1.3 RD CT.
- A trimmer: RT is R of the series and P of 100 Ω-100 kΩ (1-2-5) ±t; a row when at every corner of
  CT, RD, R and P, under both formulas (the calibrated one alone with a board), the RT that gives
  f* lies within R-R+P and RT within 2-150 kΩ; by P, then d_hi (or |d - d*|), then the parts.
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


def given_parts(q):
    """The series' parts, or the lists given."""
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
    return cts, rts, rds


def factors(q):
    """k_f and k_d of the board measured, 1 and 1 without one."""
    if "board" not in q:
        return Fraction(1), Fraction(1)
    ct, rt, rd = q["board"]
    c, r, r_d = value_of(ct, "ct"), value_of(rt, "rt"), value_of(rd, "rd")
    measured = Fraction(q["measured_f"]) * (2 if q.get("per_output") else 1)
    k_f = measured / frequency(q.get("formula", "program"), c, r, r_d)
    k_d = Fraction(q["measured_d"]) / (Fraction(13, 10) * r_d * c) if "measured_d" in q else 1
    return k_f, Fraction(k_d)


def outside_range(f_lo, f_hi):
    return not (100 <= f_lo and f_hi <= 400000)


def rows(question):
    """Every candidate with its corners, nominal frequency within 100 Hz-400 kHz."""
    q = question
    cts, rts, rds = given_parts(q)
    k_f, k_d = factors(q)
    c_tol, r_tol = Fraction(q.get("ct_tol", 5)) / 100, Fraction(q.get("r_tol", 1)) / 100
    formula = q.get("formula", "program")
    f_target = Fraction(q["f"]) * (2 if q.get("per_output") else 1)
    floor = Fraction(q.get("min_d", 0))
    # One CT, RT and RD given: that circuit, whatever it misses.
    one = all(len(q.get(n, "").replace(";", " ").split()) == 1 for n in ("ct", "rt", "rd"))
    d_target, p = Fraction(q.get("d", 0)), Fraction(q.get("dev", 10)) / 100
    for ct, c in cts:
        for rd, r_d in rds:
            d = k_d * Fraction(13, 10) * r_d * c
            d_lo = k_d * Fraction(13, 10) * r_d * (1 - r_tol) * c * (1 - c_tol)
            d_hi = k_d * Fraction(13, 10) * r_d * (1 + r_tol) * c * (1 + c_tol)
            # The rows the lists take, whatever RT: reaching the floor, or within the deviation.
            if (d_lo < floor and not one) or ("d" in q and not d_target * (1 - p) <= d <= d_target * (1 + p)):
                continue
            for rt, r in rts:
                f = k_f * frequency(formula, c, r, r_d)
                if not 100 <= f <= 400000 and not one:
                    continue
                f_lo = k_f * frequency(formula, c * (1 + c_tol), r * (1 + r_tol), r_d * (1 + r_tol))
                f_hi = k_f * frequency(formula, c * (1 - c_tol), r * (1 - r_tol), r_d * (1 - r_tol))
                # The other formula's nominal frequency against the ranked one's spread.
                other = frequency("datasheet" if formula == "program" else "program", c, r, r_d)
                yield {"parts": (ct, rt, rd), "c": c, "r": r, "r_d": r_d, "f": f, "d": d,
                       "error": abs(f - f_target) / f_target, "f_lo": f_lo, "f_hi": f_hi,
                       "d_lo": d_lo, "d_hi": d_hi,
                       "worst": max(abs(f_lo - f_target), abs(f_hi - f_target)) / f_target,
                       "outside": "board" not in q and not f_lo <= other <= f_hi,
                       "range": outside_range(f_lo, f_hi)}


TRIMMERS = [Fraction(m) * 10**e for e in range(2, 6) for m in (1, 2, 5)][:10]


def needed_rt(formula, k_f, f, c, r_d):
    timing, discharge = WEIGHTS[formula]
    return (k_f / (f * c) - discharge * r_d) / timing


def trimmed(question):
    """The trimmer's rows, best first."""
    q = question
    cts, rts, rds = given_parts(q)
    k_f, k_d = factors(q)
    c_tol, r_tol = Fraction(q.get("ct_tol", 5)) / 100, Fraction(q.get("r_tol", 1)) / 100
    t = Fraction(q.get("trim_tol", 20)) / 100
    formula = q.get("formula", "program")
    f_target = Fraction(q["f"]) * (2 if q.get("per_output") else 1)
    models = [(formula, k_f)] if "board" in q else [("program", 1), ("datasheet", 1)]
    found = []
    for ct, c in cts:
        for rd, r_d in rds:
            d = k_d * Fraction(13, 10) * r_d * c
            d_lo, d_hi = d * (1 - r_tol) * (1 - c_tol), d * (1 + r_tol) * (1 + c_tol)
            if "min_d" in q:
                if d_lo < Fraction(q["min_d"]):
                    continue
                key = d_hi
            else:
                d_target, p = Fraction(q["d"]), Fraction(q.get("dev", 10)) / 100
                if not d_target * (1 - p) <= d <= d_target * (1 + p):
                    continue
                key = abs(d - d_target)
            low = min(needed_rt(m, k, f_target, c * (1 + c_tol), r_d * (1 + r_tol)) for m, k in models)
            high = max(needed_rt(m, k, f_target, c * (1 - c_tol), r_d * (1 - r_tol)) for m, k in models)
            for step, trimmer in enumerate(TRIMMERS):
                for rt, r in rts:
                    if (r * (1 + r_tol) <= low and r * (1 - r_tol) + trimmer * (1 - t) >= high and
                            r * (1 - r_tol) >= 2000 and r * (1 + r_tol) + trimmer * (1 + t) <= 150000):
                        k_of = {m: k for m, k in models} if "board" in q else {}
                        found.append({"parts": (ct, rt, rd), "c": c, "r": r, "r_d": r_d, "step": step,
                                      "key": key, "trimmer": trimmer, "d_lo": d_lo, "d_hi": d_hi,
                                      "program": needed_rt("program", k_of.get("program", 1), f_target, c, r_d) - r,
                                      "datasheet": needed_rt("datasheet", k_of.get("datasheet", 1), f_target, c, r_d) - r})
    found.sort(key=lambda x: (x["step"], x["key"], x["c"], x["r"], x["r_d"]))
    return found[:q.get("count", 10)]


def expected(question):
    """The rows of the list, best first, and whether none meets both."""
    q = question
    count = q.get("count", 10)
    if q.get("trim"):
        return trimmed(q), False
    every = list(rows(q))
    if "min_d" in q:
        floor, bound = Fraction(q["min_d"]), Fraction(q.get("p", 10)) / 100
        reaching = [x for x in every if x["d_lo"] >= floor]
        both = [x for x in reaching if x["worst"] <= bound and not x["range"]]
        if both:
            if q.get("rank") == "frequency":
                both.sort(key=lambda x: (x["worst"], x["d_hi"], x["c"], x["r"], x["r_d"]))
            else:
                both.sort(key=lambda x: (x["d_hi"], x["worst"], x["c"], x["r"], x["r_d"]))
            return both[:count], False
        if not reaching and "verdict" in q:  # the one circuit given, whose verdict says it
            return every, False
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
                        ("formula", "--formula"), ("ct", "--ct"), ("rt", "--rt"), ("rd", "--rd"),
                        ("rank", "--rank"), ("measured_f_text", "--measured-frequency"),
                        ("measured_d_text", "--measured-dead-time"),
                        ("trim_tol_text", "--trim-tolerance")):
        if key in q:
            args += [option, q[key]]
    if "board" in q:
        args += ["--board-ct", q["board"][0], "--board-rt", q["board"][1], "--board-rd", q["board"][2]]
    if q.get("per_output"):
        args.append("--per-output")
    if q.get("trim"):
        args.append("--trim")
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
    if q.get("trim"):
        return faults + trimmer_faults(got, want, q), got
    for row, x in zip(got, want):
        numbers = {"f": row[8], "f_lo": row[9], "f_hi": row[10], "d_lo": row[11], "d_hi": row[12]}
        for key, text in numbers.items():
            if not close(text, x[key]):
                faults.append(f"{'/'.join(x['parts'])} {key} {text}, expected {float(x[key]):.9g}")
        if not close(row[13], x["worst"] * 100):
            faults.append(f"{'/'.join(x['parts'])} worst {row[13]}, expected {float(x['worst']) * 100:.9g}")
        if row[14] != ("是" if x["outside"] else "否"):
            faults.append(f"{'/'.join(x['parts'])} outside {row[14]}, expected {x['outside']}")
        if row[15] != ("是" if x["range"] else "否"):
            faults.append(f"{'/'.join(x['parts'])} corners outside the range {row[15]}, expected {x['range']}")
    if "verdict" in q:
        verdicts = [line for line in lines if line.startswith(("# 满足", "# 不满足："))]
        x = want[0] if want else None
        meets = bool(x) and x["d_lo"] >= Fraction(q["min_d"]) and not x["range"] and \
            x["worst"] <= Fraction(q.get("p", 10)) / 100
        if len(verdicts) != 1 or verdicts[0].startswith("# 满足") != meets or meets != q["verdict"]:
            faults.append(f"verdict {verdicts}, expected meets {meets} (asked {q['verdict']})")
    return faults, got


def trimmer_faults(got, want, q):
    faults = []
    for row, x in zip(got, want):
        name = "/".join(x["parts"])
        numbers = {"d_lo": row[11], "d_hi": row[12], "trimmer": row[16], "program": row[17],
                   "datasheet": row[18]}
        for key, text in numbers.items():
            exact = x[key] / 1000 if key in ("trimmer", "program", "datasheet") else x[key]
            if not close(text, exact):
                faults.append(f"{name} {key} {text}, expected {float(exact):.9g}")
        # Within the trimmer: each formula's setting, or with a board the calibrated one's.
        for formula in [q.get("formula", "program")] if "board" in q else ["program", "datasheet"]:
            if not 0 <= x[formula] <= x["trimmer"]:
                faults.append(f"{name}: the {formula} setting beyond the trimmer")
    return faults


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
    # Corners beyond 400 kHz: marked, and they never meet.
    q("399k", 399000, "0", 0, count=40),
    q("380k", 380000, "100n", Fraction("100e-9"), formula="datasheet", count=20),
    q("110", 110, "10u", Fraction("10e-6"), count=20),
    # The worst error first.
    q("100k", 100000, "400n", Fraction("400e-9"), rank="frequency", count=15),
    # One CT, RT and RD: the verdict at P 10 and at P 5, and a row beyond the range.
    q("100k", 100000, "400n", Fraction("400e-9"), ct="332", rt="4.3", rd="100", verdict=True),
    q("100k", 100000, "400n", Fraction("400e-9"), ct="332", rt="4.3", rd="100", p=5, verdict=False),
    q("100k", 100000, "500n", Fraction("500e-9"), ct="332", rt="4.3", rd="100", verdict=False),
    q("390k", 390000, "100n", Fraction("100e-9"), ct="102", rt="2.2", rd="82", verdict=False),
    # Calibrated by a board: the frequency, and the dead time too; each output's frequency.
    q("100k", 100000, "400n", Fraction("400e-9"), board=("332", "4.3", "100"),
      measured_f=Fraction(93100), measured_f_text="93.1k"),
    q("100k", 100000, "500n", Fraction("500e-9"), at_least=False, board=("332", "4.3", "100"),
      measured_f=Fraction(93100), measured_f_text="93.1k", measured_d=Fraction("520e-9"),
      measured_d_text="520n", count=20),
    q("50k", 50000, "400n", Fraction("400e-9"), per_output=True, formula="datasheet",
      board=("332", "4.3", "100"), measured_f=Fraction(49000), measured_f_text="49k"),
    # The trimmer, under both formulas or the calibrated one, and a tolerance of its own.
    q("100k", 100000, "400n", Fraction("400e-9"), trim=True),
    q("100k", 100000, "500n", Fraction("500e-9"), at_least=False, trim=True, count=20),
    q("30k", 30000, "1u", Fraction("1e-6"), trim=True, trim_tol=10, trim_tol_text="10", r_series="E96"),
    q("100k", 100000, "400n", Fraction("400e-9"), trim=True, board=("332", "4.3", "100"),
      measured_f=Fraction(93100), measured_f_text="93.1k"),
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

#!/usr/bin/env python3
"""Works out the message groups register, catalogs/register.tsv.

The register holds one row per message group with the group's English
figures. Some rows are fixed outright by the catalog's figures (figures.py:
the telling rows, the single-message groups, the named groups); the others
start from the plan below, a judgement of how much each procedure or
facility prints, where its numbering begins and where its title stands. Two
small integer programs then settle what the plan leaves open so that all of
the catalog's figures hold at once:

1. message counts: every locale's entries once its key-set differences are
   applied, the English total, the size classes and their median, and the
   sizes of the numbering families, staying as close to the plan as they
   allow;
2. empty texts: 160 in 31 groups with the fixed counts and keys, and every
   locale's empty texts once its filled, blanked, dropped and added keys are
   taken into account.

The highest numbers follow from each group's planned density, nudged so that
the median density comes out right; the split of the high numbers over the
high-bit values is fixed in HIGH_SPLIT below.

Run it with a Python that has scipy (Debian: apt-get install python3-scipy),
from anywhere:

    /usr/bin/python3 tools/register/solve_register.py

It rewrites catalogs/register.tsv and keeps the `written` column of the rows
that are already there. Then run the check:

    python3 tools/register/check_register.py
"""
import math
import pathlib
import sys

import numpy as np
from scipy.optimize import Bounds, LinearConstraint, milp

import figures as F
import register_file

ROOT = pathlib.Path(__file__).resolve().parents[2]
REGISTER = ROOT / "catalogs" / "register.tsv"

# The plan of every group that the fixed figures do not settle:
#   group, messages aimed at, lowest number, title positions ("-": none),
#   density aimed at (1: dense; "-": the highest number is given as reach),
#   reach (the highest number that the group's layout needs at least).
PLAN = """
139 100 1 - .35 -
140 110 1 - .55 -
164 120 12 15 .30 220
165 110 1 1 .40 246
168 60 2 - .50 -
171 38 2 - .75 -
172 460 1 1,2 .45 298
175 25 1 - 1 -
180 330 4 200,370 - 999
181 97 2 20 .45 -
183 180 1 - .40 59
184 85 1 9 .50 -
188 100 1 1 1 49
189 180 1 357 .40 357
190 420 1 1,101,225 .45 225
193 9 3 - .60 -
194 170 1 1 .50 -
195 6 2 - .50 -
196 1 5 - 1 -
200 8 1 - 1 -
202 30 10 - .30 -
203 8 100 - .40 -
207 100 1 - .45 -
209 55 1 - .45 119
212 480 1 35,36 .50 328
221 50 1 2 .40 -
224 110 2 - .35 -
225 40 5 - .50 -
232 210 3 20 .40 -
234 1 15 - 1 -
236 40 2 2 .50 -
237 7 100 100 .50 -
241 45 4 - .50 -
243 9 1 1 1 -
245 6 3 - .40 -
246 60 6 - .50 -
247 30 4 - .50 -
252 50 3 20,120 .35 120
253 240 1 731,734,735 .35 735
256 54 1 - 1 54
257 80 2 14 .45 -
258 96 1 1 .50 -
260 1 11 - 1 -
265 6 100 - .50 -
267 320 1 1 .40 -
268 70 3 - .50 -
269 60 2 15 .50 -
273 80 3 16 .50 -
274 60 1 8 .50 -
278 1 20 - 1 -
282 45 4 21 .50 -
286 60 10 10 .50 -
289 150 1 1 .40 -
297 80 5 - .45 -
303 92 1 1 .50 -
304 40 1 12 .50 -
305 200 2 30 .45 76
306 170 1 1 .45 -
307 200 1 - .60 -
312 35 1 - 1 31
313 6 1 - 1 -
314 150 1 108 .40 108
323 60 5 - .40 -
325 250 1 11,12 .35 721
326 300 1 1 .45 219
327 450 1 1 .40 -
329 110 1 1 .45 -
332 30 6 25 .50 -
333 8 2 - 1 -
335 9 8 40 .20 -
338 98 1 1,2,150 .45 150
344 100 1 1 .45 -
345 85 4 33 .50 -
348 100 5 25 .45 -
351 50 3 - .50 -
374 340 1 1 .40 -
377 330 2 - .45 -
378 80 7 - .50 -
379 80 1900 - .60 -
380 200 1 1 .45 -
382 9 1 - 1 -
392 120 1 - .55 -
403 80 3 - .45 -
405 340 1 1 .40 621
406 7 2 2 .50 -
420 88 6 40 .40 -
426 8 10 - .40 -
432 120 1 - .50 -
433 130 11 - .45 -
434 80 401 - .50 -
435 250 1 1 .45 -
436 94 5 50 .45 -
437 110 1 - .50 -
438 150 12 - .45 -
440 40 1 1 1 -
441 50 6 - .50 -
442 70 8 - .45 -
443 90 20 - .50 -
444 2 69 - - 1516
445 9 251 - .30 -
451 48 1 - 1 48
454 5 3 3 .50 -
497 200 6 - .45 -
499 150 21 - .40 -
501 80 1 1 .50 -
502 40 5 5 .50 -
503 150 2 60 .45 170
504 6 81 81 .50 -
511 7 1 - 1 7
522 60 5 5 .50 -
528 9 7 7 .40 -
529 80 3 45 .45 -
569 200 2 16,400 .40 400
571 150 4 14,300 .40 300
573 5 15 - .40 -
576 70 10 10 .50 -
581 100 1 1 .45 104
586 186 3 13,200 .40 200
590 4 100 - .30 -
620 85 2 70 .45 -
626 260 3 100 .40 -
627 95 32 32 .45 -
630 140 2 60 .45 -
638 70 6 18,100 .45 100
639 80 1 1 .45 -
643 9 7 7 .45 -
647 7 25 - .40 -
649 220 1 1 .40 -
661 150 1 1,2 .45 -
686 30 10 - .45 -
702 1 221 - 1 -
705 1 1 1 1 -
720 60 3 110 .40 175
721 60 2 - 1 -
722 8 201 - .40 -
724 100 2 150 .40 423
725 262 3 180 .35 423
736 1 1 1 1 -
741 110 1 1 - 160
745 85 32 32 .45 -
747 32 1 - .30 119
755 85 1 1,2 1 -
757 147 4 200 .40 621
782 150 1 500 .35 500
848 320 1 1 .45 -
852 8 100 - .40 -
854 20 1 25 .50 -
855 8 1 13 .40 -
856 393 2 120 .35 1083
860 22 1 30 .45 21
"""

# High numbers of the groups whose layout does not fix them:
# group -> messages at 2048-4095, 4096-6143, 6144-8191.
HIGH_SPLIT = {
    352: (40, 265, 150), 510: (1, 1, 2), 624: (10, 17, 40),
    637: (30, 68, 0), 704: (15, 169, 60), 718: (1, 1, 4),
    719: (20, 263, 250), 727: (40, 154, 180), 743: (15, 240, 150),
    762: (10, 175, 0), 773: (0, 67, 60), 777: (20, 155, 37),
    688: (67, 1, 1),        # 1 to 2415, then the sibling titles
    761: (0, 1, 0), 853: (0, 16, 0),
    779: (86, 115, 0),      # Hour and Second, Week and Minute blocks
}

# Placeholder texts of retired numbers, per group.
PLACEHOLDER_SPLIT = {
    183: {"--- Not Used ---": 12, "*** Not used ***": 6},
    337: {"--- Not Used ---": 30, "--- Not in use ---": 5,
          "---Not used---": 2},
    839: {"--- Not Used ---": 45, "---Not Used---": 3, "---Not Used--": 1},
    856: {"--- Not Used ---": 36, "---Not Used---": 2},
    172: {"*** Not used ***": 15},
    257: {"*** Not used ***": 12},
    209: {"unused": 12},
    297: {"unused": 6},
    747: {"unused": 10},
    431: {"...unused...": 23},
    782: {"*** message not used ***": 8, "*** no longer used ***": 5},
    164: {"/*-- for rc only --*/": 5},
    348: {"UNUSED": 1},
    496: {"UNUSED": 1},
    314: {"...not used...": 1},
}

MAX_OTHER_EMPTY = 4   # groups outside the named ones hold at most this many


def parse_plan():
    plan = {}
    for line in PLAN.strip().splitlines():
        g, n, lo, titles, dens, reach = line.split()
        plan[int(g)] = {
            "n": int(n), "lo": int(lo),
            "titles": [] if titles == "-" else [int(t) for t in titles.split(",")],
            "d": None if dens == "-" else float(dens),
            "reach": 0 if reach == "-" else int(reach),
        }
    return plan


def locale_delta(code):
    """Entries that a locale's key-set differences add (negative: remove)."""
    return len(F.EXTRA_KEYS.get(code, [])) - len(F.MISSING_KEYS.get(code, []))


def solve_sizes(groups, carried, fixed, plan):
    """Message counts of the free groups; fixed: group -> count.

    Each free count is its aim plus an excess or minus a shortfall, each in
    two steps: up to a tenth of the aim at a low price, beyond at four times
    that, so that the figures are met by many small moves rather than by a
    few large ones."""
    free = [g for g in groups if g not in fixed]
    idx = {g: i for i, g in enumerate(free)}
    nf = len(free)
    # Variables: n_g, then the four deviation steps of each group.
    nv = 5 * nf
    lb = np.zeros(nv)
    ub = np.full(nv, np.inf)
    cost = np.zeros(nv)
    for g in free:
        i, aim = idx[g], plan[g]["n"]
        lo, hi = ((1, 9) if aim <= 9 else (10, 85) if aim <= 85 else
                  (87, 99) if aim <= 99 else (100, 499))
        lb[i], ub[i] = lo, hi
        for step, price in ((1, 1.0), (2, 4.0), (3, 1.0), (4, 4.0)):
            cost[step * nf + i] = price / aim
        ub[nf + i] = ub[3 * nf + i] = max(1.0, 0.1 * aim)
    rows, lows, highs = [], [], []

    def add(coefs, lo, hi):
        row = np.zeros(nv)
        for j, c in coefs.items():
            row[j] += c
        rows.append(row)
        lows.append(lo)
        highs.append(hi)

    for code in F.LOCALES:
        want = F.LOCALE_TABLE[code][0] - locale_delta(code)
        mine = [g for g in groups if code in carried[g]]
        want -= sum(fixed[g] for g in mine if g in fixed)
        add({idx[g]: 1 for g in mine if g not in fixed}, want, want)
    for members, total in F.FAMILY_SIZES:
        rest = total - sum(fixed[g] for g in members if g in fixed)
        coefs = {idx[g]: 1 for g in members if g not in fixed}
        if coefs:
            add(coefs, rest, rest)
    for g in free:      # n = aim + excess - shortfall
        i = idx[g]
        add({i: 1, nf + i: -1, 2 * nf + i: -1, 3 * nf + i: 1, 4 * nf + i: 1},
            plan[g]["n"], plan[g]["n"])
    res = milp(cost, integrality=np.r_[np.ones(nf), np.zeros(4 * nf)],
               bounds=Bounds(lb, ub),
               constraints=LinearConstraint(np.array(rows), lows, highs))
    if not res.success:
        sys.exit("solve_register: message counts: " + res.message)
    return {g: int(round(res.x[idx[g]])) for g in free}


def empty_bounds(g, n, titles):
    """(least, most) empty texts that group g can hold."""
    fixed_keys = sum(1 for k in F.EMPTY_KEYS if k[0] == g)
    if g in F.EMPTY_COUNTS:
        c = F.EMPTY_COUNTS[g]
        return c, c
    if g in F.NO_EMPTY or g in F.DENSE and n <= 60 or n <= 3:
        return 0, 0
    # Empty texts stand between other messages, and not on a title.
    room = n - 2 - len(titles)
    return fixed_keys, max(fixed_keys, min(MAX_OTHER_EMPTY, room))


def solve_empties(groups, carried, sizes, titles):
    idx = {g: i for i, g in enumerate(groups)}
    ng = len(groups)
    nv = 2 * ng     # e_g, then y_g (the group holds empty texts)
    lb, ub = np.zeros(nv), np.zeros(nv)
    for g in groups:
        lo, hi = empty_bounds(g, sizes[g], titles[g])
        lb[idx[g]], ub[idx[g]] = lo, hi
        lb[ng + idx[g]] = 1 if lo > 0 else 0
        ub[ng + idx[g]] = 1 if hi > 0 else 0
    rows, lows, highs = [], [], []

    def add(coefs, lo, hi):
        row = np.zeros(nv)
        for j, c in coefs.items():
            row[j] += c
        rows.append(row)
        lows.append(lo)
        highs.append(hi)

    for g in groups:    # y_g <= e_g <= most * y_g
        add({idx[g]: 1, ng + idx[g]: -1}, 0, np.inf)
        add({idx[g]: 1, ng + idx[g]: -max(ub[idx[g]], 1)}, -np.inf, 0)
    add({ng + idx[g]: 1 for g in groups}, F.EMPTY_GROUPS, F.EMPTY_GROUPS)
    for code in F.LOCALES:
        want = F.LOCALE_TABLE[code][3]
        # English empty texts that the locale drops or fills do not count;
        # its own blanked keys and empty added keys do.
        want += sum(1 for k in F.MISSING_KEYS.get(code, [])
                    if k in F.EMPTY_KEYS)
        want += len(F.FILLED_KEYS.get(code, []))
        want -= len(F.LOCALE_EMPTY_KEYS.get(code, []))
        want -= sum(1 for _, empty in F.EXTRA_KEYS.get(code, []) if empty)
        add({idx[g]: 1 for g in groups if code in carried[g]}, want, want)
    # Prefer the larger groups for empty texts.
    cost = np.zeros(nv)
    for g in groups:
        cost[ng + idx[g]] = 100.0 / sizes[g]
        cost[idx[g]] = 0.01
    res = milp(cost, integrality=np.ones(nv), bounds=Bounds(lb, ub),
               constraints=LinearConstraint(np.array(rows), lows, highs))
    if not res.success:
        sys.exit("solve_register: empty texts: " + res.message)
    return {g: int(round(res.x[idx[g]])) for g in groups}


def density(n, lo, hi):
    return n / (hi - lo + 1)


def least_highest(g, n, lo, titles, reach):
    """The lowest highest number that the group's layout allows."""
    return max(lo + n - 1, reach, max(titles, default=0))


def choose_highest(g, n, lo, titles, plan_d, reach, dense):
    if dense:
        return lo + n - 1
    least = max(least_highest(g, n, lo, titles, reach), lo + n)  # a gap
    hi = lo + round(n / plan_d) - 1 if plan_d else least
    return min(max(hi, least), 2047)


def settle_median_density(rows, adjustable):
    """Moves densities of adjustable groups until the median rounds right."""
    count = len(rows)
    mid = count // 2          # index of the median in sorted order
    target = F.MEDIAN_DENSITY

    def dens(g):
        r = rows[g]
        return density(r["n"], r["lo"], r["hi"])

    def set_density(g, d):
        r = rows[g]
        hi = r["lo"] + round(r["n"] / d) - 1
        least = max(r["least"], r["lo"] + r["n"])
        if hi < least or hi > 2047:
            return False
        r["hi"] = hi
        return True

    # One group sits at the median itself.
    near = sorted(adjustable, key=lambda g: abs(dens(g) - target))
    anchor = None
    for g in near:
        before = rows[g]["hi"]
        if set_density(g, target) and abs(dens(g) - target) < 0.004:
            anchor = g
            break
        rows[g]["hi"] = before
    if anchor is None:
        sys.exit("solve_register: no group can take the median density")
    below = [g for g in rows if dens(g) < target - 0.005]
    above = [g for g in rows if dens(g) >= target + 0.005]
    # Move the groups nearest the median across until both sides fit.
    while len(below) > mid:
        movers = sorted((g for g in below if g in adjustable and g != anchor),
                        key=lambda g: -dens(g))
        for g in movers:
            if set_density(g, target + 0.04):
                break
        else:
            sys.exit("solve_register: cannot settle the median density")
        below = [g for g in rows if dens(g) < target - 0.005]
    above = [g for g in rows if dens(g) >= target + 0.005]
    while len(above) > count - 1 - mid:
        movers = sorted((g for g in above if g in adjustable and g != anchor),
                        key=lambda g: dens(g))
        for g in movers:
            if set_density(g, target - 0.04):
                break
        else:
            sys.exit("solve_register: cannot settle the median density")
        above = [g for g in rows if dens(g) >= target + 0.005]


def main():
    groups = [g for g, _ in F.SUBJECTS]
    subjects = dict(F.SUBJECTS)
    carried = F.carriers()
    plan = parse_plan()

    fixed = {g: t[0] for g, t in F.TELLING.items()}
    fixed.update({g: 1 for g in F.SINGLES})
    fixed.update(F.GROUP_SIZES)
    fixed.update(F.COMMAND_TABLES)
    sizes = dict(fixed)
    sizes.update(solve_sizes(groups, carried, fixed, plan))

    titles, lows, highs = {}, {}, {}
    for g in groups:
        if g in F.TELLING:
            _, lows[g], highs[g], _, titles[g] = F.TELLING[g]
        else:
            titles[g] = plan[g]["titles"]
            lows[g] = plan[g]["lo"]

    rows = {}
    adjustable = set()
    for g in groups:
        n, lo = sizes[g], lows[g]
        if g in F.TELLING:
            hi = highs[g]
            least = hi
        else:
            p = plan[g]
            dense = g in F.DENSE
            if p["d"] is None:      # the highest number is given outright
                hi = p["reach"]
                least = hi
            else:
                least = least_highest(g, n, lo, titles[g], p["reach"])
                hi = choose_highest(g, n, lo, titles[g], p["d"], p["reach"],
                                    dense)
                if not dense:
                    adjustable.add(g)
        rows[g] = {"n": n, "lo": lo, "hi": hi, "least": least}
    settle_median_density(rows, adjustable)

    empties = solve_empties(groups, carried, sizes, titles)

    empty_at = {}
    for g, n in F.EMPTY_KEYS:
        empty_at.setdefault(g, []).append(n)
    text_at = {}
    for g, n in F.keys_with_english_text():
        text_at.setdefault(g, []).append(n)
    absent_at = {}
    for g, n in F.keys_absent_in_english():
        absent_at.setdefault(g, []).append(n)

    old = {}
    if REGISTER.exists():
        old = {r["group"]: r for r in register_file.read(REGISTER)}

    out = []
    for g in groups:
        r = rows[g]
        high = F.TELLING[g][3] if g in F.TELLING else 0
        split = HIGH_SPLIT.get(g)
        if split is None and high:
            # Highest below 4096: every high number has high bits 1.
            split = (high, 0, 0)
        split = split or (0, 0, 0)
        kind = ("shared" if g in F.SHARED else
                "interactive" if g in F.INTERACTIVE else "procedure")
        out.append({
            "group": g, "kind": kind, "subject": subjects[g],
            "messages": r["n"], "lowest": r["lo"], "highest": r["hi"],
            "at_or_above_2048": high, "high_1": split[0],
            "high_2": split[1], "high_3": split[2],
            "titles": titles[g], "empty_texts": empties[g],
            "empty_at": sorted(empty_at.get(g, [])),
            "text_at": sorted(text_at.get(g, [])),
            "absent_at": sorted(absent_at.get(g, [])),
            "placeholders": PLACEHOLDER_SPLIT.get(g, {}),
            "retired_labels": F.RETIRED_LABELS.get(g, 0),
            "carried_by": [c for c in F.LOCALES if c in carried[g]],
            "written": old[g]["written"] if g in old else False,
        })
    register_file.write(REGISTER, out)
    print(f"solve_register: wrote {REGISTER} ({len(out)} groups)")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Works out which keys each locale translates, and checks the plan.

    python3 tools/plan/make_plan.py [--check]

For each of the twelve locales the plan lists the keys whose text the
locale words its own way: catalogs/plan/<code>.txt, one group/number a line
in key order. It is made to meet the locale's documented translation state
(checker/data/expected-figures.tsv): its differing texts in all, and how its
carried groups split into wholly English (the groups of wholly-english.txt),
under 50 %, 50 % to under 90 % and 90 % or more differing, and wholly
translated. The texts a locale already words its own way (its translations
and the older English wordings it shares) are always in the plan; the keys
that its translators keep in English (catalogs/plan/<code>-kept.txt:
symbols, names, keywords) never are, and a group that holds one cannot be
wholly translated.

How it chooses, as a localisation team's history would leave it:
- by group: the smallest carried groups are finished first (wholly
  translated), then groups are taken in order of size into the 90 % band,
  the 50 % to 90 % band and the under 50 % band, so that the large
  procedures are the ones still partly in English; within its band each
  group gets a share that brings the locale's total to its documented one;
- by message, inside a group: what the locale already holds, then the
  group's titles, then short labels and headings (common labels first,
  those that stand at most keys of the catalog), then the other messages
  in number order (the older messages of a block before those added later);
  placeholder texts last.

Then the key-level figures of tools/plan/key-targets.tsv (texts with
directives, severity words, "%w", questions, sentence ends, colons) are
met where trades of planned and unplanned keys inside a group can meet
them; what they cannot reach is printed, and is left to be met by placing
English texts of that kind in the locale's groups.

--check recomputes the figures from catalogs/plan and exits 1 if a group
or total figure is off; it prints the key-level figures still open. The
sources are read through qzcc (tools/catalog_io.py).
"""
import argparse
import collections
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import catalog_io  # noqa: E402

LOCALES = ["fr", "de", "es", "it", "pl", "cs", "ru", "hu", "sv", "ja", "ko", "zh"]
PLAN_DIR = ROOT / "catalogs" / "plan"
EXPECTED = ROOT / "checker" / "data" / "expected-figures.tsv"
WHOLLY_ENGLISH = pathlib.Path(__file__).resolve().parent / "wholly-english.txt"
REGISTER = ROOT / "catalogs" / "register.tsv"
PLACEHOLDERS = ROOT / "checker" / "data" / "retired-texts.txt"
KEY_TARGETS = pathlib.Path(__file__).resolve().parent / "key-targets.tsv"
SEVERITY = ["WARNING:", "ERROR:", "NOTE:", "Warning:", "Note:"]


def key_targets():
    """code -> {feature: count} of the planned keys' English texts."""
    out = collections.defaultdict(dict)
    for line in KEY_TARGETS.read_text().splitlines():
        if line and not line.startswith("#") and not line.startswith("locale\t"):
            code, feature, count = line.split("\t")
            out[code][feature] = int(count)
    return out


def features(text):
    """How much of each key-level feature an English text holds."""
    trimmed = text.rstrip(" ")
    out = {"directives": int("%" in text and any(c.isalpha() or c in "%'\"" for c in text)),
           "%w": int("%w" in text),
           "?": int("?" in text),
           "ends with .": int(trimmed.endswith(".") and not trimmed.endswith("..")),
           "colons": text.count(":")}
    for word in SEVERITY:
        out[word] = int(word in text)
    return out


def documented():
    out = {}
    for line in EXPECTED.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and not line.startswith("table\t"):
            table, row, figure, value = line.split("\t")
            out[table, row, figure] = value
    return out


def wholly_english():
    out = {}
    for line in WHOLLY_ENGLISH.read_text().splitlines():
        if line and not line.startswith("#"):
            code, _, groups = line.partition("\t")
            out[code] = {int(g) for g in groups.split()}
    return out


def titles():
    """group -> the numbers of its title messages, from the register."""
    out = {}
    lines = [l for l in REGISTER.read_text().splitlines() if l and not l.startswith("#")]
    heading = lines[0].split("\t")
    for line in lines[1:]:
        cells = dict(zip(heading, line.split("\t")))
        nums = set()
        for item in cells.get("titles", "").split(","):
            if "-" in item:
                a, b = item.split("-")
                nums.update(range(int(a), int(b) + 1))
            elif item:
                nums.add(int(item))
        out[int(cells["group"])] = nums
    return out


def placeholders():
    return {l[len("placeholder |"):-1] for l in PLACEHOLDERS.read_text().splitlines()
            if l.startswith("placeholder |")}


def read_plan(path):
    """The keys of a plan file, none if there is no file."""
    if not path.exists():
        return set()
    out = set()
    for line in path.read_text().splitlines():
        if line and not line.startswith("#"):
            g, n = line.split("/")
            out.add((int(g), int(n)))
    return out


def kept_english(code):
    """The keys that the locale's translators write as in English."""
    path = PLAN_DIR / f"{code}-kept.txt"
    if not path.exists():
        return set()
    out = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            g, n = line.split("\t", 1)[0].split("/")
            out.add((int(g), int(n)))
    return out


def band(d, s):
    if d == 0:
        return "wholly_english"
    if 2 * d < s:
        return "under_50"
    if 10 * d < 9 * s:
        return "from_50_to_90"
    return "wholly_translated" if d == s else "from_90"


def band_range(name, s):
    """The counts of differing texts a group of s shared texts may hold."""
    half, ninety = (s + 1) // 2, (9 * s + 9) // 10
    return {"under_50": (1, half - 1), "from_50_to_90": (half, ninety - 1),
            "from_90": (ninety, s - 1), "wholly_translated": (s, s)}[name]


def shared_keys(english, rows):
    """group -> [(number, text)] of the non-empty texts both hold, and the
    keys whose locale text differs."""
    shared, differing = collections.defaultdict(list), set()
    for r in rows:
        if r.kind != "message" or not r.text:
            continue
        e = english.get((r.group, r.number))
        if not e:
            continue
        shared[r.group].append((r.number, e))
        if r.text != e:
            differing.add((r.group, r.number))
    return shared, differing


def plan_locale(code, english, rows, doc, english_only, title_numbers, usage, retired,
                kept, previous):
    shared, differing = shared_keys(english, rows)
    kept_in = collections.Counter(g for g, n in kept if (g, n) not in differing)
    target = int(doc["locales", code, "differing"])
    counts = {b: int(doc["translation_state", code, b]) for b in
              ("under_50", "from_50_to_90", "from_90", "wholly_translated")}
    counts["from_90"] -= counts["wholly_translated"]
    groups = sorted((g for g in shared if g not in english_only.get(code, set())),
                    key=lambda g: (len(shared[g]), g))
    if sum(counts.values()) != len(groups):
        raise SystemExit(f"{code}: {len(groups)} groups to translate, the figures give "
                         f"{sum(counts.values())}")
    # Bands by size: the smallest groups finished, the largest still mostly
    # English, the 90 % band among the larger of the rest (a band must be
    # able to hold its share: 90 % but not all needs ten texts or more).
    # Where the locale's total cannot be reached so, the groups still mostly
    # English are taken among the smaller ones instead.
    held = {g: sum(1 for n, _ in shared[g] if (g, n) in differing) for g in groups}
    want = target - sum(1 for k in differing if k[0] in english_only.get(code, set()))

    def top(b, g):
        """The most differing texts group g can hold in band b."""
        return min(band_range(b, len(shared[g]))[1], len(shared[g]) - kept_in[g])

    def assign(english_largest):
        assigned = {}
        rest = list(groups)
        # A group with keys kept in English cannot be wholly translated.
        finished = [g for g in rest if not kept_in[g]][:counts["wholly_translated"]]
        for g in finished:
            assigned[g] = "wholly_translated"
        rest = [g for g in rest if g not in assigned]
        if english_largest:
            mostly_english = rest[len(rest) - counts["under_50"]:] if counts["under_50"] else []
        else:
            mostly_english = [g for g in rest if len(shared[g]) >= 3][:counts["under_50"]]
        for g in mostly_english:
            assigned[g] = "under_50"
        rest = [g for g in rest if g not in assigned]
        big = [g for g in rest if len(shared[g]) >= 10]
        for g in big[len(big) - counts["from_90"]:] if counts["from_90"] else []:
            assigned[g] = "from_90"
        for g in rest:
            assigned.setdefault(g, "from_50_to_90")
        return assigned

    def feasible(b, g):
        lo, _ = band_range(b, len(shared[g]))
        return max(lo, held[g]) <= top(b, g)

    def bounds(assigned):
        lo = sum(max(band_range(assigned[g], len(shared[g]))[0], held[g]) for g in groups)
        hi = sum(top(assigned[g], g) for g in groups)
        return lo, hi

    assigned = assign(True)
    if kept and previous:
        # Translation has begun: each group keeps the band of the plan it
        # was translated by, where its kept keys allow.
        earlier = {g: band(sum(1 for n, _ in shared[g] if (g, n) in previous), len(shared[g]))
                   for g in groups}
        if collections.Counter(earlier.values()) == collections.Counter(assigned.values()):
            assigned = earlier
    # A group that its kept keys leave short of its band trades bands with
    # one that can take its place.
    for g in groups:
        if feasible(assigned[g], g):
            continue
        for h in groups:
            a, b = assigned[g], assigned[h]
            if a != b and feasible(b, g) and feasible(a, h):
                assigned[g], assigned[h] = b, a
                break
    # Where the total lies outside what the bands can hold, trade the bands
    # of two groups, the swap that moves the bound most first.
    for _ in range(len(groups) ** 2):
        lo, hi = bounds(assigned)
        if lo <= want <= hi:
            break
        best = None
        for g in groups:
            for h in groups:
                a, b = assigned[g], assigned[h]
                if a == b or not feasible(b, g) or not feasible(a, h):
                    continue
                trial = dict(assigned)
                trial[g], trial[h] = b, a
                tlo, thi = bounds(trial)
                gain = thi - hi if hi < want else lo - tlo
                if gain > 0 and (best is None or gain > best[0]):
                    best = (gain, trial)
        if best is None:
            break
        assigned = best[1]
    order = [assigned[g] for g in groups]
    lows, highs = {}, {}
    for g, b in zip(groups, order):
        held = sum(1 for n, _ in shared[g] if (g, n) in differing)
        lo, _ = band_range(b, len(shared[g]))
        hi = top(b, g)
        lows[g], highs[g] = max(lo, held), hi
        if lows[g] > hi:
            raise SystemExit(f"{code}: group {g} already differs at {held} keys, more than its band allows")
    d = dict(lows)
    left = want - sum(d.values())
    if left < 0:
        raise SystemExit(f"{code}: the bands cannot hold {want} differing texts "
                         f"(they hold {sum(d.values())} at least)")
    if left > sum(highs[g] - lows[g] for g in groups):
        # The keys kept in English leave the bands too little room: plan the
        # most they hold.
        most = sum(highs.values())
        print(f"make_plan: {code}: the keys kept in English leave room for {most} "
              f"differing texts, the figures give {want}")
        left = most - sum(d.values())
        want = most
    # Share the rest in proportion to each group's room.
    room = {g: highs[g] - lows[g] for g in groups}
    total_room = sum(room.values()) or 1
    for g in groups:
        extra = min(room[g], left * room[g] // total_room)
        d[g] += extra
    left = want - sum(d.values())
    for g in sorted(groups, key=lambda g: -(highs[g] - d[g])):
        if left == 0:
            break
        step = min(left, highs[g] - d[g])
        d[g] += step
        left -= step
    plan = set(k for k in differing)
    for g in groups:
        def priority(item):
            n, text = item
            if (g, n) in differing:
                return (0, 0, n)
            if n in title_numbers.get(g, set()):
                return (1, 0, n)
            if text in retired:
                return (4, 0, n)
            if len(text) <= 30 and "%" not in text:
                return (2, -usage[text], n)
            return (3, 0, n)
        free = [item for item in shared[g] if (g, item[0]) not in kept or (g, item[0]) in differing]
        chosen = sorted(free, key=priority)[:d[g]]
        plan.update((g, n) for n, _ in chosen)
    return plan, shared


def balance(plan, shared, protected, targets, english_of, kept=frozenset()):
    """Trades planned keys for unplanned ones of the same group, so that the
    planned English texts hold the key-level features the locale's figures
    need; the groups' counts stay. Returns the features still off."""
    feats = {}
    for g, items in shared.items():
        for n, text in items:
            feats[g, n] = features(text)
    def totals():
        t = collections.Counter()
        for k in plan:
            if k in feats:
                t.update(feats[k])
        return t
    current = totals()
    def cost(c):
        return sum(abs(c[f] - v) * (3 if f in SEVERITY else 1) for f, v in targets.items())
    by_group = collections.defaultdict(list)
    for g, items in shared.items():
        for n, _ in items:
            by_group[g].append((g, n))
    best_cost = cost(current)
    improved = True
    rounds = 0
    while improved and best_cost > 0 and rounds < 50:
        improved = False
        rounds += 1
        for f, want in targets.items():
            if current[f] == want:
                continue
            need_more = current[f] < want
            for g, keys in by_group.items():
                if current[f] == want:
                    break
                planned = [k for k in keys if k in plan and k not in protected]
                free = [k for k in keys if k not in plan and k not in kept]
                outs = [k for k in planned if (feats[k][f] > 0) != need_more]
                ins = [k for k in free if (feats[k][f] > 0) == need_more]
                for k_out in outs:
                    if not ins or current[f] == want:
                        break
                    for k_in in ins:
                        trial = current.copy()
                        trial.subtract(feats[k_out])
                        trial.update(feats[k_in])
                        c = cost(trial)
                        if c < best_cost:
                            plan.discard(k_out)
                            plan.add(k_in)
                            ins.remove(k_in)
                            current, best_cost = trial, c
                            improved = True
                            break
    return {f: (current[f], v) for f, v in targets.items() if current[f] != v}


def figures_of(plan, shared, code, english_only):
    bands = collections.Counter()
    for g, items in shared.items():
        d = sum(1 for n, _ in items if (g, n) in plan)
        bands[band(d, len(items))] += 1
        if g in english_only.get(code, set()) and d:
            bands["planned_in_english_group"] += 1
    bands["from_90"] += bands["wholly_translated"]
    return len(plan), bands


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args(argv)
    doc, english_only, title_numbers, retired = documented(), wholly_english(), titles(), placeholders()
    english = {(r.group, r.number): r.text for r in catalog_io.english_rows(ROOT / "catalogs" / "en")
               if r.kind == "message"}
    usage = collections.Counter(english.values())
    faults = 0
    for code in LOCALES:
        rows = catalog_io.locale_rows(ROOT / "catalogs" / "en", ROOT / "catalogs" / code)
        path = PLAN_DIR / f"{code}.txt"
        if args.check:
            shared, _ = shared_keys(english, rows)
            plan = read_plan(path)
        else:
            kept = kept_english(code)
            plan, shared = plan_locale(code, english, rows, doc, english_only, title_numbers,
                                       usage, retired, kept, read_plan(path))
            _, already = shared_keys(english, rows)
            off = balance(plan, shared, already, key_targets().get(code, {}), english, kept)
            for f, (got, want) in off.items():
                print(f"make_plan: {code}: {f}: {got} planned keys, the figures need {want}")
            PLAN_DIR.mkdir(exist_ok=True)
            path.write_text(f"# The keys that {code} words its own way; written by "
                            "tools/plan/make_plan.py.\n"
                            + "".join(f"{g}/{n}\n" for g, n in sorted(plan)))
        total, bands = figures_of(plan, shared, code, english_only)
        if args.check:
            held = collections.Counter()
            for g, n in plan:
                if (g, n) in english:
                    held.update(features(english[g, n]))
            for f, want in key_targets().get(code, {}).items():
                if held[f] != want:
                    print(f"make_plan: {code}: open: {f}: {held[f]} planned keys, "
                          f"the figures need {want}")
        wanted = {b: int(doc["translation_state", code, b]) for b in
                  ("wholly_english", "under_50", "from_50_to_90", "from_90", "wholly_translated")}
        got = {b: bands[b] for b in wanted}
        documented_total = int(doc["locales", code, "differing"])
        # Keys kept in English may leave a locale short of its total, never
        # beyond it.
        reached = total == documented_total or (
            total < documented_total and kept_english(code))
        ok = reached and got == wanted and not bands["planned_in_english_group"]
        faults += not ok
        print(f"make_plan: {code}: {total} keys (documented {doc['locales', code, 'differing']}), "
              + ", ".join(f"{b} {got[b]}/{wanted[b]}" for b in wanted)
              + ("" if ok else "  OFF"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

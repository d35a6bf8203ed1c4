#!/usr/bin/env python3
"""Writes each level's own pressure (item chances and share of special zombies) from
one number per level, kept in tools/balance/pressure.txt.

  tools/balance/shape-levels.py [--content DIR] [--pressure FILE]
  tools/balance/shape-levels.py --tune VISITS.jsonl [--gain G] ...

Levels 1-3 are written by hand. Pressure p (0 to 2) gives every listed kind that carries an item a hat, weapon or shield
with chance min(1, p) and makes min(100, 50 p) % of the zombies special. Kinds, bosses,
waves and backgrounds stay as the level files have them.

--tune reads the visits of a campaign run (holdline-balance --campaign --visits FILE),
compares each level's first-try win rate on each difficulty with the curve aimed at
(--weights says how much each difficulty counts) and moves the level's pressure by G per 100 points it is off (a level
won too often gets more), then writes the table and the levels.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = 45
EASY_FLOOR = 90
FIRST_TUNED = 4  # levels 1-3 are the walk-through, written by hand


def target(level):
    """First-try win rate aimed at per difficulty: easy, normal, nightmare."""
    t = max(0.0, (level - 3) / 42.0)
    return (97 - 7 * t, 100 - 40 * t, 100 - 65 * t)


def read_pressure(path):
    table = {}
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if line:
                table[int(line[0])] = float(line[1])
    missing = [n for n in range(FIRST_TUNED, LEVELS + 1) if n not in table]
    if missing:
        sys.exit(f"{path}: no pressure for level {missing[0]}")
    return table


def write_pressure(path, table):
    with open(path) as f:
        head = [line for line in f if line.startswith("#")]
    with open(path, "w") as f:
        f.writelines(head)
        for n in range(FIRST_TUNED, LEVELS + 1):
            f.write(f"{n} {table[n]:.2f}\n")


def shape(content, table):
    for n in range(FIRST_TUNED, LEVELS + 1):
        path = os.path.join(content, "levels", f"level_{n}.json")
        with open(path) as f:
            level = json.load(f)
        p = min(2.0, max(0.0, table[n]))
        chance = round(min(1.0, p), 2)
        for z in level["LIST_ZOMBIE_IN_LEVEL"]:
            for item, share in (("eHat", "fPercent_HasHat"), ("eWeapon", "fPercent_HasWeapon"),
                                ("eShield", "fPercent_HasShield")):
                z[share] = chance if not z[item].startswith("NO_") else 0.0
        level["iConfigSpecialStatus"] = int(round(min(100.0, 50.0 * p)))
        with open(path, "w") as f:
            json.dump(level, f, ensure_ascii=False, indent=2)
            f.write("\n")


def tune(table, visits, gain, weights):
    won, stuck = {}, set()
    for line in open(visits):
        v = json.loads(line)["visit"]
        won.setdefault((v["level"], v["difficulty"]), []).append(1.0 if v["first_try_won"] else 0.0)
        if not v["won"]:
            stuck.add((v["level"], v["difficulty"]))
    error = {}
    for n in range(1, LEVELS + 1):
        off = []
        for d in range(3):
            if won.get((n, d)) and weights[d] > 0:
                e = 100 * sum(won[(n, d)]) / len(won[(n, d)]) - target(n)[d]
                # A campaign that gave up on the level counts as a wide miss.
                off.append((weights[d], min(e, -40.0) if (n, d) in stuck else e))
        error[n] = sum(w * e for w, e in off) / sum(w for w, _ in off) if off else 0.0
        # Easy must stay above its floor whatever the others say.
        if won.get((n, 0)):
            easy = 100 * sum(won[(n, 0)]) / len(won[(n, 0)])
            if easy < EASY_FLOOR:
                error[n] = min(error[n], easy - EASY_FLOOR)
    for n in range(FIRST_TUNED, LEVELS + 1):
        # Mostly the level's own miss, some of its neighbours': sixteen seeds are noisy.
        near = [error[m] for m in (n - 1, n + 1) if FIRST_TUNED <= m <= LEVELS]
        e = 0.7 * error[n] + 0.3 * sum(near) / len(near)
        table[n] = min(2.0, max(0.0, table[n] + gain * e / 100.0))
        print(f"level {n:2d}: {error[n]:+6.1f} points, pressure {table[n]:.2f}")
    return table


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--content", default=os.path.join(HERE, "..", "..", "content"))
    ap.add_argument("--pressure", default=os.path.join(HERE, "pressure.txt"))
    ap.add_argument("--tune", metavar="VISITS")
    ap.add_argument("--gain", type=float, default=1.5)
    ap.add_argument("--weights", default="1,1,1", help="how much each difficulty's miss counts: easy,normal,nightmare")
    a = ap.parse_args()
    table = read_pressure(a.pressure)
    if a.tune:
        table = tune(table, a.tune, a.gain, [float(w) for w in a.weights.split(",")])
        write_pressure(a.pressure, table)
    shape(a.content, table)


if __name__ == "__main__":
    main()

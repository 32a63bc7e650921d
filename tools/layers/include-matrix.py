#!/usr/bin/env python3
"""Prints which game folders include which: a row per including folder, a column per included one,
the number of #include lines between them. Pairs that include each other both ways are counted at the
end. A measuring aid for the layering of the game's folders; it changes nothing.
    tools/layers/include-matrix.py [REPO]"""
import os
import re
import subprocess
import sys

FOLDERS = ["engine", "core", "kickscene", "ai", "simulation", "matchday", "career", "progression", "modes",
           "replay", "services", "debug"]

repo = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
files = subprocess.check_output(["git", "-C", repo, "ls-files", "*.cpp", "*.h"]).decode().split()
counts = {(a, b): 0 for a in FOLDERS for b in FOLDERS}
include = re.compile(r'\s*#\s*include\s+"([^"/]+)/')
for f in files:
    top = f.split("/")[0]
    if top not in FOLDERS:
        continue
    with open(os.path.join(repo, f), errors="ignore") as fh:
        for line in fh:
            m = include.match(line)
            if m and m.group(1) in FOLDERS and m.group(1) != top:
                counts[(top, m.group(1))] += 1
short = [f[:5] for f in FOLDERS]
print("%-12s" % "" + "".join("%7s" % s for s in short))
for a in FOLDERS:
    print("%-12s" % a + "".join("%7s" % (counts[(a, b)] or ".") for b in FOLDERS))
game = [f for f in FOLDERS if f != "engine"]
pairs = [(a, b) for i, a in enumerate(game) for b in game[i + 1:]]
both = [p for p in pairs if counts[p] and counts[(p[1], p[0])]]
print("game folder pairs: %d, including each other both ways: %d" % (len(pairs), len(both)))
engine_up = sum(counts[("engine", b)] for b in game)
print("engine includes of game folders: %d" % engine_up)

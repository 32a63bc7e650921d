#!/usr/bin/env python3
"""Prints which game folders include which: a row per including folder, a column per included one,
the number of #include lines between them. Pairs that include each other both ways are counted at the
end. Then the same for the folders' rules alone (files outside ui/ and scene/ including the rules of
another folder), where no pair may go both ways. A measuring aid for the layering of the game's
folders; it changes nothing.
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

# The rules alone: a file outside ui/ and scene/ including another folder's file outside them.
def rules_part(path):
    parts = path.split("/")
    return not (len(parts) > 2 and parts[1] in ("ui", "scene"))


rules = {(a, b): 0 for a in game for b in game}
full = re.compile(r'\s*#\s*include\s+"(([^"/]+)/[^"]+)"')
for f in files:
    top = f.split("/")[0]
    if top not in game or top == "debug" or not rules_part(f):
        continue
    with open(os.path.join(repo, f), errors="ignore") as fh:
        for line in fh:
            m = full.match(line)
            if m and m.group(2) in game and m.group(2) != top and rules_part(m.group(1)):
                rules[(top, m.group(2))] += 1
rules_folders = [g for g in game if g != "debug"]
print()
print("rules only:")
print("%-12s" % "" + "".join("%7s" % g[:5] for g in rules_folders))
for a in rules_folders:
    print("%-12s" % a + "".join("%7s" % (rules[(a, b)] or ".") for b in rules_folders))
rpairs = [(a, b) for i, a in enumerate(rules_folders) for b in rules_folders[i + 1:]]
rboth = [p for p in rpairs if rules[p] and rules[(p[1], p[0])]]
print("rules folder pairs: %d, including each other both ways: %d%s" %
      (len(rpairs), len(rboth), "".join(" %s<->%s" % p for p in rboth)))

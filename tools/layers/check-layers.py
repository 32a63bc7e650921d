#!/usr/bin/env python3
"""Fails when a file breaks the layering of the game's folders, naming the file and the include.

The rules of a game folder (every file outside its ui/ or scene/ sub-folder: records, rules, data
readers) include nothing that shows: no header under any folder's ui/ or scene/, none of engine/ui or
engine/render, and not the template registry (engine/core/Templates.h). The engine includes no game
folder. Only debug/, app/ and the tests, benchmarks and fuzzers include debug/.
    tools/layers/check-layers.py [REPO]"""
import os
import re
import subprocess
import sys

GAME = ["core", "kickscene", "ai", "simulation", "matchday", "career", "progression", "modes", "replay",
        "services"]
SHOWN = ("engine/ui/", "engine/render/", "engine/core/Templates.h")
MAY_USE_DEBUG = ("debug/", "app/", "tests/", "bench/", "fuzz/")

repo = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
files = subprocess.check_output(["git", "-C", repo, "ls-files", "*.cpp", "*.h"]).decode().split()
include = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def shows(path):
    """A path inside a game folder's ui/ or scene/ part."""
    parts = path.split("/")
    return len(parts) > 2 and parts[0] in GAME and parts[1] in ("ui", "scene")


findings = []
for f in files:
    top = f.split("/")[0]
    rules = top in GAME and not shows(f)
    with open(os.path.join(repo, f), errors="ignore") as fh:
        for number, line in enumerate(fh, 1):
            m = include.match(line)
            if not m:
                continue
            inc = m.group(1)
            inc_top = inc.split("/")[0]
            if rules and (inc.startswith(SHOWN) or shows(inc)):
                findings.append("%s:%d: a rules file includes what is shown: %s" % (f, number, inc))
            if top == "engine" and inc_top in GAME + ["debug"]:
                findings.append("%s:%d: the engine includes a game folder: %s" % (f, number, inc))
            if inc_top == "debug" and not f.startswith(MAY_USE_DEBUG):
                findings.append("%s:%d: shipping code includes a debug aid: %s" % (f, number, inc))

for line in findings:
    print(line)
if findings:
    print("layers FAILED: %d include(s) against the layering" % len(findings))
    sys.exit(1)
print("layers ok: %d files checked" % len(files))

#!/usr/bin/env python3
"""Counts the game's mutable statics (a rough, line-based count): static data members and function-local
statics that are neither const nor constexpr, in the game folders (not engine/, tests, tools). Also
counts the reads of the global career record (CookieForLeague::currentLeagueData()). A measuring aid
for the redesign that passes the career and the session as values; it changes nothing.
    tools/layers/mutable-statics.py [REPO] [--list]"""
import os
import re
import subprocess
import sys

FOLDERS = ["core", "kickscene", "ai", "simulation", "matchday", "career", "progression", "modes", "replay",
           "services", "debug", "app"]
args = [a for a in sys.argv[1:] if not a.startswith("--")]
repo = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..")
listing = "--list" in sys.argv
files = subprocess.check_output(["git", "-C", repo, "ls-files", "*.cpp", "*.h"]).decode().split()
static_var = re.compile(r"^\s*(?:inline\s+)?static\s+(?:inline\s+)?(?!constexpr|const\b|void\b|bool\s+\w+\s*\()"
                        r"[\w:<>,\s\*&]+?\b(\w+)\s*(?:=|\{|;|\[)")
func_like = re.compile(r"\w+\s*\([^)]*\)\s*(?:const)?\s*(?:override)?\s*[;{]")
found = []
reads = 0
per_folder = {}
for f in files:
    top = f.split("/")[0]
    if top not in FOLDERS:
        continue
    with open(os.path.join(repo, f), errors="ignore") as fh:
        for n, line in enumerate(fh, 1):
            if "currentLeagueData()" in line:
                reads += 1
                per_folder.setdefault(top, set()).add(f)
            code = line.split("//")[0]
            if "static" not in code or "const" in code.split("=")[0]:
                continue
            if func_like.search(code.split("=")[0]) or "static_assert" in code or "static_cast" in code:
                continue
            m = static_var.match(code)
            if m:
                found.append("%s:%d: %s" % (f, n, line.strip()))
if listing:
    print("\n".join(found))
print("mutable statics: %d" % len(found))
print("global career reads (currentLeagueData()): %d lines in %d files" %
      (reads, sum(len(v) for v in per_folder.values())))

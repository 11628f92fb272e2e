#!/usr/bin/env python3
"""Applies each mutant of a list to a scratch copy of the tree, builds the
tests that can see it and runs them: a mutant is killed when a test fails (or
does not build or ends by a signal or the time limit), and survives when they
all pass. Prints one line per mutant and the count of survivors.

The list (tools/mutants.tsv by default) has a row per mutant: the file, a
text found exactly once in it, the text that replaces it, and what the mutant
changes. The scratch copy lives in build/mutation/ and is brought up to date
with the worktree before each run, uncommitted changes included; it is built
with the dev preset (warnings not errors), so ccache serves what the worktree's build compiled.

usage: tools/mutation_sample.py [--list FILE] [--only SUBSTRING]
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRATCH = ROOT / "build" / "mutation" / "tree"

# The tests that can see a change under each folder, the quickest to fail first.
TESTS = {
    "tools": ["tools/test_brixo_calc"],
    "spool": ["spool/test_spool", "tools/test_brixo_calc"],
    "calc": ["calc/test_calc", "spool/test_spool", "tools/test_brixo_calc"],
}
TIME_LIMIT = 300


def sync_scratch():
    """Copies the worktree's tracked files into the scratch tree, leaving the
    files that did not change untouched so the build stays incremental."""
    listed = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, check=True, capture_output=True).stdout
    for name in filter(None, listed.decode().split("\0")):
        source, target = ROOT / name, SCRATCH / name
        if not source.is_file():
            continue
        if target.is_file() and filecmp.cmp(source, target, shallow=False):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, target)


def read_mutants(path):
    mutants = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4:
            sys.exit(f"{path}:{number}: expected 4 tab-separated fields, found {len(fields)}")
        mutants.append({"line": number, "file": fields[0], "text": fields[1], "replacement": fields[2],
                        "what": fields[3]})
    return mutants


def run(command, **options):
    try:
        return subprocess.run(command, cwd=SCRATCH, capture_output=True, timeout=TIME_LIMIT, **options).returncode
    except subprocess.TimeoutExpired:
        return "timeout"


def verdict(mutant):
    """'killed by …', 'survived', or an error in the list."""
    path = SCRATCH / mutant["file"]
    original = path.read_text()
    if original.count(mutant["text"]) != 1:
        return f"list error: the text is found {original.count(mutant['text'])} times"
    tests = TESTS[mutant["file"].split("/")[0]]
    path.write_text(original.replace(mutant["text"], mutant["replacement"]))
    try:
        targets = [test.split("/")[1] for test in tests]
        if run(["cmake", "--build", "--preset", "dev", "--target", *targets]) != 0:
            return "no verdict: does not build"
        for test in tests:
            status = run([f"build/dev/tests/{test}", "--gtest_brief=1"])
            if status != 0:
                return f"killed by {test.split('/')[1]} ({status})"
        return "survived"
    finally:
        path.write_text(original)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", type=Path, default=ROOT / "tools" / "mutants.tsv")
    parser.add_argument("--only", default="", help="run only the mutants whose file or text contains this")
    arguments = parser.parse_args()
    mutants = [m for m in read_mutants(arguments.list)
               if arguments.only in m["file"] or arguments.only in m["text"]]
    sync_scratch()
    # A warning that a mutant provokes is no test's catch.
    if run(["cmake", "--preset", "dev", "-DBRIXO_WERROR=OFF"]) != 0:
        sys.exit("mutation: cmake --preset dev failed in the scratch tree")
    survivors = 0
    for mutant in mutants:
        result = verdict(mutant)
        survivors += result == "survived"
        print(f"{result:40} {mutant['file']}: {mutant['what']} (list line {mutant['line']})", flush=True)
        if result.startswith("list error"):
            sys.exit(1)
    print(f"mutation: {len(mutants) - survivors} of {len(mutants)} killed, {survivors} survived")


if __name__ == "__main__":
    main()

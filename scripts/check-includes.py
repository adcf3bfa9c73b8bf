#!/usr/bin/env python3
"""Checks that every #include in src/ and tests/ points down the folder order.

    platform <- common <- env <- records <- templates <- services
             <- the feature folders, in the order of ORDER <- mainwindow <- app

A file may include its own folder and every folder listed before it in ORDER;
no two folders include each other. A test of folder X may include what src/X may
include and tests/support; tests/support and tests/app may include any folder
of src.

A folder that is not in ORDER below is a violation wherever it is included:
a new folder takes its place in the order on purpose, not by accident.

A sub-folder listed in ORDER as "folder/part" has a place of its own, and the
rule holds between it and the folder's other files (listed as "folder"): env's
INI engine (env/ini) comes before the rest of env, the multi-user files
(env/multiuser) after it. A test of the folder may include every part of it.

Usage: check-includes.py [ROOT]   (ROOT defaults to this checkout)
Exit status: 0 clean, 1 violations (one line each), 2 usage error.
"""

import os
import re
import sys

# The folders of src/, one a line, lower first. A folder may include the
# folders listed before it, never one listed after it. A feature that must
# start a command of a later one does so through the window's menu by entry
# name (records/WindowMenu.h) or a hook the later folder installs at start-up.
ORDER = [
    "platform",     # the stand-in for the Windows platform and the VB runtime
    "common",       # helpers that read no settings and know no window
    "env/ini",      # the INI layer: the profile functions and the engine under them
    "env",          # the program environment, settings and the helpers that read them
    "env/multiuser",  # the reservation of address files and the one running copy
    "records",      # the address record and file, the record list, the window's interface
    "templates",    # placeholders, masks and templates
    "services",     # what features share: catalogues, links, mail, print engine, log viewer, pick list
    "journal",      # the month sheet and tasks
    "fields",       # the field boxes' commands
    "printing",     # envelopes, labels and lists
    "banking",      # payments and bank details
    "search",       # finding addresses
    "documents",    # documents and the family's other programs
    "mail",         # e-mail and newsletters
    "exchange",     # import and export
    "telephony",    # dialling and the phone exports
    "maintenance",  # data maintenance, quality and synchronisation
    "settings",     # the settings dialog and the program update
    "trade",        # online trade import
    "office",       # order and payment office
    "mainwindow",   # the form Main and its parts
    "app",          # the executable
]

LAYERS = {folder: rank for rank, folder in enumerate(ORDER)}


def layer_of(parts):
    """The entry of ORDER that the folders `parts` (below src/) belong to: a
    listed sub-folder, else the top folder ("" for none)."""
    if len(parts) >= 2 and f"{parts[0]}/{parts[1]}" in LAYERS:
        return f"{parts[0]}/{parts[1]}"
    return parts[0] if parts else ""


def top_of(layer):
    return layer.split("/")[0]


def highest_part(folder):
    """The last entry of ORDER that is `folder` or one of its sub-folders."""
    parts = [f for f in ORDER if top_of(f) == folder]
    return max(parts, key=LAYERS.get) if parts else folder

# Test folders that are not the test of one src folder.
TEST_SUPPORT = "support"
TEST_ANY = {"support", "app"}   # may include every folder of src
TEST_DATA = {"fixtures"}        # data, not compiled

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')


def may_include(owner, target):
    """Whether src/<owner> may include src/<target>; both must be in LAYERS."""
    return owner == target or LAYERS[target] < LAYERS[owner]


def include_lines(path):
    """Yields (line number, bracket, include path), skipping block comments."""
    in_comment = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            text = line
            if in_comment:
                end = text.find("*/")
                if end < 0:
                    continue
                text = text[end + 2:]
                in_comment = False
            # A block comment opening after code on this line hides the next lines.
            start = text.find("/*")
            if start >= 0 and text.find("*/", start + 2) < 0:
                in_comment = True
                text = text[:start]
            m = INCLUDE.match(text)
            if m:
                yield number, m.group(1), m.group(2)


class Owner:
    """The folder a scanned file belongs to and what it may therefore include."""

    def __init__(self, area, folder):
        self.area = area      # "src" or "tests"
        # src: its entry of ORDER; tests: the first folder below tests ("" for
        # a file directly in it)
        self.folder = folder
        self.name = folder if area == "src" else f"tests/{folder}"

    def verdict(self, target):
        """None if the folder `target` may be included, else why not (or "")."""
        if self.area == "tests":
            if self.folder in TEST_ANY:
                if target in LAYERS or target == TEST_SUPPORT:
                    return None
                return f"{target} is not in ORDER"
            if target == TEST_SUPPORT or top_of(target) == self.folder:
                return None
            if self.folder not in LAYERS:
                return f"{self.name} is the test of no folder in ORDER"
        elif target == self.folder:
            return None
        owner = self.folder if self.area == "src" else highest_part(self.folder)
        if owner not in LAYERS:
            return f"{owner or 'src'} is not in ORDER"
        if target not in LAYERS:
            return f"{target} is not in ORDER"
        return None if may_include(owner, target) else f"{target} comes after {owner} in ORDER"


def scanned_files(root):
    for area in ("src", "tests"):
        top = os.path.join(root, area)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            rel = os.path.relpath(dirpath, top)
            parts = [] if rel == "." else rel.split(os.sep)
            if area == "tests" and parts and parts[0] in TEST_DATA:
                dirnames[:] = []
                continue
            for name in sorted(filenames):
                if name.endswith((".cpp", ".h")):
                    folder = layer_of(parts) if area == "src" else (parts[0] if parts else "")
                    yield os.path.join(dirpath, name), Owner(area, folder)


def target_folder(root, path, bracket, include):
    """The top folder below src/ or tests/ that `include` reaches, or "" for a
    bare name that reaches no file."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), include))
    # The compiler finds a quoted include beside the including file first, and
    # a path with ".." is judged by where it lands, so it cannot slip past the
    # folder rule.
    if (include.startswith(".") or ".." in include.split("/")
            or (bracket == '"' and os.path.isfile(beside))):
        landed = os.path.relpath(beside, root)
        parts = landed.split(os.sep)
        if len(parts) >= 3 and parts[0] == "src":
            return layer_of(parts[1:-1])
        if len(parts) >= 3 and parts[0] == "tests":
            return parts[1]
        return landed
    return layer_of(include.split("/")[:-1]) if "/" in include else ""


def names_a_folder(include):
    """Whether an include spelt <folder/...> reaches into src/ or tests/support."""
    first, slash, _ = include.partition("/")
    return bool(slash) and (first in LAYERS or first == TEST_SUPPORT)


def check(root):
    violations, count = [], 0
    for path, owner in scanned_files(root):
        count += 1
        rel = os.path.relpath(path, root)
        for number, bracket, include in include_lines(path):
            if bracket == "<" and not names_a_folder(include):
                continue  # a system or library header
            target = target_folder(root, path, bracket, include)
            if target == "":
                why = f"no {include} beside it in {os.path.dirname(rel)}"
            else:
                why = owner.verdict(target)
                if why is None:
                    continue
            note = f" ({why})" if why else ""
            violations.append(f"{rel}:{number}: {owner.name} may not include {include}{note}")
    return violations, count


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if not os.path.isdir(os.path.join(root, "src")):
        print(f"check-includes: {root} has no src folder", file=sys.stderr)
        return 2
    violations, count = check(root)
    for line in violations:
        print(line)
    if violations:
        print(f"check-includes: {len(violations)} includes against the folder order", file=sys.stderr)
        return 1
    print(f"check-includes: OK, the includes of {count} files follow the folder order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

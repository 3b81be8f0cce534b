#!/usr/bin/env python3
"""Checks the include lines of the source tree against its layers.

Each folder of the programs may include only folders of lower layers (the order below), so
no include points up a layer and no two folders can include each other. The rules
(game/world, game/fight, game/career, game/saves) and their tests reach neither the kit,
not even through a header of shared/, nor the services and screens above them. Of the
programs only kit/ names SDL, OpenGL, X11 or a codec header (the tools beside them may: the
asset generators write the files, the kit's tests and the benchmarks drive a real X server). The launcher, the asset generators and the kit's tests never include the game.

    check_layers.py [SOURCE_DIR] [--graph]

Exits 1 after listing every include that breaks a rule; --graph prints the folder graph.
"""
import os
import re
import sys

# Lowest first. A folder may include its own files and those of folders before it.
LAYERS = [
    "kit",
    "shared",
    "game/world",
    "game/fight",
    "game/career",
    "game/saves",
    "game/services",
    "game/screens",
    "game",  # main.cpp
]
RULES = ("game/world/", "game/fight/", "game/career/", "game/saves/")
RULES_TESTS = ("tests/world/", "tests/fight/", "tests/career/", "tests/saves/")
ABOVE_THE_RULES = ("kit/", "game/services/", "game/screens/")
NEVER_THE_GAME = ("launcher/", "assets/", "tests/launcher/", "tests/kit/", "tests/shared/")
PLATFORM_ALLOWED = ("kit/", "tests/kit/", "assets/generators/", "bench/")
PLATFORM_HEADER = re.compile(r"^(SDL|GL/|X11/|png|jpeglib|jerror|vorbis/|ogg/|zlib)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
SOURCE = (".h", ".cpp")


def folder_of(path):
    return os.path.dirname(path)


def layer_of(path):
    """The layer a file of the programs stands in, or None for tests and tools."""
    folder = folder_of(path)
    return folder if folder in LAYERS else None


def sources(root):
    for top in ("kit", "shared", "game", "launcher", "tests", "bench", "assets"):
        for base, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if not d.startswith((".", "_"))]
            for name in files:
                if name.endswith(SOURCE):
                    yield os.path.relpath(os.path.join(base, name), root)


def resolve(root, including, name):
    """The tree file a quoted include names: beside the including file, from the tree's
    root, or from tests/ (where the test programs add it to the include path)."""
    for base in (folder_of(including), "", "tests"):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def read_includes(root, files):
    quoted, angled = {}, {}
    for path in files:
        quoted[path], angled[path] = [], []
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                if match.group(1) == "<":
                    angled[path].append((number, match.group(2)))
                    continue
                target = resolve(root, path, match.group(2))
                if target:
                    quoted[path].append((number, target))
    return quoted, angled


def reaches_above_the_rules(path, quoted, seen):
    """The chain of includes from `path` to the kit, a service or a screen, or None."""
    if path in seen:
        return None
    seen.add(path)
    for _, target in quoted.get(path, []):
        if target.startswith(ABOVE_THE_RULES):
            return [target]
        chain = reaches_above_the_rules(target, quoted, seen)
        if chain:
            return [target] + chain
    return None


def check(root):
    files = sorted(sources(root))
    quoted, angled = read_includes(root, files)
    problems = []
    for path in files:
        layer = layer_of(path)
        for number, target in quoted[path]:
            target_layer = layer_of(target)
            where = f"{path}:{number}: includes {target}"
            if layer and target_layer and LAYERS.index(target_layer) > LAYERS.index(layer):
                problems.append(f"{where}, which stands above {layer}")
            if path.startswith(NEVER_THE_GAME) and target.startswith("game/"):
                problems.append(f"{where}: only the game and its tests include the game")
        if path.startswith(RULES + RULES_TESTS):
            chain = reaches_above_the_rules(path, quoted, set())
            if chain:
                route = f" through {' -> '.join(chain[:-1])}" if len(chain) > 1 else ""
                problems.append(f"{path}: the rules reach {chain[-1]}{route}")
        if not path.startswith(PLATFORM_ALLOWED):
            for number, name in angled[path]:
                if PLATFORM_HEADER.match(name):
                    problems.append(f"{path}:{number}: <{name}> belongs to kit/ alone")
    return files, quoted, problems


def folder_graph(files, quoted):
    edges = {}
    for path in files:
        if path.startswith("tests/"):
            continue
        for _, target in quoted[path]:
            source, destination = folder_of(path), folder_of(target)
            if source != destination:
                edges.setdefault(source, {}).setdefault(destination, 0)
                edges[source][destination] += 1
    lines = []
    for source in sorted(edges):
        targets = ", ".join(f"{d} ({n})" for d, n in sorted(edges[source].items()))
        lines.append(f"{source} -> {targets}")
    return lines


def main(arguments):
    root = next((a for a in arguments if not a.startswith("--")), os.path.join(os.path.dirname(__file__), ".."))
    root = os.path.abspath(root)
    files, quoted, problems = check(root)
    if "--graph" in arguments:
        print("\n".join(folder_graph(files, quoted)))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layers: {' < '.join(LAYERS)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""The include structure of the game's units (a .h/.cpp pair under game/ counts as one unit).

Prints the figures the main scene's reach is judged by: how many game files include
shop/GameScene.h, how many calls of GameScene::getInstance() there are, and the largest group
of units that include each other in a loop (a strongly connected group of the include graph).

  include_cycles.py [--root DIR] [--max-group N] [--max-includers N] [--max-calls N]
                    [--scene-free UNIT ...]

With a --max-* limit it exits 1 when a figure reaches past it, and with --scene-free when one
of the named units (such as "kitchen/MatManager") includes the main scene's header, so a test
can hold the line.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE_EXTENSIONS = (".h", ".cpp", ".h.in")


def game_files(game_dir):
    for folder, _, names in os.walk(game_dir):
        for name in names:
            if name.endswith(SOURCE_EXTENSIONS):
                yield os.path.join(folder, name)


def unit_of(relative):
    for extension in SOURCE_EXTENSIONS:
        if relative.endswith(extension):
            return relative[: -len(extension)]
    return relative


def read_graph(game_dir):
    """{unit: set of units it includes}, and {file: text}."""
    texts = {}
    for path in game_files(game_dir):
        with open(path, encoding="utf-8") as source:
            texts[os.path.relpath(path, game_dir)] = source.read()
    units = {unit_of(f) for f in texts}
    graph = {u: set() for u in units}
    for relative, text in texts.items():
        here = unit_of(relative)
        for included in INCLUDE.findall(text):
            target = unit_of(included)
            if target in units and target != here:
                graph[here].add(target)
    return graph, texts


def strongly_connected_groups(graph):
    """Tarjan's algorithm, iterative so a deep graph needs no deep recursion."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                groups.append(sorted(group))
    return groups


def figures(game_dir):
    graph, texts = read_graph(game_dir)
    includers = sorted(f for f, t in texts.items()
                       if '#include "shop/GameScene.h"' in t and unit_of(f) != "shop/GameScene")
    calls = {f: t.count("GameScene::getInstance()") for f, t in texts.items()}
    calls = {f: n for f, n in calls.items() if n}
    largest = max(strongly_connected_groups(graph), key=len)
    return includers, calls, largest


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--max-group", type=int)
    parser.add_argument("--max-includers", type=int)
    parser.add_argument("--max-calls", type=int)
    parser.add_argument("--scene-free", nargs="*", default=[])
    args = parser.parse_args(argv)
    includers, calls, largest = figures(os.path.join(args.root, "game"))
    total_calls = sum(calls.values())
    print("files including shop/GameScene.h: %d" % len(includers))
    for name in includers:
        print("  " + name)
    print("calls of GameScene::getInstance(): %d in %d files" % (total_calls, len(calls)))
    for name, count in sorted(calls.items()):
        print("  %s %d" % (name, count))
    print("largest include loop: %d units" % len(largest))
    for name in largest:
        print("  " + name)
    faults = []
    if args.max_group is not None and len(largest) > args.max_group:
        faults.append("an include loop of %d units (at most %d)" % (len(largest), args.max_group))
    if args.max_includers is not None and len(includers) > args.max_includers:
        faults.append("%d files include shop/GameScene.h (at most %d)"
                      % (len(includers), args.max_includers))
    if args.max_calls is not None and total_calls > args.max_calls:
        faults.append("%d calls of GameScene::getInstance() (at most %d)"
                      % (total_calls, args.max_calls))
    for name in includers:
        if unit_of(name) in args.scene_free:
            faults.append("%s includes shop/GameScene.h" % name)
    for fault in faults:
        print("too much: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

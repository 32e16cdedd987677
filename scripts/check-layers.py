#!/usr/bin/env python3
"""Checks the include rules of the source tree; exit status 1 on any breach.

    scripts/check-layers.py [--root DIR] layers   the game folders include only downwards, no cycle
    scripts/check-layers.py [--root DIR] engine   src/engine includes only engine, system and library headers
    scripts/check-layers.py [--root DIR] tests    tests/engine and tests/support include no game header

Without a command all three run. The layer order is the one written in
docs/architecture.md ("Layers of the game"); keep the two in step.
"""
import argparse
import collections
import os
import re
import sys

# Bottom to top. A folder may include its own files and the folders of any
# lower rank; folders that share a rank may not include each other.
LAYERS = [
    ['engine'],
    ['model'],
    ['events', 'motion'],
    ['audio', 'persistence', 'feedback'],
    ['economy', 'cloud'],
    ['ads', 'boosters'],
    ['kitchen'],
    ['level'],
    ['energy'],
    ['progression', 'store', 'daily', 'tutorials', 'ui', 'achievements'],
    ['scenes'],
    ['automation'],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
# Headers of the engine that the game may name; everything under src/engine/.
ENGINE_PREFIX = 'engine/'
QUOTED = re.compile(r'\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r'\s*#\s*include\s*<([^>]+)>')


def sources(top):
    for dirpath, _, files in os.walk(top):
        for name in sorted(files):
            if name.endswith(('.h', '.hpp', '.cpp')):
                yield os.path.join(dirpath, name)


def includes(path):
    with open(path, errors='ignore') as f:
        for number, line in enumerate(f, 1):
            m = QUOTED.match(line)
            if m:
                yield number, m.group(1), True
                continue
            m = ANGLED.match(line)
            if m:
                yield number, m.group(1), False


def folder_of(relative):
    return relative.split('/')[0]


def check_layers(root):
    src = os.path.join(root, 'src')
    problems = []
    edges = collections.defaultdict(set)
    for path in sources(src):
        rel = os.path.relpath(path, src)
        here = folder_of(rel)
        if here not in RANK:
            problems.append(f'src/{rel}: the folder "{here}" has no place in the layer order')
            continue
        for number, target, quoted in includes(path):
            if not quoted:
                continue
            there = folder_of(target)
            if there == here:
                continue
            if there not in RANK:
                problems.append(f'src/{rel}:{number}: includes "{target}" from a folder outside the layer order')
                continue
            edges[here].add(there)
            if RANK[there] >= RANK[here]:
                direction = 'beside' if RANK[there] == RANK[here] else 'up'
                problems.append(f'src/{rel}:{number}: {here} includes {direction} into {there} ("{target}")')
    cycle = find_cycle(edges)
    if cycle:
        problems.append('folder cycle: ' + ' -> '.join(cycle))
    return problems


def find_cycle(edges):
    state = {}
    trail = []

    def visit(node):
        state[node] = 'open'
        trail.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 'open':
                return trail[trail.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        trail.pop()
        state[node] = 'done'
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check_engine(root):
    src = os.path.join(root, 'src')
    problems = []
    for path in sources(os.path.join(src, 'engine')):
        rel = os.path.relpath(path, src)
        for number, target, quoted in includes(path):
            if quoted and not target.startswith(ENGINE_PREFIX):
                problems.append(f'src/{rel}:{number}: the engine includes "{target}", which is not an engine header')
    return problems


def check_engine_tests(root):
    # tests/support/ holds the helpers the engine's tests share, so it is
    # held to the same rule.
    tests = os.path.join(root, 'tests')
    problems = []
    for top in ('engine', 'support'):
        for path in sources(os.path.join(tests, top)):
            rel = os.path.relpath(path, tests)
            for number, target, quoted in includes(path):
                if not quoted:
                    continue
                own = os.path.exists(os.path.join(os.path.dirname(path), target))
                if not (target.startswith(ENGINE_PREFIX) or target.startswith('support/') or own):
                    problems.append(f'tests/{rel}:{number}: an engine test includes "{target}", which is not an engine header')
    return problems


CHECKS = {'layers': check_layers, 'engine': check_engine, 'tests': check_engine_tests}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    parser.add_argument('checks', nargs='*', choices=sorted(CHECKS) + [[]], default=[])
    args = parser.parse_args()
    chosen = args.checks or sorted(CHECKS)
    failed = False
    for name in chosen:
        problems = CHECKS[name](os.path.abspath(args.root))
        for p in problems:
            print(p)
        print(f'{name}: ' + ('ok' if not problems else f'{len(problems)} problem(s)'))
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

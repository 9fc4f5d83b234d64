#!/usr/bin/env python3
"""Checks that the program is linked with its start-up code laid out together.

    check.py ORDER NM READELF PROGRAM [PROBE]

ORDER is app/startup-order.txt; PROGRAM the linked program, PROBE the benchmark's start probe,
whose own functions the order lists too. It fails when the linker left a listed function the
program defines outside the section of its group (the layout did not take), or when too many of
the listed names are defined by neither program (the order was made from other code: run
tools/startup-order.sh).
"""
import subprocess
import sys

# Names the build types do not share (a function inlined in one, kept in the other) are missing
# from any one program; beyond this share the order no longer describes the code.
LEAST_SHARE_DEFINED = 0.8


def functions(nm, program):
    """Name -> address of the program's functions."""
    out = subprocess.run([nm, '--defined-only', program], check=True, capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in 'tTwW':
            found[parts[2]] = int(parts[0], 16)
    return found


def section(readelf, program, name):
    out = subprocess.run([readelf, '-SW', program], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        parts = line.replace('[ ', '[').split()
        if len(parts) > 5 and parts[1] == name:
            return int(parts[3], 16), int(parts[5], 16)
    return None


def main():
    order_file, nm, readelf, program, *others = sys.argv[1:]
    groups = {}
    group = None
    for line in open(order_file):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if line.startswith('[') and line.endswith(']'):
            group = groups.setdefault(line[1:-1], [])
        elif group is not None:
            group.append(line)
    order = [name for names in groups.values() for name in names]
    problems = []
    if set(groups) != {'start', 'exercises'}:
        problems.append(f'{order_file} has the groups {sorted(groups)}, not [start] and [exercises]')

    own_of = {each: functions(nm, each) for each in [program, *others]}
    defined = set().union(*own_of.values())
    share = sum(name in defined for name in order) / max(len(order), 1)
    if share < LEAST_SHARE_DEFINED:
        problems.append(f'only {share:.0%} of the {len(order)} functions {order_file} lists are defined '
                        f'(at least {LEAST_SHARE_DEFINED:.0%} should be): run tools/startup-order.sh')

    for each, own in own_of.items():
        for name, names in groups.items():
            laid_out = section(readelf, each, f'.text.{name}')
            if laid_out is None:
                problems.append(f'{each} has no section .text.{name}')
                continue
            start, size = laid_out
            outside = [n for n in names if n in own and not start <= own[n] < start + size]
            if outside:
                problems.append(f'{each}: {len(outside)} functions of [{name}] lie outside .text.{name}, '
                                'first ' + ', '.join(outside[:5]))

    for problem in problems:
        print(problem)
    print('laid out as listed' if not problems else 'NOT laid out as listed')
    return 1 if problems else 0


sys.exit(main())

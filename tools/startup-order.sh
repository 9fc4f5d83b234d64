#!/usr/bin/env bash
# Makes app/startup-order.txt: the program's own functions that a learner's start runs up to the
# painted main menu, and those the exercises run besides, as the linker is to lay them out apart
# from the rest of the program's code (see cmake/codelayout.cmake). Run it again when the start
# or the exercises run other functions than before; the codelayout test says when too many of the
# listed names are gone.
#
# It builds the benchmark's start probe in both optimised build types (the README's builds and the
# benchmark's) with the layout off, runs it under callgrind on the offscreen platform and under X
# (Xvfb with a window manager), and lists the functions it saw run. The probe's own functions are
# listed too, with the start: the program does not have them and its linker passes them by, and in
# the probe they then lie with the rest of the start instead of bringing in the code around them.
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
VIDOMA_PACKAGES+=("${VIDOMA_BENCH_PACKAGES[@]}" valgrind python3)
vidoma_install_missing

work=$(mktemp -d "${TMPDIR:-/tmp}/vidoma-order.XXXXXX")
trap 'rm -rf "$work"' EXIT

VIDOMA_PIN=()

profiles=()
for type in RelWithDebInfo Release; do
    build=$VIDOMA_ROOT/build-order-$type
    vidoma_build "$build" -DCMAKE_BUILD_TYPE=$type -DBUILD_TESTING=OFF -DVIDOMA_BUILD_BENCH=ON \
        -DVIDOMA_LAY_OUT_CODE=OFF
    nm --defined-only "$build/vidoma" | awk '{print $NF}' >"$work/$type.program"
    for mode in menu session; do
        for platform in offscreen xcb; do
            out=$work/$type.$mode.$platform
            run=(valgrind --tool=callgrind --demangle=no --callgrind-out-file="$out"
                 "$build/bench/vidoma_bench_start" "$mode")
            if [ $platform = offscreen ]; then
                QT_QPA_PLATFORM=offscreen "${run[@]}" >/dev/null 2>&1
            else
                vidoma_under_x 1280x1024 "${run[@]}" >/dev/null 2>&1
            fi
            profiles+=("$type:$mode:$out")
        done
    done
done

python3 - "$work" "$VIDOMA_ROOT/app/startup-order.txt" "${profiles[@]}" <<'EOF'
import re, sys

work, target, profiles = sys.argv[1], sys.argv[2], sys.argv[3:]

def ran(path):
    """The functions of the start probe itself that callgrind saw run."""
    objects, functions, current, seen = {}, {}, None, set()
    for line in open(path, encoding='utf-8', errors='replace'):
        line = line.rstrip('\n')
        m = re.match(r'^(c?ob)=\((\d+)\)(?: (.*))?$', line)
        if m:
            kind, key, name = m.groups()
            if name:
                objects[key] = name
            if kind == 'ob':
                current = objects[key]
            continue
        m = re.match(r'^(c?fn)=\((\d+)\)(?: (.*))?$', line)
        if m:
            kind, key, name = m.groups()
            if name:
                functions[key] = name
            if kind == 'fn' and current and current.endswith('/vidoma_bench_start'):
                # callgrind marks a recursion's depth with 'N
                name = re.sub(r"'\d+$", '', functions[key])
                # callgrind's names for code it finds no symbol for
                if not name.startswith(('0x', '(')):
                    seen.add(name)
    return seen

groups = {'menu': set(), 'session': set()}
for profile in profiles:
    build_type, mode, path = profile.split(':', 2)
    seen = ran(path)
    groups[mode] |= seen
    # The probe's own functions go with the start: its session runs some of them before the menu.
    program = set(open(f'{work}/{build_type}.program').read().split())
    groups['menu'] |= seen - program
session = groups['session'] - groups['menu']
with open(target, 'w') as out:
    out.write('# The program\'s own functions as the linker lays them out: what a learner\'s start\n'
              '# runs up to the painted main menu at the front of the code, what the exercises run\n'
              '# besides at its end. Made by tools/startup-order.sh; do not edit by hand.\n')
    out.write('[start]\n')
    out.writelines(name + '\n' for name in sorted(groups['menu']))
    out.write('[exercises]\n')
    out.writelines(name + '\n' for name in sorted(session))
print(f'{target}: {len(groups["menu"])} functions of the start, {len(session)} of the exercises')
EOF

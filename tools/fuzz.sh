#!/usr/bin/env bash
# Builds the libFuzzer programs with clang in build-fuzz/ and runs each of them.
#   tools/fuzz.sh                 about 20 s per fuzzer, two at a time (the CI form)
#   tools/fuzz.sh --long          10,000,000 executions per fuzzer, six processes at a time
#   tools/fuzz.sh --time S        S seconds per fuzzer
#   tools/fuzz.sh --runs N        N executions per fuzzer
#   tools/fuzz.sh --jobs J        at most J fuzzer processes at once
#   tools/fuzz.sh ... NAME...     only these fuzzers (fuzz_answertext ...)
# The corpus grows in build-fuzz/corpus/<fuzzer>/ from seeds written from the exercises'
# content; an input that breaks a rule is kept in build-fuzz/findings/<fuzzer>/ (until the next
# run) and fails the run.
set -euo pipefail
VIDOMA_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$VIDOMA_ROOT/tools/setup.sh"
# libFuzzer's run-time comes with the default clang's version (14 on Debian 12, 18 on Ubuntu 24.04).
clang_major=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
VIDOMA_PACKAGES+=(clang "libclang-rt-${clang_major:-14}-dev")
vidoma_install_missing

ALL=(fuzz_accentkeys fuzz_answertext fuzz_sentencerules fuzz_conjugation fuzz_diagnosis fuzz_gaprules fuzz_textboundary
     fuzz_lessonreader)
seconds=20
runs=
jobs=2
# A long run is cut into pieces of this many executions, so that six processes share the
# work of all fuzzers whatever each one's speed.
piece=1000000
targets=()
while [ $# -gt 0 ]; do
    case $1 in
    --long) runs=10000000; seconds=; jobs=6 ;;
    --time) seconds=$2; runs=; shift ;;
    --runs) runs=$2; seconds=; shift ;;
    --jobs) jobs=$2; shift ;;
    -h | --help) sed -n '2,10p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
    esac
    shift
done
[ ${#targets[@]} -eq 0 ] && targets=("${ALL[@]}")

BUILD=$VIDOMA_ROOT/build-fuzz
echo "== libFuzzer build (clang, fuzzer + AddressSanitizer + UndefinedBehaviorSanitizer)"
vidoma_build "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DVIDOMA_FUZZ=ON -DBUILD_TESTING=OFF
rm -rf "$BUILD/seeds" "$BUILD/logs" "$BUILD/findings"
"$BUILD/fuzz/fuzz_seeds" "$BUILD/seeds"
mkdir -p "$BUILD/logs"

# Inputs of each fuzzer no longer than its longest useful answer: keys are costly to type.
max_len() {
    case $1 in
    fuzz_accentkeys) echo 32 ;;
    # A lesson file: room for a few exercises of each kind.
    fuzz_lessonreader) echo 4096 ;;
    *) echo 128 ;;
    esac
}

# One piece: NAME INDEX, with the executions or seconds from the environment.
run_piece() {
    local name=$1 index=$2
    local corpus=$BUILD/corpus/$name findings=$BUILD/findings/$name
    mkdir -p "$corpus" "$findings"
    local limit=(-max_total_time="$PIECE_SECONDS")
    [ -n "$PIECE_RUNS" ] && limit=(-runs="$PIECE_RUNS")
    local start end status=0
    start=$(date +%s.%N)
    # Allocation stacks are left out for speed; run a finding again for the full report.
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:malloc_context_size=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$VIDOMA_ROOT/tests/lsan.supp \
        "$BUILD/fuzz/$name" "${limit[@]}" -max_len="$(max_len "$name")" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$BUILD/seeds/$name" >"$BUILD/logs/$name.$index.log" 2>&1 || status=$?
    end=$(date +%s.%N)
    echo "$start $end $status" >"$BUILD/logs/$name.$index.time"
}
export -f run_piece max_len
export BUILD VIDOMA_ROOT

pieces=()
for t in "${targets[@]}"; do
    if [ -n "$runs" ]; then
        count=$(( (runs + piece - 1) / piece ))
        for ((i = 0; i < count; i++)); do pieces+=("$t $i"); done
    else
        pieces+=("$t 0")
    fi
done
if [ -n "$runs" ]; then
    export PIECE_RUNS=$(( runs < piece ? runs : piece )) PIECE_SECONDS=
    echo "== $runs executions per fuzzer, in pieces of $PIECE_RUNS, $jobs at a time"
else
    export PIECE_RUNS= PIECE_SECONDS=$seconds
    echo "== $seconds s per fuzzer, $jobs at a time"
fi
printf '%s\n' "${pieces[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_piece "$0" "$1"'

failed=0
# corp: the largest corpus one process kept; files: all that the processes added together.
printf '%-20s %12s %9s %9s %6s %6s %7s %7s %9s\n' fuzzer executions seconds exec/s corp files cov ft findings
for t in "${targets[@]}"; do
    execs=0 cpu=0 cov=0 ft=0 corp=0 bad=0
    for log in "$BUILD"/logs/"$t".*.log; do
        index=${log%.log}; index=${index##*.}
        read -r start end status <"$BUILD/logs/$t.$index.time"
        [ "$status" -ne 0 ] && bad=1
        n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        execs=$((execs + ${n:-0}))
        cpu=$(awk -v a="$cpu" -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", a + e - s }')
        line=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
        c=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$line")
        f=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$line")
        [ "${c:-0}" -gt "$cov" ] && cov=$c
        [ "${f:-0}" -gt "$ft" ] && ft=$f
        p=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$line")
        [ "${p:-0}" -gt "$corp" ] && corp=$p
    done
    corpus=$(find "$BUILD/corpus/$t" -type f | wc -l)
    found=$(find "$BUILD/findings/$t" -type f | wc -l)
    rate=$(awk -v n="$execs" -v s="$cpu" 'BEGIN { printf "%d", (s > 0 ? n / s : 0) }')
    printf '%-20s %12d %9.1f %9d %6d %6d %7d %7d %9d\n' "$t" "$execs" "$cpu" "$rate" "$corp" "$corpus" "$cov" "$ft" "$found"
    if [ "$bad" -ne 0 ] || [ "$found" -ne 0 ]; then
        failed=1
        echo "   $t broke a rule or crashed: see build-fuzz/logs/$t.*.log and build-fuzz/findings/$t/" >&2
    fi
done
exit $failed

#!/usr/bin/env bash
# run_fuzzer.sh DRIVER SEEDS WORKDIR [libFuzzer options...]
# Runs one libFuzzer driver from its seed folder. New inputs go to
# WORKDIR/corpus (the seed folder is only read), a crashing input to
# WORKDIR/artifacts/. Without options the run is unbounded (stop with Ctrl-C).
set -euo pipefail
driver="$1"; seeds="$2"; work="$3"; shift 3
mkdir -p "$work/corpus" "$work/artifacts"
# A run in the test command starts from the seeds alone, so it is repeatable.
case " $* " in *" -runs="*) rm -rf "$work/corpus"; mkdir -p "$work/corpus" ;; esac
exec "$driver" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
     -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$seeds"

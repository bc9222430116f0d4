#!/usr/bin/env bash
# Runs one test of the sanitizer build. LeakSanitizer stops the process's
# threads for its leak check at exit; when a thread is ending just then, its
# own tracer can crash ("Tracer caught signal 11", "LeakSanitizer has
# encountered a fatal error"). That is no finding about the test, so such a
# run, and only such a run, is repeated, up to twice (on a busy machine the
# same test was seen to hit it twice in a row and pass alone); every other
# failure, a leak report included, stands.
set -uo pipefail
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
rc=${PIPESTATUS[0]}
for _ in 1 2; do
  if [ "$rc" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$out" \
      && ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$out"; then
    echo "== LeakSanitizer's own tracer failed (no finding); the test runs once more"
    "$@" 2>&1 | tee "$out"
    rc=${PIPESTATUS[0]}
  else
    break
  fi
done
exit "$rc"

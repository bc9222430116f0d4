#!/usr/bin/env bash
# Compiler launcher of the build: ccache, with every argument that is a path
# inside the build folder (the folder the build runs its commands in) made
# relative to it. CCACHE_BASEDIR rewrites most paths itself, but not those
# clang takes behind -Xclang (the precompiled header CMake passes as
# "-Xclang -include -Xclang <path>"), which would otherwise tie every
# sanitizer object to the checkout's path and miss the cache in another one.
#
# clang's precompiled header itself names the header it was made from by its
# absolute path and will not load where that path is gone, so one restored
# from the cache of another checkout is useless: it is always compiled here,
# without ccache, and beside it goes "<header>.pch.sum", a checksum of what
# it was made from (compiler, arguments, the content of every file it
# includes). ccache hashes that file instead of the header's own bytes
# (CCACHE_PCH_EXTSUM, scripts/build.sh), so the objects built on it are the
# same in every checkout.
set -euo pipefail
args=()
emit_pch=0
for arg in "$@"; do
  args+=("${arg#"$PWD"/}")
  [ "$arg" = "-emit-pch" ] && emit_pch=1
done
if [ "$emit_pch" = 0 ]; then
  exec ccache "${args[@]}"
fi

"${args[@]}"
# Names in the checksum are relative to the checkout or the build folder.
root="$(cd "$(dirname "$0")/.." && pwd)"
out="" deps=""
for ((i = 0; i < ${#args[@]} - 1; i++)); do
  case "${args[i]}" in
    -o) out="${args[i + 1]}" ;;
    -MF) deps="${args[i + 1]}" ;;
  esac
done
[ -n "$out" ] && [ -n "$deps" ] || { echo "ccache-launcher: no -o or -MF for a precompiled header" >&2; exit 1; }
{
  "${args[0]}" --version
  printf '%s\n' "${args[@]//"$root"\//}"
  # The dependency file: "<target>: <file> <file> \" lines.
  sed -e 's/^[^:]*://' -e 's/\\$//' "$deps" | tr ' ' '\n' | sed '/^$/d' | while IFS= read -r file; do
    name="${file#"$PWD"/}"
    printf '%s\n' "${name#"$root"/}"
    cat -- "$file"
  done
} | sha256sum >"$out.sum.tmp"
mv -f "$out.sum.tmp" "$out.sum"

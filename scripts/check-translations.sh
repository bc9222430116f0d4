#!/usr/bin/env bash
# Fails when a text of the program has no finished English or Italian
# translation: runs lupdate over src/ (as the kv_lupdate target does) into
# temporary copies of the catalogues, so that texts added to the sources but
# not yet to the catalogues count as well, and lists what is unfinished.
# The German catalogue holds the source texts; it is only checked for texts
# missing from it. Usage: scripts/check-translations.sh [language...]
# (default: en it), from anywhere.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TS="$ROOT/src/app/translations"
LUPDATE="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)}"
[ -x "$LUPDATE" ] || { echo "check-translations: lupdate not found (package qttools5-dev-tools)" >&2; exit 1; }
LANGS=("$@")
[ ${#LANGS[@]} -gt 0 ] || LANGS=(en it)
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
cp "$TS"/kalvento_de.ts "$TS"/kalvento_en.ts "$TS"/kalvento_it.ts "$TMP"/
(cd "$ROOT" && "$LUPDATE" -silent -locations relative -no-obsolete src \
    -ts "$TMP"/kalvento_de.ts "$TMP"/kalvento_en.ts "$TMP"/kalvento_it.ts) >"$TMP/lupdate.log" 2>&1 \
  || { cat "$TMP/lupdate.log" >&2; echo "check-translations: lupdate failed" >&2; exit 1; }

# Prints one line per entry: "open" (unfinished or empty translation) or
# "done", a tab, then "[context] source" with line breaks as \n.
entries() {
  awk '
    function plain(s) {
      gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s)
      gsub(/&apos;/, "\047", s); gsub(/&amp;/, "\\&", s); return s
    }
    /<name>/ { ctx = $0; sub(/.*<name>/, "", ctx); sub(/<\/name>.*/, "", ctx); next }
    /<source>/ {
      src = $0; sub(/.*<source>/, "", src); insrc = 1
      if (src ~ /<\/source>/) { sub(/<\/source>.*/, "", src); insrc = 0 }
      next
    }
    insrc {
      line = $0
      if (line ~ /<\/source>/) { sub(/<\/source>.*/, "", line); insrc = 0 }
      src = src "\\n" line; next
    }
    /<translation/ {
      open = $0 ~ /type="unfinished"/ || $0 ~ /<translation><\/translation>/
      print (open ? "open" : "done") "\t[" plain(ctx) "] " plain(src)
    }' "$1"
}

# Reports "<count> <what>; the first:" and up to ten entries of stdin.
report() {
  local list count
  list="$(cat)"
  [ -n "$list" ] || return 0
  count="$(wc -l <<<"$list")"
  echo "check-translations: $1 has $count $2; the first:" >&2
  head -n 10 <<<"$list" | sed 's/^/  /' >&2
  return 1
}

failed=0
for lang in de "${LANGS[@]}"; do
  file="kalvento_$lang.ts"
  # A text of the sources that the committed catalogue lacks.
  comm -13 <(entries "$TS/$file" | cut -f2 | sort -u) <(entries "$TMP/$file" | cut -f2 | sort -u) \
    | report "$file" "text(s) of the sources missing from it" || failed=1
  [ "$lang" = de ] && continue
  entries "$TMP/$file" | awk -F'\t' '$1 == "open" { print $2 }' \
    | report "$file" "unfinished translation(s)" || failed=1
done
if [ "$failed" -ne 0 ]; then
  echo "check-translations: run 'cmake --build build --target kv_lupdate', then translate the open entries" >&2
  exit 1
fi
echo "check-translations: every text is in the catalogues and translated (${LANGS[*]})"

#!/usr/bin/env bash
# Plays one whole scripted game (the victory test of tests/game) under
# valgrind memcheck: any invalid read or write, use of uninitialised memory
# or definitely lost block fails.
#   scripts/valgrind.sh [build dir]      default build (built with its tests)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

# The victory test plays all fifteen tasks.
pruefling=$(find "$build/tests" -name tst_spielablauf -type f -perm -u+x 2>/dev/null | head -n 1)
if [[ -z $pruefling ]]; then
  echo "valgrind: kein tst_spielablauf in $build/tests; erst mit Tests bauen (scripts/test.sh)" >&2
  exit 1
fi
programm=("$pruefling" sieg)
echo "valgrind: ${programm[*]}"

bericht=$(mktemp)
trap 'rm -f "$bericht"' EXIT
rc=0
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.multimedia*=false' \
valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=40 --track-origins=yes --log-file="$bericht" \
  "${programm[@]}" || rc=$?
grep -E "ERROR SUMMARY|definitely lost|indirectly lost" "$bericht" || true
if ((rc != 0)) || ! grep -q "definitely lost: 0 bytes\|All heap blocks were freed" "$bericht"; then
  cat "$bericht"
  echo "valgrind: Fehler (Exit-Code $rc)" >&2
  exit 1
fi
echo "valgrind: keine Fehler, keine sicher verlorenen Blöcke"

#!/usr/bin/env bash
# Fails when a source file of the program includes upwards. The layers, from the bottom:
# platform (platform/qt the only place that knows Qt), shared, then link, files and editors
# over the context header shell/app.h, and shell on top. Tests, benchmarks
# and tools may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
# forbid FOLDER PATTERN WHY: every #include in FOLDER (files that match an optional
# EXCEPT pattern left out) whose target matches the extended regex PATTERN is an error.
forbid() {
  local folder=$1 pattern=$2 why=$3 except=${4:-}
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*[<\"]($pattern)" \
    "$folder" || true)
  [ -n "$except" ] && hits=$(grep -vE "$except" <<<"$hits" || true)
  if [ -n "$hits" ]; then
    echo "$why:"
    echo "$hits"
    failed=1
  fi
}

above_platform='shared/|link/|files/|editors/|shell/'
above_shared='link/|files/|editors/|shell/'
qt_header='Q[A-Za-z]*[>.]|Qt[A-Za-z]*/|qt[a-z]*\.h'

forbid platform "$above_platform" "platform includes a layer above it"
forbid shared "$above_shared" "shared includes a layer above it"
for layer in link files editors; do
  forbid $layer "shell/" "$layer includes the shell beyond its context" \
    ':\s*#\s*include\s*"shell/app\.h"'
done
forbid link "editors/|files/" "link includes files or an editor"
forbid files "editors/|link/" "files includes link or an editor"
for editor in editors/*/; do
  name=$(basename "$editor")
  forbid "$editor" "editors/" "editors/$name includes another editor" ":\s*#\s*include\s*\"editors/$name/"
done
# Qt: only in platform/qt; above it, only main() starts the Qt front end.
forbid platform "$qt_header|platform/qt/" "Qt outside platform/qt" '^platform/qt/'
forbid shared "$qt_header|platform/qt/" "Qt above the platform"
for layer in link files editors shell; do
  forbid $layer "$qt_header|platform/qt/" "Qt above the platform" '^shell/main\.cpp:'
done

[ "$failed" -eq 0 ] && echo "includes: every layer includes only downwards"
exit "$failed"

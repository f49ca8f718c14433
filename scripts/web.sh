#!/usr/bin/env bash
# The game in a browser. Builds the WebAssembly libraries once (web-deps.sh),
# the desktop build's asset tree when it is missing, and the page in
# build-web/site; then
#   scripts/web.sh [PORT]   serves it on http://127.0.0.1:PORT/ (8080)
#   scripts/web.sh test     runs the libraries' unit tests under node and the
#                           browser tests in headless Chromium
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Also the number of pictures the page's packing encodes at once.
export BG_WEB_JOBS=${BG_WEB_JOBS:-4}
jobs=$BG_WEB_JOBS
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

"$root/scripts/web-deps.sh"
if [ ! -d "$root/build/res/1x" ]; then
  "$root/scripts/build.sh" "$root/build"
fi
emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DBG_WERROR=ON \
  -DBG_WEB_ASSETS="$root/build" >/dev/null
cmake --build "$root/build-web" --parallel "$jobs"

if [ "${1:-}" = "test" ]; then
  # Left to the desktop: the saving queue's own tests hold its writer
  # thread (the browser build writes the saves as they are queued) or save
  # from a thread of their own, and the tests that run a child process
  # (under a file size limit, or to leave temporaries of a writer that
  # ended) need processes, which WebAssembly has none of.
  desktop_only=(
    "DocumentSavingQueue[.].*"
    "UserDefault[.]AReloadBeforeTheSaveIsWrittenSeesTheQueuedStore"
    "Storage[.]QueuedSavesAreReadBackAndComeBeforeDirectWrites"
    "DocumentBatch[.]OtherThreadsSaveAtOnce"
    "Storage[.]ASaveThatDoesNotFitKeepsTheStoredRecord"
    "DocumentSaving[.]AFullDiskKeepsEveryDocumentAndLogsEachReasonOncePerFailingRun"
    "FileUtils[.]TemporariesOfWritersThatNoLongerRunAreRemoved"
    "TrustedDocument[.]EachReplaceKeepsTheContentItReplacesAndNothingElseBeside"
    "BoundedRecordFile[.]ARecordTheDiskCannotTakeIsTakenBackWhole"
  )
  exclude=$(IFS='|'; echo "^(${desktop_only[*]})\$")
  (cd "$root/build-web" && ctest --output-on-failure --parallel "$jobs" --timeout 300 -E "$exclude")
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
  BG_WEB_SITE="$root/build-web/site" BG_WEB_ARTIFACTS="$root/build-web/web-test-artifacts" \
    node --test "$root/tests/web/"
  echo "screenshots in $root/build-web/web-test-artifacts"
  exit 0
fi
exec node "$root/tests/web/serve.mjs" "$root/build-web/site" "${1:-8080}"

#!/usr/bin/env bash
# Screenshots of the program's windows on a virtual 1280 x 800 screen, into screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p screenshots
xvfb-run -a -s "-screen 0 1280x800x24" build/vq8_screenshot screenshots

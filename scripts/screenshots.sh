#!/usr/bin/env bash
# Screenshots of the program's windows on a virtual 1280 x 800 screen, and of the main window
# at 1024 x 768, into screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p screenshots
xvfb-run -a -s "-screen 0 1280x800x24" build/vq8_screenshot screenshots
# The status bar at the screen size the program recommends.
xvfb-run -a -s "-screen 0 1024x768x24" build/vq8_screenshot screenshots --status-bar

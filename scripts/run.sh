#!/usr/bin/env bash
# Installs what is missing, builds the program (into build-program/), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh program
exec build-program/vq8

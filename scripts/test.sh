#!/usr/bin/env bash
# Installs what is missing, builds Tavrino with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs each fuzz target for about 30 s, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --test
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
scripts/fuzz.sh
ctest --preset sanitize "$@"

#!/usr/bin/env bash
# Installs what is missing, builds Tavrino and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tavrino
exec build/default/app/tavrino "$@"

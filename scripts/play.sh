#!/usr/bin/env bash
# Installs what is missing, builds Tanks and starts it with its built-in defaults.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/bin/tanks "$@"

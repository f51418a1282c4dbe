#!/usr/bin/env bash
# Builds the editor and starts it; extra arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target vaultmason
exec build/bin/vaultmason "$@"

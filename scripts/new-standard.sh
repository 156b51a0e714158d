#!/usr/bin/env bash
# The main job: builds the program and runs the new-standard session.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
build/tesmara/tesmara run examples/new-standard.session --out out

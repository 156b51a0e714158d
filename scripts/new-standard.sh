#!/usr/bin/env bash
# The main job: builds the program alone (the tests are scripts/test.sh's) and
# runs the new-standard session.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh tesmara
# The temporary installation is made for an example enterprise, whose name
# heads the cover and signs it as publisher.
build/tesmara/tesmara run examples/new-standard.session --out out \
  --enterprise-name 示例科技有限公司 --enterprise-code KST

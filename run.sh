#!/usr/bin/env bash
# Builds Tinsel and starts it. Arguments go to the app.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  source scripts/build.sh
  install_packages
  build . build tinsel
)
exec "$root/build/bin/tinsel" "$@"

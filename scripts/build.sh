# Shared by run.sh and test.sh, which source it from the project's root.

# Installs what packages.txt lists and this machine lacks.
install_packages() {
  local missing=() package as_root=()
  for package in $(sed 's/#.*//' packages.txt); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build SOURCE FOLDER TARGET [CMAKE OPTION...]
build() {
  local source=$1 folder=$2 target=$3
  shift 3
  if [ ! -f "$folder/build.ninja" ] || [ $# -gt 0 ]; then cmake -S "$source" -B "$folder" -G Ninja "$@"; fi
  cmake --build "$folder" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

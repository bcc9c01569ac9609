# SPDX-License-Identifier: Apache-2.0
# Debian packages the project needs; sourced by scripts/setup and scripts/test.
NLPDA_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config binutils clang-format libgtest-dev libgmock-dev libicu-dev
  nlohmann-json3-dev libpugixml-dev libespeak-ng-dev espeak-ng-data time procps
  python3-venv python3-setuptools python3-pytest python3-jsonschema help2man)
NLPDA_TEST_PACKAGES=(clang libclang-rt-14-dev valgrind qemu-user
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf manpages-da python3-distributed)

# Installs whichever of the named packages are missing (apt-get, as root or via sudo).
nlpda_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

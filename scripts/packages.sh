# Sourced by the scripts: installs the Debian packages that are missing, and
# only those, so a second run installs nothing.

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Debian's Qt Charts CMake package needs Qt's OpenGL one, which qt6-charts-dev
# does not pull in; the program itself draws without OpenGL. Qt's
# translations put Qt's own dialogs and --help headings in the user's
# language, which the suites check in Portuguese.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-charts-dev libqt6opengl6-dev
                qt6-svg-dev libboost-math-dev libgtest-dev libbenchmark-dev fonts-dejavu-core
                qt6-translations-l10n)

# CPack's Debian generator needs dpkg-shlibdeps and dpkg-buildflags (dpkg-dev)
# and file; the others check the packages, the menu entry, the
# software-centre description and the manual pages.
PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream man-db)

# The screen-reader check: a virtual display, a session bus with the
# accessibility bus and registry on it, and the Python client readers use.
ATSPI_PACKAGES=(xvfb xauth dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0)

# Configures once and builds what changed.
build_project() {
  local root=$1
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$root/build" --parallel "$(nproc)"
}

# SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/test and scripts/run: installs the Debian packages that are
# missing, with sudo when not root. Source it, then call ensure_packages.

# What every build needs (Qt Charts finds its OpenGL module only with
# libqt6opengl6-dev, which qt6-charts-dev does not bring along; the
# translation tools compile the English texts).
FSR_BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev
  qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation)

# What the tests need beyond the build: the German and English locales that
# classrooms run (the suite runs in de_DE.UTF-8 too), a virtual display and screenshots,
# the X test extension and a window manager for the random walk of real events,
# the validators of the installed desktop files, manual pages and the package, clang with
# its libFuzzer for the fuzz target of the option parsers, the Debian
# packager's tools (CMake's packager asks `file`), Chromium and Firefox
# for the browser edition (test tools from npm drive them), and Poppler's
# tools, which read the worksheets' PDF back; clang-format keeps the C++ in
# the committed format.
FSR_TEST_PACKAGES=(locales xvfb xauth x11-utils imagemagick libxtst-dev openbox desktop-file-utils
  appstream groff-base lintian clang libclang-rt-14-dev dpkg-dev file chromium firefox-esr reuse
  poppler-utils clang-format)

# What the browser edition needs: CMake and Ninja, which build its core with
# the WebAssembly compiler (that brings Node.js, which puts the one file
# together), the fonts it embeds and the font tools that cut them down to
# the characters the page can show, and the SVG renderer that makes the
# installable site's icons.
FSR_WEB_PACKAGES=(cmake ninja-build emscripten nodejs fonts-liberation python3-fonttools
  librsvg2-bin)

ensure_packages() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "note: not a Debian system; make sure these are installed: $*" >&2
    return 0
  fi
  local missing=() package
  for package in $(printf '%s\n' "$@" | sort -u); do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || {
      echo "error: missing packages (${missing[*]}) and no sudo to install them" >&2
      return 1
    }
    sudo=(sudo)
  fi
  # A CI machine lives for one run: dpkg may leave the syncing of each
  # unpacked file to the system, which saves over a third of a fresh
  # installation's time there (a power cut in the middle would need a
  # reinstallation, which costs nothing on such a machine).
  local unsafe_io=()
  [ -n "${CI:-}" ] && unsafe_io=(-o Dpkg::Options::=--force-unsafe-io)
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${unsafe_io[@]}" "${missing[@]}"
}

# Generates the locales the suite runs in, where they are missing.
ensure_locales() {
  local missing=() name
  for name in "$@"; do
    locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Generating locales: ${missing[*]}"
  for name in "${missing[@]}"; do
    "${sudo[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
  done
  "${sudo[@]}" locale-gen >/dev/null
  for name in "${missing[@]}"; do
    locale -a | grep -qix "${name/UTF-8/utf8}" || { echo "error: could not generate the locale $name" >&2; return 1; }
  done
}

# Shared by scripts/run and scripts/test: the Debian packages Calvento needs, and how to get them.
# shellcheck shell=bash

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Building: compiler, CMake, Ninja and Qt 6 with the modules the app uses.
build_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qt6-multimedia-dev qt6-qmllint-plugins libqt6quicktest6 libgl-dev libavformat-dev
    libdbus-1-dev qt6-tools-dev qt6-l10n-tools
)
# Running: QML modules, platform plugins, sound, session bus, icons.
run_packages=(
    qt6-qpa-plugins qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtquick-dialogs
    qml6-module-qt-labs-folderlistmodel
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtmultimedia qml6-module-qtcore
    qml6-module-qt-labs-folderlistmodel
    libqt6multimedia6 libqt6svg6 dbus dbus-x11 pulseaudio pulseaudio-utils
    fonts-material-design-icons-iconfont fonts-dejavu-core fonts-noto-color-emoji
)
# Packaging: Debian's package tools and their checker (scripts/package).
package_packages=(debhelper dpkg-dev lintian)
# Testing: QML tests, a display server, formatting.
test_packages=(qml6-module-qttest xvfb xauth clang-format desktop-file-utils appstream
    python3-pyatspi at-spi2-core xdotool)
# Fuzzing (scripts/fuzz): clang with its libFuzzer and sanitizer runtimes.
fuzz_packages=(clang libclang-rt-14-dev)
# Benchmarks (scripts/bench): the driver, and clicks and keys sent to the windows.
bench_packages=(python3 xdotool libglib2.0-bin)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: installing packages needs root or sudo: $*" >&2
        return 1
    fi
}

# Installs whichever of the given packages are missing; quiet and quick when none are.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing ${missing[*]}" >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        "${missing[@]}" >/dev/null
}

# configure_and_build PRESET: configures once, then builds incrementally.
configure_and_build() {
    local preset="$1"
    cd "$repo_root"
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset"
}

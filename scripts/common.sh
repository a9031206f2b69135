# Shared by the scripts: the Debian packages Calvento needs, and how to get them.
# shellcheck shell=bash

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building, testing and running need comes from debian/control: the Build-Depends (those
# marked <!nocheck> only for the tests) and the Depends and Recommends of the calvento package,
# which the tests load too. Only the tools no Debian build uses are listed here.
control="$repo_root/debian/control"

# control_relations STANZA FIELD: the relations in FIELD of the debian/control stanza STANZA
# ("Source" or a binary package's name), one a line: "a | b" for alternatives, without versions
# or architectures, ${...} substitutions left out, " <!nocheck>" kept on those only tests need.
control_relations() {
    awk -v stanza="$1" -v field="$2" '
        function relations(text,    n, i, relation, marker, m, j, names, name, line) {
            n = split(text, list, ",")
            for (i = 1; i <= n; i++) {
                relation = list[i]
                if (relation ~ /\$\{/) continue
                marker = relation ~ /<!nocheck>/ ? " <!nocheck>" : ""
                gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>|[ \t]/, "", relation)
                m = split(relation, names, "|")
                line = ""
                for (j = 1; j <= m; j++) {
                    name = names[j]
                    sub(/:.*/, "", name)
                    if (name != "") line = line (line == "" ? "" : " | ") name
                }
                if (line != "") print line marker
            }
        }
        function end_stanza() {
            if (wanted) relations(value)
            wanted = 0; value = ""; current = ""
        }
        /^#/ { next }
        /^[ \t]*$/ { end_stanza(); next }
        /^[ \t]/ { if (current == field) value = value " " $0; next }
        {
            current = $0; sub(/:.*/, "", current)
            text = $0; sub(/^[^:]*:[ \t]*/, "", text)
            if ((current == "Source" && stanza == "Source") ||
                (current == "Package" && text == stanza)) wanted = 1
            if (current == field) value = text
        }
        END { end_stanza() }
    ' "$control"
}

if [ ! -r "$control" ]; then
    echo "error: $control is missing: it lists the packages to install" >&2
    return 1
fi

# Building: the Build-Depends, and the compiler, which Debian implies (build-essential).
# debhelper-compat is the package build's own (package_packages).
build_packages=(g++)
# Testing: the Build-Depends marked <!nocheck>.
test_packages=()
while IFS= read -r relation; do
    case "$relation" in
    debhelper-compat) ;;
    *" <!nocheck>") test_packages+=("${relation% <!nocheck>}") ;;
    *) build_packages+=("$relation") ;;
    esac
done < <(control_relations Source Build-Depends)
# Running: the package's Depends and Recommends (QML modules, platform plugins, sound, session
# bus, fonts), which the tests load as well.
run_packages=()
while IFS= read -r relation; do
    run_packages+=("$relation")
done < <(control_relations calvento Depends && control_relations calvento Recommends)
# Packaging (scripts/package): Debian's package tools and their checker. dpkg-buildpackage
# checks every Build-Depends, the test ones included, unless it builds with the nocheck profile.
package_packages=(debhelper dpkg-dev lintian "${test_packages[@]}")
# Fuzzing (scripts/fuzz) and benchmarks (scripts/bench, bench/soak) are never part of a Debian
# build, so their tools are not build dependencies: clang with its libFuzzer and sanitizer
# runtimes; the benchmarks' driver, and clicks and keys sent to the windows.
fuzz_packages=(clang libclang-rt-14-dev)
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

# The names installed packages answer to: their own and those they provide.
installed_names() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}, ${Provides}\n' 2>/dev/null |
        awk '/^.i/ { $1 = ""; n = split($0, names, ","); for (i = 1; i <= n; i++) {
                 name = names[i]; sub(/^[ \t]+/, "", name); sub(/[ \t(].*/, "", name)
                 if (name != "") print name } }'
}

# unmet_relations RELATION...: those none of whose alternatives is installed or provided.
unmet_relations() {
    local -A installed=()
    local name relation alternative met
    while IFS= read -r name; do
        installed[$name]=1
    done < <(installed_names)
    for relation in "$@"; do
        met=no
        for alternative in ${relation//|/ }; do
            if [ -n "${installed[$alternative]:-}" ]; then
                met=yes
                break
            fi
        done
        [ "$met" = yes ] || printf '%s\n' "$relation"
    done
}

# ensure_packages RELATION...: installs what is missing; quiet and quick when nothing is. A
# relation is a package or alternatives "a | b", met by any of them installed or provided
# (pipewire-pulse for pulseaudio); when none is, apt installs the first as a package would.
ensure_packages() {
    local missing=() plain=() relation
    mapfile -t missing < <(unmet_relations "$@")
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "Installing ${missing[*]}" >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    for relation in "${missing[@]}"; do
        [[ "$relation" == *"|"* ]] || plain+=("$relation")
    done
    if [ "${#plain[@]}" -gt 0 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
            "${plain[@]}" >/dev/null
    fi
    # Alternatives last: a package just installed may meet them (dbus-x11 provides a session
    # bus), which spares the first alternative (dbus-user-session brings systemd).
    mapfile -t missing < <(unmet_relations "${missing[@]}")
    if [ "${#missing[@]}" -gt 0 ]; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y -qq \
            "${missing[@]}" >/dev/null
    fi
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

# shellcheck shell=bash
# What ./play, ./test and .ci/run share. Source it from the project's root.

say() { printf '==> %s\n' "$*" >&2; }

listed_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt; }

missing_packages() {
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    listed_packages | grep -vxFf <(echo "$installed") || true
}

is_debian_12() { grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release; }

# On Debian 12, installs what is missing. Elsewhere names differ, so it only says what it can see is absent.
ensure_packages() {
    local missing=() sudo=()
    if command -v dpkg-query >/dev/null; then
        mapfile -t missing < <(missing_packages)
    else
        for tool in c++ cmake ninja pkg-config; do command -v "$tool" >/dev/null || missing+=("$tool"); done
    fi
    ((${#missing[@]})) || return 0

    if ! is_debian_12; then
        say "This is not Debian 12, so nothing is installed for you. Missing: ${missing[*]}"
        return 0
    fi
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        say "Missing packages, which need root to install: apt-get install ${missing[*]}"
        return 1
    fi
    say "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the memory can hold at about a gigabyte each.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Configuring build/$preset"
        cmake --preset "$preset" >&2 || {
            say "Configuring failed. packages.txt lists everything that is needed, by its Debian 12 name."
            return 1
        }
    fi
    say "Building"
    cmake --build --preset "$preset" --parallel "$(build_jobs)" --target "$@" >&2
}

# run_tests PRESET [CTEST OPTION]...
run_tests() {
    local preset=$1
    shift
    say "Testing"
    # The tests run side by side, so the software rasteriser needs no more threads of its own. A test that hangs fails after ten
    # minutes rather than holding the whole run.
    LP_NUM_THREADS=${LP_NUM_THREADS:-2} ctest --test-dir "build/$preset" --parallel "$(build_jobs)" --output-on-failure --no-tests=error --timeout 600 "$@"
}

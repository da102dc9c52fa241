# Sourced by ./run and ./test from the repository's root: brings the machine and a build up to date.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

# The packages of the named groups of packages.txt.
packages_in() {
    awk -v wanted=" $* " '/^\[/ { group = substr($1, 2, length($1) - 2); next }
                          /^[a-z]/ && index(wanted, " " group " ") { print $1 }' packages.txt
}

install_packages() {
    local wanted missing sudo= checked=build/packages$(printf -- -%s "$@")
    # Asking takes a good part of the game's own start, and the answer changes only with one of these files.
    [[ $checked -nt packages.txt && $checked -nt /var/lib/dpkg/status ]] && return
    wanted=$(packages_in "$@")
    if ! command -v dpkg-query >/dev/null; then
        [[ -d build ]] || say "This is not Debian. Wildmarch needs this system's counterparts of:" $wanted
        return
    fi
    # Any npm will do, also one that Debian's packages did not bring.
    command -v npm >/dev/null && wanted=$(grep -vx npm <<<"$wanted")
    missing=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' |
        grep -vxFf - <(echo "$wanted") || true)
    if [[ -z $missing ]]; then
        mkdir -p build && touch "$checked"
        return
    fi
    say "Installing:" $missing
    ((EUID == 0)) || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

install_art() {
    cmp -s package-lock.json node_modules/.installed && return
    say "Fetching the pictures and fonts that package.json pins"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.installed
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" "$@"
}

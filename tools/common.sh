# Shared by ./play and ./check; they run it from the repository's root.

# install_packages [HEADING]: installs what packages.txt lists (above that heading) and this machine lacks.
install_packages() {
    local missing=() package
    for package in $(sed "/^# ${1:-no such heading}/,\$d; /^#/d" packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: make sure that you have what packages.txt lists." >&2
        return 0
    fi
    echo "Installing ${missing[*]}" >&2
    local root=()
    [ "$(id -u)" = 0 ] || root=(sudo)
    "${root[@]}" apt-get update -q >&2
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    # Two builds at once in one folder would write over each other.
    flock "$folder" ninja -C "$folder" "$@" >&2
}

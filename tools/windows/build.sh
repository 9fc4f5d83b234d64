#!/usr/bin/env bash
# The Windows build, made on Debian: builds a Windows Qt from Debian's own Qt source (once, kept
# in a cache outside the repository), cross-builds the program and its tests, runs every test
# under Wine, makes dist/vidoma-<version>-windows-x86_64.zip and dist/vidoma-<version>-setup.exe,
# and checks under Wine that the installer installs, the program starts and the uninstaller
# removes it.
#
# VIDOMA_WINDOWS_CACHE: where the Qt source and the Windows Qt are kept
# (default ${XDG_CACHE_HOME:-~/.cache}/vidoma/windows).
# Usage: build.sh [--no-tests]   (--no-tests: the tests are built but not run under Wine, for
# going over the packing and the installer check alone)
set -euo pipefail

run_tests=1
case ${1:-} in
    '') ;;
    --no-tests) run_tests=0 ;;
    *) echo "usage: $0 [--no-tests]" >&2; exit 2 ;;
esac

here=$(cd "$(dirname "$0")" && pwd)
VIDOMA_ROOT=$(cd "$here/../.." && pwd)
build=$VIDOMA_ROOT/build-windows
dist=$VIDOMA_ROOT/dist
cache=${VIDOMA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vidoma/windows}
toolchain=$here/mingw-w64-x86_64.cmake
jobs=$(nproc)

. "$VIDOMA_ROOT/tools/setup.sh"
. "$here/wine.sh"
# Beside the host build's packages (whose Qt tools the Windows Qt uses): the cross compiler,
# Wine, NSIS, a virtual X display, and what unpacks the Qt source, makes the icon, packs the
# zip and looks at the screen.
VIDOMA_PACKAGES+=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 fonts-wine nsis xvfb xauth xdotool
                  x11-apps netpbm icoutils zip dpkg-dev)

say() { printf '== %s\n' "$*"; }
die() { printf 'tools/windows/build.sh: %s\n' "$*" >&2; exit 1; }

# run_logged LOG COMMAND...: the command's output goes to LOG; on failure its tail is shown.
run_logged() {
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        echo "---- the last lines of $log:" >&2
        tail -n 60 "$log" >&2
        die "failed: $*"
    fi
}

cleanup() {
    wine_stop
    if [ -n "${apt_dir:-}" ]; then rm -rf "$apt_dir"; fi
}
trap cleanup EXIT

# ---- The Windows Qt ----------------------------------------------------------------------

# fetch_source PACKAGE VERSION: downloads Debian's source package of the host's library into
# the cache (its .dsc is then $fetched_dsc): the machine's apt sources, turned into deb-src
# entries, in a private apt configuration, so the system's stays as it is.
fetch_source() {
    local package=$1 source_version=$2
    local src=$cache/src
    fetched_dsc=$src/${package}_${source_version#*:}.dsc
    if [ -f "$fetched_dsc.ok" ]; then
        return 0
    fi
    say "fetching Debian's source of $package $source_version"
    mkdir -p "$src"
    apt_dir=$(mktemp -d -t vidoma-apt.XXXXXX)
    # As root, apt downloads as an unprivileged user, who must reach this directory.
    chmod 755 "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    local list parts f
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
    for f in "$list" "$parts"*.list; do
        if [ -f "$f" ]; then cat "$f"; fi
    done | sed -n -E 's/^[[:space:]]*deb(-src)?([[:space:]]+)/deb-src\2/p' >"$apt_dir/sources.list"
    for f in "$parts"*.sources; do
        [ -f "$f" ] || continue
        # The stanzas stay as they are, with their keys and suites; only their type changes.
        sed -E 's/^([Tt]ypes:).*\<deb(-src)?\>.*$/\1 deb-src/' "$f" >"$apt_dir/sources.list.d/${f##*/}"
    done
    local apt=(apt-get -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
               -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
               -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
    local log=$src/fetch-$package.log
    : >"$log"
    # A source without source packages only warns; what counts is that this one is found.
    "${apt[@]}" update >>"$log" 2>&1 || true
    (cd "$src" && run_logged "$log" "${apt[@]}" source --download-only "$package=$source_version")
    rm -rf "$apt_dir"
    apt_dir=
    [ -f "$fetched_dsc" ] || die "apt-get source gave no $fetched_dsc (see $log)"
    touch "$fetched_dsc.ok"
}

# library_prefix NAME SOURCE_VERSION OPTIONS...: where the Windows build of a library with
# these options is kept ($library_prefix), named after its version and a key of what it is
# built from.
library_prefix() {
    local name=$1 source_version=$2
    shift 2
    local version=${source_version#*:} key
    version=${version%%[+~-]*}
    key=$( { printf '%s\n' "$source_version" "$@"; cat "$toolchain"; } | sha256sum)
    library_prefix=$cache/$name-$version-${key:0:12}
}

# build_library PACKAGE SOURCE_VERSION PREFIX OPTIONS...: builds Debian's source of the host's
# library for Windows with these options into PREFIX, once: a finished build is kept.
build_library() {
    local package=$1 source_version=$2 prefix=$3
    shift 3
    if [ -f "$prefix/.complete" ]; then
        say "Windows $package: $prefix (cached)"
        return 0
    fi
    fetch_source "$package" "$source_version"
    local work=$cache/work-${prefix##*/} log=$prefix.log start=$SECONDS
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    : >"$log"
    say "building the Windows $package into $prefix with $jobs jobs (once; log: $log)"
    run_logged "$log" dpkg-source -x "$fetched_dsc" "$work/src"
    run_logged "$log" cmake -S "$work/src" -B "$work/build" "$@" \
        "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DCMAKE_INSTALL_PREFIX=$prefix"
    run_logged "$log" cmake --build "$work/build" --parallel "$jobs"
    run_logged "$log" cmake --install "$work/build"
    touch "$prefix/.complete"
    rm -rf "$work"
    say "Windows $package built in $(( (SECONDS - start) / 60 )) min"
}

set_qt_options() {
    qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    qt_host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
    # Only what the program and its tests use, with the bundled third-party libraries, since
    # Windows has none of the system's. Debian's source lacks wintab.h, so no tablet events;
    # this Qt's Windows platform plugin needs OpenGL, which it loads at run time.
    qt_options=(
        -G Ninja
        -DCMAKE_BUILD_TYPE=Release
        -DBUILD_SHARED_LIBS=ON
        -DQT_HOST_PATH=/usr
        "-DQT_HOST_PATH_CMAKE_DIR=$qt_host_cmake_dir"
        -DQT_BUILD_EXAMPLES=OFF
        -DQT_BUILD_TESTS=OFF
        -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
        -DFEATURE_tabletevent=OFF
        -DINPUT_opengl=dynamic
        -DFEATURE_vulkan=OFF
        -DFEATURE_jpeg=OFF
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_libb2=OFF -DFEATURE_system_md4c=OFF
    )
    library_prefix qt "$qt_source_version" "${qt_options[@]}"
    qt_prefix=$library_prefix
}

# About 50 minutes of CPU time the first time, 25 minutes on 2 cores.
build_qt() {
    build_library qt6-base "$qt_source_version" "$qt_prefix" "${qt_options[@]}"
}

# ---- libzip, which opens H5P packages ----------------------------------------------------

# A static libzip for Windows from Debian's source of the host's libzip, with the Windows
# zlib, which is linked in too, so that the program needs no more DLLs; built once, cached.
build_libzip() {
    local source_version
    source_version=$(dpkg-query -W -f='${source:Version}' libzip-dev)
    local options=(
        -G Ninja
        -DCMAKE_BUILD_TYPE=Release
        -DBUILD_SHARED_LIBS=OFF
        -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
        -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF
        -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
        -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
        -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
    )
    library_prefix libzip "$source_version" "${options[@]}"
    libzip_prefix=$library_prefix
    build_library libzip "$source_version" "$libzip_prefix" "${options[@]}"
}

# ---- The program and its tests -------------------------------------------------------------

build_program() {
    say "building the program and its tests for Windows in build-windows/"
    mkdir -p "$build"
    local log=$build/configure.log
    : >"$log"
    # toml++ is header-only and the same for Windows: its headers alone, from the host's
    # package, since the host's include folder holds Linux headers the cross compiler must not see.
    local toml=$build/toml-headers
    rm -rf "$toml"
    mkdir -p "$toml"
    cp -r "$(dirname "$(dpkg -L libtomlplusplus-dev | grep '/toml++/toml.h$')")" "$toml/"
    run_logged "$log" cmake -S "$VIDOMA_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DCMAKE_PREFIX_PATH=$qt_prefix;$libzip_prefix" \
        "-DVIDOMA_TOMLPLUSPLUS_INCLUDE_DIR=$toml" \
        -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include \
        -DQT_HOST_PATH=/usr "-DQT_HOST_PATH_CMAKE_DIR=$qt_host_cmake_dir" \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$here/wine-run.sh"
    cmake --build "$build" --parallel "$jobs"
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    [ -n "$version" ] || die "no project version in $build/CMakeCache.txt"
}

# The Windows run-time libraries: the Windows Qt's and the compiler's.
runtime_dirs() {
    printf '%s\n' "$qt_prefix/bin"
    local dll
    for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
        dirname "$(readlink -f "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")"
    done | sort -u
}

run_tests() {
    say "running the tests under Wine, on the Windows platform"
    wine_start "$build/wine"
    wine_like_windows
    # Windows from two test programs at once would take each other's focus: one at a time, in
    # a Wine desktop of their own, where Wine itself keeps track of the active window.
    wine_virtual_desktop
    local path=
    while read -r dir; do path+="${path:+;}Z:$dir"; done < <(runtime_dirs)
    # Every test program's own output goes to the log, for the totals of its test cases.
    local log=$build/tests-under-wine.log status=0
    WINEPATH=$path ctest --test-dir "$build" --verbose >"$log" 2>&1 || status=$?
    wine_stop
    grep -E '^ *[0-9]+/[0-9]+ Test +#|tests passed|^[0-9]+: (FAIL!|   Loc:)' "$log" || true
    tr -d '\r' <"$log" | awk '/^[0-9]+: Totals: / { p += $3; f += $5; s += $7 }
        END { printf "test cases under Wine (functions and data rows): %d passed, %d failed, %d skipped\n", p, f, s }'
    [ "$status" -eq 0 ] || die "tests failed under Wine (their output: $log)"
}

# ---- The zip and the installer -------------------------------------------------------------

# copy_dlls FILE DIR: copies the run-time libraries that FILE needs, and theirs, into DIR.
copy_dlls() {
    local dll dir
    for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
        [ -e "$2/$dll" ] && continue
        for dir in "${dll_dirs[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$2/"
                copy_dlls "$2/$dll" "$2"
                break
            fi
        done
    done
}

package() {
    local name=vidoma-$version
    local stage=$build/stage/$name
    say "packing $name"
    rm -rf "$build/stage"
    mkdir -p "$stage/platforms" "$stage/imageformats" "$dist"
    cp "$build/vidoma.exe" "$stage/"
    cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
    # The exercise pictures are GIFs; PNG is built into Qt.
    cp "$qt_prefix/plugins/imageformats/qgif.dll" "$stage/imageformats/"
    mapfile -t dll_dirs < <(runtime_dirs)
    local f
    for f in "$stage"/vidoma.exe "$stage"/*/*.dll; do
        copy_dlls "$f" "$stage"
    done
    x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
    if find "$stage" -name 'Qt6*d.dll' | grep -q .; then die "debug Qt libraries in $stage"; fi
    echo "files: $(cd "$stage" && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ')"

    local zip=$dist/$name-windows-x86_64.zip
    rm -f "$zip"
    (cd "$build/stage" && zip -q -r -9 "$zip" "$name")

    # The uninstaller removes exactly what was installed.
    local files=$build/uninstall-files.nsh
    (cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|    Delete "$INSTDIR\\&"|'
     find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|    RMDir "$INSTDIR\\&"|') >"$files"
    local setup=$dist/$name-setup.exe
    rm -f "$setup"
    local log=$build/makensis.log
    : >"$log"
    run_logged "$log" makensis -V2 -NOCD "-DINFO=$build/installer-info.nsh" "-DSTAGE=$stage" "-DFILES=$files" \
        "-DICON=$build/vidoma.ico" "-DOUTFILE=$setup" "$here/installer.nsi"
    say "made dist/${zip##*/} ($(du -k "$zip" | cut -f1) KiB) and dist/${setup##*/} ($(du -k "$setup" | cut -f1) KiB)"
}

# ---- main ---------------------------------------------------------------------------------

vidoma_install_missing
set_qt_options
build_qt
build_libzip
build_program
if [ "$run_tests" = 1 ]; then run_tests; else say "the tests under Wine are not run (--no-tests)"; fi
package
"$here/check-installer.sh" "$dist/vidoma-$version-setup.exe" "$build"
say "the Windows build is in dist/"

#!/usr/bin/env bash
# Checks the Debian package as an administrator would meet it: it holds exactly what
# `cmake --install` installs, its control fields are right, and each launcher, run from the
# unpacked files, starts its program, which paints its window and ends when told to.
#   check_package.sh DEB VERSION CMAKE BUILD_DIR
# A missing package, or one that differs from what the build would install now (an outdated
# one), skips the check with exit code 77.
set -euo pipefail

deb=$1 version=$2 cmake=$3 build=$4

skip() {
    echo "SKIPPED: $*"
    exit 77
}
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

command -v dpkg-deb >/dev/null || skip "dpkg-deb is not installed"
command -v readelf >/dev/null || skip "readelf (binutils) is not installed"
[ -f "$deb" ] || skip "there is no package $deb yet; ./lessons package (or cpack --preset release) builds it"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/installed/usr" >/dev/null
dpkg -x "$deb" "$root/unpacked"

# The package is outdated when a file differs from the one installed now; the programs, which
# the package holds stripped, by their build ID.
build_id() { readelf -n "$1" 2>/dev/null | sed -n 's/^ *Build ID: //p'; }
while read -r file; do
    installed=$root/installed/$file packaged=$root/unpacked/$file
    [ -f "$packaged" ] || continue
    if [[ "$file" == ./usr/bin/* ]]; then
        [ "$(build_id "$installed")" = "$(build_id "$packaged")" ] && continue
    else
        cmp -s "$installed" "$packaged" && continue
    fi
    skip "$deb is outdated: the build installs another ${file#.}; ./lessons package builds it again"
done < <(cd "$root/installed" && find . -type f)

# The files, owned by root, programs executable by all, everything else readable by all.
listing=$(dpkg-deb -c "$deb")
if ! difference=$(diff <(cd "$root/installed" && find . -type f | sort) \
                       <(awk '$6 !~ /\/$/ {print $6}' <<<"$listing" | sort)); then
    fail "the package's files differ from those cmake --install installs (< missing, > not installed):"
    echo "$difference"
fi
awk '$2 != "root/root" {print "FAILED: not owned by root: " $6; bad = 1}
     $6 ~ /^\.\/usr\/bin\/./ && $1 != "-rwxr-xr-x" {print "FAILED: not rwxr-xr-x: " $6; bad = 1}
     $6 !~ /^\.\/usr\/bin\// && $6 !~ /\/$/ && $1 != "-rw-r--r--" {print "FAILED: not rw-r--r--: " $6; bad = 1}
     END {exit bad}' <<<"$listing" || failures=$((failures + 1))

# The control fields, and no maintainer scripts: the control archive holds the fields and the
# checksums only.
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    local value
    value=$(field "$1")
    [ "$value" = "$2" ] || fail "$1 is '$value', not '$2'"
}
expect_field Package kansu-lessons
expect_field Version "$version"
expect_field Section education
expect_field Architecture "$(dpkg --print-architecture)"
[ -n "$(field Maintainer)" ] || fail "there is no Maintainer"
[ -n "$(field Description)" ] || fail "there is no Description"

depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
for only_for_tests in libqt6test6 libgtest-dev libbenchmark1debian libasan8 libubsan1; do
    if grep -qx "$only_for_tests" <<<"$depends"; then fail "Depends holds $only_for_tests: $(field Depends)"; fi
done
recommends=$(field Recommends | tr -d ' ' | tr ',' '\n')
for wanted in fonts-monapo qt6-translations-l10n; do
    grep -qx "$wanted" <<<"$recommends" || fail "Recommends lacks $wanted: $(field Recommends)"
done
control_members=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | xargs)
[ "$control_members" = "control md5sums" ] ||
    fail "the control archive holds '$control_members', not only control and md5sums"

# Unpacked into a root of its own, each launcher starts its program from there on Qt's
# offscreen platform. Qt's painting log says when the window has painted itself; then the
# program must still be running, end on SIGTERM, and have printed nothing else.
mkdir -m 700 "$root/runtime"
started=()
for launcher in "$root"/unpacked/usr/share/applications/*.desktop; do
    [ -f "$launcher" ] || { fail "there is no launcher"; break; }
    name=$(basename "$launcher" .desktop)
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$launcher" | head -n 1)
    program=$root/unpacked/usr/bin/$command
    if [ ! -x "$program" ]; then
        fail "$name: Exec '$command' is not a program of the package"
        continue
    fi
    started+=("$command")
    if readelf -d "$program" 2>/dev/null | grep -qE 'RPATH|RUNPATH'; then
        fail "$command: it keeps a library search path: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
    fi
    if readelf -S "$program" 2>/dev/null | grep -q '\.symtab'; then
        fail "$command: it is not stripped"
    fi

    log=$root/$command.log
    (cd "$root" && exec env -u LD_LIBRARY_PATH XDG_RUNTIME_DIR="$root/runtime" \
        QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.widgets.painting=true" \
        PATH="$root/unpacked/usr/bin:$PATH" "$command" 2>"$log") &
    pid=$!
    painted=no
    for _ in $(seq 600); do
        grep -q 'Painting and flushing dirty top level' "$log" && { painted=yes; break; }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    running=no
    kill -0 "$pid" 2>/dev/null && running=yes
    kill -TERM "$pid" 2>/dev/null || true
    status=0
    wait "$pid" || status=$?
    [ "$painted" = yes ] || fail "$command: it never painted its window"
    [ "$running" = yes ] || fail "$command: it ended by itself (status $status)"
    [ "$status" -eq 143 ] || fail "$command: it did not end on SIGTERM but with status $status"
    if grep -v '^qt\.widgets\.painting: ' "$log" | grep -q .; then
        fail "$command: it printed:"
        grep -v '^qt\.widgets\.painting: ' "$log" | head -n 20
    fi
done
for program in "$root"/unpacked/usr/bin/*; do
    printf '%s\n' "${started[@]}" | grep -qx "$(basename "$program")" ||
        fail "$(basename "$program"): no launcher starts it"
done

[ "$failures" -eq 0 ] || exit 1
echo "the package $deb holds the expected files and fields, and its ${#started[@]} programs start"

#!/usr/bin/env bash
# Installs the built tree into a temporary prefix and checks the programs, the desktop entries,
# the installation log and the launcher script; then builds the Debian package and unpacks it
# into a clean folder root. Argument: the build tree.
set -euo pipefail

build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checks=0
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
check() {
  checks=$((checks + 1))
  "$@" || fail "$*"
}
contains_line() { grep -qxF -- "$2" "$1"; }

# A stand-in for a program: writes its folder and arguments into the named file.
make_recorder() {
  printf '#!/bin/sh\n{ pwd; printf "%%s\\n" "$@"; } > "%s.part"\nmv "%s.part" "%s"\n' \
    "$2" "$2" "$2" > "$1"
  chmod 755 "$1"
}
wait_for() {
  for _ in $(seq 200); do [ -e "$1" ] && return 0; sleep 0.05; done
  return 1
}
run_launcher() { # launcher home [arguments...], with the assignments of extra_environment
  local launcher=$1 home=$2
  shift 2
  env -i HOME="$home" PATH=/usr/bin:/bin "${extra_environment[@]}" "$launcher" "$@"
}
extra_environment=()

# --- cmake --install ----------------------------------------------------------------------
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
programs="$prefix/lib/zonderel"
for program in zrmain zrtask volgraph uninstall uninstall-tool; do
  check test -x "$programs/$program"
done
if [ -e "$build/Zonderel/zrguide" ]; then check test -x "$programs/zrguide"; fi
if [ -e "$build/Zonderel/Zonderel.hlp" ]; then check test -f "$prefix/share/zonderel/Zonderel.hlp"; fi
check test -x "$prefix/bin/zonderel"
check test -f "$prefix/share/icons/hicolor/scalable/apps/zonderel.svg"

main_entry="$prefix/share/applications/zonderel.desktop"
removal_entry="$prefix/share/applications/zonderel-deinstallieren.desktop"
check contains_line "$main_entry" "Name=Zonderel"
check contains_line "$main_entry" "Exec=\"$prefix/bin/zonderel\""
check contains_line "$main_entry" "Categories=System;FileManager;"
check contains_line "$main_entry" "Icon=$prefix/share/icons/hicolor/scalable/apps/zonderel.svg"
check contains_line "$removal_entry" "Name=Zonderel deinstallieren"
check contains_line "$removal_entry" "Exec=\"$prefix/bin/zonderel\" --uninstall"

# The log lists exactly what was installed, and Zonderel's own two folders.
log="$prefix/share/zonderel/ST5UNST.LOG"
(cd / && find "$prefix" \( -type f -o -type l \) | sort) > "$work/installed"
grep -v '/$' "$log" | sort > "$work/listed"
check diff "$work/installed" "$work/listed"
check test "$(grep '/$' "$log" | sort | tr '\n' ' ')" = "$programs/ $prefix/share/zonderel/ "

# --- the launcher script --------------------------------------------------------------------
make_recorder "$programs/zrmain" "$work/zrmain.ran"
home="$work/home anna"
mkdir -p "$home"
run_launcher "$prefix/bin/zonderel" "$home"
program_dir="$home/.local/share/Zonderel"
settings="$home/.config/Zonderel/Zonderel 4.1.ini"
check test "$(head -1 "$work/zrmain.ran")" = "$program_dir"
check cmp -s "$log" "$program_dir/ST5UNST.LOG"
if [ -f "$prefix/share/zonderel/Zonderel.hlp" ]; then check cmp -s "$prefix/share/zonderel/Zonderel.hlp" "$program_dir/Zonderel.hlp"; fi
# Without a [drives] section C: is the home folder.
check test "$(cat "$settings")" = "$(printf '[boot]\ndir=C:\\.local\\share\\Zonderel')"

# A dir already set stays while it names a folder, and so does every other line.
mkdir -p "$home/Zonderel"
printf '[themes]\ncurrent=3\n\n[BOOT]\nDir=C:\\Zonderel\n' > "$settings"
cp "$settings" "$work/settings.before"
run_launcher "$prefix/bin/zonderel" "$home"
check cmp -s "$settings" "$work/settings.before"

# A dir that names no folder any more is written anew in its place.
printf '[BOOT]\nDir=C:\\home\\anna\\.local\\share\\Zonderel\\\nwindir=C:\\Windows\n' > "$settings"
run_launcher "$prefix/bin/zonderel" "$home"
check test "$(cat "$settings")" = "$(printf '[BOOT]\ndir=C:\\.local\\share\\Zonderel\nwindir=C:\\Windows')"

# A drive map of the settings decides the letter; [boot] gets the value at its end.
data_home="$work/daten"
printf '[drives]\nc=/\nd=%s/\n\n[boot]\nwindir=C:\\Windows\n\n[proxy]\nsetting=2\n' "$work" > "$settings"
extra_environment=(XDG_DATA_HOME="$data_home")
run_launcher "$prefix/bin/zonderel" "$home"
extra_environment=()
check test "$(head -1 "$work/zrmain.ran")" = "$data_home/Zonderel"
check test "$(sed -n 6,7p "$settings")" = "$(printf 'windir=C:\\Windows\ndir=D:\\daten\\Zonderel')"
check contains_line "$settings" "setting=2"

# "--uninstall" starts the uninstall launcher there, which hands the log to the removal tool.
make_recorder "$programs/uninstall-tool" "$work/removal.ran"
printf '' > "$settings"
if run_launcher "$prefix/bin/zonderel" "$home" --anders 2> /dev/null; then
  fail "zonderel took an argument it has no use for"
fi
run_launcher "$prefix/bin/zonderel" "$home" --uninstall
check wait_for "$work/removal.ran"
check test "$(sed -n 2,3p "$work/removal.ran")" = "$(printf -- '-n\n%s/ST5UNST.LOG' "$program_dir")"

# --- the Debian package ---------------------------------------------------------------------
(cd "$build" && cpack --config CPackConfig.cmake -B "$work/package" > "$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/zonderel_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libc6 qt6-translations-l10n fonts-dejavu-core libcurl4; do
  check grep -q "$package" <<< "$depends"
done
check test "$(dpkg-deb -f "$deb" Package)" = "zonderel"

root="$work/root"
dpkg -x "$deb" "$root"
for program in zrmain zrtask volgraph uninstall uninstall-tool; do
  check test -x "$root/usr/lib/zonderel/$program"
done
check contains_line "$root/usr/share/applications/zonderel.desktop" 'Exec="/usr/bin/zonderel"'
check contains_line "$root/usr/share/zonderel/ST5UNST.LOG" "/usr/lib/zonderel/zrmain"
check contains_line "$root/usr/share/zonderel/ST5UNST.LOG" "/usr/share/zonderel/ST5UNST.LOG"
check test -z "$(grep -v '^/usr/' "$root/usr/share/zonderel/ST5UNST.LOG" || true)"
while read -r listed; do
  check test -e "$root$listed"
done < "$root/usr/share/zonderel/ST5UNST.LOG"
check test -z "$(ldd "$root/usr/lib/zonderel/zrmain" | grep 'not found' || true)"

# The unpacked launcher finds its programs beside itself.
make_recorder "$root/usr/lib/zonderel/zrmain" "$work/unpacked.ran"
rm -rf "$home"
mkdir -p "$home"
run_launcher "$root/usr/bin/zonderel" "$home"
check test "$(head -1 "$work/unpacked.ran")" = "$program_dir"

echo "$checks passed, 0 failed"

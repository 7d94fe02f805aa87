#!/usr/bin/env bash
# test_install.sh CMAKE BUILD_DIR SOURCE_DIR
# Installs BUILD_DIR with prefix /usr into a fresh staging folder and checks
# that every file is where the freedesktop layout puts it and that the
# installed `rigmo --demo` takes its panel from share/rigmo.
set -uo pipefail
CMAKE=$1 BUILD=$2 SRC=$3

WORK=$(mktemp -d)
RIGMO_PID=
cleanup() {
  [ -n "$RIGMO_PID" ] && kill -KILL "$RIGMO_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; "$@" || fail "$what"; }

STAGE=$WORK/stage
if ! DESTDIR=$STAGE "$CMAKE" --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1; then
  cat "$WORK/install.log"; echo "FAIL: cmake --install"; exit 1
fi
U=$STAGE/usr

# --- the layout
for exe in rigmo rigmo-peer rigsim; do
  check "bin/$exe is an executable file" test -f "$U/bin/$exe" -a -x "$U/bin/$exe"
done
for f in rigmo.ini Serial1.INI MyParts.DEF DialParts.DEF SC_Rigmo.SCM RC_Rigmo.RCM; do
  check "share/rigmo/$f is the sample file" cmp -s "$U/share/rigmo/$f" "$SRC/data/$f"
done
for f in rigmo.ini MyParts.DEF; do
  check "share/rigmo/en/$f is the English sample file" cmp -s "$U/share/rigmo/en/$f" "$SRC/data/en/$f"
done
check "desktop entry" test -f "$U/share/applications/rigmo.desktop"
check "scalable icon" cmp -s "$U/share/icons/hicolor/scalable/apps/rigmo.svg" "$SRC/data/desktop/rigmo.svg"
check "256 px icon" cmp -s "$U/share/icons/hicolor/256x256/apps/rigmo.png" "$SRC/data/desktop/rigmo.png"
for page in rigmo rigmo-peer rigsim; do
  check "man1/$page.1.gz" test -f "$U/share/man/man1/$page.1.gz"
done
check "doc copyright" test -f "$U/share/doc/rigmo/copyright"
check "doc README" cmp -s "$U/share/doc/rigmo/README.md" "$SRC/README.md"
# Nothing else: a file installed by mistake (a test, a library, a header) shows here.
expected="usr/bin/rigmo
usr/bin/rigmo-peer
usr/bin/rigsim
usr/share/applications/rigmo.desktop
usr/share/doc/rigmo/README.md
usr/share/doc/rigmo/changelog.gz
usr/share/doc/rigmo/copyright
usr/share/doc/rigmo/rigctld.md
usr/share/icons/hicolor/256x256/apps/rigmo.png
usr/share/icons/hicolor/scalable/apps/rigmo.svg
usr/share/man/man1/rigmo-peer.1.gz
usr/share/man/man1/rigmo.1.gz
usr/share/man/man1/rigsim.1.gz
usr/share/rigmo/DialParts.DEF
usr/share/rigmo/MyParts.DEF
usr/share/rigmo/RC_Rigmo.RCM
usr/share/rigmo/SC_Rigmo.SCM
usr/share/rigmo/Serial1.INI
usr/share/rigmo/en/MyParts.DEF
usr/share/rigmo/en/rigmo.ini
usr/share/rigmo/rigmo.ini"
actual=$(cd "$STAGE" && find . -type f | sed 's|^\./||' | grep -v '^usr/share/rigmo/profiles/' | grep -v '^usr/share/rigmo/hamlib/' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || { fail "installed files differ"; diff <(echo "$expected") <(echo "$actual"); }

# --- the icon: a PNG whose header says 256 x 256
png=$U/share/icons/hicolor/256x256/apps/rigmo.png
check "PNG signature" test "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"
check "PNG is 256 x 256" test "$(head -c 24 "$png" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "0000010000000100"
check "SVG is an svg element" grep -q "<svg " "$U/share/icons/hicolor/scalable/apps/rigmo.svg"

# --- the desktop entry
desktop=$U/share/applications/rigmo.desktop
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate hints: $out"
else
  fail "desktop-file-validate missing (scripts/setup.sh installs desktop-file-utils)"
fi
key() { sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$desktop"; }
check "Name" test "$(key Name)" = "Rigmo"
check "Japanese name" test -n "$(key 'Name\[ja\]')"
check "category HamRadio" grep -q '^Categories=.*\bHamRadio;' "$desktop"
check "Exec runs an installed program" test -x "$U/bin/$(key Exec | cut -d' ' -f1)"
check "Icon names the installed icon" test -f "$U/share/icons/hicolor/256x256/apps/$(key Icon).png"

# --- the manual pages: parse without a warning and name every option the
# program itself lists, so a page cannot fall behind --help.
for page in rigmo rigmo-peer rigsim; do
  src=$U/share/man/man1/$page.1.gz
  text=$WORK/$page.txt
  warnings=$(zcat "$src" | groff -man -Tascii -P-cbou -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page.1 groff warnings: $warnings"
  zcat "$src" | groff -man -Tascii -P-cbou 2>/dev/null >"$text"
  for section in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
    grep -q "^$section" "$text" || fail "$page.1 lacks $section"
  done
  if command -v man >/dev/null; then
    MANWIDTH=80 man -l "$src" >/dev/null 2>&1 || fail "man -l $page.1"
  fi
done
for section in OPTIONS FILES SIGNALS; do
  grep -q "^$section" "$WORK/rigmo.txt" || fail "rigmo.1 lacks $section"
done
for word in rigmo.Window.TRigmoMainForm rigmo.Window.TAmpzoMainForm rigmo.ini Serial1.INI MyParts.DEF \
            DialParts.DEF SC_Rigmo.SCM RC_Rigmo.RCM RIGMO_HOME RIGMO_PROFILE_DIR profile.ini SIGTERM SIGINT SIGHUP; do
  grep -q -F "$word" "$WORK/rigmo.txt" || fail "rigmo.1 does not mention $word"
done
for word in listen send TAmpzoMainForm TRigmoMainForm CopyData; do
  grep -q -F "$word" "$WORK/rigmo-peer.txt" || fail "rigmo-peer.1 does not mention $word"
done
options_of() { "$U/bin/$1" --help 2>&1 | grep -o -E -- '--[a-z][a-z-]*' | sort -u; }
for exe in rigmo rigsim; do
  opts=$(options_of "$exe")
  [ -n "$opts" ] || fail "$exe --help lists no option"
  for o in $opts; do
    grep -q -F -- "$o" "$WORK/$exe.txt" || fail "$exe.1 does not describe $o"
  done
done

# --- the installed programs run
check "installed rigmo --version" "$U/bin/rigmo" --version >/dev/null
check "installed rigmo-peer --help" "$U/bin/rigmo-peer" --help >/dev/null

# --- the installed demo takes its panel from share/rigmo. The staged copy
# gets a marked send-command file, which the embedded panel cannot have.
mark="INSTALL TEST MARK=ID,,;"
printf '%s\r\n' "$mark" >>"$U/share/rigmo/SC_Rigmo.SCM"
home=$WORK/demo
"$U/bin/rigmo" --demo --lang ja --home "$home" 2>"$WORK/rigmo.err" &
RIGMO_PID=$!
# Wait for the line the program prints once it handles events; the bound
# only ends a hung run.
for _ in $(seq 600); do
  grep -q "rigmo: running in" "$WORK/rigmo.err" && break
  kill -0 "$RIGMO_PID" 2>/dev/null || break
  sleep 0.1
done
if grep -q "rigmo: running in $home" "$WORK/rigmo.err"; then
  kill -TERM "$RIGMO_PID"
  wait "$RIGMO_PID"; rc=$?
  RIGMO_PID=
  check "demo exit code 0 after SIGTERM (was $rc)" test "$rc" -eq 0
  check "demo copied the installed send-command file" cmp -s "$home/SC_Rigmo.SCM" "$U/share/rigmo/SC_Rigmo.SCM"
  check "demo copied the installed parts file" cmp -s "$home/MyParts.DEF" "$U/share/rigmo/MyParts.DEF"
  check "demo serial settings point at the simulator" grep -q -F "Port=$home/rigsim.tty" "$home/Serial1.INI"
  check "demo started the installed rigsim" test -f "$home/rigsim.log"
  if grep -q "rigsim" "$WORK/rigmo.err"; then fail "demo reported: $(cat "$WORK/rigmo.err")"; fi
  check "demo wrote its settings at exit" test -f "$home/rigmo.ini"
else
  fail "installed rigmo --demo did not come up: $(cat "$WORK/rigmo.err")"
fi

# --- the rig profiles: installed as they are in the source tree, and the
# installed program finds them there.
if [ -d "$SRC/data/profiles" ]; then
  check "share/rigmo/profiles is the source tree's" diff -r -x "*.py" "$SRC/data/profiles" "$U/share/rigmo/profiles"
  want=$( (cd "$SRC/data/profiles" && for d in */; do [ -f "$d/profile.ini" ] && echo "${d%/}"; done
          [ -d "$SRC/data/hamlib" ] && echo "hamlib:N") | LC_ALL=C sort)
  got=$(env -u RIGMO_PROFILE_DIR QT_QPA_PLATFORM=no-such-platform "$U/bin/rigmo" --list-profiles 2>"$WORK/list.err" \
        | cut -d' ' -f1 | LC_ALL=C sort)
  [ "$want" = "$got" ] || fail "installed rigmo --list-profiles gave '$got', not '$want': $(cat "$WORK/list.err")"
fi

# --- the Hamlib panel's template, beside the profiles.
if [ -d "$SRC/data/hamlib" ]; then
  check "share/rigmo/hamlib is the source tree's" diff -r -x "*.py" "$SRC/data/hamlib" "$U/share/rigmo/hamlib"
fi

[ "$failures" -eq 0 ] && echo "install layout OK" 
exit $((failures > 0))

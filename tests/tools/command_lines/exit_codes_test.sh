#!/usr/bin/env bash
# Every program and every command answers --help and --version on standard
# output with exit code 0; an unknown flag or a bad value is one line on
# standard error naming it, with exit code 2.
# Usage: exit_codes_test.sh BACKGAMMON BGTOOL BGTRAIN VERSION
set -uo pipefail
backgammon=$1 bgtool=$2 bgtrain=$3 version=$4
failures=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# answers PROGRAM WORDS...: exit 0, something on standard output (kept in
# $answer), nothing on standard error.
answers() {
  local err code
  answer=$("$@" 2>"$errors"); code=$?
  err=$(cat "$errors")
  [ "$code" -eq 0 ] || fail "$* exited $code"
  [ -n "$answer" ] || fail "$* printed nothing"
  [ -z "$err" ] || fail "$* wrote to standard error: $err"
}

# refuses NAMED PROGRAM WORDS...: exit 2, one line on standard error that
# holds NAMED, nothing on standard output.
refuses() {
  local named=$1; shift
  local out err code
  out=$("$@" 2>"$errors"); code=$?
  err=$(cat "$errors")
  [ "$code" -eq 2 ] || fail "$* exited $code, not 2"
  [ -z "$out" ] || fail "$* wrote to standard output: $out"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$* wrote more than one line: $err"
  [[ $err == *"$named"* ]] || fail "$* did not name $named: $err"
}

for program in "$backgammon" "$bgtool" "$bgtrain"; do
  name=$(basename "$program")
  answers "$program" --version
  [ "$answer" = "$name $version" ] || fail "$name --version: $answer"
  answers "$program" --help
  [[ $answer == *"Usage: $name"* ]] || fail "$name --help has no usage line"
  answers "$program" -h
  refuses --bogus "$program" --bogus
done

# Every command of PROGRAM answers as the program does.
each_command() {
  local program=$1 name; shift
  name=$(basename "$program")
  for command in "$@"; do
    answers "$program" "$command" --help
    [[ $answer == *"Usage: $name $command"* ]] || fail "$name $command --help"
    answers "$program" "$command" --version
    [ "$answer" = "$name $version" ] || fail "$name $command --version: $answer"
    refuses --bogus "$program" "$command" --bogus
  done
}
each_command "$bgtool" moves show selfplay bench serve best duel
each_command "$bgtrain" selfplay label fit pack error duel average

refuses --frames "$backgammon" --frames 0
refuses --language "$backgammon" --language fr
refuses --games "$bgtool" duel --games 1
refuses --level "$bgtool" best 4HPwATDgc/ABMA 3 1 --level 9
refuses --seed "$bgtool" selfplay 2 --seed -1
refuses "command" "$bgtool" nosuchcommand
refuses "command" "$bgtool"
refuses --threads "$bgtrain" duel --net x.net --threads 0
refuses --out "$bgtrain" selfplay
refuses "command" "$bgtrain"

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "every program and command answered as it should"

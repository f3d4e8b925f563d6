#!/bin/sh
# Runs the game with the given options and checks its exit code and that its output matches a pattern.
# Usage: expect_exit.sh BINARY CODE PATTERN [OPTION...]
binary=$1 code=$2 pattern=$3
shift 3
output=$("$binary" "$@" 2>&1)
actual=$?
if [ "$actual" -ne "$code" ]; then
    echo "exit code $actual, expected $code; output:"
    echo "$output"
    exit 1
fi
if ! printf '%s\n' "$output" | grep -Eq "$pattern"; then
    echo "no line matches \"$pattern\"; output:"
    echo "$output"
    exit 1
fi

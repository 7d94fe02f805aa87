#!/usr/bin/env bash
# scripts/screenshots.sh LANG OUT [SAMPLES] [BUILD]
# Renders a sample panel and every window in LANG (ja or en) into OUT with
# `rigmo --demo --screenshots`: SAMPLES (default data/) is copied into a fresh
# home folder, with SAMPLES/en/ over it for English, so the panel's captions
# are in the same language as the interface.
set -euo pipefail
LANG_CODE=${1:?language: ja or en}
OUT=${2:?folder for the pictures}
SAMPLES=${3:-data}
BUILD=${4:-build}
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
find "$SAMPLES" -maxdepth 1 -type f -exec cp {} "$HOME_DIR"/ \;
if [ "$LANG_CODE" = en ] && [ -d "$SAMPLES/en" ]; then
  cp "$SAMPLES"/en/* "$HOME_DIR"/
fi
rm -rf "$OUT"
QT_QPA_PLATFORM=offscreen "$BUILD/bin/rigmo" --demo --home "$HOME_DIR" --lang "$LANG_CODE" --screenshots "$OUT"

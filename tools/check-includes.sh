#!/usr/bin/env bash
# Holds the rooms of src/ to the order that docs/architecture.md gives, and prints every include that breaks it.
set -u
cd "$(dirname "$0")/../src"

# allow FOLDER PATTERN: the files of the folder may include only project headers that match.
allow() { grep -rnE '^#include "' "$1" | grep -vE "#include \"($2)"; }

shared='engine/|platform/|framework/|home/state/'
broken=$(
  allow server 'server/'
  allow engine 'engine/'
  allow platform 'engine/|platform/'
  allow framework "$shared" | grep -v 'TitleController.cpp.*heaven/purchase/PaymentRule.h'
  allow home/state "$shared"
  allow collection "$shared|collection/"
  allow battle "$shared|collection/|battle/"
  allow heaven "$shared|collection/|heaven/"
  allow home "$shared|collection/|battle/|heaven/|home/"
  grep -rnE '^#include <(SDL|curl/|pugixml|utf8proc)' . --exclude-dir=engine
)
[ -z "$broken" ] || { echo "$broken"; exit 1; }

#!/bin/sh
# Draws the pictures of the special-item intros with the game's own renderer. Needs a release build.
set -eu
cd "$(dirname "$0")/../../.."

for scene in Tools/art/intros/*.json; do
    name=$(basename "$scene" .json)
    json=$(grep -v '^//' "$scene" | tr -d '\n')
    printf "show '%s'\nwait 0.5\nscreenshot Assets/Icons/Intros/%s.png\n" "$json" "$name" |
        build/release/kestrane-drive --scene Empty --seed 1 --size 800x580
done

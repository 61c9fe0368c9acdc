#!/bin/sh
# SIGTERM to a game past the login scene is a quit held for the save: the game saves,
# says so, and ends with status 0 once the save is on disk.
#   quit-signal-saves.sh GAME SAVE_TOOL USER_FOLDER
set -u
game="$1" tool="$2" user="$3"
rm -rf "$user"
mkdir -p "$user"
# A returning guest: the login scene loads the save and opens the lobby by itself. The
# save holds only its version, so a full state in the file is the quit's own save.
printf '{"_version": 2}' >"$user/seed.json"
"$tool" encode "$user/seed.json" "$user/save" || exit 1
SDL_AUDIODRIVER=dummy "$game" --headless --user-dir "$user" >"$user/log" 2>&1 &
pid=$!
waited=0
until grep -q "opening the lobby" "$user/log"; do
  sleep 0.1
  waited=$((waited + 1))
  if [ $waited -gt 400 ] || ! kill -0 $pid 2>/dev/null; then
    cat "$user/log"
    echo "the game did not open the lobby"
    kill -9 $pid 2>/dev/null
    exit 1
  fi
done
# The lobby loads at the next frame; headless frames follow each other at once.
sleep 0.5
kill -TERM $pid
wait $pid
status=$?
cat "$user/log"
test $status -eq 0 || { echo "exit status $status"; exit 1; }
grep -q "quit held until the save has completed" "$user/log" || { echo "the quit was not held"; exit 1; }
grep -q "saved; quitting" "$user/log" || { echo "the quit did not wait for the save"; exit 1; }
"$tool" decode "$user/save" >"$user/saved.json" || { echo "the save does not decode"; exit 1; }
grep -q '"_currency"' "$user/saved.json" || { echo "the file is not the quit's save"; exit 1; }
echo "held for the save, saved, quit"

#!/bin/sh
# Plays the window briefly under a virtual X server without a session bus; a dbus-launch placed
# first in PATH marks any attempt to start one.
# usage: window_starts_no_program.sh FARM WORK_DIR
set -eu
farm=$1 work=$2
rm -rf "$work"
mkdir -p "$work/bin" "$work/data"
printf '#!/bin/sh\ntouch "%s/started"\nexit 1\n' "$work" >"$work/bin/dbus-launch"
chmod +x "$work/bin/dbus-launch"
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR PATH="$work/bin:$PATH" SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 320x240x24" "$farm" --scene showroom --seconds 0.5 --data-dir "$work/data"
if [ -e "$work/started" ]; then
    echo "the window started dbus-launch" >&2
    exit 1
fi

#!/usr/bin/env bash
# A cupsd of the print tests' own with a cups-pdf queue "PDF", next to (never instead of) any
# system CUPS.
#   private_cupsd.sh start STATE [default|no-default|refusing]
#       start it; the queue is the default destination (refusing: and rejects every job)
#       or is not; STATE/server then holds the socket path
#   private_cupsd.sh stop STATE
#       stop it and remove its files
# Where it cannot run (not root, a tool missing), start writes the reason to STATE/skip and
# succeeds, so the test reports itself skipped instead of failing.
#
# The server lives in a folder of its own under /tmp, not in STATE: the filters run as "lp"
# and must reach the spool through every parent folder, and a socket path has to stay short.
set -euo pipefail

action=${1:?start or stop}
state=${2:?state folder}
mode=${3:-default}
case "$mode" in
  default | no-default | refusing) ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
ppd_model=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
ppd_file=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

stop_server() {
  [[ -f "$state/root" ]] || return 0
  local root pid
  root=$(<"$state/root")
  if [[ -f "$root/cupsd.pid" ]]; then
    pid=$(<"$root/cupsd.pid")
    # Let jobs still in hand finish: a backend stopped halfway leaves its spool file behind.
    for _ in $(seq 600); do
      [[ -S "$root/cups.sock" && -n "$(CUPS_SERVER="$root/cups.sock" lpstat -o 2>/dev/null)" ]] ||
        break
      sleep 0.1
    done
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  [[ "$root" == /tmp/tavrino-cupsd.* ]] && rm -rf -- "$root"
  rm -f -- "$state/root" "$state/server"
}

skip() {
  echo "$1" >"$state/skip"
  echo "private cupsd not started: $1"
  exit 0
}

start_server() {
  mkdir -p "$state"
  stop_server
  rm -f -- "$state/skip"

  [[ "$(id -u)" == 0 ]] || skip "needs root: the cups-pdf backend and a private cupsd run as root"
  local tool
  for tool in cupsd lpadmin cupsenable cupsaccept cupsreject lpstat; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh --test)"
  done
  [[ -x /usr/lib/cups/backend/cups-pdf && -f "$ppd_file" ]] ||
    skip "cups-pdf is not installed (printer-driver-cups-pdf)"

  local root
  root=$(mktemp -d /tmp/tavrino-cupsd.XXXXXX)
  echo "$root" >"$state/root"
  chmod 0755 "$root"
  mkdir -p "$root"/{conf/ppd,conf/ssl,spool/tmp,cache,state,log}

  cat >"$root/conf/cups-files.conf" <<EOF
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
Printcap $root/printcap
FileDevice No
User lp
Group lp
SystemGroup root
PeerCred on
EOF
  # Only the socket: no network listener, no browsing, nothing shared.
  cat >"$root/conf/cupsd.conf" <<EOF
LogLevel info
MaxLogSize 0
Listen $root/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

  # In the foreground of a background job, so that its pid is ours to stop, with its
  # output away from CTest's pipe.
  cupsd -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" \
    </dev/null >>"$root/log/cupsd.out" 2>&1 &
  echo $! >"$root/cupsd.pid"

  export CUPS_SERVER="$root/cups.sock"
  local ready=
  for _ in $(seq 100); do
    # lpstat -r succeeds either way; only its text tells.
    if [[ "$(LC_ALL=C lpstat -r 2>&1)" == "scheduler is running" ]]; then ready=1; break; fi
    kill -0 "$(<"$root/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z "$ready" ]]; then
    echo "private cupsd did not start:" >&2
    cat "$root/log/cupsd.out" "$root/log/error_log" >&2 2>/dev/null || true
    stop_server
    exit 1
  fi

  if ! {
    lpadmin -p PDF -v cups-pdf:/ -m "$ppd_model" -o printer-is-shared=no &&
      cupsenable PDF && cupsaccept PDF &&
      case "$mode" in
        default) lpadmin -d PDF ;;
        refusing) lpadmin -d PDF && cupsreject -r "refusing jobs for the test" PDF ;;
        no-default) ;;
      esac
  }; then
    echo "could not set up the PDF queue:" >&2
    cat "$root/log/error_log" >&2 2>/dev/null || true
    stop_server
    exit 1
  fi
  echo "$CUPS_SERVER" >"$state/server"
  echo "private cupsd on $CUPS_SERVER: $(lpstat -d)"
}

case "$action" in
  start) start_server ;;
  stop) stop_server; rm -f -- "$state/skip" ;;
  *) echo "usage: $0 start|stop STATE" >&2; exit 2 ;;
esac

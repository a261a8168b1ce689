#!/usr/bin/env bash
# Prints a window image through the real print system. A private cupsd (its
# own folders and socket, no network, the machine's own CUPS untouched) gets
# a cups-pdf queue as its default printer; the helper prints through Qt's
# print support on it; exactly one new one-page PDF must arrive.
# Exit 77 tells CTest the test was skipped (with the reason printed).
set -u
helper=${1:?usage: cups_print_test.sh <cups_print_check>}

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

cupsd=/usr/sbin/cupsd
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for tool in "$cupsd" lpadmin lpstat pdfinfo getent; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
[ -e /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || skip "the cups-pdf printer is not installed"
[ "$(id -u)" -eq 0 ] || skip "cupsd with the cups-pdf printer must run as root here"

work=$(mktemp -d /tmp/tarvelo-cups.XXXXXX)
cupsd_pid=
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
mkdir -p "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/app"
cat > "$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$work/cups-files.conf" <<CONF
ServerRoot $work
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
CONF

export CUPS_SERVER="$work/cups.sock"
"$cupsd" -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 1 50); do
  lpstat -r >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.2
done
if ! lpstat -r >/dev/null 2>&1; then
  reason=$(tail -n 3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tr '\n' ' ')
  skip "cupsd cannot run on this machine: ${reason:-no answer on its socket}"
fi

lpadmin -p TarveloTest -E -v cups-pdf:/ -P "$ppd" 2>"$work/log/lpadmin.err" ||
  fail "the cups-pdf queue could not be added: $(cat "$work/log/lpadmin.err")"
lpadmin -d TarveloTest || fail "the queue could not be made the default"

# cups-pdf writes into ~/PDF of the job's owner, or its anonymous folder.
home=$(getent passwd "$(id -un)" | cut -d: -f6)
outdirs=("$home/PDF" /var/spool/cups-pdf/ANONYMOUS)
list_pdfs() { find "${outdirs[@]}" -maxdepth 1 -name '*.pdf' 2>/dev/null | sort; }
before=$(list_pdfs)

timeout 60 "$helper" "$work/app" || fail "the helper could not print (exit $?)"

new=()
for _ in $(seq 1 120); do
  mapfile -t new < <(comm -13 <(echo "$before") <(list_pdfs) | sed '/^$/d')
  if [ ${#new[@]} -gt 0 ] && [ -z "$(lpstat -o 2>/dev/null)" ]; then break; fi
  sleep 0.5
done
[ ${#new[@]} -eq 1 ] || fail "expected one new PDF, found ${#new[@]}: ${new[*]:-none}; $(tail -n 5 "$work/log/error_log" 2>/dev/null)"
pages=$(pdfinfo "${new[0]}" 2>/dev/null | awk '/^Pages:/ {print $2}')
rm -f "${new[0]}"
[ "$pages" = "1" ] || fail "the PDF has ${pages:-no} pages instead of 1"
# A queue that refuses jobs: the print must be reported as failed.
cupsreject TarveloTest || fail "the queue could not be set to refuse jobs"
before=$(list_pdfs)
if timeout 60 "$helper" "$work/app"; then fail "a refused print job was reported as printed"; fi
sleep 1
[ "$(list_pdfs)" = "$before" ] || fail "a refused print job produced a PDF"
echo "PASSED: the window image arrived as one one-page PDF through cupsd, and a refused job was reported"

#!/usr/bin/env bash
# Runs the test command as a new user would: in a fresh Debian 12 root made with debootstrap,
# with nothing installed but git, from a fresh clone of this repository's HEAD. Needs root and
# the network (Debian's mirror and the npm registry). Prints how long the whole run took.
# The root is kept in build/pristine/root for a look afterwards; the next run makes it anew.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "test-pristine.sh: run it as root (debootstrap and chroot need it)" >&2; exit 1; }
command -v debootstrap >/dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}

top=$PWD/build/pristine
root=$top/root
unmount() { for m in sys dev tmp; do umount -R "$root/$m" 2>/dev/null || true; done; }
unmount
rm -rf "$root"
mkdir -p "$top"

# The bare system is made once and kept as an archive; each run starts from a copy of it.
if [ ! -f "$top/bookworm.tar" ]; then
  debootstrap --variant=minbase --include=git,ca-certificates bookworm "$top/base" \
    http://deb.debian.org/debian
  # What every installed system has: localhost, and the updates and security suites.
  printf '127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n' >"$top/base/etc/hosts"
  cat >"$top/base/etc/apt/sources.list" <<'LIST'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
LIST
  tar -C "$top/base" -cf "$top/bookworm.tar" .
  rm -rf "$top/base"
fi
mkdir -p "$root"
tar -C "$root" -xf "$top/bookworm.tar"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A machine behind a TLS-inspecting proxy trusts its extra authorities; the new root must too.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >/dev/null
fi
git clone -q "$PWD" "$root/src"

trap unmount EXIT
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
# The host's /tmp, so that virtual screens started inside and outside pick different displays.
mount --bind /tmp "$root/tmp"

start=$(date +%s)
status=0
# A process namespace of its own: the screen-reader test sees only the Orca that it starts.
unshare --pid --mount --fork --mount-proc="$root/proc" chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI=true \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
  bash -c 'cd /src && scripts/test.sh' </dev/null || status=$?
elapsed=$(($(date +%s) - start))
echo "test-pristine: the test command $( ((status == 0)) && echo passed || echo "failed ($status)") in a fresh Debian 12 root in $((elapsed / 60)) min $((elapsed % 60)) s, installs included"
exit "$status"

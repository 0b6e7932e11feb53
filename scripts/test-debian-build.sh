#!/usr/bin/env bash
# Builds the Debian package as a distribution's build daemon does: in a fresh Debian 12 root made
# with debootstrap (the buildd variant: build-essential and no more), from a fresh export of this
# repository's HEAD, with only the declared build dependencies installed (`apt-get build-dep ./`),
# as a user other than root and without the network: the source package and the binary ones, with
# the tests the build runs. Then lintian on the .changes, failing on any error or warning and
# listing every other tag, and autopkgtest on the packages in that root (the null runner: the root
# is the test bed). Needs root and Debian's mirror (only to install). Prints how long each part took.
# The root is kept in build/debian-root/root for a look afterwards; the next run makes it anew.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "test-debian-build.sh: run it as root (debootstrap and chroot need it)" >&2; exit 1; }
command -v debootstrap >/dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}

top=$PWD/build/debian-root
root=$top/root
unmount() { for m in proc sys dev tmp; do umount -R "$root/$m" 2>/dev/null || true; done; }
unmount
rm -rf "$root"
mkdir -p "$top"

started=$(date +%s)
lap=$started
times=()
timed() {  # timed <what>: notes how long the part since the last note took
  local now
  now=$(date +%s)
  times+=("$(printf '%-44s %3d min %2d s' "$1" $(((now - lap) / 60)) $(((now - lap) % 60)))")
  lap=$now
}

# The bare build root is made once and kept as an archive; each run starts from a copy of it.
if [ ! -f "$top/bookworm-buildd.tar" ]; then
  debootstrap --variant=buildd bookworm "$top/base" http://deb.debian.org/debian
  printf '127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n' >"$top/base/etc/hosts"
  cat >"$top/base/etc/apt/sources.list" <<'LIST'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
LIST
  tar -C "$top/base" -cf "$top/bookworm-buildd.tar" .
  rm -rf "$top/base"
fi
mkdir -p "$root"
tar -C "$root" -xf "$top/bookworm-buildd.tar"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The source as a build daemon gets it: the files of the commit, no git, in a directory of the
# builder's, who writes the packages beside it.
mkdir -p "$root/build/sudokuhjelp"
git archive HEAD | tar -x -C "$root/build/sudokuhjelp"

trap unmount EXIT
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
# The host's /tmp, so that virtual screens started inside and outside pick different displays.
mount --bind /tmp "$root/tmp"
timed "a Debian 12 build root"

in_root() {  # in_root <command>: runs it in the root, as root, in the source's directory
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /build/sudokuhjelp && $1" </dev/null
}
apt_install='apt-get install -y -qq --no-install-recommends -o Dpkg::Use-Pty=0'
in_root "apt-get update -qq && $apt_install build-essential && apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null"
in_root 'useradd --create-home builder && chown -R builder: /build'
timed "build-essential and the build dependencies"

# The build: as the user builder, in a network namespace of its own, which has only a loopback.
status=0
unshare --net bash -c '
  ip link set lo up 2>/dev/null || true
  exec chroot --userspec=builder:builder "$0" /usr/bin/env -i HOME=/home/builder LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin bash -c "cd /build/sudokuhjelp && dpkg-buildpackage -us -uc"' \
  "$root" </dev/null >"$top/build.log" 2>&1 || status=$?
timed "dpkg-buildpackage -us -uc, without network"
if [ "$status" -ne 0 ]; then
  tail -n 60 "$top/build.log" >&2
  echo "test-debian-build: dpkg-buildpackage failed ($status); the log is $top/build.log" >&2
  exit "$status"
fi
grep -E '^(100% tests passed|[0-9]+% tests passed|Total Test time)' "$top/build.log" || true
changes=$(cd "$root/build" && ls sudokuhjelp_*_amd64.changes)
ls -l "$root/build"

in_root "$apt_install lintian >/dev/null"
echo "== lintian on $changes (every tag shown; errors and warnings fail)"
in_root "lintian --fail-on error,warning --display-info --pedantic --display-experimental ../$changes" ||
  status=$?
timed "lintian"

in_root "$apt_install autopkgtest >/dev/null"
echo "== autopkgtest on $changes, in the root"
# A process namespace of its own: every process a test leaves behind ends with it. The test bed's
# short commands (apt's) get ten minutes, not 100 s, as on a busy machine one took longer.
unshare --pid --fork --mount-proc="$root/proc" chroot "$root" /usr/bin/env -i HOME=/root \
  LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  autopkgtest --timeout-short=600 "/build/$changes" -- null </dev/null || status=$?
timed "autopkgtest (its test dependencies installed)"

elapsed=$(($(date +%s) - started))
printf '%s\n' "${times[@]}"
echo "test-debian-build: $( ((status == 0)) && echo passed || echo "failed ($status)") in a fresh Debian 12 root in $((elapsed / 60)) min $((elapsed % 60)) s"
exit "$status"

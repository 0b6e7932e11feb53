#!/usr/bin/env python3
"""Packs a folder into a zip file that is the same bytes wherever and whenever it is made.

Usage: make_zip.py <out.zip> <parent folder> <folder name>

The entries are the folder and everything below it, in sorted order, each with the time of
SOURCE_DATE_EPOCH (the last commit's, as scripts/package.sh sets it; 1980-01-01 without it, the
earliest a zip can hold), in UTC, and with mode 755 or 644 only: nothing of the builder's clock,
time zone, file system order, user or umask.
"""

import os
import sys
import time
import zipfile

EARLIEST = 315532800  # 1980-01-01 00:00:00 UTC


def entry(name, mode, when):
    info = zipfile.ZipInfo(name, date_time=time.gmtime(when)[:6])
    info.create_system = 3  # Unix, so that unzip restores the modes
    info.external_attr = mode << 16
    return info


def main(out, parent, folder):
    when = max(EARLIEST, int(os.environ.get("SOURCE_DATE_EPOCH", EARLIEST)))
    names = []
    for directory, subdirectories, files in os.walk(os.path.join(parent, folder)):
        relative = os.path.relpath(directory, parent).replace(os.sep, "/")
        names.append(relative + "/")
        names.extend(f"{relative}/{file}" for file in files)
    partial = out + ".partial"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in sorted(names):
            path = os.path.join(parent, name)
            if name.endswith("/"):
                info = entry(name, 0o40755, when)
                info.external_attr |= 0x10  # the MS-DOS directory flag, for Windows' own unzip
                archive.writestr(info, b"")
                continue
            executable = os.stat(path).st_mode & 0o111
            info = entry(name, 0o100755 if executable else 0o100644, when)
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as data:
                archive.writestr(info, data.read())
    os.replace(partial, out)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2])
    main(*sys.argv[1:])

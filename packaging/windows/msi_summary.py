#!/usr/bin/python3
"""Sets what wixl takes from the clock and from chance in an installer's summary information.

Usage: msi_summary.py <installer.msi> <package code> <seconds since 1970>

The package code (the summary's revision number) and the times it was created and last saved:
with these fixed, the same files make the same installer, byte for byte.
"""

import sys

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402 (needs the version chosen first)

SECONDS_1601_TO_1970 = 11644473600


def main(path, package_code, seconds):
    filetime = (int(seconds) + SECONDS_1601_TO_1970) * 10**7  # in 100 ns since 1601
    database = Libmsi.Database.new(path, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, 3)
    summary.set_string(Libmsi.Property.UUID, package_code)
    summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
    summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
    summary.persist()
    database.commit()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2])
    main(*sys.argv[1:])

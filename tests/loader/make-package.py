#!/usr/bin/env python3
# Writes a system package for the loader's failure tests: make-package.py OUT MEMBER...
# MEMBER is NAME (a small regular file), NAME=>TARGET (a symbolic link) or NAME/ (a folder).
import io, sys, tarfile
out, members = sys.argv[1], sys.argv[2:]
with tarfile.open(out, "w", format=tarfile.GNU_FORMAT) as tar:
    for m in members:
        if "=>" in m:
            name, target = m.split("=>", 1)
            info = tarfile.TarInfo(name); info.type = tarfile.SYMTYPE; info.linkname = target
            tar.addfile(info)
        elif m.endswith("/"):
            info = tarfile.TarInfo(m.rstrip("/")); info.type = tarfile.DIRTYPE; info.mode = 0o777
            tar.addfile(info)
        else:
            data = (b"Release notes\n" if m == "README.txt" else b"delta " + m.encode() + b"\n")
            info = tarfile.TarInfo(m); info.size = len(data); info.mode = 0o4777; info.uid = 4242
            tar.addfile(info, io.BytesIO(data))

#!/usr/bin/env python3
"""Pictures linked into the program: PNG files as C++ byte arrays forming one TPictureResource.

Run as a program it writes a source file that defines the named resource (the program's icon):
    embed.py --name MainIcon --header vcl/Forms.h --output MainIcon.cpp vastrel-16.png ...
The form generator uses picture_resource() for the pictures a form description names.
"""

import argparse
import re
from pathlib import Path


def byte_array(name: str, data: bytes) -> str:
    rows = [", ".join(f"0x{b:02X}" for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    body = ",\n    ".join(rows)
    return f"constexpr std::uint8_t {name}[] = {{\n    {body},\n}};\n"


def scale_of(path: Path) -> int:
    """2 for "logo@2x.png", 1 for any other name."""
    match = re.search(r"@(\d+)x$", path.stem)
    return int(match.group(1)) if match else 1


def picture_resource(name: str, files: list[Path], linkage: str = "constexpr") -> str:
    """Definitions of the arrays and of `name`, a TPictureResource over them in the given order."""
    text = ""
    entries = []
    for index, path in enumerate(files):
        array = f"{name}File{index}"
        text += byte_array(array, path.read_bytes())
        entries.append(f"{{{scale_of(path)}, {array}}}")
    text += f"constexpr TPictureFile {name}Files[] = {{{', '.join(entries)}}};\n"
    text += f"{linkage} TPictureResource {name}{{{name}Files}};\n"
    return text


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--name", required=True, help="the resource's C++ name, declared extern in the header")
    parser.add_argument("--header", required=True, help="the header that declares it")
    parser.add_argument("--output", required=True, type=Path)
    parser.add_argument("files", nargs="+", type=Path)
    arguments = parser.parse_args()

    files = "\n".join(f"//   {path.name}" for path in arguments.files)
    text = (f"// Made by tools/formgen/embed.py from:\n{files}\n// Change the pictures, not this file.\n"
            f'#include "{arguments.header}"\n\n#include <cstdint>\n\n')
    text += picture_resource(arguments.name, arguments.files, linkage="const")
    write_if_changed(arguments.output, text)


def write_if_changed(path: Path, text: str) -> None:
    """Leaves an unchanged file alone, so that nothing is compiled again for it."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the game's icons as SVG files under assets/icons/ from the table in icon_table.py.

The icons come from the Game Icons set (game-icons.net, CC BY 3.0), published in the npm registry
as @iconify-json/game-icons; the version is pinned below and fetched with `npm pack` (or read from
an unpacked package given with --package DIR). Each icon is written white on transparent so the
engine tints it per use. The generator also writes assets/icons/index.json (the table in contact
sheet order) and assets/icons/CREDITS, and removes SVG files that the table no longer names.

    scripts/icons/gen_icons.py [--package DIR]
"""
import argparse
import json
import os
import subprocess
import sys
import tarfile
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import icon_table  # noqa: E402

PACKAGE = "@iconify-json/game-icons"
VERSION = "1.2.4"
ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
OUT = os.path.join(ASSETS, "icons")

CREDITS = """Icons from Game Icons (https://game-icons.net), licensed under CC BY 3.0
(https://creativecommons.org/licenses/by/3.0/). Taken from the npm package
{package}@{version}; written white on transparent (recoloured by the game when drawn),
otherwise unchanged. The icons are the work of the Game Icons contributors (Lorc, Delapouite
and others); https://game-icons.net/about.html#authors lists who drew which icon.
"""


def load_set(package_dir):
    if package_dir:
        path = os.path.join(package_dir, "icons.json")
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["npm", "pack", "--silent", f"{PACKAGE}@{VERSION}"], cwd=tmp, check=True,
                       stdout=subprocess.DEVNULL)
        tgz = [n for n in os.listdir(tmp) if n.endswith(".tgz")]
        if len(tgz) != 1:
            sys.exit("npm pack gave no package")
        with tarfile.open(os.path.join(tmp, tgz[0])) as tar:
            member = tar.getmember("package/icons.json")
            return json.load(tar.extractfile(member))


def body_of(icon_set, name):
    icons, aliases = icon_set["icons"], icon_set.get("aliases", {})
    seen = set()
    while name not in icons and name in aliases and name not in seen:
        seen.add(name)
        name = aliases[name]["parent"]
    if name not in icons:
        return None
    return icons[name]["body"]


def svg_text(body, width, height):
    # White instead of the current colour: the SVG rasterizer has no colour context, and white
    # multiplies to whatever tint the game draws the icon in.
    body = body.replace('fill="currentColor"', 'fill="#ffffff"').replace('stroke="currentColor"', 'stroke="#ffffff"')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>\n')


def check_table(entries):
    problems = []
    names = set()
    per_group = {}
    for group, name, source in entries:
        if name in names:
            problems.append(f"{name}: named twice")
        names.add(name)
        if ".." in name or name.startswith("/") or "\\" in name:
            problems.append(f"{name}: not a plain relative name")
        other = per_group.setdefault(group, {}).setdefault(source, name)
        if other != name:
            problems.append(f"{group}: {name} and {other} share the icon {source}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--package", help="an unpacked @iconify-json/game-icons package folder")
    args = parser.parse_args()

    entries = icon_table.entries()
    problems = check_table(entries)
    icon_set = load_set(args.package)
    width, height = icon_set.get("width", 512), icon_set.get("height", 512)
    bodies = {}
    for group, name, source in entries:
        body = body_of(icon_set, source)
        if body is None:
            problems.append(f"{name}: the set has no icon {source}")
        bodies[name] = body
    if problems:
        sys.exit("\n".join(problems))

    written = set()
    for group, name, source in entries:
        path = os.path.join(OUT, *name.split("/")) + ".svg"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg_text(bodies[name], width, height))
        written.add(os.path.normpath(path))
    for root, _dirs, files in os.walk(OUT):
        for file in files:
            path = os.path.normpath(os.path.join(root, file))
            if file.endswith(".svg") and path not in written:
                os.remove(path)
    index = [{"Name": name, "Group": group, "Source": source} for group, name, source in entries]
    with open(os.path.join(OUT, "index.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(index, f, indent=1)
        f.write("\n")
    with open(os.path.join(OUT, "CREDITS"), "w", encoding="utf-8", newline="\n") as f:
        f.write(CREDITS.format(package=PACKAGE, version=VERSION))
    print(f"{len(entries)} icons written to {OUT}")


if __name__ == "__main__":
    main()

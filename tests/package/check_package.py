#!/usr/bin/env python3
"""The Debian package, as a player gets it.

Makes the package with scripts/package.sh (a release build of its own in WORK/build, kept
between runs so that a second run only rebuilds what changed), unpacks it into a new folder
with dpkg-deb -x and checks:
  - the control fields, and that Depends names the package of every library the program
    links and of every font the art sets link to, and no build tool;
  - the desktop entry, the icons at every size, the AppStream metainfo, the manual page and
    the copyright file, with the validators a distribution uses (and lintian: no error);
  - the unpacked program, started headless from there with nothing but the fonts of its
    Depends beside it (no build tree, no source tree), plays a script to the shop window and
    takes a screenshot; the scene dump shows the shop, and the game saved into the XDG data
    folder.

usage: check_package.py SOURCE_DIR WORK_DIR VERSION
Exits 77 (skipped) with a message when a Debian tool it needs is not installed.
"""

import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SKIPPED = 77
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
# What must never be a dependency of the game: compilers and build systems, and the drawing
# libraries that only the asset generator uses.
BUILD_TOOLS = {"build-essential", "gcc", "g++", "clang", "cmake", "ninja-build", "make",
               "pkg-config", "dpkg-dev", "help2man", "libcairo2", "libpango-1.0-0",
               "libpangocairo-1.0-0", "libgtest-dev", "libbenchmark1debian"}
SHOP_IMAGES = ["1_Main/bg_show_window.png", "1_Main/btn_sweets.png", "1_Main/btn_recipe.png",
               "1_Main/btn_foodstuff.png", "1_Main/btn_town.png", "1_Main/btn_myoffice.png",
               "1_Main/obj_possession_amount.png"]
# A new game: the splash, the two opening pages, then the shop window's two tutorial pages,
# each closed on its next button; then the bare shop window.
SCRIPT = """wait 4
tap 320 338
wait 0.5
tap 320 338
wait 0.5
tap 320 348
wait 0.5
tap 320 348
wait 0.5
shot {shot}
dump
quit
"""

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def skip_unless_tools(tools):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        print("SKIPPED: not installed: %s (scripts/install-deps.sh installs them)"
              % " ".join(missing))
        sys.exit(SKIPPED)


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if len(header) < 24 or header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


def package_names(field):
    """The package names of a Depends-like field ("a (>= 1), b | c" -> {a, b, c})."""
    names = set()
    for alternative in re.split(r"[,|]", field):
        name = alternative.strip().split(" ")[0].split(":")[0]
        if name:
            names.add(name)
    return names


def owner_of(path):
    """The installed Debian package that holds `path`, or None."""
    result = run(["dpkg-query", "-S", path])
    if result.returncode != 0:
        # A library found through a /usr-merged path is listed under the other spelling.
        alias = path[4:] if path.startswith("/usr/lib/") else "/usr" + path
        result = run(["dpkg-query", "-S", alias])
        if result.returncode != 0:
            return None
    return result.stdout.split(":")[0].strip()


def linked_libraries(program):
    """The files of the shared libraries `program` needs directly (its NEEDED entries)."""
    dynamic = run(["objdump", "-p", program]).stdout
    needed = re.findall(r"^\s*NEEDED\s+(\S+)", dynamic, re.M)
    resolved = run(["ldd", program]).stdout
    paths = {}
    for line in resolved.splitlines():
        m = re.match(r"\s*(\S+) => (\S+)", line)
        if m:
            paths[m.group(1)] = os.path.realpath(m.group(2))
    return {name: paths.get(name) for name in needed}


def check_control(deb, version):
    fields = {}
    for name in ["Package", "Version", "Architecture", "Section", "Priority", "Maintainer",
                 "Description", "Depends", "Installed-Size"]:
        fields[name] = run(["dpkg-deb", "-f", deb, name]).stdout.strip()
    print(run(["dpkg-deb", "-f", deb]).stdout)
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    check(fields["Package"] == "pastelia", "Package: %r" % fields["Package"])
    check(fields["Version"] == version, "Version: %r, not %s" % (fields["Version"], version))
    check(fields["Architecture"] == arch, "Architecture: %r" % fields["Architecture"])
    check(fields["Section"] == "games", "Section: %r" % fields["Section"])
    check(fields["Priority"] == "optional", "Priority: %r" % fields["Priority"])
    check(re.search(r"<[^@>]+@[^>]+>", fields["Maintainer"]), "Maintainer without an address")
    check(len(fields["Description"].splitlines()) > 2, "Description has no long text")
    check(os.path.basename(deb) == "pastelia_%s_%s.deb" % (version, arch),
          "package file named %s" % os.path.basename(deb))
    depends = package_names(fields["Depends"])
    check(not {d for d in depends if d.endswith("-dev")} and not depends & BUILD_TOOLS,
          "build tools among the Depends: %s" % sorted(
              {d for d in depends if d.endswith("-dev")} | (depends & BUILD_TOOLS)))
    return depends


def check_dependencies_cover(root, depends):
    program = os.path.join(root, "usr/games/pastelia")
    for library, path in sorted(linked_libraries(program).items()):
        if not check(path, "%s: the program needs it but it is not found" % library):
            continue
        owner = owner_of(path)
        check(owner in depends,
              "%s (from %s) is not named in Depends" % (library, owner or "no package"))
    sets = os.path.join(root, "usr/share/games/pastelia")
    fonts = 0
    for folder, _, files in os.walk(sets):
        for name in files:
            link = os.path.join(folder, name)
            if not os.path.islink(link):
                continue
            target = os.readlink(link)
            check(not os.path.isabs(target), "%s links to the absolute %s" % (link, target))
            # Where the link points once the package is installed at /.
            installed = os.path.normpath(
                os.path.join("/", os.path.relpath(folder, root), target))
            owner = owner_of(installed)
            check(owner in depends,
                  "%s -> %s (from %s) is not named in Depends" % (
                      os.path.relpath(link, root), installed, owner or "no package"))
            fonts += 1
    check(fonts > 0, "no font links in the art sets")


def check_files(root, build_dir, deb):
    usr = os.path.join(root, "usr")
    program = os.path.join(usr, "games/pastelia")
    check(os.access(program, os.X_OK), "no program /usr/games/pastelia")
    sets = os.path.join(usr, "share/games/pastelia")
    built = sorted(d for d in os.listdir(build_dir)
                   if d.startswith("hd") and os.path.isdir(os.path.join(build_dir, d)))
    check(built and built == sorted(os.listdir(sets)),
          "art sets built %s, packaged %s" % (built, sorted(os.listdir(sets))))
    check(os.path.isfile(os.path.join(sets, "hd/data/product.xml")), "no catalog in hd/")

    desktop = os.path.join(usr, "share/applications/org.pastelia.pastelia.desktop")
    if check(os.path.isfile(desktop), "no desktop entry"):
        result = run(["desktop-file-validate", desktop])
        check(result.returncode == 0 and not result.stdout.strip(),
              "desktop-file-validate: " + result.stdout + result.stderr)
        entry = open(desktop, encoding="utf-8").read()
        check(re.search(r"^Exec=pastelia\b", entry, re.M), "the entry does not start pastelia")
        check(re.search(r"^Icon=pastelia$", entry, re.M), "the entry's icon is not pastelia")
    for size in ICON_SIZES:
        icon = os.path.join(usr, "share/icons/hicolor/%dx%d/apps/pastelia.png" % (size, size))
        check(os.path.isfile(icon) and png_size(icon) == (size, size),
              "icon %dx%d missing or of another size" % (size, size))
    metainfo = os.path.join(usr, "share/metainfo/org.pastelia.pastelia.metainfo.xml")
    if check(os.path.isfile(metainfo), "no metainfo"):
        result = run(["appstreamcli", "validate", "--no-net", metainfo])
        check(result.returncode == 0, "appstreamcli validate: " + result.stdout + result.stderr)
        result = run(["appstreamcli", "validate-tree", "--no-net", root])
        check(result.returncode == 0,
              "appstreamcli validate-tree: " + result.stdout + result.stderr)
    manual = os.path.join(usr, "share/man/man6/pastelia.6.gz")
    if check(os.path.isfile(manual), "no manual page in section 6"):
        text = run(["sh", "-c", "gzip -dc \"$1\"", "-", manual]).stdout
        check(".TH PASTELIA \"6\"" in text and "\\-\\-headless" in text,
              "the manual page is not the program's --help")
    copyright_file = os.path.join(usr, "share/doc/pastelia/copyright")
    check(os.path.isfile(copyright_file) and open(copyright_file).readline().startswith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
        "no machine-readable copyright file")
    if shutil.which("lintian"):
        result = run(["lintian", "--no-tag-display-limit", deb])
        print(result.stdout)
        errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
        check(not errors, "lintian errors:\n" + "\n".join(errors))
    else:
        print("lintian is not installed: its check is left out")


def visible_images(node, out):
    if not node.get("visible", True):
        return
    if node.get("image"):
        out.add(node["image"])
    for child in node.get("children", []):
        visible_images(child, out)


def check_runs_unpacked(root, work):
    # On a player's system the Depends bring the fonts; here the root borrows this machine's.
    os.makedirs(os.path.join(root, "usr/share"), exist_ok=True)
    os.symlink("/usr/share/fonts", os.path.join(root, "usr/share/fonts"))
    shot = os.path.join(work, "shop.png")
    script = os.path.join(work, "to_the_shop.txt")
    with open(script, "w") as f:
        f.write(SCRIPT.format(shot=shot))
    home = os.path.join(work, "home")
    env = {k: v for k, v in os.environ.items() if not k.startswith("PASTELIA_")}
    env.update({"HOME": home, "XDG_DATA_HOME": os.path.join(home, "xdg"),
                "SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"})
    result = run([os.path.join(root, "usr/games/pastelia"), "--headless", "--script", script,
                  "--lang", "ja", "--clock", "1700000000", "--seed", "7"], cwd=work, env=env, timeout=120)
    if not check(result.returncode == 0,
                 "the unpacked program exited %d: %s" % (result.returncode, result.stderr)):
        return
    check("assets:" not in result.stderr, "asset problems: " + result.stderr)
    dumps = [line for line in result.stdout.splitlines() if line.startswith("{")]
    if not check(dumps, "no scene dump"):
        return
    images = set()
    visible_images(json.loads(dumps[-1]), images)
    missing = [i for i in SHOP_IMAGES if i not in images]
    check(not missing, "the shop window is not shown; missing %s" % missing)
    covering = sorted(i for i in images if i.startswith(("10_Opening/", "11_Tutorial/")))
    check(not covering, "the opening or a tutorial still covers the shop: %s" % covering)
    check(png_size(shot) == (640, 1136), "the screenshot is not a 640x1136 PNG")
    # A frame of the shop's art, not a blank one: a blank frame compresses to a few kilobytes.
    check(os.path.getsize(shot) > 100 * 1024, "the screenshot is nearly empty")
    store = os.path.join(home, "xdg/pastelia/settings.sqlite")
    check(os.path.isfile(store), "the game did not save into $XDG_DATA_HOME/pastelia")


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    source, work, version = sys.argv[1:]
    skip_unless_tools(["cmake", "cpack", "ninja", "dpkg-deb", "dpkg-shlibdeps", "dpkg-buildflags",
                       "dpkg-query", "file", "objdump", "ldd", "help2man", "gzip",
                       "desktop-file-validate", "appstreamcli"])
    os.makedirs(work, exist_ok=True)
    build = os.path.join(work, "build")
    out = os.path.join(work, "out")
    env = dict(os.environ, BUILD_DIR=build, PACKAGE_DIR=out, SKIP_INSTALL_DEPS="1")
    made = run([os.path.join(source, "scripts/package.sh")], env=env)
    if made.returncode != 0:
        print(made.stdout[-4000:], made.stderr[-4000:])
        print("FAILED: scripts/package.sh exited %d" % made.returncode)
        return 1
    deb = made.stdout.strip().splitlines()[-1]
    print("package:", deb, "(%d bytes)" % os.path.getsize(deb))
    with tempfile.TemporaryDirectory(prefix="pastelia-package-") as scratch:
        root = os.path.join(scratch, "root")
        unpacked = run(["dpkg-deb", "-x", deb, root])
        if unpacked.returncode != 0:
            print("FAILED: dpkg-deb -x: " + unpacked.stderr)
            return 1
        depends = check_control(deb, version)
        check_files(root, build, deb)
        check_dependencies_cover(root, depends)
        check_runs_unpacked(root, scratch)
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("the package installs, validates and runs")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""What ./run, packaging/build-deb.sh and ./test install on a fresh Debian 12.

A fresh system is taken to be debootstrap's minbase (every package of
priority "required", and apt) with git, ca-certificates and sudo added, as
the README asks to have before cloning. apt-get simulates each install
against a dpkg status of exactly those packages, without recommends as
setup.sh installs; nothing is installed or downloaded. Sizes are the
archive's: what is downloaded, and Installed-Size once unpacked.

Usage: python3 scripts/install-footprint.py   (needs apt's package lists)
"""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BEFORE_CLONING = ["git", "ca-certificates", "sudo"]


def stanzas(text):
    for block in text.split("\n\n"):
        fields = {}
        for line in block.splitlines():
            if line and not line[0].isspace() and ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        if "Package" in fields:
            yield block, fields


def package_lists():
    script = f'source "{ROOT}/scripts/packages.sh"; ' + "; ".join(
        f'echo "${{{name}[*]}}"' for name in ["RUN_PACKAGES", "HEADLESS_PACKAGES", "PACKAGE_PACKAGES", "TEST_PACKAGES"])
    lines = subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True).stdout.splitlines()
    return [line.split() for line in lines]


def minbase():
    status = Path("/var/lib/dpkg/status").read_text()
    return {f["Package"] for _, f in stanzas(status)
            if f.get("Priority") == "required" or f.get("Essential") == "yes"} | {"apt"}


def archive_stanzas(packages):
    """The archive's candidate stanza of each package, by name."""
    text = subprocess.run(["apt-cache", "show", "--no-all-versions", *sorted(packages)],
                          capture_output=True, text=True, check=True).stdout
    return {fields["Package"]: (block, fields) for block, fields in stanzas(text)}


def write_status(path, packages):
    blocks = ["Status: install ok installed\n" + block.strip() for block, _ in archive_stanzas(packages).values()]
    path.write_text("\n\n".join(blocks) + "\n")


def simulate(status, packages):
    result = subprocess.run(
        ["apt-get", "-s", "-o", f"Dir::State::status={status}", "-o", "Debug::NoLocking=1",
         "install", "--no-install-recommends", *packages],
        capture_output=True, text=True, env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
    if result.returncode != 0:
        sys.exit(result.stdout + result.stderr)
    return [line.split()[1] for line in result.stdout.splitlines() if line.startswith("Inst ")]


def sizes(packages):
    download = installed = 0
    for _, fields in archive_stanzas(packages).values():
        download += int(fields.get("Size", 0))
        installed += int(fields.get("Installed-Size", 0)) * 1024
    return download, installed


def report(what, packages):
    download, installed = sizes(packages)
    print(f"| {what} | {len(packages)} | {download / 2**20:.0f} MiB | {installed / 2**20:.0f} MiB |")


def main():
    run, headless, package, test = package_lists()
    with tempfile.TemporaryDirectory() as folder:
        status = Path(folder) / "status"
        status.write_text("")
        fresh = set(simulate(status, sorted(minbase()) + BEFORE_CLONING))
        write_status(status, fresh)
        print(f"A fresh system: {len(fresh)} packages (minbase, {' '.join(BEFORE_CLONING)}).\n")
        print("| command | packages | download | installed |")
        print("|---|---|---|---|")
        run_with_display = simulate(status, run)
        report("`./run` with a display", run_with_display)
        report("`./run` without a display", simulate(status, run + headless))
        report("`packaging/build-deb.sh`", simulate(status, run + package))
        everything = simulate(status, run + headless + package + test)
        report("`./test`", everything)
        report("`./test` after `./run` with a display", sorted(set(everything) - set(run_with_display)))


main()

#!/usr/bin/env python3
"""scripts/install-deps.sh with stand-ins for dpkg-query, id, sudo and apt-get: apt runs only
when a package is missing, as root or through sudo, and a name that never installs is reported.
Every listed name must also be a real package (a virtual one is never "installed"): installed
here, or one apt could install.

usage: install_deps.py <repository>
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from checklist import check, summary

MISSING = "qt6-svg-dev"

# Reports MISSING as absent until the stand-in apt-get "installs" it (or forever with $NEVER).
DPKG_QUERY = """#!/bin/sh
for last; do :; done
if [ "$last" = "%s" ] && { [ -n "$NEVER" ] || [ ! -e "$STATE/installed" ]; }; then exit 1; fi
echo 'install ok installed'
""" % MISSING
EVERYTHING_INSTALLED = """#!/bin/sh
echo 'install ok installed'
"""
APT_GET = """#!/bin/sh
echo "apt-get DEBIAN_FRONTEND=$DEBIAN_FRONTEND $*" >> "$STATE/calls"
[ "$1" = install ] && : > "$STATE/installed"
exit 0
"""
SUDO = """#!/bin/sh
echo "sudo $*" >> "$STATE/calls"
exec "$@"
"""
ID = """#!/bin/sh
echo "$UID_STANDIN"
"""

INSTALLING = "Installing the missing Debian packages: " + MISSING

# name, stand-ins, uid, environment, expected exit code, expected calls, expected lines said
CASES = [
    ("everything present: no apt, no root needed",
     {"dpkg-query": EVERYTHING_INSTALLED, "apt-get": APT_GET, "sudo": SUDO, "id": ID}, "1000", {}, 0, [], []),
    ("one missing, as root: apt without sudo", {"dpkg-query": DPKG_QUERY, "apt-get": APT_GET, "id": ID}, "0", {},
     0, ["apt-get DEBIAN_FRONTEND= update -qq",
         "apt-get DEBIAN_FRONTEND=noninteractive install -y -qq --no-install-recommends " + MISSING],
     [INSTALLING]),
    ("one missing, as a user: apt through sudo",
     {"dpkg-query": DPKG_QUERY, "apt-get": APT_GET, "sudo": SUDO, "id": ID}, "1000", {},
     0, ["sudo apt-get update -qq", "apt-get DEBIAN_FRONTEND= update -qq",
         "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends " + MISSING,
         "apt-get DEBIAN_FRONTEND=noninteractive install -y -qq --no-install-recommends " + MISSING],
     [INSTALLING]),
    ("one missing, as a user without sudo: refused, naming it",
     {"dpkg-query": DPKG_QUERY, "apt-get": APT_GET, "id": ID}, "1000", {},
     1, [], ["Missing Debian packages: %s. Install them as root: apt-get install %s" % (MISSING, MISSING)]),
    ("a name that never installs is reported", {"dpkg-query": DPKG_QUERY, "apt-get": APT_GET, "id": ID}, "0",
     {"NEVER": "1"}, 1, None, [INSTALLING, "Still not installed (not a real package name?): " + MISSING]),
]


def run(script, case):
    name, standins, uid, extra, code, calls, output = case
    with tempfile.TemporaryDirectory(prefix="ostrel-deps-") as state:
        bin_dir = os.path.join(state, "bin")
        os.mkdir(bin_dir)
        # Only these programs are on PATH, so no real sudo or apt-get is ever reached.
        for tool in ("bash", "sed", "grep", "env", "dpkg-query"):
            if tool not in standins:
                os.symlink(shutil.which(tool), os.path.join(bin_dir, tool))
        for tool, text in standins.items():
            path = os.path.join(bin_dir, tool)
            with open(path, "w") as file:
                file.write(text)
            os.chmod(path, 0o755)
        env = {"PATH": bin_dir, "STATE": state, "UID_STANDIN": uid, **extra}
        result = subprocess.run(["bash", script], env=env, capture_output=True, text=True)
        calls_path = os.path.join(state, "calls")
        made = open(calls_path).read().splitlines() if os.path.exists(calls_path) else []
    problems = []
    if result.returncode != code:
        problems.append("exit %d, expected %d" % (result.returncode, code))
    if calls is not None and made != calls:
        problems.append("calls %r" % made)
    said = (result.stdout + result.stderr).splitlines()
    if said != output:
        problems.append("said %r" % said)
    return problems


def listed_packages(script):
    text = open(script).read()
    listing = text[text.index("<<'LIST'\n") + len("<<'LIST'\n"):text.index("\nLIST\n")]
    return [name for name in (re.sub(r"#.*", "", line).strip() for line in listing.splitlines()) if name]


def is_real_package(name):
    installed = subprocess.run(["dpkg-query", "-W", "-f=${Status}", name], capture_output=True, text=True)
    if installed.stdout == "install ok installed":
        return True
    policy = subprocess.run(["apt-cache", "policy", name], capture_output=True, text=True).stdout
    candidate = re.search(r"Candidate: (\S+)", policy)
    return bool(candidate) and candidate.group(1) != "(none)"


def main():
    script = os.path.join(sys.argv[1], "scripts", "install-deps.sh")
    for case in CASES:
        problems = run(script, case)
        check(case[0], not problems, "; ".join(problems))
    unknown = [name for name in listed_packages(script) if not is_real_package(name)]
    check("every listed name is a real package, installed or installable", not unknown, " ".join(unknown))
    return summary()


if __name__ == "__main__":
    sys.exit(main())

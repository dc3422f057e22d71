"""The PASS and FAIL lines of the end-to-end checks and their closing count."""

_passes = 0
_failures = []


def check(name, condition, detail=""):
    global _passes
    if condition:
        _passes += 1
        print("PASS  " + name)
    else:
        fail(name + (": " + detail if detail else ""))


def fail(reason):
    _failures.append(reason)
    print("FAIL  " + reason)


def finish():
    """Prints the count and gives the exit status: 1 when anything failed."""
    print("%d passed, %d failed" % (_passes, len(_failures)))
    return 1 if _failures else 0

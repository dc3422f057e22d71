"""The PASS and FAIL lines of the end-to-end tests, and the count they end with."""

failures = []
passes = 0


def check(name, condition, detail=""):
    """Prints one PASS or FAIL line; a failure is counted."""
    global passes
    if condition:
        passes += 1
        print("PASS  " + name)
    else:
        failures.append(name)
        print("FAIL  " + name + (": " + detail if detail else ""))


def summary():
    """Prints the count and gives the exit code: 1 when anything failed."""
    print("%d passed, %d failed" % (passes, len(failures)))
    return 1 if failures else 0

"""The Windows program under faults at its file calls.

Each call that a fault-free pass makes on temp.txt and jwc_temp.txt fails
once, at every position, with the errors a real system gives, and reads and
writes take part of their bytes; run_with_faults puts file_faults.dll into
the program, which stays the one that ships. After each run: the exit status,
the text of the one message box (answered), temp.txt unchanged, and in
jwc_temp.txt whole lines: those written before the fault, the older file as it
was when the output could not be had, or all of them. Expected outputs come
from the reference model.

    file_faults.py --setup NAME --work-dir DIR -- EMULATOR... HELPER PROGRAM

Setups: drawing (a small drawing over an older output), older_output (an older
jwc_temp.txt longer than the new one), linked (jwc_temp.txt is temp.txt under
another name, a hard link).
"""

import argparse
import os
import pathlib
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "model"))
import conversion  # noqa: E402

MODE = "/G1"
NO_FILE = ": ファイルがありません"

# After hs 1, hch 2.5 and cn1, /G1 turns the text records that point left
# and copies the rest.
DRAWING = b"hs 1\nhch 2.5\ncn1\n" + b"".join(
    b"ch %d 20 -30 0 A%d\nln %d 0 %d 5\n" % (i, i, i, i) for i in range(40))
OLDER_OUTPUT = b"".join(b"earlier output line %04d\r\n" % i for i in range(100))

SETUPS = {
    "drawing": (DRAWING, OLDER_OUTPUT[:40]),
    "older_output": (b"hs 1\nhch 2.5\ncn1\nch 10 20 -30 0 A\n", OLDER_OUTPUT),
    "linked": (DRAWING, None),
}

# The calls, each with the errors it fails with; "short" and "full" are the
# reads and writes that take half their bytes (and, full, a disk filling up),
# "gone" a disk that has gone: that call and every one after it fail, the
# moves of the file pointer and the cutting back after a failed write too.
ERROR_ACCESS_DENIED = 5
ERROR_DEV_NOT_EXIST = 55
ERROR_INVALID_FUNCTION = 1
ERROR_INVALID_HANDLE = 6
ERROR_DISK_FULL = 112
ERROR_IO_DEVICE = 1117
ERROR_SHARING_VIOLATION = 32
ERROR_USER_MAPPED_FILE = 1224
FAULTS = {
    "CreateFileW": [ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION],
    "GetFileInformationByHandle": [ERROR_INVALID_FUNCTION, ERROR_ACCESS_DENIED],
    "GetFileType": [ERROR_INVALID_HANDLE],
    "SetEndOfFile": [ERROR_ACCESS_DENIED, ERROR_USER_MAPPED_FILE],
    "SetFilePointerEx": [ERROR_INVALID_FUNCTION],
    "ReadFile": [ERROR_IO_DEVICE, "short", "gone"],
    "WriteFile": [ERROR_DISK_FULL, ERROR_IO_DEVICE, "short", "full", "gone"],
    "CloseHandle": [ERROR_IO_DEVICE],
}


class Run:
    def __init__(self, status, boxes, output, log):
        self.status = status
        self.boxes = boxes
        self.output = output
        self.log = log


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def run_program(command, work, setup, call=None, at=0, how=None):
    temp, older = SETUPS[setup]
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)
    (work / "temp.txt").write_bytes(temp)
    if older is None:
        os.link(work / "temp.txt", work / "jwc_temp.txt")
    else:
        (work / "jwc_temp.txt").write_bytes(older)
    environment = dict(os.environ, DRAVEL03_FAULT_LOG="fault.log")
    if call is not None:
        environment.update(DRAVEL03_FAULT_CALL=call, DRAVEL03_FAULT_AT=str(at))
        if isinstance(how, int):
            environment["DRAVEL03_FAULT_ERROR"] = str(how)
        else:
            environment["DRAVEL03_FAULT_HOW"] = how
            environment["DRAVEL03_FAULT_ERROR"] = str(ERROR_DEV_NOT_EXIST)
    done = subprocess.run(command + [MODE], cwd=work, env=environment, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=120, check=False)
    boxes = [line[len("box: "):] for line in done.stdout.decode("utf-8").splitlines() if line.startswith("box: ")]
    log = {}
    for line in (work / "fault.log").read_text().splitlines():
        key, value = line.split()
        log[key] = int(value)
    if (work / "temp.txt").read_bytes() != temp:
        raise AssertionError("temp.txt was changed")
    return Run(done.returncode, boxes, (work / "jwc_temp.txt").read_bytes(), log)


def whole_lines(data, size):
    """The whole lines among the first `size` bytes of data."""
    return data[:data.rfind(b"\n", 0, size) + 1]


def expected(setup, clean, fault, work):
    """The exit status, the boxes and the output that a run with `fault` must
    give."""
    call, how = fault.log_call, fault.how
    temp, older = SETUPS[setup]
    stage, file = fault.log["fault_stage"], fault.log["fault_file"]
    # The output's check opens temp.txt while it is being opened: its handle
    # is the check's own, and it waits for no hold.
    check = stage == 0 and file == 1
    held = how == ERROR_SHARING_VIOLATION and not check
    if how == "short" or held or (call == "CloseHandle" and check):
        # Ridden out: a read or write goes on, a hold is waited for, and the
        # check has what it needs before it closes its handle.
        return clean.status, clean.boxes, clean.output
    if stage == 0:  # the output could not be had, or not told from the input: both as they were
        return 1, ["jwc_temp.txt" + NO_FILE], temp if older is None else older
    if stage == 1:
        return 1, ["temp.txt" + NO_FILE], b""
    name = "temp.txt" if file == 1 else "jwc_temp.txt"
    shown = [windows_path(work / name) + NO_FILE]
    if how == "gone":  # nothing more is written, nor cut back
        return 1, shown, clean.output[:fault.log["written_at_fault"]]
    if call == "ReadFile":
        return 1, shown, conversion.run([MODE.encode()], whole_lines(temp, fault.log["read_at_fault"]))
    if call == "WriteFile":
        return 1, shown, whole_lines(clean.output, fault.log["written_at_fault"])
    return 1, shown, clean.output  # closing: every line is written


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", choices=sorted(SETUPS), required=True)
    parser.add_argument("--work-dir", type=pathlib.Path, required=True)
    parser.add_argument("command", nargs="+", help="the emulator, run_with_faults.exe and the program")
    arguments = parser.parse_args()
    *launcher, helper, program = arguments.command
    command = launcher + [helper, "--", windows_path(program)]
    work = arguments.work_dir / "run"

    clean = run_program(command, work, arguments.setup)
    if arguments.setup == "linked":
        assert (clean.status, clean.boxes) == (1, ["jwc_temp.txt" + NO_FILE]), (clean.status, clean.boxes)
    else:
        assert (clean.status, clean.boxes) == (0, []), (clean.status, clean.boxes)
        assert clean.output == conversion.run([MODE.encode()], SETUPS[arguments.setup][0])
    failures = 0
    runs = 0
    for call, hows in FAULTS.items():
        for at in range(1, clean.log[call] + 1):
            for how in hows:
                run = run_program(command, work, arguments.setup, call, at, how)
                run.log_call, run.how = call, how
                runs += 1
                status, boxes, output = expected(arguments.setup, clean, run, work)
                if (run.status, run.boxes, run.output) != (status, boxes, output):
                    failures += 1
                    print(f"{call} {at} ({how}), stage {run.log['fault_stage']}: exit {run.status}, "
                          f"boxes {run.boxes}, {len(run.output)} bytes; expected exit {status}, "
                          f"boxes {boxes}, {len(output)} bytes")
    counts = ", ".join(f"{call} {clean.log[call]}" for call in FAULTS)
    print(f"{runs} runs, one fault each, over the calls of a fault-free pass: {counts}")
    print(f"{runs - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

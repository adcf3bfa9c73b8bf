#!/usr/bin/env python3
"""Runs check-includes.py on small throw-away trees and checks what it reports."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-includes.py")


def inc(target):
    return f'#include "{target}"\n'


# Each case: the files of a tree (path -> text) and the violations expected as
# (path, line, "<owner> may not include <target>"). No violations means clean.
CASES = [
    ("a record file including the main window", {
        "src/records/X.cpp": inc("records/X.h") + inc("mainwindow/Main.h"),
        "src/records/X.h": "",
    }, [("src/records/X.cpp", 2, "records may not include mainwindow/Main.h")]),

    ("every layer including its own folder and the ones below", {
        "src/platform/P.h": "#include <QString>\n#include <vector>\n",
        "src/common/C.h": inc("platform/P.h"),
        "src/env/E.h": inc("common/C.h") + inc("platform/P.h"),
        "src/records/R.h": inc("env/E.h") + inc("records/R2.h"),
        "src/records/R2.h": "",
        "src/records/R.cpp": inc("R.h") + inc("R2.h"),
        "src/templates/T.h": inc("records/R.h"),
        "src/banking/B.h": inc("templates/T.h") + inc("env/E.h"),
        "src/mainwindow/M.h": inc("banking/B.h") + inc("records/R.h"),
        "src/app/main.cpp": inc("mainwindow/M.h") + inc("platform/P.h"),
    }, []),

    ("features including the services and the features before them in the order", {
        "src/services/S.h": inc("templates/T.h") + inc("records/R.h"),
        "src/journal/J.h": inc("services/S.h"),
        "src/fields/F.h": inc("journal/J.h") + inc("services/S.h"),
        "src/mail/Mail.h": inc("fields/F.h") + inc("printing/Print.h"),
        "src/printing/Print.h": inc("services/S.h"),
        "src/office/Office.h": inc("mail/Mail.h") + inc("maintenance/M.h") + inc("banking/B.h"),
        "src/maintenance/M.h": inc("search/Sr.h"),
        "src/search/Sr.h": inc("banking/B.h"),
        "src/banking/B.h": "",
        "src/templates/T.h": "",
        "src/records/R.h": "",
    }, []),

    ("the parts of a folder in their order", {
        "src/env/ini/I.h": inc("common/C.h") + inc("env/ini/I2.h"),
        "src/env/ini/I2.h": "",
        "src/env/E.h": inc("env/ini/I.h"),
        "src/env/multiuser/M.h": inc("env/E.h") + inc("env/ini/I.h"),
        "src/records/R.h": inc("env/multiuser/M.h") + inc("env/ini/I.h"),
        "tests/env/ETest.cpp": inc("env/multiuser/M.h") + inc("env/ini/I.h") + inc("env/E.h"),
        "src/common/C.h": "",
    }, []),

    ("a part of a folder including a later part or the folder's other files", {
        "src/env/ini/I.h": inc("env/E.h") + inc("env/multiuser/M.h"),
        "src/env/E.h": inc("env/multiuser/M.h"),
        "src/env/multiuser/M.h": "",
        "src/common/C.h": inc("env/ini/I.h"),
    }, [
        ("src/common/C.h", 1, "common may not include env/ini/I.h"),
        ("src/env/E.h", 1, "env may not include env/multiuser/M.h"),
        ("src/env/ini/I.h", 1, "env/ini may not include env/E.h"),
        ("src/env/ini/I.h", 2, "env/ini may not include env/multiuser/M.h"),
    ]),

    ("features including one another both ways", {
        "src/mail/Mail.h": inc("printing/Print.h"),
        "src/printing/Print.h": inc("mail/Mail.h") + inc("office/Office.h"),
        "src/office/Office.h": "",
    }, [
        ("src/printing/Print.h", 1, "printing may not include mail/Mail.h"),
        ("src/printing/Print.h", 2, "printing may not include office/Office.h"),
    ]),

    ("the services below every feature and above the templates", {
        "src/services/S.cpp": inc("services/S.h") + inc("fields/F.h") + inc("journal/J.h"),
        "src/services/S.h": "",
        "src/templates/T.cpp": inc("services/S.h"),
        "src/fields/F.h": "",
        "src/journal/J.h": "",
    }, [
        ("src/services/S.cpp", 2, "services may not include fields/F.h"),
        ("src/services/S.cpp", 3, "services may not include journal/J.h"),
        ("src/templates/T.cpp", 1, "templates may not include services/S.h"),
    ]),

    ("includes against the direction", {
        "src/platform/P.h": inc("common/C.h"),
        "src/common/C.h": inc("env/E.h"),
        "src/env/E.h": inc("records/R.h"),
        "src/records/R.h": inc("templates/T.h") + inc("banking/B.h"),
        "src/templates/T.h": inc("search/S.h"),
        "src/search/S.h": inc("mainwindow/M.h"),
        "src/mainwindow/M.h": inc("app/A.h"),
        "src/app/A.h": "",
        "src/banking/B.h": "",
    }, [
        ("src/common/C.h", 1, "common may not include env/E.h"),
        ("src/env/E.h", 1, "env may not include records/R.h"),
        ("src/mainwindow/M.h", 1, "mainwindow may not include app/A.h"),
        ("src/platform/P.h", 1, "platform may not include common/C.h"),
        ("src/records/R.h", 1, "records may not include templates/T.h"),
        ("src/records/R.h", 2, "records may not include banking/B.h"),
        ("src/search/S.h", 1, "search may not include mainwindow/M.h"),
        ("src/templates/T.h", 1, "templates may not include search/S.h"),
    ]),

    ("other spellings of an upward include", {
        "src/records/R.cpp": inc("../mainwindow/M.h") + "#include <mainwindow/M.h>\n"
                             + "  #  include   \"mainwindow/M.h\"  // spaced\n"
                             + inc("sub/../../mainwindow/M.h") + inc("../records/R.h"),
        "src/records/R.h": "",
        "src/mainwindow/M.h": "",
    }, [
        ("src/records/R.cpp", 1, "records may not include ../mainwindow/M.h"),
        ("src/records/R.cpp", 2, "records may not include mainwindow/M.h"),
        ("src/records/R.cpp", 3, "records may not include mainwindow/M.h"),
        ("src/records/R.cpp", 4, "records may not include sub/../../mainwindow/M.h"),
    ]),

    ("includes that are commented out", {
        "src/records/R.cpp": "// #include \"mainwindow/M.h\"\n/*\n" + inc("mainwindow/M.h")
                             + "*/\n" + inc("env/E.h") + "int x; /* start\n" + inc("app/A.h") + "end */\n",
    }, []),

    ("folders that are not in the layer table", {
        "src/records/R.cpp": inc("widgets/W.h") + inc("support/TestEnv.h"),
        "src/widgets/W.cpp": inc("W.h") + inc("platform/P.h"),
        "src/widgets/W.h": "",
    }, [
        ("src/records/R.cpp", 1, "records may not include widgets/W.h"),
        ("src/records/R.cpp", 2, "records may not include support/TestEnv.h"),
        ("src/widgets/W.cpp", 2, "widgets may not include platform/P.h"),
    ]),

    ("a bare include of a header from another folder", {
        "src/records/R.cpp": inc("Main.h") + inc("R.h"),
        "src/records/R.h": "",
        "src/mainwindow/Main.h": "",
    }, [("src/records/R.cpp", 1, "records may not include Main.h")]),

    ("tests following the layers of the folder they test", {
        "tests/records/RTest.cpp": inc("records/R.h") + inc("env/E.h") + inc("support/TestEnv.h")
                                   + inc("RFixture.h") + inc("records/RFixture.h"),
        "tests/records/RFixture.h": inc("records/R.h"),
        "tests/mainwindow/MTest.cpp": inc("mainwindow/M.h") + inc("records/RFixture.h"),
        "tests/support/TestEnv.h": inc("mainwindow/M.h") + inc("app/A.h"),
        "tests/app/ATest.cpp": inc("app/A.h") + inc("support/TestEnv.h") + inc("mainwindow/M.h"),
        "tests/fixtures/sample.h": inc("nowhere/N.h"),
    }, []),

    ("tests including more than their folder may", {
        "tests/records/RTest.cpp": inc("support/TestEnv.h") + inc("mainwindow/M.h"),
        "tests/fields/FTest.cpp": inc("fields/F.h") + inc("services/S.h") + inc("mail/Mail.h")
                                  + inc("../mail/MailFixture.h"),
        "tests/mail/MailFixture.h": inc("mail/Mail.h"),
        "tests/common/CTest.cpp": inc("common/C.h") + inc("env/E.h"),
        "tests/common/Helper.h": inc("Missing.h"),
        "tests/app/ATest.cpp": inc("widgets/W.h"),
        "tests/integration/ITest.cpp": inc("support/TestEnv.h") + inc("records/R.h"),
    }, [
        ("tests/app/ATest.cpp", 1, "tests/app may not include widgets/W.h"),
        ("tests/common/CTest.cpp", 2, "tests/common may not include env/E.h"),
        ("tests/common/Helper.h", 1, "tests/common may not include Missing.h"),
        ("tests/fields/FTest.cpp", 3, "tests/fields may not include mail/Mail.h"),
        ("tests/fields/FTest.cpp", 4, "tests/fields may not include ../mail/MailFixture.h"),
        ("tests/integration/ITest.cpp", 2, "tests/integration may not include records/R.h"),
        ("tests/records/RTest.cpp", 2, "tests/records may not include mainwindow/M.h"),
    ]),
]


def run(root):
    return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)


def violation(line):
    """(path, line, text) of one reported line, without the note in parentheses."""
    where, _, text = line.partition(": ")
    path, _, number = where.rpartition(":")
    return path, int(number), text.split(" (")[0]


class CheckIncludesTest(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                os.mkdir(os.path.join(root, "src"))
                for path, text in files.items():
                    full = os.path.join(root, path)
                    os.makedirs(os.path.dirname(full), exist_ok=True)
                    with open(full, "w") as f:
                        f.write(text)
                result = run(root)
                reported = [violation(line) for line in result.stdout.splitlines() if "may not include" in line]
                self.assertEqual(reported, expected, result.stdout + result.stderr)
                self.assertEqual(result.returncode, 1 if expected else 0)
                if not expected:
                    self.assertRegex(result.stdout, r"^check-includes: OK")

    def test_a_root_without_src_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(run(root).returncode, 2)


if __name__ == "__main__":
    unittest.main()

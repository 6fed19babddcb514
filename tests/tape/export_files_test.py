#!/usr/bin/env python3
"""The exported files read by other parsers: the CSV through Python's csv module, field for
field, and the HTML through an XML parser (a browser engine is not needed to trust it)."""
import csv
import io
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

CLI = SAMPLE = None
HEADER = ["番号", "数値", "記号", "マーク"]
XHTML = "{http://www.w3.org/1999/xhtml}"


def read_csv(data: bytes):
    # newline="" lets the csv module see the CR LF and the line breaks inside quoted fields.
    return list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))


def rows_of(html: bytes):
    root = ET.fromstring(html)
    return root.findall(f".//{XHTML}tr")


def shown(row):
    return "".join(row.findall(f"{XHTML}td")[1].itertext())


def red(row):
    return [span.text for span in row.iter(f"{XHTML}span") if span.get("class") == "red"]


class CliCsv(unittest.TestCase):
    def test_the_tape_the_cli_computed_round_trips_field_for_field(self):
        run = subprocess.run([CLI, "keys", "--csv", "1234.5", "-", "200", "+", "50", "=", "c", "2", "-", "5", "=",
                              "--edit", "change:2:300:-"], capture_output=True, check=True)
        self.assertTrue(run.stdout.endswith(b"\r\n"))
        self.assertEqual(read_csv(run.stdout), [
            HEADER,
            ["1", "1234.5", "－", ""],
            ["2", "300", "－", ""],
            ["3", "50", "＝", ""],
            ["4", "884.5", "＊", ""],
            ["5", "-------再計算------", "", "<<"],
            ["6", "SHARP DIGIT:14", "", "<<"],
            ["7", "Rs:CT Dc:F", "", "<<"],
            ["8", "------初回計算-----", "", "<<"],
            ["9", "1084.5", "＊+", "<<"],
            ["10", "", "", ""],
            ["11", "", "Ｃ", ""],
            ["12", "", "", ""],
            ["13", "2", "－", ""],
            ["14", "5", "＝", ""],
            ["15", "-3", "＊+", ""],
        ])

    def test_an_error_keeps_its_exit_code_and_still_writes_the_tape(self):
        run = subprocess.run([CLI, "keys", "--csv", "1", "/", "0", "="], capture_output=True)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(read_csv(run.stdout)[0], HEADER)

    def test_csv_with_json_is_bad_usage(self):
        run = subprocess.run([CLI, "keys", "--csv", "--json", "1"], capture_output=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn(b"--csv", run.stderr)


class SampleFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        subprocess.run([SAMPLE, cls.folder.name], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def read(self, name):
        with open(f"{self.folder.name}/{name}", "rb") as f:
            return f.read()

    def test_quotes_commas_and_japanese_text_round_trip(self):
        rows = read_csv(self.read("tape.csv"))
        self.assertEqual(rows[0], HEADER)
        self.assertEqual(len(rows), 16)
        self.assertTrue(all(len(row) == 4 for row in rows))
        self.assertEqual(rows[1], ["1", "1234.5", "＋", ""])
        self.assertEqual(rows[7], ["7", "検算機能:ON >>", "", "‥"])
        self.assertEqual(rows[8], ["8", "ｸﾞﾗﾝﾄﾞﾄｰﾀﾙ:ON >>", "", "‥"])
        self.assertEqual(rows[11], ["11", "80", "…TAX -", "‥"])
        self.assertEqual(rows[15], ["15", 'say "1,2" <a&b>', "", "‥"])

    def test_the_log_reads_back_into_the_tapes_rows(self):
        log = read_csv(self.read("log.csv"))
        tape = read_csv(self.read("tape.csv"))
        self.assertEqual(log[1], ["1", 'メモ, "見積"', "", ""])
        self.assertEqual(log[2], ["2", "On", "", ""])
        # The tape follows the two lines of the file; only the line numbers differ.
        self.assertEqual([row[1:] for row in log[3:]], [row[1:] for row in tape[1:]])

    def test_the_pages_are_well_formed_xml_with_the_tapes_lines(self):
        for name, title, count in [("tape.html", 'Tape & "export"', 15), ("log.html", "Log <export>", 17)]:
            html = self.read(name)
            root = ET.fromstring(html)
            self.assertEqual(root.find(f"{XHTML}head/{XHTML}title").text, title, name)
            self.assertEqual(len(rows_of(html)), count, name)
        rows = rows_of(self.read("tape.html"))
        self.assertEqual(shown(rows[0]), "1,234.5 ＋\u3000 \u3000")
        self.assertEqual(shown(rows[14]), 'say "1,2" <a&b> ‥')
        self.assertEqual([red(row) for row in rows if red(row)], [["50"], ["80"]])
        self.assertEqual([row.get("class") for row in rows[4:9]],
                         ["separator", "setting", "setting", "setting", "recalc"])
        log_rows = rows_of(self.read("log.html"))
        self.assertEqual([red(row) for row in log_rows if red(row)], [["50"], ["80"]])


if __name__ == "__main__":
    CLI, SAMPLE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])

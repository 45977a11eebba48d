"""clcr.egfr_slope against `clcr egfr-slope`: the same courses give the same figures, notes,
warnings and messages."""

import json
import os
import subprocess
import tempfile
import unittest

import numpy as np
import pandas as pd

import clcr

PROGRAM = os.environ["CLCR_PROGRAM"]

# Each course: its rows (date, creatinine, cystatin C or None), the sex and how the age is given.
COURSES = {
    "three dates, the age at the first": (
        [("2024-01-01", 1.0, None), ("2024-07-01", 1.1, None), ("2025-01-01", 1.2, None)],
        "M", {"age_at_first": "60"}),
    "cystatin C, a birth date in the Japanese era": (
        [("令和5年4月1日", 0.9, 1.0), ("2024/4/1", 0.95, 1.1), ("2025-04-01", 1.0, 1.3),
         ("2026-04-01", 1.1, None)],
        "女", {"birth_date": "昭和25年4月1日"}),
    "two values a year apart: no slope": (
        [("2024-01-01", 1.0, None), ("2025-01-01", 1.2, None)], "F", {"age_at_first": "70"}),
    "a value that fails its check": (
        [("2024-01-01", 1.0, None), ("2024-06-01", "x", None)], "M", {"age_at_first": "50"}),
}


def program_course(folder, rows, sex, age):
    path = os.path.join(folder, "course.csv")
    with open(path, "w", encoding="utf-8") as file:
        file.write("date,creatinine,cystatin_c\n")
        for date, creatinine, cystatin in rows:
            file.write(f"{date},{creatinine},{'' if cystatin is None else cystatin}\n")
    option, value = next(iter(age.items()))
    run = subprocess.run([PROGRAM, "egfr-slope", path, "--sex", sex,
                          "--" + option.replace("_", "-"), value, "--json"],
                         capture_output=True, text=True)
    return run


class EgfrSlopeTest(unittest.TestCase):
    def test_courses_as_the_command_computes_them(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, (rows, sex, age) in COURSES.items():
                with self.subTest(course=name):
                    dates, creatinine, cystatin = zip(*rows)
                    cystatin_c = None if all(c is None for c in cystatin) else list(cystatin)
                    computed = clcr.egfr_slope(list(dates), list(creatinine), sex,
                                               cystatin_c=cystatin_c, **age)
                    self.assertEqual(len(computed), 1)
                    run = program_course(folder, rows, sex, age)
                    if run.returncode == 1:
                        # "line 3, creatinine: …" there, "row 2, creatinine: …" here.
                        expected = run.stderr.strip().split(": ", 1)[1]
                        self.assertTrue(computed["message"][0].endswith(": " + expected))
                        self.assertTrue(np.isnan(computed["egfr_slope"][0]))
                        continue
                    self.assertEqual(run.returncode, 0, run.stderr)
                    course = json.loads(run.stdout)
                    for key in ("values", "years", "egfr_change_percent", "egfr_slope",
                                "egfr_slope_ci_lower", "egfr_slope_ci_upper"):
                        value = computed[key][0]
                        if key in course:
                            self.assertEqual(value, float(course[key]), key)
                        else:
                            self.assertTrue(np.isnan(value), key)
                    self.assertEqual(computed["slope_note"][0], course.get("slope_note", ""))
                    self.assertEqual(computed["warnings"][0], " / ".join(course["warnings"]))
                    self.assertEqual(computed["message"][0], "")

    def test_dates_as_pandas_holds_them(self):
        dates = pd.to_datetime(["2024-01-01", "2024-07-01", "2025-01-01"])
        from_dates = clcr.egfr_slope(dates, np.array([1.0, 1.1, 1.2]), "M", age_at_first=60)
        from_texts = clcr.egfr_slope(["2024-01-01", "2024-07-01", "2025-01-01"],
                                     ["1.0", "1.1", "1.2"], "M", age_at_first="60")
        pd.testing.assert_frame_equal(from_dates, from_texts)

    def test_what_does_not_fit(self):
        self.assertEqual(clcr.egfr_slope(["2024-01-01"], [1.0], "x", age_at_first=60)
                         ["message"][0], 'unknown sex "x"')
        with self.assertRaises(ValueError):
            clcr.egfr_slope(["2024-01-01", "2025-01-01"], [1.0], "M", age_at_first=60)


if __name__ == "__main__":
    unittest.main()

"""The Python module against the CSV batch: the generated rows of every command, computed by
clcr.batch and by each equation's function, come to the figures, messages and warnings that
`clcr batch` writes for them."""

import math
import os
import subprocess
import tempfile
import unittest

import numpy as np
import pandas as pd

import clcr

PROGRAM = os.environ["CLCR_PROGRAM"]
WRITE_PATIENTS = os.environ["CLCR_WRITE_PATIENTS"]
ROWS = 30000


def read_cells(path):
    """A CSV file's cells as the texts it holds, an empty cell as the empty text."""
    return pd.read_csv(path, dtype=str, keep_default_na=False, encoding="utf-8")


class GeneratedFile:
    """A generated file of patients (sound rows only) and what `clcr batch` writes for it."""

    def __init__(self, folder, seed, japanese_header=False):
        self.path = os.path.join(folder, f"patients-{seed}.csv")
        arguments = [WRITE_PATIENTS, str(seed), str(ROWS), self.path]
        if japanese_header:
            arguments.append("--japanese-header")
        subprocess.run(arguments, check=True)
        output = self.path + ".out.csv"
        run = subprocess.run([PROGRAM, "batch", self.path, "--output", output],
                             capture_output=True)
        # 1: some rows have a message, as generated rows do.
        if run.returncode not in (0, 1):
            raise AssertionError(f"clcr batch ended with {run.returncode}: {run.stderr!r}")
        self.cells = read_cells(self.path)
        self.expected = read_cells(output)


def differences(computed, expected, columns):
    """Where a computed column differs from the batch's texts: a number must be the value of the
    batch's cell (NaN for an empty one), a text the cell itself (None for an empty one)."""
    found = []
    for column in columns:
        values = computed[column].to_numpy()
        cells = expected[column].to_numpy()
        for row, (value, cell) in enumerate(zip(values, cells)):
            if isinstance(value, float):
                same = math.isnan(value) if cell == "" else value == float(cell)
            else:
                same = (value if value is not None else "") == cell
            if not same:
                found.append(f"{column}, row {row}: {value!r} where the batch wrote {cell!r}")
                break
    return found


class BatchTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.files = [GeneratedFile(cls.folder.name, 1),
                     GeneratedFile(cls.folder.name, 2, japanese_header=True)]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_batch_gives_the_batch_columns_and_cells(self):
        for generated in self.files:
            with self.subTest(file=os.path.basename(generated.path)):
                computed = clcr.batch(generated.cells)
                self.assertEqual(list(computed.columns), list(generated.expected.columns))
                self.assertEqual(len(computed), ROWS)
                self.assertEqual(differences(computed, generated.expected,
                                             generated.expected.columns), [])
                # The file reached every kind of row.
                messages = set(computed["message"])
                self.assertGreater(len(messages), 20)
                self.assertTrue((computed["warnings"] != "").any())

    def test_a_frame_of_numbers_gives_what_its_cells_give(self):
        cells = self.files[0].cells
        rows = cells[cells["equation"] == "cockcroft-gault"]
        numbers = rows.copy()
        for column in ("age", "weight", "creatinine"):
            numbers[column] = pd.to_numeric(rows[column], errors="coerce")
        readable = numbers[["age", "weight", "creatinine"]].notna().all(axis=1)
        self.assertGreater(readable.sum(), 500)
        from_texts = clcr.batch(rows[readable])
        from_numbers = clcr.batch(numbers[readable])
        results = list(from_texts.columns[len(cells.columns):])
        pd.testing.assert_frame_equal(from_numbers[results], from_texts[results])

    def test_each_function_gives_its_rows_of_the_batch(self):
        for generated in self.files[:1]:
            cells, expected = generated.cells, generated.expected
            for name, function in equation_functions().items():
                command = name.replace("_", "-")
                with self.subTest(function=name):
                    rows = cells["equation"] == command
                    self.assertGreater(rows.sum(), 100)
                    arguments = {parameter: cells.loc[rows, parameter]
                                 for parameter in parameters_of(function)}
                    computed = function(**arguments)
                    self.assertEqual(list(computed.index), list(cells.index[rows]))
                    self.assertEqual(differences(computed, expected[rows], computed.columns), [])

    def test_numbers_give_what_their_texts_give(self):
        """A number is computed as the cell that holds its shortest text: each function on the
        generated rows whose inputs Python reads as numbers, given once as texts and once as
        numbers."""
        cells = self.files[0].cells
        for name, function in equation_functions().items():
            with self.subTest(function=name):
                rows = cells[cells["equation"] == name.replace("_", "-")]
                texts, numbers = {}, {}
                readable = pd.Series(True, index=rows.index)
                for parameter in parameters_of(function):
                    texts[parameter] = rows[parameter]
                    if parameter in ("sex", "round_up_creatinine"):
                        numbers[parameter] = rows[parameter]
                        continue
                    values = pd.to_numeric(rows[parameter], errors="coerce")
                    readable &= values.notna() | (rows[parameter] == "")
                    numbers[parameter] = values
                self.assertGreater(readable.sum(), 50)
                from_texts = function(**{k: v[readable] for k, v in texts.items()})
                from_numbers = function(**{k: v[readable] for k, v in numbers.items()})
                pd.testing.assert_frame_equal(from_numbers, from_texts)


def equation_functions():
    return {name: getattr(clcr, name) for name in dir(clcr)
            if callable(getattr(clcr, name)) and name not in ("batch", "egfr_slope")
            and not name.startswith("_")}


def parameters_of(function):
    import inspect
    return list(inspect.signature(function).parameters)


if __name__ == "__main__":
    unittest.main()

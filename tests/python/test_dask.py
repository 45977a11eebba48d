"""The path for data larger than one machine: a CSV file read by Dask in blocks, each block's rows
computed by clcr.batch on a cluster of four worker processes and written out, gives the rows that
`clcr batch` writes for the whole file."""

import glob
import os
import subprocess
import tempfile
import unittest

import dask.dataframe as dd
import pandas as pd
from distributed import Client, LocalCluster

import clcr
from test_batch import GeneratedFile, differences, read_cells

PROGRAM = os.environ["CLCR_PROGRAM"]


class DaskTest(unittest.TestCase):
    def test_a_cluster_gives_the_rows_of_the_batch(self):
        with tempfile.TemporaryDirectory() as folder:
            # Dask splits a file at line ends: a cell may hold none, as in a file made for it.
            generated = GeneratedFile(folder, 3)
            path = os.path.join(folder, "patients.csv")
            generated.cells.replace("\n", " ", regex=True).to_csv(path, index=False)
            expected_path = os.path.join(folder, "expected.csv")
            run = subprocess.run([PROGRAM, "batch", path, "--output", expected_path],
                                 capture_output=True)
            self.assertIn(run.returncode, (0, 1), run.stderr)
            expected = read_cells(expected_path)

            with LocalCluster(n_workers=4, threads_per_worker=1, processes=True,
                              dashboard_address=None) as cluster, Client(cluster):
                frame = dd.read_csv(path, dtype=str, keep_default_na=False, blocksize=200_000)
                self.assertGreaterEqual(frame.npartitions, 4)
                computed = frame.map_partitions(clcr.batch, meta=clcr.batch(frame._meta))
                computed.to_csv(os.path.join(folder, "computed-*.csv"), index=False)

            parts = sorted(glob.glob(os.path.join(folder, "computed-*.csv")),
                           key=lambda part: int(part.rsplit("-", 1)[1].split(".")[0]))
            self.assertEqual(len(parts), frame.npartitions)
            written = pd.concat([read_cells(part) for part in parts], ignore_index=True)
            self.assertEqual(list(written.columns), list(expected.columns))
            self.assertEqual(len(written), len(expected))
            # The parts' figures as numbers again, compared with the batch's cells.
            results = list(expected.columns[len(generated.cells.columns):])
            numbers = written.copy()
            for column in results:
                if column not in ("message", "warnings", "gfr_category", "recommended_weight"):
                    numbers[column] = pd.to_numeric(written[column].where(written[column] != ""))
            self.assertEqual(differences(numbers, expected, expected.columns), [])


if __name__ == "__main__":
    unittest.main()

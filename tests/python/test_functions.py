"""How the module's functions take their arguments and what they give back."""

import inspect
import unittest

import numpy as np
import pandas as pd

import clcr


class FunctionsTest(unittest.TestCase):
    def test_signatures_are_the_commands_inputs(self):
        self.assertEqual(str(inspect.signature(clcr.cockcroft_gault)),
                         "(age, weight, creatinine, sex, female_factor=None)")
        self.assertEqual(str(inspect.signature(clcr.paediatric)), "(height, weight, creatinine)")
        self.assertEqual(list(inspect.signature(clcr.egfr).parameters)[:2], ["age", "sex"])
        self.assertIn("clcr_ml_min", clcr.cockcroft_gault.__doc__)

    def test_a_scalar_stands_for_every_row_and_a_series_gives_its_index(self):
        ages = pd.Series([60, 70, 80], index=[10, 20, 30])
        result = clcr.cockcroft_gault(ages, 50, 0.8, "male")
        self.assertEqual(list(result.index), [10, 20, 30])
        self.assertEqual(list(result.columns), ["clcr_ml_min", "clcr_l_hr", "message", "warnings"])
        # (140 - age) × weight / (72 × creatinine), rounded half away from zero.
        self.assertEqual(list(result["clcr_ml_min"]), [69.4, 60.8, 52.1])
        # In L/hr from the estimate itself: 52.083… × 0.06 is just below 3.125.
        self.assertEqual(list(result["clcr_l_hr"]), [4.17, 3.65, 3.12])
        one = clcr.cockcroft_gault(60, 50, 0.8, "female", female_factor=0.80)
        self.assertEqual(len(one), 1)
        self.assertEqual(one["clcr_ml_min"][0], 55.6)

    def test_a_tie_rounds_half_away_from_zero(self):
        # 72 × 74.25 / 72: the estimate is exactly 74.25 in single precision.
        result = clcr.cockcroft_gault(68, 74.25, 1, "M")
        self.assertEqual(result["clcr_ml_min"][0], 74.3)

    def test_refused_rows_have_nan_and_their_message(self):
        result = clcr.cockcroft_gault([60, np.nan, -5, 60, 60], 50, 0.8,
                                      ["M", "F", "M", None, "x"])
        self.assertEqual(result["clcr_ml_min"].isna().tolist(), [False, True, True, True, True])
        self.assertEqual(list(result["message"]), [
            "", "年令を入力して下さい", "年令を正しく入力して下さい", "性別を入力して下さい",
            'sex "x" is neither male nor female'])

    def test_warnings_are_joined_as_the_batch_joins_them(self):
        result = clcr.cockcroft_gault(60, 350, 80, "男性")
        self.assertIn("注意：", result["warnings"][0])
        self.assertIn(" / ", result["warnings"][0])

    def test_categories_choices_and_words(self):
        sexes = pd.Series(["male", "female", "male"], dtype="category")
        result = clcr.egfr(60, sexes, creatinine=0.8, round_up_creatinine=np.array([True, False, True]))
        self.assertEqual(list(result["gfr_category"]), ["G2", "G3a", "G2"])
        self.assertTrue(np.isnan(result["egfr_cys"]).all())
        # A figure that is a word and that the row does not give is None.
        self.assertEqual(list(result["recommended_weight"]), [None, None, None])

    def test_batch_keeps_the_frames_own_columns(self):
        frame = pd.DataFrame({
            "id": pd.array([7, None], dtype="Int64"),
            "visit": pd.to_datetime(["2026-01-05", "2026-02-01"]),
            "equation": ["jelliffe", "sanaka"],
            "age": [60, None], "weight": np.array([50, 48], dtype=np.float32),
            "creatinine": [0.8, 0.9], "albumin": [None, 3.5], "sex": ["M", "F"]},
            index=["a", "b"])
        result = clcr.batch(frame)
        self.assertEqual(list(result.index), ["a", "b"])
        pd.testing.assert_frame_equal(result[frame.columns], frame)
        self.assertEqual(list(result["message"]), ["", ""])
        # A weight held in single precision is the weight typed.
        self.assertEqual(result["clcr_ml_min"][0], clcr.jelliffe(60, 50, 0.8, "M")["clcr_ml_min"][0])

    def test_arguments_that_do_not_fit(self):
        with self.assertRaises(TypeError):
            clcr.cockcroft_gault(60, 50, 0.8)
        with self.assertRaises(TypeError):
            clcr.cockcroft_gault(60, 50, 0.8, "M", height=170)
        with self.assertRaises(TypeError):
            clcr.cockcroft_gault(60, 50, 0.8, "M", age=70)
        with self.assertRaises(ValueError):
            clcr.cockcroft_gault([60, 70], [50, 60, 70], 0.8, "M")
        with self.assertRaises(ValueError):
            clcr.cockcroft_gault(np.ones((2, 2)), 50, 0.8, "M")
        with self.assertRaises(ValueError):
            clcr.batch(pd.DataFrame({"age": [60]}))
        with self.assertRaises(TypeError):
            clcr.batch({"equation": ["jelliffe"]})


if __name__ == "__main__":
    unittest.main()

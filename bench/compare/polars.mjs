// The Cockcroft-Gault file's work in polars: read the CSV, compute the clearance in mL/min and
// L/hr, rounded as the batch shows them, and write every column back as CSV.
// node polars.mjs INPUT OUTPUT (the threads by POLARS_MAX_THREADS)
import pl from "nodejs-polars";

const [input, output] = process.argv.slice(2);
const rows = pl.readCSV(input);
const estimate = pl
  .lit(140)
  .minus(pl.col("age"))
  .mul(pl.col("weight"))
  .div(pl.lit(72).mul(pl.col("creatinine")));
const clearance = pl
  .when(pl.col("sex").eq(pl.lit("F")))
  .then(estimate.mul(0.85))
  .otherwise(estimate);
rows
  .withColumns(
    clearance.round(1).alias("clcr_ml_min"),
    clearance.mul(60).div(1000).round(2).alias("clcr_l_hr"),
  )
  .writeCSV(output);

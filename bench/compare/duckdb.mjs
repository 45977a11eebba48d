// The Cockcroft-Gault file's work in DuckDB: read the CSV, compute the clearance in mL/min and
// L/hr, rounded as the batch shows them, and write every column back as CSV, in the input's order.
// node duckdb.mjs INPUT OUTPUT THREADS
import { DuckDBInstance } from "@duckdb/node-api";

const [input, output, threads] = process.argv.slice(2);
const quoted = (text) => `'${text.replaceAll("'", "''")}'`;
const instance = await DuckDBInstance.create(":memory:", { threads });
const connection = await instance.connect();
await connection.run(`
  COPY (
    SELECT *,
      round(CASE WHEN sex = 'F' THEN 0.85 ELSE 1 END * (140 - age) * weight / (72 * creatinine), 1)
        AS clcr_ml_min,
      round(CASE WHEN sex = 'F' THEN 0.85 ELSE 1 END * (140 - age) * weight / (72 * creatinine)
        * 60 / 1000, 2) AS clcr_l_hr
    FROM read_csv(${quoted(input)})
  ) TO ${quoted(output)} (HEADER)`);

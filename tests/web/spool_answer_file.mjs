// The spool-aware estimate's answer file through the WebAssembly module the
// page loads: every line must give the same estimate and band, or the same
// problem, as the native core.
// Usage: node spool_answer_file.mjs brixo_web.js spool_cases.tsv
import { readFileSync } from "node:fs";
import { formats } from "./locale_formats.mjs";
import { startModule } from "./web_module.mjs";

const [modulePath, casesPath] = process.argv.slice(2);
const brixo = await startModule(modulePath);

let checked = 0;
/** @type {string[]} */
const mismatches = [];
readFileSync(casesPath, "utf8").split("\n").forEach((line, index) => {
  if (line === "" || line.startsWith("#"))
    return;
  const fields = line.split("\t");
  const [locale, action, number, ratio, diameter, fillGap, core, capacity, casts, unit, stickSpacing, rod, retrieve,
    answer, band] = fields;
  if (fields.length !== 15 || !(locale in formats) || !["estimate", "turns-for"].includes(action))
    throw new Error(`line ${index + 1}: cannot read ${JSON.stringify(line)}`);
  const query = {
    ratio, diameter, fillGap, core, capacity, unit, stickSpacing, rod, retrieve,
    casts: casts === "" ? [] : casts.split(" "),
    [action === "estimate" ? "turns" : "distance"]: number,
  };
  const outcome = action === "estimate" ? brixo.spoolEstimate(query, ...formats[locale])
                                         : brixo.spoolTurnsFor(query, ...formats[locale]);
  const got = outcome.ok ? `${outcome.value}\t${outcome.band}` : outcome.problem;
  const expected = band === "" ? answer : `${answer}\t${band}`;
  if (got !== expected || (!outcome.ok && !outcome.text))
    mismatches.push(`line ${index + 1}: ${JSON.stringify(line)} gave ${JSON.stringify(got)} (${outcome.text})`);
  ++checked;
});

console.log(`${checked} lines checked, ${mismatches.length} mismatches`);
for (const mismatch of mismatches)
  console.log(mismatch);
process.exit(checked > 0 && mismatches.length === 0 ? 0 : 1);

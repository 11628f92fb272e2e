// The core's answer file through the WebAssembly module the page loads: every
// line must give the same result text, or the same failure, as the native core.
// Usage: node core_answer_file.mjs brixo_web.js calculate_meters_cases.tsv
import { readFileSync } from "node:fs";
import { formats } from "./locale_formats.mjs";
import { startModule } from "./web_module.mjs";

const [modulePath, casesPath] = process.argv.slice(2);
const brixo = await startModule(modulePath);

/** @type {Readonly<Record<string, string>>} */
const reports = {
  EVariantError: "Invalid variant type conversion.",
  EInvalidOp: "Invalid floating point operation.",
};

let checked = 0;
/** @type {string[]} */
const mismatches = [];
readFileSync(casesPath, "utf8").split("\n").forEach((line, index) => {
  if (line === "" || line.startsWith("#"))
    return;
  const [locale, turns, ratio, diameter, expected, ...rest] = line.split("\t");
  if (!(locale in formats) || expected === undefined || rest.length > 0)
    throw new Error(`line ${index + 1}: cannot read ${JSON.stringify(line)}`);
  const outcome = brixo.calculateMeters(turns, ratio, diameter, ...formats[locale]);
  const got = outcome.ok ? outcome.text : outcome.failure;
  if (got !== expected || (!outcome.ok && outcome.text !== reports[expected]))
    mismatches.push(`line ${index + 1}: ${JSON.stringify(line)} gave ${got} (${outcome.text})`);
  ++checked;
});

console.log(`${checked} lines checked, ${mismatches.length} mismatches`);
for (const mismatch of mismatches)
  console.log(mismatch);
process.exit(checked > 0 && mismatches.length === 0 ? 0 : 1);
